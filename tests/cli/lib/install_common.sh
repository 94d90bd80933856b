# Shared by the install, uninstall and package checks: a scratch folder, a
# private X server, screenshots and a fake home to install into.
# shellcheck shell=bash

work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-install.XXXXXX") || exit 1
xvfb_pid=""
bg_pids=()

# Ends one of our processes: politely, then for certain.
stop_pid() {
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
    local p
    for p in "${bg_pids[@]}"; do stop_pid "$p"; done
    stop_pid "$xvfb_pid"
    chmod -R u+rwx "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# A failure after which nothing else can be checked.
die() {
    echo "FAIL: $*"
    exit 1
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "PASS"
    exit 0
}

# Starts Xvfb on a free display and exports DISPLAY; false without Xvfb.
start_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || return 1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || die "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
}

# The id of the top-level window with exactly this title (UTF-8), waiting up
# to 20 s, as a loaded machine maps windows late; empty when none shows.
find_window() {
    local title=$1 id
    for _ in $(seq 200); do
        id=$(xwininfo -root -children 2>/dev/null | TITLE="$title" /usr/bin/python3 -c '
import os, re, sys
want = os.environ["TITLE"]
for line in sys.stdin:
    m = re.match(r"\s*(0x[0-9a-f]+) \"(.*)\":", line)
    if m and m.group(2) == want:
        print(m.group(1))
        break
')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Writes a window's picture as a PNG and prints how many colours it has.
window_png() {
    xwd -silent -id "$1" >"$work/shot.xwd" || return 1
    /usr/bin/python3 - "$work/shot.xwd" "$2" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
size, w, hgt, bpp, line, ncolours = h[0], h[4], h[5], h[11], h[12], h[19]
if bpp != 32:
    sys.exit("unexpected %d bits per pixel" % bpp)
pixels = data[size + 12 * ncolours:]
rows = [pixels[y * line:y * line + 4 * w] for y in range(hgt)]
colours = set()
for r in rows:
    colours.update(r[i:i + 3] for i in range(0, len(r), 4))
raw = b"".join(b"\0" + bytes(c for i in range(0, len(r), 4) for c in (r[i + 2], r[i + 1], r[i])) for r in rows)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, hgt, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
print(len(colours))
PY
}

# The argument list of a desktop entry's Exec line, one per line, decoded
# by the desktop entry rules (string escapes, then quoting, then "%%").
exec_args() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
value = None
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = line[5:].rstrip("\n")
if value is None:
    sys.exit("no Exec line")
s, i = "", 0
while i < len(value):
    c = value[i]
    if c == "\\" and i + 1 < len(value):
        s += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1])
        i += 2
    else:
        s += c
        i += 1
args, cur, quoted, started, i = [], "", False, False, 0
while i < len(s):
    c = s[i]
    if quoted:
        if c == "\\" and i + 1 < len(s) and s[i + 1] in '"`$\\':
            cur += s[i + 1]
            i += 1
        elif c == '"':
            quoted = False
        else:
            cur += c
    elif c == '"':
        quoted, started = True, True
    elif c == " ":
        if started:
            args.append(cur)
        cur, started = "", False
    else:
        cur += c
        started = True
    i += 1
if quoted:
    sys.exit("unbalanced quotes")
if started:
    args.append(cur)
for a in args:
    if "%" in a.replace("%%", ""):
        sys.exit("a field code in " + a)
    print(a.replace("%%", "%"))
PY
}

# A desktop entry's plain key, string escapes decoded.
entry_value() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith(sys.argv[2] + "="):
        v = line[len(sys.argv[2]) + 1:].rstrip("\n")
        print(v.replace("\\\\", "\0").replace("\\s", " ").replace("\0", "\\"))
        break
PY
}

# A fake home: HOME, the XDG data and configuration folders and a desktop
# folder named in user-dirs.dirs, all under $work/$1.
fake_home() {
    local root="$work/$1"
    export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config"
    mkdir -p "$HOME/Schreibtisch" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
    # shellcheck disable=SC2016
    printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Schreibtisch"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
    desktop_dir="$HOME/Schreibtisch"
    menu_dir="$XDG_DATA_HOME/applications/Sandmere"
    settings_file="$XDG_CONFIG_HOME/Lumenfold/Sandmere/settings"
}

# Every file and link below the fake home and the given folders, sorted.
listing() { find "$@" \( -type f -o -type l \) 2>/dev/null | LC_ALL=C sort; }
