#!/usr/bin/env bash
# What the game costs in a real window, beside xshisen (a game of the same
# genre, Debian package xshisen) in the same run under the same virtual X
# server without a GPU: resident memory, threads, CPU while the mouse moves
# over the board and on a still screen, launch to the first painted
# picture, and whether an OpenGL driver was loaded.  The figures are ratios
# to xshisen's, since these machines are noisy.
#
#   bash bench/window.sh BUILD_DIR [--check]
#
# --check exits 1 when a target is missed: memory at most 2.5x xshisen's,
# under 5 % of a core while the mouse moves, under 0.5 % idle, launch at
# most 2x xshisen's, no Mesa driver in the game's process.
set -u
build=${1:?usage: window.sh BUILD_DIR [--check]}
check=${2:-}
game="$build/sandmere"
peer=$(command -v xshisen || echo /usr/games/xshisen)
for tool in Xvfb xdotool xwd python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool (packages xvfb xdotool x11-apps python3)"; exit 2; }
done
[ -x "$game" ] || { echo "missing: $game (build with SANDMERE_SDL=ON)"; exit 2; }
[ -x "$peer" ] || { echo "missing: xshisen (Debian package xshisen)"; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-window.XXXXXX") || exit 2
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 2; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
mkdir -m 700 "$work/runtime" "$work/config"
hz=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# True once the window shows something other than black.
painted() {
    xwd -silent -id "$1" 2>/dev/null | python3 -c '
import struct, sys
d = sys.stdin.buffer.read()
if len(d) < 100: sys.exit(1)
h = struct.unpack(">25I", d[:100])
px = d[h[0] + 12 * h[19]:]
sys.exit(0 if any(px[i] or px[i + 1] or px[i + 2] for i in range(0, len(px) - 3, 4 * 97)) else 1)'
}

# measure NAME WINDOW-SEARCH COMMAND...: prints one line of figures.
measure() {
    local name=$1 search=$2
    shift 2
    local t0 win="" pid t_paint
    t0=$(now_ms)
    env XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$@" >"$work/$name.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 1000); do
        win=$(xdotool search --onlyvisible $search 2>/dev/null | head -n 1)
        [ -n "$win" ] && painted "$win" && break
        win=""
        sleep 0.01
    done
    [ -n "$win" ] || { echo "$name: no painted window within 10 s"; cat "$work/$name.log"; exit 2; }
    t_paint=$(($(now_ms) - t0))
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$win")"
    # The mouse sweeps over the board for 5 s.
    local a b i x y
    a=$(ticks "$pid")
    for i in $(seq 250); do
        x=$((X + WIDTH / 8 + (i * 37) % (WIDTH * 3 / 4)))
        y=$((Y + HEIGHT / 6 + (i * 23) % (HEIGHT * 2 / 3)))
        xdotool mousemove "$x" "$y"
        sleep 0.02
    done
    b=$(ticks "$pid")
    local move=$((b - a))
    local move_secs=5
    sleep 1
    a=$(ticks "$pid")
    sleep 10
    b=$(ticks "$pid")
    local idle=$((b - a))
    local rss threads mesa
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    threads=$(awk '/^Threads/ { print $2 }' "/proc/$pid/status")
    mesa=$(grep -cE 'libGLX_mesa|_dri\.so|libgallium|libLLVM|swrast' "/proc/$pid/maps")
    echo "$name $rss $threads $move $move_secs $idle 10 $t_paint $mesa"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

game_line=$(measure sandmere "--name ^Sandmere$" "$game") || { echo "$game_line"; exit 2; }
peer_line=$(measure xshisen "--class xshisen" "$peer") || { echo "$peer_line"; exit 2; }

python3 - "$hz" "$check" "$game_line" "$peer_line" <<'PY'
import sys
hz = int(sys.argv[1]); check = sys.argv[2] == "--check"
rows = {}
for line in sys.argv[3:]:
    f = line.split()
    rows[f[0]] = dict(rss=int(f[1]) / 1024, threads=int(f[2]),
                      move=100.0 * int(f[3]) / (hz * int(f[4])), idle=100.0 * int(f[5]) / (hz * int(f[6])),
                      paint=int(f[7]), mesa=int(f[8]))
print(f"{'':10} {'RSS MiB':>8} {'threads':>7} {'CPU moving':>10} {'CPU idle':>9} {'painted ms':>10} {'GL maps':>7}")
for name, r in rows.items():
    print(f"{name:10} {r['rss']:8.1f} {r['threads']:7} {r['move']:9.1f}% {r['idle']:8.2f}% {r['paint']:10} {r['mesa']:7}")
g, p = rows["sandmere"], rows["xshisen"]
ratios = [("memory", g["rss"] / p["rss"], 2.5), ("launch", g["paint"] / max(p["paint"], 1), 2.0)]
missed = []
for what, ratio, limit in ratios:
    print(f"{what}: {ratio:.2f}x xshisen's (target at most {limit}x)")
    if ratio > limit: missed.append(what)
if g["move"] >= 5.0: missed.append("CPU while the mouse moves")
if g["idle"] >= 0.5: missed.append("idle CPU")
if g["mesa"]: missed.append("an OpenGL driver is mapped")
print("targets: " + ("all met" if not missed else "missed: " + ", ".join(missed)))
sys.exit(1 if check and missed else 0)
PY
