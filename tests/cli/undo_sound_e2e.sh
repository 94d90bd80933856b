#!/usr/bin/env bash
# Undo and the sound switch through the harness, as a player reaches them:
# a solitaire game started from the menu by keys, pairs picked with the
# mouse and a held Backspace taking every one back to the level's start;
# Backspace in a campaign game changing nothing; F2 on the menu silencing
# everything until it is pressed again, when the menu music comes back; F2
# with the settings dialog or a file chooser open.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # what want have
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want [$2], have [$3]"
        fail=1
    fi
}
field() { sed -n "s/^$2 //p" "$1" | head -n 1; }
rows() { grep -E '^row[0-9]{2} ' "$1"; }
run() { # run NAME: runs $work/NAME.txt
    "$build/sandmere-script" --calendar 1700000000 "$work/$1.txt" > "$work/$1.log" 2>&1 ||
        { echo "FAIL: $1 did not run through"; tail -n 20 "$work/$1.log"; fail=1; }
}

# --- undo in a solitaire game ------------------------------------------------------------
cat > "$work/solitaire.txt" <<SCRIPT
wait-for 9000 mode MODE_MAIN_MENU
# NEW GAME, SINGLE PLAYER, SOLITAIRE LEVELS, the first grade.
key ENTER ENTER DOWN ENTER ENTER
wait-for 5000 mode MODE_PLAY
wait 1000
dump $work/start.dump
solve 4
wait 3000
expect undo_moves 4
dump $work/moved.dump
down BACKSPACE
wait 700
up BACKSPACE
expect undo_moves 0
expect mode MODE_PLAY
dump $work/undone.dump
SCRIPT
run solitaire
check "solitaire: the kind" "solitaire" "$(field "$work/start.dump" kind)"
check "solitaire: tiles after four pairs" "$(($(field "$work/start.dump" tiles_left) - 8))" \
    "$(field "$work/moved.dump" tiles_left)"
check "solitaire: the board at the level's start again" "$(rows "$work/start.dump")" "$(rows "$work/undone.dump")"
check "solitaire: the tiles back" "$(field "$work/start.dump" tiles_left)" "$(field "$work/undone.dump" tiles_left)"
check "solitaire: the player back" "$(field "$work/start.dump" player1)" "$(field "$work/undone.dump" player1)"
[ "$(field "$work/undone.dump" time_left)" -lt "$(field "$work/start.dump" time_left)" ] ||
    { echo "FAIL: the time spent was given back"; fail=1; }

# --- no undo in the campaign ----------------------------------------------------------------
cat > "$work/campaign.txt" <<SCRIPT
wait-for 9000 mode MODE_MAIN_MENU
start campaign 1 single 1
wait-for 15000 mode MODE_PLAY
solve 1
wait 3000
dump $work/campaign-moved.dump
key BACKSPACE
wait 100
expect undo_moves 0
dump $work/campaign-key.dump
SCRIPT
run campaign
check "campaign: the board after Backspace" "$(rows "$work/campaign-moved.dump")" "$(rows "$work/campaign-key.dump")"
check "campaign: the player after Backspace" "$(field "$work/campaign-moved.dump" player1)" \
    "$(field "$work/campaign-key.dump" player1)"
check "campaign: the score kept" "10" "$(field "$work/campaign-key.dump" player1 | cut -d' ' -f2)"

# --- the sound switch -----------------------------------------------------------------------
cat > "$work/switch.txt" <<SCRIPT
wait-for 9000 mode MODE_MAIN_MENU
wait 500
key F2
expect sound_on 0
expect sound_caption SOUND OFF
dump $work/off.dump
# Rows, a game, a pair, a question, the editor: all silent.
key DOWN UP ENTER ENTER DOWN ENTER ENTER
wait-for 5000 mode MODE_PLAY
solve 1
key ESC
expect mode MODE_CONFIRM_END
key Y
wait-for 3000 mode MODE_MAIN_MENU
key DOWN DOWN ENTER
expect mode MODE_EDITOR
key ESC
wait-for 3000 mode MODE_MAIN_MENU
wait 2000
expect sound_caption none
dump $work/silent.dump
key F2
expect sound_on 1
expect sound_caption SOUND ON
dump $work/on.dump
SCRIPT
run switch
off_at=$(field "$work/off.dump" time)
on_at=$(field "$work/on.dump" time)
# The sounds started (played or looped) after the switch went off.
started() { awk -v t="$off_at" '$1 == "sound" && $2 > t && ($3 == "play" || $3 == "loop")' "$1"; }
check "switch: sounds started while off" "" "$(started "$work/silent.dump")"
check "switch: the menu music again when on" "$on_at loop" \
    "$(started "$work/on.dump" | awk '{ print $2, $3 }')"
stops=$(awk -v t="$off_at" '$1 == "sound" && $2 == t && $3 == "stop"' "$work/off.dump" | wc -l)
[ "$stops" -ge 1 ] || { echo "FAIL: nothing stopped when the switch went off"; fail=1; }

# --- the sound switch with a dialog open -----------------------------------------------------
# The settings dialog over the menu and the editor's file chooser: F2 is
# the game's there too, and the dialog neither takes it nor closes.
cat > "$work/dialogs.txt" <<SCRIPT
wait-for 9000 mode MODE_MAIN_MENU
key DOWN DOWN DOWN DOWN
wait 100
key ENTER
wait 100
key UP UP UP
wait 100
key ENTER
expect dialog settings
key F2
expect sound_on 0
expect dialog settings
dialog key F2
expect sound_on 1
dialog press cancel
wait 100
editor open
key O
expect dialog file-open
key F2
expect sound_on 0
expect dialog file-open
dialog file-cancel
wait 100
expect mode MODE_EDITOR
expect sound_on 0
SCRIPT
run dialogs

[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
