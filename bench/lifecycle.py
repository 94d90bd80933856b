#!/usr/bin/python3
"""The game's life beside xshisen's, in interleaved runs under one Xvfb
without a GPU: launch to the window mapped, resident memory and threads on
the menu (sound on through SDL's dummy driver), how often the main thread
wakes on the menu while the mouse moves and while it is still, and SIGTERM
to the process gone.  Medians, and the game's as ratios to xshisen's.

    /usr/bin/python3 bench/lifecycle.py BUILD_DIR [RUNS]

Needs Xvfb (xvfb), xev (x11-utils), xdotool and xshisen.
"""
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MENU_AFTER_S = 10.0  # the logo holds about 7.6 s, then the menu is up
MOVE_S = 3.0
STILL_S = 3.0


def wait_map(xev, deadline):
    """Reads xev's lines until a top-level window is mapped; the time then."""
    buf = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([xev.stdout], [], [], 0.05)
        if not ready:
            continue
        chunk = os.read(xev.stdout.fileno(), 65536)
        if not chunk:
            return None
        buf += chunk
        if b"MapNotify" in buf:
            return time.monotonic()
    return None


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def switches(pid):
    """Voluntary context switches of the main thread: its sleeps."""
    return status(pid, "voluntary_ctxt_switches")


def sweep(seconds, display):
    """Moves the mouse over the middle of the screen for `seconds`."""
    end = time.monotonic() + seconds
    i = 0
    while time.monotonic() < end:
        x = 200 + (i * 37) % 600
        y = 150 + (i * 23) % 450
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=display, check=False)
        i += 1
        time.sleep(0.02)


def one_run(name, argv, env, settle, display):
    xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, env=display)
    time.sleep(0.3)  # xev listens
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_map(xev, t0 + 10)
    xev.kill()
    xev.wait()
    if mapped is None:
        proc.kill()
        proc.wait()
        sys.exit(f"{name}: no window mapped within 10 s")
    time.sleep(max(0.0, settle - (time.monotonic() - t0)))
    rss = status(proc.pid, "VmRSS") / 1024
    threads = status(proc.pid, "Threads")
    a = switches(proc.pid)
    t = time.monotonic()
    sweep(MOVE_S, display)
    moving = (switches(proc.pid) - a) / (time.monotonic() - t)
    time.sleep(0.5)
    a = switches(proc.pid)
    t = time.monotonic()
    time.sleep(STILL_S)
    still = (switches(proc.pid) - a) / (time.monotonic() - t)
    t = time.monotonic()
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    gone = time.monotonic() - t
    return dict(launch=1000 * (mapped - t0), rss=rss, threads=threads, moving=moving, still=still,
                exit=1000 * gone, code=proc.returncode)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    game = os.path.join(build, "sandmere")
    peer = shutil.which("xshisen") or "/usr/games/xshisen"
    for tool in ("Xvfb", "xev", "xdotool", "stdbuf"):
        if not shutil.which(tool):
            sys.exit(f"missing: {tool}")
    if not os.access(game, os.X_OK) or not os.access(peer, os.X_OK):
        sys.exit("missing: the game or xshisen")
    work = tempfile.mkdtemp(prefix="sandmere-lifecycle.")
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    number = os.read(rfd, 64).decode().strip()
    display = dict(os.environ, DISPLAY=f":{number}")
    try:
        results = {"sandmere": [], "xshisen": []}
        for i in range(runs):
            runtime = os.path.join(work, f"runtime{i}")
            config = os.path.join(work, f"config{i}")
            os.mkdir(runtime, 0o700)
            os.mkdir(config, 0o700)
            env = dict(display, SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
            order = [("sandmere", [game], MENU_AFTER_S), ("xshisen", [peer], 2.0)]
            if i % 2:
                order.reverse()
            for name, argv, settle in order:
                r = one_run(name, argv, env, settle, display)
                results[name].append(r)
                print(f"run {i + 1} {name:8} launch {r['launch']:6.1f} ms  rss {r['rss']:5.1f} MiB  "
                      f"threads {r['threads']}  wake/s moving {r['moving']:6.1f} still {r['still']:5.1f}  "
                      f"exit {r['exit']:6.1f} ms (code {r['code']})", flush=True)
        med = {n: {k: statistics.median(r[k] for r in rs) for k in rs[0]} for n, rs in results.items()}
        print(f"\nmedians of {runs} runs")
        for key, unit in (("launch", "ms"), ("rss", "MiB"), ("threads", ""), ("moving", "wake-ups/s"),
                          ("still", "wake-ups/s"), ("exit", "ms")):
            g, p = med["sandmere"][key], med["xshisen"][key]
            ratio = f"{g / p:5.2f}x" if p else "    -"
            print(f"{key:8} sandmere {g:8.1f}  xshisen {p:8.1f} {unit:10} {ratio}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
