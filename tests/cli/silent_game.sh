#!/usr/bin/env bash
# Without a sound device the whole game runs silently: start-up shows no
# message, a campaign level is played through to its bonus count, nothing
# is played, and the program ends with 0.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/run.txt" <<SCRIPT
frames on 100
start campaign 1 single 1
wait-for 60000 mode MODE_PLAY
solve
wait-for 300000 tally_done 1
dump $work/end.dump
SCRIPT
if ! "$build/sandmere-script" --no-sound --workdir "$work" "$work/run.txt" > "$work/log" 2>&1; then
    echo "FAIL: the silent game did not run through"
    cat "$work/log"
    exit 1
fi
fail=0
grep -q '^mode MODE_LEVEL_COMPLETE$' "$work/end.dump" || { echo "FAIL: the level was not completed"; fail=1; }
if grep -q '^sound ' "$work/end.dump"; then
    echo "FAIL: sounds were played without a device"
    fail=1
fi
exit $fail
