#!/usr/bin/env bash
# The settings dialog in the real window under Xvfb: opened from the menu by
# keys, drawn inside the game's window over its picture, asleep while
# nobody touches it, its OK button lit under the pointer, the language
# changed with its mnemonic, OK pressed; at exit the new language is stored.
# The screenshot of the open dialog is kept beside the build as
# sdl_settings.png.
#
#   bash tests/cli/sdl_settings.sh BUILD_DIR SOURCE_DIR
#
# Needs Xvfb (xvfb), xdotool, xwd (x11-apps) and /usr/bin/python3; skips
# when Xvfb or the SDL build is missing.
set -u

build=${1:?usage: sdl_settings.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: sdl_settings.sh BUILD_DIR SOURCE_DIR}
game="$build/sandmere"
. "$source/tests/cli/lib/xserver.sh"

skip_without_xvfb
skip_without_game
need_tools xdotool:xdotool xwd:x11-apps /usr/bin/python3:python3

# $work, removed at exit once the game and the X server are ended.
make_scratch settings
game_pid=""
stop_at_exit game_pid

# A private X server; exports DISPLAY.
start_xvfb

mkdir -m 700 "$work/runtime" "$work/config"
run_game >"$work/game.log" 2>&1 &
game_pid=$!
# Sets win, or fails after 10 s.
find_game_window "$game_pid"

# Screenshot as PNG; prints how much of the picture's middle has the
# dialog's sand colour (palette entry 7 of the menu: 216, 216, 102).
shot() {
    window_shot "$win" || fail "xwd could not take a screenshot"
    # The python below finds the shot read (width, height, rows, save_png).
    read_shot "$1" <<'EOF' || fail "cannot read the screenshot"
save_png(sys.argv[2])
sand = total = 0
for y in range(height * 3 // 8, height * 5 // 8, 2):
    r = rows[y]
    for x in range(width * 3 // 8, width * 5 // 8, 2):
        total += 1
        b, g, rr = r[4 * x], r[4 * x + 1], r[4 * x + 2]
        if abs(rr - 216) < 12 and abs(g - 216) < 12 and abs(b - 102) < 16:
            sand += 1
print(100 * sand // max(total, 1))
EOF
}

# The menu is up once the logo has gone (it fades in and out over 7.6 s).
sleep 8.5
before=$(shot "$work/menu.png")
# Down to MORE..., the main page's last row, Enter; on its page SETTINGS is
# three rows above the back row the page starts on.
xdotool key --clearmodifiers Down Down Down Down Return || fail "xdotool could not press keys"
sleep 0.5
xdotool key --clearmodifiers Up Up Up Return || fail "xdotool could not press keys"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended when the dialog opened"
during=$(shot "$build/sdl_settings.png")
echo "sand colour in the middle: $before % in the menu, $during % with the dialog"
[ "$during" -ge 40 ] || fail "no dialog in the middle of the window"
[ "$during" -gt $((before + 20)) ] || fail "the picture did not change when the dialog opened"

# An open dialog that nobody touches draws nothing: it sleeps until an
# input comes (a loop that redraws on a timer costs several times this).
hz=$(getconf CLK_TCK)
t0=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
sleep 3
t1=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
echo "dialog CPU: $((t1 - t0)) ticks of $((3 * hz)) in 3 s"
[ $((t1 - t0)) -le $((3 * hz / 50)) ] || fail "the untouched dialog used $((t1 - t0)) of $((3 * hz)) ticks"

# The OK button lights under the pointer and goes dark when it leaves (the
# pointer moved as a remote desktop moves it, and only the button drawn
# again).  Its face in picture pixels: x 303..383, y 453..475; the full-screen
# picture fills the 1024 x 768 screen.
ok_face() {
    window_shot "$win" || fail "xwd could not take a screenshot"
    read_shot <<'EOF' || fail "cannot read the screenshot"
s = width / 800
red = [rows[int(y * s)][4 * int(x * s) + 2] for y in range(455, 474, 3) for x in range(305, 382, 5)]
print(sum(red) // len(red))
EOF
}
xdotool mousemove 120 120
sleep 0.5
dark=$(ok_face)
xdotool mousemove $((343 * 1024 / 800)) $((460 * 768 / 600))
sleep 0.5
lit=$(ok_face)
xdotool mousemove 120 120
sleep 0.5
again=$(ok_face)
echo "OK button's face: $dark, under the pointer $lit, after it left $again"
[ "$lit" -gt $((dark + 10)) ] || fail "the OK button did not light under the pointer"
[ "$again" -eq "$dark" ] || fail "the OK button stayed lit after the pointer left"
# Alt+D: Deutsch; then Enter for OK.
xdotool key --clearmodifiers alt+d || fail "xdotool could not press Alt+D"
sleep 0.5
shot "$build/sdl_settings_de.png" >/dev/null
xdotool key --clearmodifiers Return
sleep 1
after=$(shot "$work/after.png")
[ "$after" -lt "$during" ] || fail "the dialog did not close on Enter"

xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
# Sets rc once it has ended.
await_exit "$game_pid" || fail "Alt+F4 did not close the program within 5 s"
game_pid=""
[ "$rc" -eq 0 ] || fail "the program exited with $rc"
grep -q '^Language dword 0x00000002$' "$work/config/Lumenfold/Sandmere/settings" ||
    fail "German was not stored: $(cat "$work/config/Lumenfold/Sandmere/settings" 2>&1)"
echo "PASS"
exit 0
