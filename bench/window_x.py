#!/usr/bin/env python3
"""The parts of bench/window.sh that need a millisecond or better: watching
the X server for the first window to be mapped, watching a window's picture
for the start-up logo and the menu, and ending a process with SIGTERM.
Plain ctypes over libX11, which every X client machine has.

    window_x.py map OUT            prints "ready", then writes the time of the first top-level map
    window_x.py screen WINDOW OUT WIDTH HEIGHT
                                   writes the times the logo is fully shown and the menu comes
    window_x.py term PID           prints the milliseconds from SIGTERM to the process being gone

Times are CLOCK_REALTIME nanoseconds, as `date +%s%N` gives them.
"""
import ctypes
import os
import select
import signal
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]

SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19
ALL_PLANES = 0xFFFFFFFFFFFFFFFF
Z_PIXMAP = 2


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", XMapEvent), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p), ("sub_image", ctypes.c_void_p),
                ("add_pixel", ctypes.c_void_p)]


x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
DESTROY = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(XImage))


def display():
    d = x11.XOpenDisplay(None)
    if not d:
        sys.exit("cannot open the display")
    return d


def watch_map(out):
    d = display()
    root = x11.XDefaultRootWindow(d)
    x11.XSelectInput(d, root, SUBSTRUCTURE_NOTIFY)
    x11.XSync(d, 0)
    print("ready", flush=True)
    e = XEvent()
    deadline = time.time() + 20
    fd = x11.XConnectionNumber(d)
    while time.time() < deadline:
        if not x11.XPending(d):
            select.select([fd], [], [], 0.05)
            continue
        x11.XNextEvent(d, ctypes.byref(e))
        now = time.time_ns()
        if e.type == MAP_NOTIFY and e.map.event == root and not e.map.override_redirect:
            open(out, "w").write(f"{now}\n")
            return
    sys.exit("no window was mapped within 20 s")


def brightness(d, win, box):
    """Mean of the red, green and blue bytes of a box of the window, or None."""
    x, y, w, h = box
    img = x11.XGetImage(d, win, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not img:
        return None
    i = img.contents
    raw = ctypes.string_at(i.data, i.bytes_per_line * i.height)
    total = 0
    count = 0
    for row in range(0, i.height, 4):
        line = raw[row * i.bytes_per_line:row * i.bytes_per_line + 4 * i.width]
        total += sum(line[0::16]) + sum(line[1::16]) + sum(line[2::16])
        count += 3 * len(line[0::16])
    DESTROY(i.destroy_image)(img)
    return total / max(count, 1)


def watch_screen(win, out, width, height):
    """The start-up logo fades in, holds, fades out to black, then the menu
    shows at once: fully shown is the first look at the logo's final
    brightness, the menu the first bright look after the black."""
    d = display()
    win = int(win, 0)
    # The middle of the picture, where the logo's letters are.
    box = (width * 3 // 10, height * 4 // 10, width * 4 // 10, height * 2 // 10)
    looks = []
    peak = 0.0
    phase = "logo"  # then "fading", "dark"
    start = time.time()
    while time.time() < start + 30:
        b = brightness(d, win, box) or 0.0
        now = time.time_ns()
        looks.append((now, b))
        if phase == "logo":
            peak = max(peak, b)
            if peak > 0 and b < 0.5 * peak:
                phase = "fading"
        elif phase == "fading" and b < 0.05 * peak:
            phase = "dark"
        elif phase == "dark" and b > 0.2 * peak:
            logo = next(t for t, v in looks if v >= 0.99 * peak)
            open(out, "w").write(f"{logo} {now}\n")
            return
        time.sleep(0.002)
    sys.exit("no logo and menu within 30 s")


def term(pid):
    pid = int(pid)
    fd = os.pidfd_open(pid)
    t0 = time.monotonic()
    os.kill(pid, signal.SIGTERM)
    p = select.poll()
    p.register(fd, select.POLLIN)
    if not p.poll(10000):
        print("timeout")
        return
    print(f"{(time.monotonic() - t0) * 1000:.1f}")


if __name__ == "__main__":
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "map" and len(sys.argv) == 3:
        watch_map(sys.argv[2])
    elif what == "screen" and len(sys.argv) == 6:
        watch_screen(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
    elif what == "term" and len(sys.argv) == 3:
        term(sys.argv[2])
    else:
        sys.exit(__doc__)
