#!/usr/bin/env bash
# The real window under Xvfb: the SDL build starts, takes a click, shows the
# game's picture in full screen and, after Alt+Enter, unscaled in a window,
# keeps a second start out, idles without burning a core on the menu and
# on a paused game reached through the menu by keys (the dynasty title
# skipped by a key), and closes on
# Alt+F4 with exit code 0.
#
#   bash tests/cli/sdl_smoke.sh BUILD_DIR SOURCE_DIR
#
# Needs Xvfb (xvfb), xdotool, xwd (x11-apps) and /usr/bin/python3; skips
# when Xvfb or the SDL build is missing.
set -u

build=${1:?usage: sdl_smoke.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: sdl_smoke.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"

skip_without_xvfb
skip_without_game
need_tools xdotool:xdotool xwd:x11-apps /usr/bin/python3:python3

# $work, removed at exit once the game's copies and the X server are ended.
make_scratch smoke
game_pid=""
second_pid=""
stop_at_exit second_pid game_pid

# A private X server; exports DISPLAY.
start_xvfb

mkdir -m 700 "$work/runtime" "$work/config"

# Process CPU time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# --- start and find the window -------------------------------------------------
run_game >"$work/game.log" 2>&1 &
game_pid=$!
# Sets win, or fails after 10 s.
find_game_window "$game_pid"

folder="$work/runtime/sandmere"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the single-instance folder is not user-only"
[ -S "$folder/socket" ] || fail "the running copy does not listen on $folder/socket"
# X's parsed compose table is kept for the session in the game's folder
# (Xlib writes it for an ordinary user only: as root the folder stays empty).
[ "$(stat -c %a "$folder/compose" 2>/dev/null)" = 700 ] || fail "no user-only compose cache folder in $folder"
if [ "$(id -u)" != 0 ] && [ -z "$(ls -A "$folder/compose")" ]; then
    fail "Xlib left no compose cache in $folder/compose"
fi

# --- a click into the window ------------------------------------------------------
eval "$(xdotool getwindowgeometry --shell "$win")"
# (Not --sync: it waits for ever when the pointer is already there.)
xdotool mousemove $((X + WIDTH / 3)) $((Y + HEIGHT / 3)) click 1 || fail "xdotool could not click"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the program ended after a click"

# The program opens on the logo, which no input shortens: 1.28 s of fade-in,
# 5 s held, 1.32 s of fade-out.  Everything below is about the menu.
sleep 8
kill -0 "$game_pid" 2>/dev/null || fail "the program ended during the logo"

# --- the picture ---------------------------------------------------------------------------
# Takes a screenshot of the window and checks its size and, with "exact",
# that it is the game's 8-bit picture shown unscaled (256 colours at most);
# the last one is kept beside the build as sdl_smoke.png.
check_shot() {
    window_shot "$win" || fail "xwd could not take a screenshot"
    # The python below finds the shot read (width, height, colours(), save_png).
    read_shot "$build/sdl_smoke.png" "$1" <<'EOF' || fail "the screenshot is wrong ($1)"
count = len(colours())
save_png(sys.argv[2])
print(f"screenshot ({sys.argv[3]}): {width} x {height}, {count} colours")
if width < 800 or height < 600:
    sys.exit("smaller than the game's picture")
if sys.argv[3] == "exact" and (width, height) != (800, 600):
    sys.exit("a window shows the picture at its own size")
if sys.argv[3] == "exact" and count > 256:
    sys.exit("more colours than an 8-bit picture has: scaled or garbled")
EOF
}

# Full screen (or what stands for it without a window manager).
check_shot any
# A window shows the picture as it is, pixel for pixel; then back.
xdotool key --clearmodifiers alt+Return || fail "xdotool could not send Alt+Enter"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the program ended on Alt+Enter"
check_shot exact
xdotool key --clearmodifiers alt+Return
sleep 0.5
check_shot any

# --- the menu idles cheaply; a still screen costs next to nothing ---------------------------
hz=$(getconf CLK_TCK)
# ticks_over SECONDS: the program's CPU ticks over that many seconds.
ticks_over() {
    local t0 t1
    t0=$(cpu_ticks "$game_pid")
    sleep "$1"
    t1=$(cpu_ticks "$game_pid")
    echo $((t1 - t0))
}
sleep 1
# The menu's walking figures change the picture ten times a second, and each
# changed frame is converted and presented (under Xvfb through a software
# renderer, several milliseconds each); a loop that spins takes a whole core.
used=$(ticks_over 3)
echo "menu CPU: $used ticks of $((3 * hz)) in 3 s"
[ "$used" -le $((3 * hz * 3 / 10)) ] || fail "the idle menu used $used of $((3 * hz)) ticks"
# Through the menu by keys into level 1 (a game from the first level, no
# code typed), past the dynasty title, then paused: a still picture.
xdotool key --clearmodifiers Up || fail "xdotool could not press a key"
for _ in 1 2 3 4; do
    sleep 0.3
    xdotool key --clearmodifiers Return
done
# The first dynasty's title comes first; a key during its reveal skips it,
# as most players do.  (Whether the title is skipped or runs out, the
# still picture must be one picture in both buffers that the display flips
# between; the unit tests go through both ways.)  Then the level's banner.
sleep 1
xdotool key --clearmodifiers space
sleep 3
xdotool key --clearmodifiers p
sleep 1.5
kill -0 "$game_pid" 2>/dev/null || fail "the program ended on the way into a game"
used=$(ticks_over 3)
echo "paused game CPU: $used ticks of $((3 * hz)) in 3 s"
# A still picture is held in a wait and costs a tick or two; a loop that
# converts and presents every frame costs several times this bound even
# where conversion is fast, and a whole core where it is not.
[ "$used" -le $((3 * hz / 30)) ] || fail "the paused game used $used of $((3 * hz)) ticks"

# --- a second start hands over and ends at once ----------------------------------------------
run_game >"$work/second.log" 2>&1 &
second_pid=$!
# Sets rc once it has ended.
await_exit "$second_pid" || fail "the second start is still running after 5 s"
second_pid=""
[ "$rc" -eq 0 ] || fail "the second start exited with $rc: $(cat "$work/second.log")"
grep -q "already running" "$work/second.log" || fail "the second start did not say that a copy runs: $(cat "$work/second.log")"
[ "$(xdotool search --onlyvisible --name '^Sandmere$' | wc -l)" -eq 1 ] || fail "the second start showed a window"
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended when the second started"

# --- Alt+F4 closes with exit code 0 ----------------------------------------------------------
xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
await_exit "$game_pid" || fail "Alt+F4 did not close the program within 5 s"
game_pid=""
[ "$rc" -eq 0 ] || fail "the program exited with $rc after Alt+F4"
[ -e "$folder/socket" ] && fail "the socket was left behind after a clean exit"

echo "PASS"
exit 0
