#!/bin/bash
# The settings dialog through the harness, reached from the menu by keys as
# a player reaches it: the gamepad box switches gamepad input on for the
# menu, the language stays after a restart, and a dialog the script leaves
# unanswered, or answers with a command that cannot run in it, fails the
# run and is named instead of hanging.
#
#   bash settings_e2e.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
bin="$build/sandmere-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # what, then the command; its output is kept in $work/out
    local what=$1
    shift
    if ! "$@" > "$work/out" 2>&1; then
        echo "FAIL: $what"
        cat "$work/out"
        fail=1
    fi
}

# MORE... is the main page's last row; SETTINGS is the first row of its page,
# three above the back row the page starts on.
to_settings='key DOWN DOWN DOWN DOWN ENTER UP UP UP ENTER'
open_settings="wait-for 12000 mode MODE_MAIN_MENU
$to_settings"

# Gamepad off: a stick push does not move the menu; after ticking the box
# and OK it does (the row change plays a sound).
cat > "$work/pad.txt" <<EOF
pad 1 connect
wait-for 12000 mode MODE_MAIN_MENU
pad 1 32768 65535
wait 300
pad 1 32768 32768
wait 100
dump $work/pad-off.dump
$to_settings
expect dialog settings
expect control 1086 check off enabled Enable gamepad or joystick
dialog key ALT+S
expect focus 1055
dialog press 1054
dialog check 1086 on
dialog key ENTER
expect dialog none
expect last settings 1
dump $work/pad-before.dump
pad 1 32768 65535
wait 300
pad 1 32768 32768
wait 100
dump $work/pad-after.dump
EOF
check "gamepad box" "$bin" --config "$work/cfg" "$work/pad.txt"
plays() { grep -c '^sound [0-9]* play ' "$1" 2>/dev/null; }
off=$(plays "$work/pad-off.dump")
before=$(plays "$work/pad-before.dump")
after=$(plays "$work/pad-after.dump")
# The push with the box off plays nothing; the keys and the dialog do; the
# push with it on moves the menu, which plays a sound.
if [ "$before" -le "$off" ] || [ "$after" -le "$before" ]; then
    echo "FAIL: gamepad: $off sounds with the box off, $before, then $after after the push with it on"
    fail=1
fi
grep -q '^Language dword 0x00000400$' "$work/cfg/settings" || { echo "FAIL: gamepad bit not stored: $(cat "$work/cfg/settings")"; fail=1; }

# The language chosen in the dialog is the language of the next start.
cat > "$work/lang.txt" <<EOF
$open_settings
dialog press 1057
expect control 2 button - enabled &Annuler
dialog press ok
EOF
check "language" "$bin" --config "$work/cfg" "$work/lang.txt"
cat > "$work/lang2.txt" <<EOF
$open_settings
expect control 1054 radio off enabled &English
expect control 1057 radio on enabled &Français
expect control 1086 check on enabled Activer la manette ou le joystick
dialog key ESC
EOF
check "language after a restart" "$bin" --config "$work/cfg" "$work/lang2.txt"

# A screenshot with the dialog open shows it drawn, in the sand colour of
# palette entry 7, in the middle of the picture (where the build can draw it).
cat > "$work/shot.txt" <<EOF
$open_settings
shot $work/dialog.png
dialog press cancel
shot $work/menu.png
EOF
check "screenshot" "$bin" --config "$work/cfg3" "$work/shot.txt"
/usr/bin/python3 - "$work/dialog.png" "$work/menu.png" <<'EOF' || fail=1
import struct, sys, zlib
def centre(path):
    data = open(path, "rb").read()
    w, h, depth, kind = struct.unpack(">IIBB", data[16:26])
    idat, pos, plte = b"", 8, None
    while pos < len(data):
        n, t = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if t == b"IDAT": idat += body
        if t == b"PLTE": plte = body
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = 3 if kind == 2 else 1
    row = raw[(h // 2) * (w * bpp + 1) + 1:][:w * bpp]
    px = row[(w // 2) * bpp:(w // 2) * bpp + bpp]
    return kind, tuple(px) if kind == 2 else tuple(plte[3 * px[0]:3 * px[0] + 3])
kind, px = centre(sys.argv[1])
if kind == 2 and px != (216, 216, 102):
    sys.exit(f"FAIL: the dialog screenshot's centre is {px}, not the dialog's colour")
if kind == 2 and centre(sys.argv[2])[0] != 3:
    sys.exit("FAIL: the screenshot after the dialog closed is not the plain front buffer")
EOF

# A dialog left open when the script ends: the run fails and names it.
printf '%s\n' "$open_settings" > "$work/open.txt"
"$bin" --config "$work/cfg2" "$work/open.txt" > /dev/null 2> "$work/open.err"
code=$?
if [ $code -ne 2 ] || ! grep -q "dialog 'settings' was not answered" "$work/open.err"; then
    echo "FAIL: unanswered dialog: exit $code: $(cat "$work/open.err")"
    fail=1
fi
# A command that cannot run inside a dialog.
printf '%s\nwait 100\ndialog press ok\n' "$open_settings" > "$work/wait.txt"
"$bin" --config "$work/cfg2" "$work/wait.txt" > /dev/null 2> "$work/wait.err"
code=$?
if [ $code -ne 2 ] || ! grep -q "'wait' cannot run while a dialog is open" "$work/wait.err"; then
    echo "FAIL: command inside a dialog: exit $code: $(cat "$work/wait.err")"
    fail=1
fi
# A dialog command with no dialog open, and one for a control that is not there.
printf 'dialog press ok\n' > "$work/none.txt"
"$bin" --config "$work/cfg2" "$work/none.txt" > /dev/null 2> "$work/none.err"
[ $? -eq 2 ] && grep -q "no dialog is open" "$work/none.err" || { echo "FAIL: dialog without one: $(cat "$work/none.err")"; fail=1; }
printf '%s\ndialog press 4242\ndialog press cancel\n' "$open_settings" > "$work/bad.txt"
"$bin" --config "$work/cfg2" "$work/bad.txt" > /dev/null 2> "$work/bad.err"
[ $? -eq 2 ] && grep -q "has no control 4242" "$work/bad.err" || { echo "FAIL: unknown control: $(cat "$work/bad.err")"; fail=1; }

[ $fail -eq 0 ] && echo PASS
exit $fail
