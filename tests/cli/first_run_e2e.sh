#!/usr/bin/env bash
# A new player's first run, through the real input path only (keys and
# clicks; no direct game starts, no cheats): the program opens on the logo,
# then the menu; NEW GAME, single player, the main levels and no code start
# level 1 behind the first dynasty's title; the solver plays it to its end;
# level 2 runs out of time until no life is left; the name typed into the
# high-score table is in the table that the attract display ends in once
# the menu has been left alone, and that view goes back to the menu; then
# CONTINUE LAST GAME starts the same set-up again.
#
#   bash first_run_e2e.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # check WHAT WANT HAVE
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want [$2], have [$3]"
        fail=1
    fi
}
field() { sed -n "s/^$2 //p" "$1" | head -n 1; }

# A level played until its clock runs out, and the click on the notice.
time_out() {
    cat <<END
wait-for 400000 mode MODE_TIME_OUT
wait 3000
click
END
}

mkdir -p "$work/config" "$work/run"
{
    cat <<END
# The logo first; no input shortens it.
expect mode MODE_INTRO_LOGO
key ENTER
click 400 300
wait 100
expect mode MODE_INTRO_LOGO
wait-for 8000 mode MODE_MAIN_MENU
expect menu_page PAGE_MAIN
expect menu_idle 8000
dump $work/menu.dump
# NEW GAME, SINGLE PLAYER, SANDMERE LEVELS, and no code.
key ENTER
expect menu_page PAGE_PLAYERS
key ENTER
expect menu_page PAGE_SOURCE
key ENTER
expect menu_page PAGE_CODE_ENTRY
expect code_field >_
key ENTER
expect mode MODE_DYNASTY_TITLE
expect dynasty 0
wait-for 10000 mode MODE_PLAY
expect kind campaign
expect player_mode single
expect level 1
expect menu_idle 0
solve
expect mode MODE_LEVEL_COMPLETE
wait-for 60000 tally_done 1
dump $work/level1.dump
click
wait-for 10000 mode MODE_PLAY
expect level 2
END
    time_out
    echo "wait-for 10000 mode MODE_PLAY"
    time_out
    echo "wait-for 10000 mode MODE_PLAY"
    time_out
    cat <<END
wait-for 5000 mode MODE_GAME_OVER
dump $work/over.dump
wait 2500
click
wait 100
expect mode MODE_HIGH_SCORES
expect scores_state entering
expect edit_row 1
type NEFERTARI
key ENTER
expect name_cursor -1
# The table goes back to the menu by itself.
wait-for 9000 mode MODE_MAIN_MENU
expect menu_page PAGE_MAIN
# Left alone, the menu starts the attract display, which ends in the table.
wait 7999
expect mode MODE_MAIN_MENU
wait 1
expect mode MODE_ATTRACT
wait-for 60000 mode MODE_HIGH_SCORES
expect scores_state viewing
dump $work/attract.dump
wait-for 9000 mode MODE_MAIN_MENU
expect menu_page PAGE_MAIN
expect menu_idle 8000
dump $work/back.dump
# CONTINUE LAST GAME: the same set-up again.
key DOWN ENTER
wait-for 10000 mode MODE_PLAY
dump $work/continued.dump
END
} > "$work/first.txt"

if ! "$build/sandmere-script" --config "$work/config" --workdir "$work/run" "$work/first.txt" > "$work/first.log" 2>&1; then
    echo "FAIL: the run did not go through"
    tail -n 20 "$work/first.log"
    fail=1
fi

score=$(field "$work/level1.dump" player1 | cut -d' ' -f2)
check "a score from level 1" 1 "$(echo "$score" | grep -c '^[1-9][0-9]*$')"
check "no life left" "0" "$(field "$work/over.dump" player1 | cut -d' ' -f4)"
check "the score kept to the end" "$score" "$(field "$work/over.dump" player1 | cut -d' ' -f2)"
check "the name in the attract cycle's table" "$score NEFERTARI" "$(field "$work/attract.dump" place1)"
check "the table's file" "310" "$(stat -c %s "$work/run/Highscores.sdm" 2>/dev/null)"
check "the name in the file" "1" "$(grep -c NEFERTARI "$work/run/Highscores.sdm" 2>/dev/null)"
check "the set-up kept" "$(field "$work/menu.dump" last_setup | cut -d' ' -f1-3)" \
    "$(field "$work/back.dump" last_setup | cut -d' ' -f1-3)"
check "the continued game" "campaign single" \
    "$(field "$work/continued.dump" kind) $(field "$work/continued.dump" player_mode)"
# The stored set-up holds a level index: level 2, the one lost.
check "the continued game's level" "1 2" \
    "$(field "$work/back.dump" last_setup | cut -d' ' -f4) $(field "$work/continued.dump" level)"
[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
