#!/bin/bash
# A whole single-player campaign, level 1 to the victory screen, through the
# real input path (the mouse onto each tile, a click), the pairs chosen by
# the harness's solver.  On the way every level's bonus count is checked
# against the level's end state: 25 points a second left, 250 an owl, 400 a
# curse, the completed-level bonus, an extra life on every second level but
# the last, the level code on every level but the last; each dynasty
# title once, in order; the victory screen, which holds its input for six
# seconds, and then the name entry of the high-score table.
#
#   bash campaign_e2e.sh BUILD_DIR SOURCE_DIR
#
set -u
build=$(cd "$1" && pwd)
script_bin="$build/sandmere-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { # field FILE KEY: the value of the dump line "KEY ..."
    sed -n "s/^$2 //p" "$1" | head -n 1
}
player() { # player FILE NAME: one value of the "player1 ..." line
    field "$1" player1 | tr ' ' '\n' | sed -n "/^$2\$/{n;p}"
}

# --- can it run here? -------------------------------------------------------------
cat > "$work/probe.txt" <<EOF
start campaign 1 single 1
wait-for 60000 mode MODE_PLAY
dump $work/probe.dump
EOF
"$script_bin" --workdir "$work" "$work/probe.txt" > "$work/probe.log" 2>&1
if [ ! -s "$work/probe.dump" ]; then
    echo "FAIL: the harness did not start a campaign"
    cat "$work/probe.log"
    exit 1
fi
if [ "$(field "$work/probe.dump" tile_count)" = "0" ]; then
    echo "FAIL: level 1 has no tiles"
    exit 1
fi

# --- the run ------------------------------------------------------------------------
{
    echo "start campaign 1 single 1"
    for n in $(seq 1 50); do
        if [ $(((n - 1) % 7)) = 0 ]; then
            echo "wait-for 60000 mode MODE_DYNASTY_TITLE"
            echo "dump $work/title_$n.dump"
        fi
        echo "wait-for 60000 mode MODE_PLAY"
        echo "expect level $n"
        echo "solve"
        echo "expect mode MODE_LEVEL_COMPLETE"
        echo "dump $work/before_$n.dump"
        echo "wait-for 300000 tally_done 1"
        echo "dump $work/after_$n.dump"
        echo "click"
    done
    echo "dump $work/victory.dump"
    echo "click"
    echo "wait 6000"
    echo "click"
    echo "dump $work/end.dump"
} > "$work/run.txt"
if ! "$script_bin" --workdir "$work" "$work/run.txt" > "$work/run.log" 2>&1; then
    echo "FAIL: the scripted campaign did not run through"
    tail -n 20 "$work/run.log"
    exit 1
fi

fail=0
check() { # check WHAT WANT HAVE
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want $2, have $3"
        fail=1
    fi
}
for n in $(seq 1 50); do
    b="$work/before_$n.dump" a="$work/after_$n.dump"
    t=$(field "$b" time_left) owls=$(player "$b" owls) curses=$(player "$b" curses)
    want=$(($(player "$b" score) + 25 * t + 250 * owls + 400 * curses + (n + 1) / 2 * 500))
    check "level $n score" "$want" "$(player "$a" score)"
    life=$(((n % 2 == 0 && n < 50) ? 1 : 0))
    check "level $n lives" "$(($(player "$b" lives) + life))" "$(player "$a" lives)"
    check "level $n last line (6: the code)" "$([ "$n" -lt 50 ] && echo 6 || echo 4)" "$(field "$a" tally_step)"
done
# The codes shown after levels 1..49: six capitals each, all different.
codes=$(for n in $(seq 1 49); do field "$work/after_$n.dump" code; done)
check "codes shown" "49" "$(printf '%s\n' "$codes" | grep -c '^[A-Z]\{6\}$')"
check "codes distinct" "49" "$(printf '%s\n' "$codes" | sort -u | wc -l)"
check "dynasty titles" "0 1 2 3 4 5 6 7" \
    "$(for n in 1 8 15 22 29 36 43 50; do field "$work/title_$n.dump" dynasty; done | tr '\n' ' ' | sed 's/ $//')"
check "victory screen" "MODE_VICTORY" "$(field "$work/victory.dump" mode)"
final=$(player "$work/after_50.dump" score)
check "high-score entry" "MODE_HIGH_SCORES entering 1" \
    "$(field "$work/end.dump" mode) $(field "$work/end.dump" scores_state) $(field "$work/end.dump" edit_row)"
check "the entry's score" "$final" "$(field "$work/end.dump" place1 | cut -d' ' -f1)"
check "lives at the end" "27" "$(player "$work/after_50.dump" lives)"
exit $fail
