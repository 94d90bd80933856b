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
game="$build/sandmere"

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed (Debian package xvfb)"
    exit 0
fi
if [ ! -x "$game" ]; then
    echo "SKIP: $game was not built (SANDMERE_SDL=OFF)"
    exit 0
fi
for tool in xdotool:xdotool xwd:x11-apps /usr/bin/python3:python3; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})"
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-smoke.XXXXXX") || exit 1
xvfb_pid=""
game_pid=""
second_pid=""

# Ends one of our processes: politely, then for certain.
stop() {
    local p=$1
    [ -n "$p" ] || return 0
    kill "$p" 2>/dev/null
    for _ in $(seq 30); do
        kill -0 "$p" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null
    wait "$p" 2>/dev/null
}

cleanup() {
    stop "$second_pid"
    stop "$game_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    if [ -s "$work/game.log" ]; then
        echo "--- program output"
        cat "$work/game.log"
    fi
    exit 1
}

# Xvfb picks a free display itself and tells us its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

mkdir -m 700 "$work/runtime" "$work/config"
# Run in the background: exec, so that the pid we hold is the program's.
run_game() {
    exec env SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$game"
}

# Process CPU time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# --- start and find the window -------------------------------------------------
run_game >"$work/game.log" 2>&1 &
game_pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Sandmere$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.1
done
[ -n "$win" ] || fail "no window named Sandmere within 10 s"

folder="$work/runtime/sandmere"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the single-instance folder is not user-only"
[ -S "$folder/socket" ] || fail "the running copy does not listen on $folder/socket"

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
    xwd -silent -id "$win" >"$work/shot.xwd" || fail "xwd could not take a screenshot"
    /usr/bin/python3 - "$work/shot.xwd" "$build/sdl_smoke.png" "$1" <<'EOF' || fail "the screenshot is wrong ($1)"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
header_size, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
if bpp != 32:
    sys.exit(f"unexpected {bpp} bits per pixel")
pixels = data[header_size + 12 * ncolors:]
rows = [pixels[y * line:y * line + 4 * width] for y in range(height)]
colours = set()
for r in rows:
    colours.update(r[i:i + 3] for i in range(0, len(r), 4))
raw = b"".join(b"\0" + bytes(c for i in range(0, len(r), 4) for c in (r[i + 2], r[i + 1], r[i])) for r in rows)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
print(f"screenshot ({sys.argv[3]}): {width} x {height}, {len(colours)} colours")
if width < 800 or height < 600:
    sys.exit("smaller than the game's picture")
if sys.argv[3] == "exact" and (width, height) != (800, 600):
    sys.exit("a window shows the picture at its own size")
if sys.argv[3] == "exact" and len(colours) > 256:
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
for _ in $(seq 50); do
    kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$second_pid" 2>/dev/null && fail "the second start is still running after 5 s"
wait "$second_pid"
rc=$?
second_pid=""
[ "$rc" -eq 0 ] || fail "the second start exited with $rc: $(cat "$work/second.log")"
grep -q "already running" "$work/second.log" || fail "the second start did not say that a copy runs: $(cat "$work/second.log")"
[ "$(xdotool search --onlyvisible --name '^Sandmere$' | wc -l)" -eq 1 ] || fail "the second start showed a window"
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended when the second started"

# --- Alt+F4 closes with exit code 0 ----------------------------------------------------------
xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "Alt+F4 did not close the program within 5 s"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "the program exited with $rc after Alt+F4"
[ -e "$folder/socket" ] && fail "the socket was left behind after a clean exit"

echo "PASS"
exit 0
