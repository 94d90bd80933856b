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
source=${2:?usage: sdl_window.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"
skip_without_xvfb
skip_without_game
need_tools xdotool:xdotool xwd:x11-apps xlogo:x11-apps /usr/bin/python3:python3

# $work, removed at exit once the other window, the game and the X server are ended.
make_scratch window
game_pid="" other_pid=""
stop_at_exit other_pid game_pid

# A private X server; exports DISPLAY.
start_xvfb

mkdir -m 700 "$work/runtime" "$work/config"
mkdir -p "$work/config/Lumenfold/Sandmere"
mkfifo "$work/config/Lumenfold/Sandmere/gamecontrollerdb.txt"
# The renderer left to the game's own choice.
run_game -u SANDMERE_RENDERER -u SDL_RENDER_DRIVER >"$work/game.log" 2>&1 &
game_pid=$!
# Sets win, or fails after 10 s.
find_game_window "$game_pid" "no window within 10 s (a FIFO as the mapping file holds start-up?)"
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
    window_shot "$win" || fail "xwd could not take a screenshot"
    # The python below finds the shot read (width, height, rows).
    read_shot "$work/$1.raw" "${@:2}" <<'PY'
w, hgt = width, height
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
    stop_pid "$other_pid"
    other_pid=""
    echo "ok: active again after the pointer's $how"
done

xdotool key --clearmodifiers alt+F4
# Sets rc once it has ended.
await_exit "$game_pid" || fail "Alt+F4 did not close the program"
game_pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc after Alt+F4"
echo PASS
