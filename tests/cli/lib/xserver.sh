# Shared by the checks that run the game (or the uninstaller) for real: the
# tools they need, a scratch folder, a private X server on a free display,
# finding a window, screenshots read with python, and ending what they
# started when the script exits.
#
# A script sets game (the program to run) before run_game and defines its
# own fail after sourcing this where a failed check must not end it.
# shellcheck shell=bash

xvfb_pid=""
xserver_stop_vars=()

# Ends the script as skipped when Xvfb is not installed.
skip_without_xvfb() {
    command -v Xvfb >/dev/null 2>&1 && return 0
    echo "SKIP: Xvfb is not installed (Debian package xvfb)"
    exit 0
}

# Ends the script as skipped when the SDL build of the game is missing.
skip_without_game() {
    # shellcheck disable=SC2154 # set by the script
    [ -x "$game" ] && return 0
    echo "SKIP: $game was not built (SANDMERE_SDL=OFF)"
    exit 0
}

# Fails the script on the first missing tool; each is COMMAND:DEBIAN-PACKAGE.
need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
            echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})"
            exit 1
        fi
    done
}

# Makes the scratch folder $work (sandmere-NAME.*) and has it removed at exit,
# after the processes named to stop_at_exit and the X server have ended.
make_scratch() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-$1.XXXXXX") || exit 1
    trap cleanup EXIT
    trap 'exit 1' INT TERM
}

# Names variables (plain or arrays) whose pids are ended at exit, in this
# order; what they hold then counts, so a script empties one once it has
# waited for that process itself.
stop_at_exit() {
    xserver_stop_vars+=("$@")
}

cleanup() {
    local name p
    for name in "${xserver_stop_vars[@]}"; do
        local -n pids=$name
        for p in ${pids[@]+"${pids[@]}"}; do stop_pid "$p"; done
        unset -n pids
    done
    stop_pid "$xvfb_pid"
    # A check may have taken the access to something in it away.
    chmod -R u+rwx "$work" 2>/dev/null
    rm -rf "$work"
}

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

# Waits up to 5 s for our process $1 to end: false while it still runs, else
# true with its exit code in rc.
await_exit() {
    local pid=$1
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && return 1
    wait "$pid"
    # shellcheck disable=SC2034 # for the caller
    rc=$?
    return 0
}

# The default failure: says what went wrong, with the program's output, and
# ends the script.
fail() {
    echo "FAIL: $*"
    if [ -s "$work/game.log" ]; then
        echo "--- program output"
        cat "$work/game.log"
    fi
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY; false without Xvfb.
# The screen is 1024x768x24 unless given (WIDTHxHEIGHTxDEPTH).
start_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || return 1
    # Xvfb picks a free display itself and tells us its number.  Without
    # -noreset it starts over whenever its last client leaves (a probe by
    # xdotool, or SDL's own look at the display before it opens it), and a
    # client that connects meanwhile is refused: on a busy machine the game
    # then found no display.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
        exit 1
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
}

# Runs the game with its own runtime and settings folders in $work (made by
# the script, mode 700) and no sound; the arguments are changes to the
# environment as env takes them.  Meant for the background: exec, so that
# the pid the script holds is the program's.
run_game() {
    exec env "$@" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$game"
}

# Waits up to 10 s for the game's window (the visible one named Sandmere)
# and sets win; fails when the process $1 ends first, or with the message
# $2 when no window shows.
find_game_window() {
    local pid=$1
    win=""
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Sandmere$' 2>/dev/null | head -n 1)
        [ -n "$win" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window"
        sleep 0.1
    done
    fail "${2:-no window named Sandmere within 10 s}"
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

# Takes a screenshot of window $1 into $work/shot.xwd; false when xwd fails.
window_shot() {
    xwd -silent -id "$1" >"$work/shot.xwd"
}

# Runs the python on standard input over the last screenshot, with
# sys.argv[1] the screenshot and the arguments after it.  It finds there
# width, height, rows (one bytes object a row, 4 bytes a pixel: blue, green,
# red, unused), colours() (the set of colours) and save_png(path).
read_shot() {
    { shot_prelude; cat; } | /usr/bin/python3 - "$work/shot.xwd" "$@"
}

shot_prelude() {
    cat <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
header_size, width, height, bpp, line, ncolours = h[0], h[4], h[5], h[11], h[12], h[19]
if bpp != 32:
    sys.exit(f"unexpected {bpp} bits per pixel")
pixels = data[header_size + 12 * ncolours:]
rows = [pixels[y * line:y * line + 4 * width] for y in range(height)]
def colours():
    found = set()
    for r in rows:
        found.update(r[i:i + 3] for i in range(0, len(r), 4))
    return found
def save_png(path):
    raw = b"".join(b"\0" + bytes(c for i in range(0, len(r), 4) for c in (r[i + 2], r[i + 1], r[i])) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)
PY
}
