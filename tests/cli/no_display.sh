#!/usr/bin/env bash
# Without a display the game says so and ends with a non-zero code at once,
# leaving no lock behind; a video driver chosen on purpose still runs.
#
#   bash tests/cli/no_display.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: no_display.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: no_display.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
# (Only its process helpers: no X server is started here.)
. "$source/tests/cli/lib/xserver.sh"
skip_without_game
# $work, removed at exit once the game is ended.
make_scratch nodisplay
pid=""
stop_at_exit pid
mkdir -m 700 "$work/runtime" "$work/config"

# Runs the game with the given environment changes; sets rc, or fails when it
# is still running after 5 s.
run() {
    run_game "$@" >"$work/game.log" 2>&1 &
    pid=$!
    await_exit "$pid" || fail "still running after 5 s with: $*"
    pid=""
}

# (what, environment changes)
cases=(
    "DISPLAY unset|-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
    "DISPLAY empty|-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="
    "an X server that is not there|-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97"
)
for c in "${cases[@]}"; do
    what=${c%%|*}
    read -r -a changes <<<"${c#*|}"
    run "${changes[@]}"
    [ "$rc" -ne 0 ] || fail "$what: exit code 0"
    grep -q "cannot open the display" "$work/game.log" || fail "$what: no 'cannot open the display' on standard error"
    grep -q "Error #000" "$work/game.log" || fail "$what: the numbered start-up error of the display step is missing"
    [ -e "$work/runtime/sandmere/socket" ] && fail "$what: the single-instance lock was left behind"
    echo "ok: $what (exit $rc)"
done

# An explicit driver wins: the offscreen driver runs until told to stop.
run_game SDL_VIDEODRIVER=offscreen >"$work/game.log" 2>&1 &
pid=$!
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "SDL_VIDEODRIVER=offscreen: the program ended: $(cat "$work/game.log")"
kill -TERM "$pid"
# Sets rc once it has ended.
await_exit "$pid" || fail "SDL_VIDEODRIVER=offscreen: SIGTERM did not end it"
pid=""
[ "$rc" -eq 0 ] || fail "SDL_VIDEODRIVER=offscreen: exit $rc after SIGTERM"
echo "ok: an explicit SDL_VIDEODRIVER still runs"
echo PASS
