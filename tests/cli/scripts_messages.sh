#!/usr/bin/env bash
# What the helper scripts tell a newcomer: a missing Debian package without
# root or sudo names the packages and the command that installs them.
#
#   bash tests/cli/scripts_messages.sh BUILD_DIR SOURCE_DIR
set -u
src=${2:?usage: scripts_messages.sh BUILD_DIR SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-scripts.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
# A PATH with the tools the check needs, and no sudo.
mkdir "$work/bin"
for t in dpkg-query grep; do
    ln -s "$(command -v "$t")" "$work/bin/$t"
done
out=$(env PATH="$work/bin" /bin/bash -c '
    id() { echo 1000; }   # not root
    . "$1/scripts/lib.sh"
    need_packages bash sandmere-no-such-package' _ "$src" 2>&1)
rc=$?
fail() { echo "FAIL: $*"; echo "--- output"; echo "$out"; exit 1; }
[ "$rc" -ne 0 ] || fail "a missing package without root or sudo was not a failure"
grep -q "sandmere-no-such-package" <<<"$out" || fail "the missing package is not named"
grep -q "apt-get install sandmere-no-such-package" <<<"$out" || fail "no command to install it is given"
grep -q "bash" <<<"$(grep 'apt-get install' <<<"$out")" && fail "an installed package is named as missing"
grep -qi "root" <<<"$out" || fail "it does not say that root would do"
echo PASS
