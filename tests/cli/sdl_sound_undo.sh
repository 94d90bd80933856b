#!/usr/bin/env bash
# The sound switch and undo in the real window under Xvfb, with SDL's disk
# sound driver writing what the game mixes into a file: F2 on the menu
# makes the output silent at once and shows its caption for a moment; F2
# again brings the menu music back.  Then a solitaire game reached by keys:
# the owl's pair is taken with Enter, and Backspace puts the board back as
# it was.  Last, F2 with the settings dialog open over the menu.
#
#   bash tests/cli/sdl_sound_undo.sh BUILD_DIR SOURCE_DIR
#
# Needs Xvfb (xvfb), xdotool, xwd (x11-apps) and /usr/bin/python3; skips
# when Xvfb or the SDL build is missing.
set -u
build=${1:?usage: sdl_sound_undo.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: sdl_sound_undo.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"
skip_without_xvfb
skip_without_game
need_tools xdotool:xdotool xwd:x11-apps /usr/bin/python3:python3

# $work, removed at exit once the game and the X server are ended.
make_scratch sound-undo
game_pid=""
stop_at_exit game_pid
start_xvfb
mkdir -m 700 "$work/runtime" "$work/config"
audio="$work/audio.raw"
# As run_game, but with the disk driver: 22050 Hz, 16-bit stereo, silence 0.
(exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" "$game") >"$work/game.log" 2>&1 &
game_pid=$!
find_game_window "$game_pid"
# The logo fades in and out over 7.6 s; then the menu and its music.
sleep 8.5
xdotool key --clearmodifiers alt+Return || fail "xdotool could not send Alt+Enter"
sleep 0.5

# Bytes of sound output written from now on: the file's size.
audio_mark() { stat -c %s "$audio"; }
# How many bytes after offset $1 are not silence.
audio_loud() {
    /usr/bin/python3 - "$audio" "$1" <<'PY'
import sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]))
    print(sum(1 for b in f.read() if b))
PY
}
# How many bytes of the output in the next $1 seconds are not silence.
loud_for() {
    local mark
    mark=$(audio_mark)
    sleep "$1"
    audio_loud "$mark"
}
# A screenshot of the window as NAME.raw (width, height, then the pixels).
shot() {
    window_shot "$win" || fail "xwd could not take a screenshot"
    read_shot "$work/$1.raw" <<'PY' || fail "cannot read the screenshot $1"
if (width, height) != (800, 600): sys.exit(f"the window is {width} x {height}, not 800 x 600")
open(sys.argv[2], "wb").write(b"".join(rows))
PY
}
# How many pixels differ between two shots in screen rows $3..$4, columns $5..$6.
differ() {
    /usr/bin/python3 - "$work/$1.raw" "$work/$2.raw" "$3" "$4" "$5" "$6" <<'PY'
import sys
a, b = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
top, bottom, left, right = map(int, sys.argv[3:7])
n = 0
for y in range(top, bottom):
    o = 3200 * y
    n += sum(1 for x in range(left, right) if a[o + 4 * x:o + 4 * x + 3] != b[o + 4 * x:o + 4 * x + 3])
print(n)
PY
}

# --- the sound switch on the menu ------------------------------------------------------
loud=$(loud_for 0.5)
[ "$loud" -gt 1000 ] || fail "the menu is silent before the switch ($loud loud bytes)"
shot menu
xdotool key --clearmodifiers F2 || fail "xdotool could not press F2"
sleep 0.3
shot caption
loud=$(loud_for 1.5)
[ "$loud" -eq 0 ] || fail "sound was heard after F2 switched it off ($loud loud bytes)"
echo "ok: F2 silences the menu"
# The caption's bar in the top frame row, centred; the menu picture itself stays.
band=$(differ menu caption 41 80 300 500)
[ "$band" -gt 1000 ] || fail "no caption at the top of the picture ($band pixels changed)"
rest=$(differ menu caption 80 200 300 500)
[ "$rest" -eq 0 ] || fail "the caption changed the picture below it ($rest pixels)"
shot later
band=$(differ menu later 41 80 300 500)
[ "$band" -eq 0 ] || fail "the caption is still there after 1.8 s ($band pixels)"
echo "ok: the caption shows for a moment"
xdotool key --clearmodifiers F2
sleep 0.3
loud=$(loud_for 0.7)
[ "$loud" -gt 1000 ] || fail "the menu music did not come back on F2 ($loud loud bytes)"
echo "ok: F2 again brings the music back"

# --- undo in a solitaire game -----------------------------------------------------------
# NEW GAME, SINGLE PLAYER, SOLITAIRE LEVELS, the first grade; then its banner.
for k in Return Return Down Return Return; do
    xdotool key --clearmodifiers "$k"
    sleep 0.3
done
sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the program ended on the way into a game"
eval "$(xdotool getwindowgeometry --shell "$win")"
# The pointer below the board, over the panel (the mouse steers it).
park() {
    xdotool mousemove $((X + 400)) $((Y + 548))
    sleep 0.4
}
park
shot before
xdotool key --clearmodifiers o
sleep 0.3
xdotool key --clearmodifiers Return
sleep 1.5
park
shot moved
changed=$(differ before moved 40 520 16 784)
[ "$changed" -gt 500 ] || fail "the owl's pair did not leave the board ($changed pixels changed)"
xdotool key --clearmodifiers BackSpace
sleep 0.5
shot undone
left=$(differ before undone 40 520 16 784)
[ "$left" -eq 0 ] || fail "Backspace did not put the board back ($left pixels differ)"
echo "ok: Backspace takes the pair back"

# --- the sound switch with the settings dialog open ----------------------------------------
# The game left for the menu (Escape, then yes); MORE..., then SETTINGS.
for k in Escape y; do
    xdotool key --clearmodifiers "$k"
    sleep 0.5
done
sleep 1
for k in Down Down Down Down Return Up Up Up Return; do
    xdotool key --clearmodifiers "$k"
    sleep 0.3
done
sleep 1
shot dialog
loud=$(loud_for 0.5)
[ "$loud" -gt 1000 ] || fail "the menu music is not heard with the settings dialog open ($loud loud bytes)"
xdotool key --clearmodifiers F2
sleep 0.3
loud=$(loud_for 1)
[ "$loud" -eq 0 ] || fail "F2 with the settings dialog open left sound on ($loud loud bytes)"
shot dialog_off
[ "$(differ dialog dialog_off 150 450 200 600)" -eq 0 ] || fail "F2 changed the settings dialog"
xdotool key --clearmodifiers F2
sleep 0.3
loud=$(loud_for 0.7)
[ "$loud" -gt 1000 ] || fail "F2 again with the dialog open did not bring the music back ($loud loud bytes)"
echo "ok: F2 works with the settings dialog open"
xdotool key --clearmodifiers Escape
sleep 0.5

xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
await_exit "$game_pid" || fail "Alt+F4 did not close the program within 5 s"
game_pid=""
[ "$rc" -eq 0 ] || fail "the program exited with $rc after Alt+F4"
echo "PASS"
