#!/bin/bash
# The menu through the real input path only (keys, the mouse and a
# gamepad; no direct game starts): NEW GAME, single player, the main levels,
# no code, level 1 played to its end by the solver; back at the menu
# "CONTINUE LAST GAME" goes on with the same set-up at the next level; and
# in a fresh run the code shown after level 10, typed on the code-entry
# page, starts level 11.
#
#   bash menu_e2e.sh BUILD_DIR SOURCE_DIR
#
set -u
build=$(cd "$1" && pwd)
script_bin="$build/sandmere-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

field() { # field FILE KEY: the value of the dump line "KEY ..."
    sed -n "s/^$2 //p" "$1" | head -n 1
}
check() { # check WHAT WANT HAVE
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want $2, have $3"
        fail=1
    fi
}
run() { # run NAME: runs $work/NAME.txt with its own folders
    mkdir -p "$work/$1-config" "$work/$1-work"
    # The gamepad setting on (bit 0x400 of the stored language value).
    printf 'Language dword 0x00000400\n' > "$work/$1-config/settings"
    if ! "$script_bin" --config "$work/$1-config" --workdir "$work/$1-work" "$work/$1.txt" > "$work/$1.log" 2>&1; then
        echo "FAIL: the $1 run did not go through"
        tail -n 20 "$work/$1.log"
        fail=1
    fi
}

# --- a new player: the menu into level 1, played to its end --------------------------
cat > "$work/first.txt" <<END
wait-for 10000 mode MODE_MAIN_MENU
# A gamepad plugged in while the menu shows: the menu takes it at once.
pad 1 connect
wait 100
expect menu_page PAGE_MAIN
expect menu_idle 8000
# NEW GAME by the mouse: onto the row's text, then a click.
click 150 394
expect menu_page PAGE_PLAYERS
expect menu_row 2
expect menu_idle 16000
# SINGLE PLAYER by a gamepad button.
pad 1 32768 32768 1
wait 100
pad 1 32768 32768 0
wait 100
expect menu_page PAGE_SOURCE
# SANDMERE LEVELS by Enter; then no code.
key ENTER
expect menu_page PAGE_CODE_ENTRY
expect code_field >_
key ENTER
wait-for 10000 mode MODE_PLAY
expect kind campaign
expect player_mode single
expect level 1
solve
expect mode MODE_LEVEL_COMPLETE
wait-for 60000 tally_done 1
expect highest_level 1
expect last_setup 101 201 1 1 31 31 31 31
click
wait-for 10000 mode MODE_PLAY
expect level 2
# Leave the game: Escape and yes.
key ESC
key Y
expect mode MODE_MAIN_MENU
expect menu_page PAGE_MAIN
# CONTINUE LAST GAME goes on at level 2.
key DOWN ENTER
wait-for 10000 mode MODE_PLAY
expect kind campaign
expect level 2
dump $work/first.dump
END
run first
check "continued game" "campaign 2" "$(field "$work/first.dump" kind) $(field "$work/first.dump" level)"

# --- the code shown after level 10 -------------------------------------------------------
cat > "$work/code.txt" <<END
start campaign 10 single 1
wait-for 10000 mode MODE_PLAY
solve
wait-for 60000 tally_step 6
dump $work/code.dump
END
run code
code=$(field "$work/code.dump" code)
check "a six-letter code" 1 "$(echo "$code" | grep -c '^[A-Z]\{6\}$')"

# --- typed on the code-entry page in a fresh run --------------------------------------------
cat > "$work/typed.txt" <<END
wait-for 10000 mode MODE_MAIN_MENU
expect highest_level 0
key ENTER ENTER ENTER
expect menu_page PAGE_CODE_ENTRY
# A wrong code first: refused, the field cleared.
type QQQQQQ
key ENTER
expect code_field >_
expect highest_level 0
# Level 2 is not open yet.
type 2
key ENTER
expect code_field >_
expect menu_page PAGE_CODE_ENTRY
type $code
expect code_field >${code}_
key ENTER
expect highest_level 10
expect menu_page PAGE_CODE_ENTRY
key ENTER
wait-for 10000 mode MODE_PLAY
expect level 11
dump $work/typed.dump
END
run typed
check "level after the code" 11 "$(field "$work/typed.dump" level)"

[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
