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
# (name | the harness's arguments before the script | exit code | a fragment of standard error)
arg_cases=(
    "a calendar that is no number|--calendar abc|2|--calendar takes whole seconds (0 or more), not 'abc'"
    "a negative calendar|--calendar -1|2|not '-1'"
    "a calendar with a tail|--calendar 12s|2|not '12s'"
    "a calendar too large|--calendar 99999999999999999999|2|not '99999999999999999999'"
    "a calendar that is right|--calendar 86400|0|-"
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

printf 'wait 100\n' >"$work/s.txt"
for c in "${arg_cases[@]}"; do
    IFS='|' read -r name args want_rc want_err _ <<<"$c"
    read -r -a words <<<"$args"
    "$harness" "${words[@]}" --workdir "$work" "$work/s.txt" >"$work/out" 2>"$work/err"
    rc=$?
    if [ "$rc" -ne "$want_rc" ] || { [ "$want_err" != - ] && ! grep -qF -- "$want_err" "$work/err"; }; then
        echo "FAIL: $name: exit $rc, wanted $want_rc: $(cat "$work/err")"; failed=1; continue
    fi
    echo "ok: $name"
done

# An option without its value, and a folder or a missing file given as the
# script: an error each, never a run that passes.
mkdir -p "$work/folder"
for args in "--calendar" "--config" "--workdir" "$work/folder" "$work/missing.txt"; do
    "$harness" $args >"$work/out" 2>"$work/err"
    rc=$?
    if [ "$rc" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ]; then
        echo "FAIL: sandmere-script $args: exit $rc: $(cat "$work/err")"; failed=1; continue
    fi
    echo "ok: sandmere-script $args: $(cat "$work/err")"
done

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
