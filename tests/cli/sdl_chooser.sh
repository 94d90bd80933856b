#!/usr/bin/env bash
# The level editor's file choosers in the real window under Xvfb, used with
# the mouse as a desktop user does: a double click opens one folder (never
# the one under the pointer after it), a single click only selects, Enter
# or the Save button opens the folder selected, and the file name stays as
# it was while folders are opened.  Each step is checked where it leaves a
# file: a level opened by double clicks, saved again one folder up, and
# saved once more two folders down.
#
#   bash tests/cli/sdl_chooser.sh BUILD_DIR SOURCE_DIR
#
# Needs Xvfb (xvfb), xdotool, xwd (x11-apps) and /usr/bin/python3; skips
# when Xvfb or the SDL build is missing.
set -u

build=${1:?usage: sdl_chooser.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: sdl_chooser.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"

skip_without_xvfb
skip_without_game
need_tools xdotool:xdotool xwd:x11-apps /usr/bin/python3:python3

make_scratch chooser
game_pid=""
stop_at_exit game_pid
start_xvfb

# The game runs in run/, where the choosers start:
#   run/alpha/beta/pick.lev   the level opened
#   run/alpha/beta/gamma/     where the last save goes
mkdir -m 700 "$work/runtime" "$work/config"
mkdir -p "$work/run/alpha/beta/gamma" "$work/run/other"
cp "$source/assets/levels/campaign-01.lev" "$work/run/alpha/beta/pick.lev"
cd "$work/run" || exit 1
run_game >"$work/game.log" 2>&1 &
game_pid=$!
find_game_window "$game_pid"

# The chooser's rows and its Save button in the 1024 x 768 window of the
# Xvfb screen (the 800 x 600 picture scaled by 1.28): row i of the list,
# which starts with [..], then the folders, then the files.
row_y() { echo $((236 + 19 * $1)); }
list_x=300
save_x=645 save_y=572

# Single clicks land at alternate places along the row: two of them on the
# same spot would be a double click to the dialog if a busy machine delayed
# the first until the second came.
click_x=$list_x
click_row() {
    click_x=$((click_x == list_x ? list_x + 80 : list_x))
    xdotool mousemove "$click_x" "$(row_y "$1")" click 1 || fail "xdotool could not click"
    sleep 0.6
}
# Well inside the dialog's double-click time (0.3 s) even when a busy
# machine stretches the pause, yet two clicks, not one.
double_row() {
    xdotool mousemove "$list_x" "$(row_y "$1")" click --repeat 2 --delay 40 1 || fail "xdotool could not click"
    sleep 0.8
}
# A save is checked where it lands, given time on a busy machine.
await_file() {
    local i
    for i in $(seq 50); do
        [ -f "$1" ] && return 0
        sleep 0.2
    done
    return 1
}
key() {
    xdotool key --clearmodifiers "$@" || fail "xdotool could not press $*"
    sleep 0.8
}
shot() {
    window_shot "$win" || fail "xwd could not take a screenshot"
    read_shot "$1" <<<'save_png(sys.argv[2])' || fail "cannot read the screenshot"
}
# A chooser takes clicks once it is on the screen: its title bar, dark blue
# across the top of the dialog, is looked for until it shows.  Clicks sent
# while a busy machine had not yet drawn it would be lost.
await_chooser() {
    local i
    for i in $(seq 50); do
        window_shot "$win" || fail "xwd could not take a screenshot"
        read_shot <<<'b, g, r = rows[183][4 * 500:4 * 500 + 3]; sys.exit(0 if b > r + 40 and b > g + 20 else 1)' && return 0
        sleep 0.2
    done
    fail "the file chooser did not open"
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the program ended $1"; }

# The menu is up once the logo has gone (7.6 s); LEVEL EDITOR is its third row.
sleep 8.5
key Down Down Return
alive "when the editor opened"

# Open (O): run/ lists [..] [alpha] [other].  A double click on alpha shows
# alpha ([..] [beta]); one that opened two folders would land in beta.
key o
await_chooser
double_row 1
# alpha: [..] [beta]; beta: [..] [gamma] pick.lev, and a double click on
# the file opens it.
double_row 1
shot "$build/sdl_chooser_open.png"
double_row 2
alive "after the level was opened"

# Save As (A) starts in beta with the name pick.lev.  A click on [gamma]
# only selects it; a double click on [..] goes up once, to alpha, and the
# name stays: Enter saves alpha/pick.lev.
key a
await_chooser
click_row 1
double_row 0
key Return
await_file "$work/run/alpha/pick.lev" || fail "Save As did not write alpha/pick.lev: $(cd "$work/run" && find . -name '*.lev')"
cmp -s "$work/run/alpha/pick.lev" "$work/run/alpha/beta/pick.lev" || fail "alpha/pick.lev is not the level opened"

# Save As again starts in alpha.  A click on [beta] and Enter open it; a
# click on [gamma] and the Save button open that.  The name field has the
# caret after the name again: a 2 typed makes it pick.lev2, and Enter
# saves that there.
key a
await_chooser
click_row 1
key Return
click_row 1
xdotool mousemove "$save_x" "$save_y" click 1 || fail "xdotool could not click"
sleep 0.8
shot "$build/sdl_chooser_save.png"
key 2
key Return
await_file "$work/run/alpha/beta/gamma/pick.lev2" ||
    fail "the last save did not reach alpha/beta/gamma/pick.lev2: $(cd "$work/run" && find . -name '*.lev*')"
[ "$(find "$work/run" -name '*.lev*' | wc -l)" -eq 3 ] ||
    fail "files were saved elsewhere too: $(cd "$work/run" && find . -name '*.lev')"

xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
await_exit "$game_pid" || fail "Alt+F4 did not close the program within 5 s"
game_pid=""
echo "PASS"
exit 0
