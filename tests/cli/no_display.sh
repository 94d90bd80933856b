#!/usr/bin/env bash
# Without a display the game says so and ends with a non-zero code at once,
# leaving no lock behind; a video driver chosen on purpose still runs.
#
#   bash tests/cli/no_display.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: no_display.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
if [ ! -x "$game" ]; then
    echo "SKIP: $game was not built (SANDMERE_SDL=OFF)"
    exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-nodisplay.XXXXXX") || exit 1
pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/config"
fail() {
    echo "FAIL: $*"
    [ -s "$work/log" ] && { echo "--- program output"; cat "$work/log"; }
    exit 1
}

# Runs the game with the given environment changes; sets rc, or fails when it
# is still running after 5 s.
run() {
    env "$@" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$game" >"$work/log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running after 5 s with: $*"
    wait "$pid"
    rc=$?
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
    grep -q "cannot open the display" "$work/log" || fail "$what: no 'cannot open the display' on standard error"
    grep -q "Error #000" "$work/log" || fail "$what: the numbered start-up error of the display step is missing"
    [ -e "$work/runtime/sandmere/socket" ] && fail "$what: the single-instance lock was left behind"
    echo "ok: $what (exit $rc)"
done

# An explicit driver wins: the offscreen driver runs until told to stop.
env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    "$game" >"$work/log" 2>&1 &
pid=$!
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "SDL_VIDEODRIVER=offscreen: the program ended: $(cat "$work/log")"
kill -TERM "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "SDL_VIDEODRIVER=offscreen: SIGTERM did not end it"
wait "$pid"
rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "SDL_VIDEODRIVER=offscreen: exit $rc after SIGTERM"
echo "ok: an explicit SDL_VIDEODRIVER still runs"
echo PASS
