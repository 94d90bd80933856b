#!/usr/bin/env bash
# What the game costs in a real window, beside xshisen (a Shisen-Sho game,
# Debian package xshisen) under the same virtual X server without a GPU, in
# one run: resident memory and threads, CPU while the game idles on its
# animated menu, with the settings dialog open (untouched, and with the
# mouse moving over it), while the mouse moves over a board and on a still
# board, launch to the window mapped (and the game's first launch of the
# session apart), to the start-up logo fully shown and to the menu usable, SIGTERM to the process gone, the stripped binary,
# whether an OpenGL driver was loaded, and (from sandmere-bench, when it is
# built) a whole game frame drawn and converted.  The game runs with sound
# on, as players run it: SDL's dummy audio driver opens the mixer and every
# sound loads.  CPU is the process's own time (all threads, from
# /proc/PID/task/*/schedstat) divided by the time that passed; wake-ups
# are its threads' voluntary context switches.  Each figure is printed
# beside xshisen's where it has one, and as a ratio, since these machines
# are noisy; with --runs N the two programs take turns N times and the
# medians are printed.
#
#   bash bench/window.sh BUILD_DIR [--runs N] [--check]
#
# --check exits 1 when a goal is missed (the goal column).
set -u
build=${1:?usage: window.sh BUILD_DIR [--runs N] [--check]}
shift
runs=1
check=""
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    --check) check=--check; shift ;;
    *) echo "usage: window.sh BUILD_DIR [--runs N] [--check]"; exit 2 ;;
    esac
done
here=$(cd "$(dirname "$0")" && pwd)
game="$build/sandmere"
peer=$(command -v xshisen || echo /usr/games/xshisen)
for tool in Xvfb xdotool python3 strip; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool (packages xvfb xdotool python3 binutils)"; exit 2; }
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
results="$work/results"
: >"$results"

now_ns() { date +%s%N; }
# CPU time of every thread of the process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
note() { echo "$1 $2 $3" >>"$results"; }

# span PID NAME WHO COMMAND...: runs the command and notes the process's CPU
# (% of a core) and wake-ups a second over the time it took.
span() {
    local pid=$1 name=$2 who=$3
    shift 3
    local c0 c1 w0 w1 t0 t1
    c0=$(cpu_ns "$pid")
    w0=$(wakeups "$pid")
    t0=$(now_ns)
    "$@"
    t1=$(now_ns)
    c1=$(cpu_ns "$pid")
    w1=$(wakeups "$pid")
    note "$who" "${name}_cpu" "$(awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.3f", 100 * c / t }')"
    note "$who" "${name}_wakeups" "$(awk -v w=$((w1 - w0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", w * 1e9 / t }')"
}

# sweep X Y W H: 250 mouse moves over that rectangle of the screen.
sweep() {
    local i
    for i in $(seq 250); do
        xdotool mousemove $(($1 + (i * 37) % $3)) $(($2 + (i * 23) % $4))
        sleep 0.02
    done
}

rss_mib() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
gl_maps() { grep -cE 'libGLX_mesa|_dri\.so|libgallium|libLLVM|swrast' "/proc/$1/maps"; }

# One runtime folder for the whole bench, as one login session has: the
# game keeps X's parsed compose table there, so its first launch of a
# session parses the table and the later ones map the copy (Xlib keeps no
# such copy for root: run the bench as an ordinary user).
mkdir -m 700 "$work/runtime"
launched_game=""

# launch WHO COMMAND...: starts the program with the session's runtime
# folder and settings folders of its own, and notes launch to the first
# window mapped; sets pid.
launch() {
    local who=$1
    shift
    rm -rf "$work/config" "$work/map"
    mkdir -m 700 "$work/config"
    exec 5< <(python3 "$here/window_x.py" map "$work/map")
    local ready
    read -r ready <&5 || { echo "the window watcher did not start"; exit 2; }
    t_launch=$(now_ns)
    env XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$@" >"$work/$who.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 2000); do
        [ -s "$work/map" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "$who ended at start:"; cat "$work/$who.log"; exit 2; }
        sleep 0.01
    done
    exec 5<&-
    [ -s "$work/map" ] || { echo "$who: no window within 20 s"; exit 2; }
    local map_ms="$((($(cat "$work/map") - t_launch) / 1000))e-3"
    if [ "$who" = sandmere ] && [ -z "$launched_game" ]; then
        launched_game=yes
        note "$who" map_first_ms "$map_ms"
    else
        note "$who" map_ms "$map_ms"
    fi
}

