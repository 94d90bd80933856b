#!/usr/bin/env bash
# The real window under a bare Xvfb (no window manager, no GPU): the light
# renderer is chosen (no OpenGL driver mapped into the process), a FIFO
# where the gamepad mapping file belongs does not hold start-up, the window
# cannot be shrunk below half the picture and keeps the picture
# letter-boxed, and a window that lost its focus becomes active again when
# the pointer enters it or clicks in it.
#
#   bash tests/cli/sdl_window.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: sdl_window.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed (Debian package xvfb)"
    exit 0
fi
if [ ! -x "$game" ]; then
    echo "SKIP: $game was not built (SANDMERE_SDL=OFF)"
    exit 0
fi
for tool in xdotool:xdotool xwd:x11-apps xlogo:x11-apps /usr/bin/python3:python3; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-window.XXXXXX") || exit 1
xvfb_pid="" game_pid="" other_pid=""
stop() {
    local p=$1
    [ -n "$p" ] || return 0
    kill "$p" 2>/dev/null
    for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$p" 2>/dev/null
    wait "$p" 2>/dev/null
}
cleanup() {
    stop "$other_pid"
    stop "$game_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    echo "FAIL: $*"
    [ -s "$work/game.log" ] && { echo "--- program output"; cat "$work/game.log"; }
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

mkdir -m 700 "$work/runtime" "$work/config"
mkdir -p "$work/config/Lumenfold/Sandmere"
mkfifo "$work/config/Lumenfold/Sandmere/gamecontrollerdb.txt"
env -u SANDMERE_RENDERER -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Sandmere$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.1
done
[ -n "$win" ] || fail "no window within 10 s (a FIFO as the mapping file holds start-up?)"
echo "ok: started with a FIFO as the gamepad mapping file"

# --- the light renderer: nothing of OpenGL in the process ----------------------------
# The start-up logo fades in and out over about 7.6 s (no input shortens
# it); the checks below look at the menu's picture.
sleep 8.5
gl=$(grep -oE '[^/ ]*(libGLX_mesa|libGL\.so|_dri\.so|libgallium|libLLVM|libEGL_mesa)[^ ]*' "/proc/$game_pid/maps" | sort -u)
[ -z "$gl" ] || fail "an OpenGL driver is mapped on a machine without a GPU: $gl"
echo "ok: no OpenGL driver mapped"

# Takes a screenshot of the window and checks it with python: NAME CHECK.
# CHECK "letterbox W H": the window is W x H and the picture fills the
# largest 4:3 rectangle centred in it, the bars black.  "differs FILE":
# the picture is not the one saved in FILE.  Saves the shot as NAME.raw.
shot() {
    xwd -silent -id "$win" >"$work/shot.xwd" || fail "xwd could not take a screenshot"
    /usr/bin/python3 - "$work/shot.xwd" "$work/$1.raw" "${@:2}" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
size, w, hgt, line = h[0], h[4], h[5], h[12]
px = data[size + 12 * h[19]:]
rows = [px[y * line:y * line + 4 * w] for y in range(hgt)]
open(sys.argv[2], "wb").write(struct.pack("<II", w, hgt) + b"".join(rows))
def lit(x, y): return any(rows[y][4 * x:4 * x + 3])
if sys.argv[3] == "letterbox":
    want_w, want_h = int(sys.argv[4]), int(sys.argv[5])
    if (w, hgt) != (want_w, want_h): sys.exit(f"window is {w} x {hgt}, wanted {want_w} x {want_h}")
    pw, ph = (w, w * 3 // 4) if w * 3 <= hgt * 4 else (hgt * 4 // 3, hgt)
    x0, y0 = (w - pw) // 2, (hgt - ph) // 2
    bars = [(x, y) for x in range(0, w, 7) for y in range(0, hgt, 7)
            if not (x0 - 1 <= x <= x0 + pw and y0 - 1 <= y <= y0 + ph)]
    if any(lit(x, y) for x, y in bars): sys.exit("something drawn outside the letter-boxed picture")
    inside = [(x, y) for x in range(x0 + 2, x0 + pw - 2, 11) for y in range(y0 + 2, y0 + ph - 2, 11)]
    if sum(lit(x, y) for x, y in inside) < len(inside) // 2: sys.exit("the picture does not fill its rectangle")
    print(f"letter-boxed: {w} x {hgt}, picture {pw} x {ph} at {x0},{y0}")
elif sys.argv[3] == "differs":
    if open(sys.argv[4], "rb").read() == open(sys.argv[2], "rb").read(): sys.exit("the picture did not change")
PY
    [ $? -eq 0 ] || fail "screenshot $1: ${*:2}"
}

# --- a window: minimum size, letter-boxing at odd sizes -------------------------------
xdotool key --clearmodifiers alt+Return || fail "xdotool could not send Alt+Enter"
sleep 0.5
shot window letterbox 800 600
xdotool windowmove "$win" 0 0 # wholly on the screen, where xwd sees all of it
# (asked size, size it must get)
for c in "100 80 400 300" "1000 500 1000 500" "500 700 500 700" "401 301 401 301"; do
    read -r aw ah ww wh <<<"$c"
    xdotool windowsize "$win" "$aw" "$ah"
    sleep 0.6
    shot "size-$aw" letterbox "$ww" "$wh"
done
echo "ok: minimum size and letter-boxing"
xdotool windowsize "$win" 800 600
sleep 0.5

# --- focus taken by another window, and given back ---------------------------------------
# (how the focus comes back: an entering pointer, a click)
for how in ${SANDMERE_FOCUS_ORDER:-enter click}; do
    # Entering needs the pointer outside first; a click alone, inside.
    if [ "$how" = enter ]; then
        xdotool mousemove 900 700 # outside the game's 800 x 600 window
    else
        xdotool mousemove 700 60 # inside, away from the menu's rows
    fi
    xlogo -geometry 100x100+900+650 >/dev/null 2>&1 &
    other_pid=$!
    other=""
    for _ in $(seq 50); do
        other=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1)
        [ -n "$other" ] && break
        sleep 0.1
    done
    [ -n "$other" ] || fail "xlogo did not show"
    for _ in $(seq 20); do
        xdotool windowfocus "$other" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$other" ] && break
        sleep 0.1
    done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$other" ] || fail "$how: xlogo did not take the focus"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$win")"
    # Inactive, the game does not follow the pointer: the shot stays.
    shot "inactive-$how" letterbox 800 600
    if [ "$how" = enter ]; then
        xdotool mousemove $((X + 120)) $((Y + 480))
    else
        xdotool click 1
    fi
    sleep 0.3
    xdotool mousemove $((X + 300)) $((Y + 300))
    sleep 0.5
    [ "$(xdotool getwindowfocus)" = "$win" ] || fail "$how: the window did not take the focus back"
    shot "active-$how" differs "$work/inactive-$how.raw"
    stop "$other_pid"
    other_pid=""
    echo "ok: active again after the pointer's $how"
done

xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Alt+F4 did not close the program"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc after Alt+F4"
echo PASS
