#!/usr/bin/env bash
# The settings dialog in the real window under Xvfb: opened from the menu by
# keys, drawn inside the game's window over its picture, the language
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

work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-settings.XXXXXX") || exit 1
xvfb_pid=""
game_pid=""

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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

mkdir -m 700 "$work/runtime" "$work/config"
run_game() {
    exec env SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$game"
}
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

# Screenshot as PNG; prints how much of the picture's middle has the
# dialog's sand colour (palette entry 7 of the menu: 216, 216, 102).
shot() {
    xwd -silent -id "$win" >"$work/shot.xwd" || fail "xwd could not take a screenshot"
    /usr/bin/python3 - "$work/shot.xwd" "$1" <<'EOF' || fail "cannot read the screenshot"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
header_size, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
pixels = data[header_size + 12 * ncolors:]
rows = [pixels[y * line:y * line + 4 * width] for y in range(height)]
raw = b"".join(b"\0" + bytes(c for i in range(0, len(r), 4) for c in (r[i + 2], r[i + 1], r[i])) for r in rows)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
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
# Alt+D: Deutsch; then Enter for OK.
xdotool key --clearmodifiers alt+d || fail "xdotool could not press Alt+D"
sleep 0.5
shot "$build/sdl_settings_de.png" >/dev/null
xdotool key --clearmodifiers Return
sleep 1
after=$(shot "$work/after.png")
[ "$after" -lt "$during" ] || fail "the dialog did not close on Enter"

xdotool key --clearmodifiers alt+F4 || fail "xdotool could not send Alt+F4"
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "Alt+F4 did not close the program within 5 s"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "the program exited with $rc"
grep -q '^Language dword 0x00000002$' "$work/config/Lumenfold/Sandmere/settings" ||
    fail "German was not stored: $(cat "$work/config/Lumenfold/Sandmere/settings" 2>&1)"
echo "PASS"
exit 0