# The picture's place in the window (4:3, letter-boxed): sets px py (its
# top left) and pw (its width; a picture pixel is pw / 800 window pixels).
picture_place() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    if [ $((WIDTH * 3)) -gt $((HEIGHT * 4)) ]; then pw=$((HEIGHT * 4 / 3)); else pw=$WIDTH; fi
    px=$((X + (WIDTH - pw) / 2))
    py=$((Y + (HEIGHT - pw * 3 / 4) / 2))
}
# A rectangle of picture pixels in screen pixels: x y w h.
on_screen() { echo $((px + $1 * pw / 800)) $((py + $2 * pw / 800)) $(($3 * pw / 800)) $(($4 * pw / 800)); }

terminate() { note "$1" term_ms "$(python3 "$here/window_x.py" term "$pid")"; wait "$pid" 2>/dev/null; }

measure_game() {
    launch sandmere env SDL_AUDIODRIVER=dummy "$game"
    local win
    win=$(xdotool search --onlyvisible --name '^Sandmere$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    python3 "$here/window_x.py" screen "$win" "$work/screen" "$WIDTH" "$HEIGHT" || exit 2
    local logo menu
    read -r logo menu <"$work/screen"
    note sandmere logo_ms $(((logo - t_launch) / 1000000))
    note sandmere menu_ms $(((menu - t_launch) / 1000000))
    picture_place "$win"
    # The menu as the player finds it: its figures walk, nothing is
    # touched (on the main page the attract display starts after 8 s).
    sleep 0.5
    span "$pid" menu sandmere sleep 6
    note sandmere rss "$(rss_mib "$pid")"
    note sandmere threads "$(awk '/^Threads/ { print $2 }' "/proc/$pid/status")"
    note sandmere gl_maps "$(gl_maps "$pid")"
    # MORE..., then SETTINGS three rows above the back row.
    xdotool key --clearmodifiers Down Down Down Down Return
    sleep 0.5
    xdotool key --clearmodifiers Up Up Up Return
    sleep 1.5
    note sandmere dialog_rss "$(rss_mib "$pid")"
    span "$pid" dialog sandmere sleep 10
    # The dialog's frame in picture pixels: 273, 109, 253 x 381.
    span "$pid" dialog_mouse sandmere sweep $(on_screen 275 111 249 377)
    xdotool key --clearmodifiers Escape
    sleep 0.5
    # Back to the main page, and into the first level: past the dynasty
    # title (a key) and the level's banner (a key), then play.
    xdotool key --clearmodifiers Down Down Down Return
    sleep 0.5
    xdotool key --clearmodifiers Up
    for _ in 1 2 3 4; do
        sleep 0.3
        xdotool key --clearmodifiers Return
    done
    sleep 1
    xdotool key --clearmodifiers space
    sleep 3
    xdotool key --clearmodifiers Return
    sleep 1.5
    # The board's cells in picture pixels: 48, 80, 704 x 400.
    span "$pid" board_mouse sandmere sweep $(on_screen 48 80 704 400)
    xdotool mousemove "$((px + pw / 2))" "$((py + pw * 3 / 4 - 4))"
    sleep 1
    span "$pid" board_still sandmere sleep 10
    terminate sandmere
}

measure_peer() {
    launch xshisen "$peer"
    local win
    win=$(xdotool search --onlyvisible --class xshisen | head -n 1)
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$win")"
    note xshisen rss "$(rss_mib "$pid")"
    note xshisen threads "$(awk '/^Threads/ { print $2 }' "/proc/$pid/status")"
    note xshisen gl_maps "$(gl_maps "$pid")"
    span "$pid" still xshisen sleep 10
    span "$pid" mouse xshisen sweep $((X + WIDTH / 8)) $((Y + HEIGHT / 6)) $((WIDTH * 3 / 4)) $((HEIGHT * 2 / 3))
    terminate xshisen
}

for run in $(seq "$runs"); do
    echo "run $run of $runs: sandmere, then xshisen" >&2
    measure_game
    measure_peer
done

strip -o "$work/sandmere.stripped" "$game"
strip -o "$work/xshisen.stripped" "$peer" 2>/dev/null || cp "$peer" "$work/xshisen.stripped"
note sandmere binary_mb "$(stat -c %s "$work/sandmere.stripped" | awk '{ printf "%.2f", $1 / 1e6 }')"
note xshisen binary_mb "$(stat -c %s "$work/xshisen.stripped" | awk '{ printf "%.2f", $1 / 1e6 }')"
bench="$build/sandmere-bench"
if [ -x "$bench" ]; then
    "$bench" --benchmark_filter='^BM_memcpy_frame_32bit$|^BM_game_screen_heaviest$' \
        --benchmark_repetitions=$((runs < 3 ? 3 : runs)) --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null | awk -F, '/_median"/ { gsub(/"/, "", $1); print $1, $4 }' >"$work/bench"
    copy=$(awk '/memcpy_frame_32bit/ { print $2 }' "$work/bench")
    frame=$(awk '/game_screen_heaviest/ { print $2 }' "$work/bench")
    [ -n "$copy" ] && [ -n "$frame" ] &&
        note sandmere frame_x "$(awk -v f="$frame" -v c="$copy" 'BEGIN { printf "%.2f", f / c }')"
fi

python3 - "$results" "$check" "$runs" <<'PY'
import statistics, sys
results, check, runs = sys.argv[1], sys.argv[2] == "--check", sys.argv[3]
values = {}
for line in open(results):
    who, key, value = line.split()
    try:
        values.setdefault((who, key), []).append(float(value))
    except ValueError:
        pass
def get(who, key):
    v = values.get((who, key))
    return statistics.median(v) if v else None
# Figure, the game's key, xshisen's key, format, goal: (kind, limit) with
# kind "x" a ratio to xshisen's figure, "<" or "<=" a bound of the figure.
rows = [
    ("resident memory on the menu, sound on (MiB)", "rss", "rss", "{:.1f}", ("x", 2.3)),
    ("the same with the settings dialog open (MiB)", "dialog_rss", "rss", "{:.1f}", ("x", 2.5)),
    ("threads", "threads", "threads", "{:.0f}", None),
    ("the animated menu, untouched (% of a core)", "menu_cpu", "still_cpu", "{:.2f}", ("<", 0.5)),
    ("  its wake-ups a second", "menu_wakeups", "still_wakeups", "{:.0f}", None),
    ("the settings dialog open, untouched (%)", "dialog_cpu", "still_cpu", "{:.2f}", ("<", 0.5)),
    ("the mouse moving over the settings dialog (%)", "dialog_mouse_cpu", "mouse_cpu", "{:.2f}", ("<", 5.0)),
    ("the mouse moving over the board (%)", "board_mouse_cpu", "mouse_cpu", "{:.2f}", ("<", 5.0)),
    ("a still board (%)", "board_still_cpu", "still_cpu", "{:.2f}", ("<", 0.5)),
    ("a whole game frame drawn and converted (x a 32-bit copy)", "frame_x", None, "{:.2f}", ("<=", 3.0)),
    ("launch -> window mapped (ms)", "map_ms", "map_ms", "{:.1f}", ("x", 1.0)),
    ("  the game's first launch of the session (ms)", "map_first_ms", "map_ms", "{:.1f}", None),
    ("launch -> logo fully shown (ms)", "logo_ms", None, "{:.0f}", None),
    ("launch -> menu usable (ms)", "menu_ms", None, "{:.0f}", None),
    ("SIGTERM -> process gone (ms)", "term_ms", "term_ms", "{:.1f}", ("<=", 15.0)),
    ("stripped binary (MB)", "binary_mb", "binary_mb", "{:.2f}", ("<=", 2.0)),
    ("OpenGL libraries mapped", "gl_maps", "gl_maps", "{:.0f}", ("<=", 0)),
]
print(f"medians of {runs} run(s) under one Xvfb (1024x768, no GPU)" if runs != "1" else "one run under one Xvfb (1024x768, no GPU)")
print(f"{'figure':58} {'sandmere':>9} {'xshisen':>9} {'ratio':>7}  goal")
missed = []
for name, key, peer_key, fmt, goal in rows:
    g = get("sandmere", key)
    p = get("xshisen", peer_key) if peer_key else None
    shown_g = fmt.format(g) if g is not None else "-"
    shown_p = fmt.format(p) if p is not None else ""
    ratio = f"{g / p:.2f}x" if g is not None and p else ""
    goal_text = ""
    if goal:
        kind, limit = goal
        goal_text = f"<= {limit}x xshisen" if kind == "x" else f"{kind} {limit}"
        if g is not None:
            bad = (kind == "x" and p and g / p > limit) or (kind == "<" and g >= limit) or (kind == "<=" and g > limit)
            if bad:
                missed.append(name.strip())
                goal_text += "  MISSED"
    print(f"{name:58} {shown_g:>9} {shown_p:>9} {ratio:>7}  {goal_text}")
print("goals: " + ("all met" if not missed else "missed: " + "; ".join(missed)))
sys.exit(1 if check and missed else 0)
PY
