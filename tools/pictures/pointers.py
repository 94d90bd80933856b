"""Bitmap 154: pointers, selection frames, the connection-line cross, the
play-area corner marks, the editor grid cell and the highlight-bar caps."""
import numpy as np
import atlas
import draw
from colours import Q
from draw import NONE, Pen
from sheet import Sheet

B = Q["BLACK"]


def frame(main, dark):
    w, h = 31, 39
    p = Pen(w, h, 4)
    p.d.rounded_rectangle([0, 0, w * 4 - 1, h * 4 - 1], radius=16, fill=B)
    p.d.rounded_rectangle([4, 4, w * 4 - 5, h * 4 - 5], radius=12, fill=main)
    p.d.rounded_rectangle([12, 12, w * 4 - 13, h * 4 - 13], radius=8, fill=dark)
    p.d.rounded_rectangle([16, 16, w * 4 - 17, h * 4 - 17], radius=6, fill=254)
    a = p.done()
    a[a == 254] = NONE
    # a bright glint in the top-left corner
    a[2, 3:9] = Q["WHITE"]
    a[3:9, 2] = Q["WHITE"]
    return a


LINE_PROFILE = [B, Q["GOLD"], Q["YELLOW"], Q["YELLOW"], Q["GOLD"], B]
BEAD = ["-BBBBBB-",
        "BrRRRRrB",
        "BRWRRRrB",
        "BRRRRRrB",
        "BRRRRRrB",
        "BRRRRrrB",
        "BrrrrrrB",
        "-BBBBBB-"]


def line_cross():
    """Vertical bar x 12..19, horizontal bar y 16..23 (in the cell), a bead
    where they cross.  Every line piece is a rectangle of this drawing: the
    bars' cross-sections are six pixels wide inside eight, and the bead fills
    exactly what either bar would draw in the crossing square, so the straight
    pieces and the corners all show the same bead."""
    a = draw.blank(32, 40)
    for i, c in enumerate(LINE_PROFILE):
        a[:, 13 + i] = c
        a[17 + i, :] = c
    cmap = {"B": B, "R": Q["RED"], "r": Q["DARKRED"], "W": Q["WHITE"], "-": NONE}
    for y, row in enumerate(BEAD):
        for x, ch in enumerate(row):
            a[16 + y, 12 + x] = cmap[ch]
    return a


def arrow(main):
    w, h = 18, 24
    p = Pen(w, h, 8)
    pts = [(1, 1), (1, 19), (5.2, 15.2), (8.6, 22.6), (11.6, 21.4), (8.4, 14.2), (14, 14.2)]
    p.poly(pts, main)
    a = p.done()
    a = draw.outline(a, B)
    # white highlight down the left edge
    for y in range(2, 17):
        if a[y, 2] == main:
            a[y, 2] = Q["WHITE"]
    a[1, 1] = Q["WHITE"] if a[1, 1] != NONE else a[1, 1]
    a[0, 0] = B
    return a


def hand_key():
    """The curse pointer: the panel's hand-key in the pointer sheet's colours,
    hot spot (15, 16) on the ankh's bar."""
    import panel
    w, h = 30, 32
    p = Pen(w, h, 8)
    cx = 15.5
    panel.ankh(p, cx, 1, 30, Q["GOLD"], hole=254)
    p.ellipse(cx - 4, 3.5, cx - 2, 10, Q["YELLOW"])
    p.rect(cx - 10, 13.5, cx + 10, 14.5, Q["YELLOW"])
    panel.fist(p, cx, 20, 1.0, Q["ORANGE"], Q["BROWN"])
    a = p.done(prefer=(Q["BROWN"],))
    a = draw.outline(a, B)
    a[a == 254] = NONE
    return a


def corner(which):
    a = draw.blank(6, 6)
    a[0:2, :] = Q["GOLD"]
    a[:, 0:2] = Q["GOLD"]
    a[0, :] = Q["YELLOW"]
    a[:, 0] = Q["YELLOW"]
    a[2, 2:] = B
    a[2:, 2] = B
    if which in ("tr", "br"):
        a = a[:, ::-1]
    if which in ("bl", "br"):
        a = a[::-1, :]
    return a.copy()


def grid_cell():
    a = draw.blank(32, 40)
    a[0, :] = Q["GRID"]
    a[:, 0] = Q["GRID"]
    return a


def cap(right):
    a = draw.blank(16, 37)
    for y in range(37):
        for x in range(16):
            dx = (x + 0.5 - 16.0)
            if ((dx / 15.5) ** 2 + ((y + 0.5 - 18.5) / 18.5) ** 2) <= 1.0:
                inner = ((dx / 12.5) ** 2 + ((y + 0.5 - 18.75) / 16.0) ** 2) <= 1.0
                a[y, x] = Q["BAR_DARK"] if inner else Q["BAR_LIGHT"]
    # the cap's last column continues the bar exactly: light rows 0-2 and 35-36
    a[:, 15] = Q["BAR_LIGHT"]
    a[3:35, 15] = Q["BAR_DARK"]
    return a[:, ::-1].copy() if right else a


def build():
    sh = Sheet("154", 300, 40, atlas.POINTERS)
    sh.put("hand_key", hand_key())
    sh.put("frame_red", frame(Q["RED"], Q["DARKRED"]))
    sh.put("frame_green", frame(Q["GREEN"], Q["DARKGREEN"]))
    sh.put("frame_blue", frame(Q["BLUE"], Q["DARKBLUE"]))
    sh.put("line_cross", line_cross())
    for name, c in (("orange", "ORANGE"), ("green", "GREEN"), ("blue", "BLUE"), ("yellow", "YELLOW")):
        sh.put("arrow_" + name, arrow(Q[c]))
    for k in ("tl", "tr", "bl", "br"):
        sh.put("corner_" + k, corner(k))
    sh.put("grid_cell", grid_cell())
    sh.put("cap_left", cap(False))
    sh.put("cap_right", cap(True))
    return sh.finish()
