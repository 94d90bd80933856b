#!/usr/bin/env bash
# A start-up error box that waits for OK ends the program when the program
# is told to end (SIGTERM, or SIGINT as Ctrl+C sends): the program exits
# non-zero at once and the box goes with it.  The error: an X server of 256
# colours, on which the window cannot be made, so the game shows its
# numbered display error in SDL's own box.
#
#   bash tests/cli/sdl_error_box.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: sdl_error_box.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: sdl_error_box.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"
skip_without_xvfb
skip_without_game
need_tools xwininfo:x11-utils

make_scratch errorbox
game_pid="" box_pid=""
stop_at_exit box_pid game_pid
start_xvfb 800x600x8
mkdir -m 700 "$work/runtime" "$work/config"

for sig in TERM INT; do
    run_game >"$work/game.log" 2>&1 &
    game_pid=$!
    find_window Sandmere >/dev/null || fail "SIG$sig: no error box within 20 s"
    # SDL shows its box from a child process.
    box_pid=$(pgrep -P "$game_pid" | head -n 1)
    grep -q "cannot create the window" "$work/game.log" || fail "SIG$sig: not the window's error"
    kill -s "$sig" "$game_pid"
    # Sets rc once it has ended.
    await_exit "$game_pid" || fail "SIG$sig: the program still waits for OK 5 s later"
    game_pid=""
    [ "$rc" -ne 0 ] || fail "SIG$sig: exit code 0 after a start-up error"
    for _ in $(seq 30); do
        [ -n "$box_pid" ] && kill -0 "$box_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$box_pid" ] && kill -0 "$box_pid" 2>/dev/null && fail "SIG$sig: the box's process outlived the program"
    box_pid=""
    xwininfo -root -children | grep -q '"Sandmere"' && fail "SIG$sig: the box is still on the screen"
    echo "ok: SIG$sig ends the program waiting in its error box (exit $rc)"
done
echo PASS
