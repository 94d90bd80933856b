#!/usr/bin/env bash
# The high-score table from start-up to start-up: the program opens on the
# logo and then the menu; a campaign lost after its first level offers the
# name entry; the name typed is in the file and in the table that the
# attract display ends in, which goes back to the menu; the next start reads
# it again.  Then the bad cases: a working folder that takes no file (a
# folder in the file's place, a read-only folder run as an ordinary user; the
# failure is counted, the table stays in memory, the screen goes on) and
# hostile files (the program starts and draws the table).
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
run() { # run NAME WORKDIR: runs $work/NAME.txt
    "$build/sandmere-script" --workdir "$2" "$work/$1.txt" > "$work/$1.log" 2>&1 ||
        { echo "FAIL: $1 did not run through"; tail -n 20 "$work/$1.log"; fail=1; }
}

# --- a game into the table -------------------------------------------------------------
mkdir -p "$work/w1"
cat > "$work/first.txt" <<SCRIPT
expect mode MODE_INTRO_LOGO
wait 7599
expect mode MODE_INTRO_LOGO
wait 1
expect mode MODE_MAIN_MENU
start campaign 1 single 1
wait-for 60000 mode MODE_PLAY
solve
wait-for 300000 tally_done 1
dump $work/level.dump
click
wait-for 60000 mode MODE_PLAY
cheat lives 1 1
cheat time 1
wait 3700
click
wait-for 5000 mode MODE_GAME_OVER
wait 2500
click
wait 100
expect scores_state entering
expect edit_row 1
type KHUFU
key TAB
key BACKSPACE
key TAB
key ENTER
dump $work/entered.dump
wait 8000
expect mode MODE_MAIN_MENU
# Left alone, the menu starts the attract display, which ends in the table.
wait-for 60000 mode MODE_HIGH_SCORES
expect scores_state viewing
dump $work/viewing.dump
wait 8000
expect mode MODE_MAIN_MENU
SCRIPT
run first "$work/w1"
score=$(field "$work/level.dump" player1 | cut -d' ' -f2)
check "the name entered" "$score KHUFU]" "$(field "$work/entered.dump" place1)"
check "the name's cursor" "-1" "$(field "$work/entered.dump" name_cursor)"
check "the table in the attract cycle" "$score KHUFU]" "$(field "$work/viewing.dump" place1)"
check "the file" "310" "$(stat -c %s "$work/w1/Highscores.sdm" 2>/dev/null)"
check "nothing else in the folder" "Highscores.sdm" "$(ls -A "$work/w1")"

cat > "$work/second.txt" <<SCRIPT
wait-for 8000 mode MODE_MAIN_MENU
wait-for 60000 mode MODE_HIGH_SCORES
dump $work/again.dump
SCRIPT
run second "$work/w1"
check "the table at the next start" "$score KHUFU]" "$(field "$work/again.dump" place1)"

# --- a folder that takes no file ----------------------------------------------------------
mkdir -p "$work/w2/Highscores.sdm"
cat > "$work/refused.txt" <<SCRIPT
start campaign 1 single 1
wait-for 60000 mode MODE_PLAY
cheat score 1 777
cheat lives 1 1
cheat time 1
wait 3700
click
wait-for 5000 mode MODE_GAME_OVER
wait 2500
click
wait 100
type SETI
key ENTER
dump $work/refused.dump
wait 8000
expect mode MODE_MAIN_MENU
SCRIPT
run refused "$work/w2"
check "the failed save is counted" "1" "$(field "$work/refused.dump" save_failures)"
check "the table keeps the name" "777 SETI" "$(field "$work/refused.dump" place1)"
check "the screen goes on" "MODE_HIGH_SCORES" "$(field "$work/refused.dump" mode)"

# --- a read-only working folder (as an ordinary user: the superuser writes anyway) ------
as_user=""
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null 2>&1 && as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
if [ "$(id -u)" != 0 ] || [ -n "$as_user" ]; then
    chmod 755 "$work"
    mkdir -p "$work/ro" "$work/ro-cfg"
    chmod 777 "$work/ro-cfg"
    chmod 555 "$work/ro"
    sed -e "s|$work/refused.dump|$work/ro-cfg/ro.dump|" "$work/refused.txt" > "$work/ro.txt"
    chmod 644 "$work/ro.txt"
    $as_user "$build/sandmere-script" --config "$work/ro-cfg" --workdir "$work/ro" "$work/ro.txt" > "$work/ro.log" 2>&1 ||
        { echo "FAIL: the read-only folder run"; tail -n 20 "$work/ro.log"; fail=1; }
    check "read-only: the failed save is counted" "1" "$(field "$work/ro-cfg/ro.dump" save_failures)"
    check "read-only: the screen goes on" "MODE_HIGH_SCORES" "$(field "$work/ro-cfg/ro.dump" mode)"
    check "read-only: nothing written" "" "$(ls -A "$work/ro")"
    chmod 755 "$work/ro"
fi

# --- hostile files ---------------------------------------------------------------------------
for kind in short long binary; do
    mkdir -p "$work/h-$kind"
    case $kind in
    short) printf 'ABCDEFGHIJ' > "$work/h-$kind/Highscores.sdm" ;;
    long) head -c 100000 /dev/zero | tr '\0' 'W' > "$work/h-$kind/Highscores.sdm" ;;
    binary) head -c 310 /dev/urandom > "$work/h-$kind/Highscores.sdm" ;;
    esac
    cat > "$work/h-$kind.txt" <<SCRIPT
wait-for 8000 mode MODE_MAIN_MENU
frames on 40
wait-for 60000 mode MODE_HIGH_SCORES
wait 400
dump $work/h-$kind.dump
SCRIPT
    run "h-$kind" "$work/h-$kind"
    frames=$(field "$work/h-$kind.dump" frames)
    if [ "${frames:-0}" -lt 5 ]; then
        echo "FAIL: a $kind file: the table was not drawn (frames: $frames)"
        fail=1
    fi
done
# --- relative folders on the command line ---------------------------------------------------
# The settings folder is taken from where the harness was started, not from
# inside the working folder.
mkdir -p "$work/rel/cfg" "$work/rel/w"
printf 'Language dword 0x00000002\n' > "$work/rel/cfg/settings"
printf 'wait 100\nquit\n' > "$work/rel.txt"
(cd "$work/rel" && "$build/sandmere-script" --config cfg --workdir w "$work/rel.txt" > "$work/rel.log" 2>&1) ||
    { echo "FAIL: relative folders"; cat "$work/rel.log"; fail=1; }
check "the settings kept where they were given" "Language dword 0x00000002" "$(grep '^Language' "$work/rel/cfg/settings")"
check "no settings inside the working folder" "" "$(ls -A "$work/rel/w")"
exit $fail
