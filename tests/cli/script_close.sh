#!/usr/bin/env bash
# The harness and a program that closes: lines left after the close fail
# the run naming the first one, `expect-exit` states a close on purpose,
# and waits that could never end are refused.  No run (without --config)
# leaves anything behind in the temporary folder.
#
#   bash tests/cli/script_close.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: script_close.sh BUILD_DIR SOURCE_DIR}
harness="$build/sandmere-script"
work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-close.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

# (name | script, lines split by ';' | exit code | a fragment of standard error, or -)
cases=(
    "lines after quit|wait 100;quit;expect screen_mode 99|1|s.txt:3: the program closed at line 2; this line"
    "comments and blank lines after quit|wait 100;quit;;# done|0|-"
    "expect-exit after quit|wait 100;quit;expect-exit 0|0|-"
    "expect-exit with the wrong code|wait 100;quit;expect-exit 3|1|closed with 0, not 3"
    "lines after expect-exit|quit;expect-exit;wait 10|1|s.txt:3: the program closed at line 1; this line"
    "expect-exit while it keeps running|wait 10;expect-exit|1|still running"
    "until a negative time|until -1|2|the clock never reads -1"
    "hold for a negative time|hold A -1|2|not a time to hold a key"
    "wait for a negative time|wait -1|2|-"
    "a script that runs through|wait 100;until 200|0|-"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name script want_rc want_err _ <<<"$c"
    tr ';' '\n' <<<"$script" >"$work/s.txt"
    mkdir -p "$work/tmp"
    TMPDIR="$work/tmp" "$harness" --workdir "$work" "$work/s.txt" >"$work/out" 2>"$work/err"
    rc=$?
    if [ "$rc" -ne "$want_rc" ]; then
        echo "FAIL: $name: exit $rc, wanted $want_rc"; cat "$work/err"; failed=1; continue
    fi
    if [ "$want_err" != - ] && ! grep -qF "$want_err" "$work/err"; then
        echo "FAIL: $name: standard error lacks '$want_err'"; cat "$work/err"; failed=1; continue
    fi
    if [ -n "$(ls -A "$work/tmp")" ]; then
        echo "FAIL: $name: left in the temporary folder: $(ls -A "$work/tmp")"; failed=1; continue
    fi
    echo "ok: $name"
done

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
