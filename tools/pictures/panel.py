"""Bitmap 116: the panel sheet (small and tiny fonts, digits, status icons,
player heads and labels, buttons, menu and set-up icons) and bitmap 153, the
large font, which is painted with the same colour table."""
import numpy as np
import atlas
import draw
import fonts
import heads
import hiero
from colours import P
from draw import NONE, Pen
from sheet import Sheet

O = P["OUTLINE"]
SMALL_FILL = [P["WHITE"]] * 9 + [P["GOLD_L"]] * 6 + [P["GOLD"]] * 8
BIG_FILL = [P["WHITE"]] * 11 + [P["GOLD_L"]] * 9 + [P["GOLD"]] * 9 + [P["OCHRE"]] * 12
PLAYER_INK = [P["ORANGE"], P["TURQ"], P["LAPIS"], P["GOLD_L"]]


# ---- small font --------------------------------------------------------------
def small_glyph(g, w):
    ch = atlas.GLYPH_CHARS[g]
    if g in (41, 42, 44, 45):
        return small_symbol(g, w)
    c = "-" if g == 0 else ch
    # Letters and digits are widened to fill their spans, leaving one clear
    # column, so text set at the table's advances is evenly spaced.
    fill = (w - (3 if w < 15 else 4)) if c.isalnum() else None
    cov = fonts.coverage(c, fonts.SERIF, 16, 23, 18, w - 3, squeeze_to=fill)
    if g == 0:
        cov = cov[:, :max(1, w - 4)]
    return fonts.styled(cov, w, SMALL_FILL, O, shadow=O)


def small_symbol(g, w):
    p = Pen(w, 23, 8)
    if g == 41:  # multiplication sign
        p.line([(5, 7), (14, 16)], 1, 2.6)
        p.line([(14, 7), (5, 16)], 1, 2.6)
    elif g == 42:  # heart
        p.disc(8, 9, 4.6, 1)
        p.disc(15, 9, 4.6, 1)
        p.poly([(3.6, 10.5), (19.4, 10.5), (11.5, 19.5)], 1)
    elif g == 44:  # low line
        p.rect(1, 18, w - 2, 20, 1)
    else:  # right-pointing triangle
        p.poly([(2, 6), (8.5, 11.5), (2, 17)], 1)
    cov = (np.array(p.done()) == 1).astype(float)
    fill = [P["RED"]] * 23 if g == 42 else SMALL_FILL
    return fonts.styled(cov, w, fill, O, shadow=O, x=0)


# ---- large font --------------------------------------------------------------
def big_glyph(g, w):
    if g == 45:
        return draw.blank(w, 41)
    if g == 41:
        return confirm_button(w, True)
    if g == 42:
        return confirm_button(w, False)
    ch = atlas.GLYPH_CHARS[g]
    if g == 44:
        cov = np.zeros((41, 12))
        cov[20:25, :] = 1.0
        return fonts.styled(cov, w, BIG_FILL, P["BROWN"], O, shadow=O, shadow_off=2)
    fill = (w - 6) if ch.isalnum() else None
    cov = fonts.coverage(ch, fonts.SERIF, 28, 41, 33, w - 5, squeeze_to=fill)
    return fonts.styled(cov, w, BIG_FILL, P["BROWN"], O, shadow=O, shadow_off=2, thresh=0.45)


def plaque(w, h, fill, edge=P["GOLD"], rim=P["OCHRE"], light=P["GOLD_L"], r=5, square=False):
    """A framed plaque; square ones fill their whole rectangle, for pictures
    the program copies without the colour key."""
    p = Pen(w, h, 4)
    if square:
        p.rect(0, 0, w, h, O)
    p.d.rounded_rectangle([0, 0, w * 4 - 1, h * 4 - 1], radius=r * 4, fill=O)
    p.d.rounded_rectangle([4, 4, w * 4 - 5, h * 4 - 5], radius=(r - 1) * 4, fill=rim)
    p.d.rounded_rectangle([4, 4, w * 4 - 9, h * 4 - 9], radius=(r - 1) * 4, fill=light)
    p.d.rounded_rectangle([8, 8, w * 4 - 9, h * 4 - 9], radius=(r - 2) * 4, fill=edge)
    p.d.rounded_rectangle([12, 12, w * 4 - 13, h * 4 - 13], radius=max(1, r - 3) * 4, fill=O)
    p.d.rounded_rectangle([16, 16, w * 4 - 17, h * 4 - 17], radius=max(1, r - 3) * 4, fill=fill)
    return p


def confirm_button(w, tick):
    h = 41
    p = plaque(w, 38, P["NAVY"], r=7)
    a = draw.blank(w, h)
    draw.paste(a, p.done(), 0, 1)
    s = Pen(w, h, 8)
    cx = w / 2
    if tick:
        s.line([(cx - 12, 20), (cx - 4, 28), (cx + 13, 10)], 1, 5.0)
        ink = P["TURQ"]
    else:
        s.line([(cx - 9, 11), (cx + 9, 29)], 1, 5.0)
        s.line([(cx + 9, 11), (cx - 9, 29)], 1, 5.0)
        ink = P["RED"]
    m = s.done() == 1
    mark = draw.blank(w, h)
    mark[m] = ink
    mark = draw.outline(mark, O, diag=True)
    draw.paste(a, mark, 0, 0)
    return a


# ---- digits -------------------------------------------------------------------
def big_digit(d, fill):
    cov = fonts.coverage(str(d), fonts.SERIF, 17, 22, 19, 14)
    rows = [P["WHITE"]] * 8 + [fill] * 14 if fill != P["RED"] else [P["ORANGE"]] * 8 + [P["RED"]] * 14
    if fill == P["IVORY"]:
        rows = [P["WHITE"]] * 9 + [P["IVORY"]] * 13
    return fonts.styled(cov, 18, rows, O, shadow=O)


# ---- icons ----------------------------------------------------------------------
def finish(p, outline_colour=O, prefer=()):
    a = p.done(prefer=prefer)
    return draw.outline(a, outline_colour) if outline_colour is not None else a


def pen(w, h, s=8):
    return Pen(w, h, s)


def ankh(p, cx, top, size, c, hole=None):
    """Ankh of height size with its loop's top at top."""
    u = size / 30.0
    p.ellipse(cx - 6 * u, top, cx + 6 * u, top + 13 * u, c)
    if hole is not None:
        p.ellipse(cx - 3 * u, top + 3 * u, cx + 3 * u, top + 10.5 * u, hole)
    p.poly([(cx - 11 * u, top + 12 * u), (cx + 11 * u, top + 12 * u), (cx + 11 * u, top + 16.5 * u),
            (cx - 11 * u, top + 16.5 * u)], c)
    p.poly([(cx - 2.6 * u, top + 12 * u), (cx + 2.6 * u, top + 12 * u), (cx + 4.2 * u, top + 30 * u),
            (cx - 4.2 * u, top + 30 * u)], c)


def hourglass():
    p = pen(20, 26)
    p.rect(1.5, 0.5, 18.5, 3.5, P["BROWN"])
    p.rect(1.5, 22.5, 18.5, 25.5, P["BROWN"])
    p.rect(2.5, 1, 17.5, 2, P["OCHRE"])
    p.rect(2.5, 23, 17.5, 24, P["OCHRE"])
    p.rect(3, 3, 5, 23, P["BROWN"])
    p.rect(15, 3, 17, 23, P["BROWN"])
    p.poly([(5.5, 4), (14.5, 4), (11, 13), (14.5, 22), (5.5, 22), (9, 13)], P["LAPIS"])
    p.poly([(6.5, 4.5), (13.5, 4.5), (10.5, 12.5), (9.5, 12.5)], P["WHITE"])
    p.poly([(6.5, 21.5), (13.5, 21.5), (10.5, 13.5), (9.5, 13.5)], P["WHITE"])
    p.poly([(7.5, 7.5), (12.5, 7.5), (10.4, 12), (9.6, 12)], P["GOLD"])
    p.poly([(10, 15), (13.6, 21.5), (6.4, 21.5)], P["GOLD"])
    p.rect(9.6, 12, 10.4, 18, P["GOLD"])
    return finish(p)


def fist(p, cx, fy, u, skin, line):
    """A right hand seen from the side, closed round a shaft at cx."""
    p.poly([(cx - 6 * u, fy + 2 * u), (cx - 13 * u, fy + 8 * u), (cx - 12 * u, fy + 13 * u),
            (cx - 4 * u, fy + 10 * u)], skin)
    p.d.rounded_rectangle([(cx - 7 * u) * p.s, fy * p.s, (cx + 6.5 * u) * p.s, (fy + 10 * u) * p.s],
                          radius=3 * u * p.s, fill=skin)
    for i in range(1, 4):
        y = fy + 2.5 * u * i
        p.rect(cx - 1 * u, y - 0.35 * u, cx + 6.5 * u, y + 0.35 * u, line)
    p.poly([(cx - 6 * u, fy + 1 * u), (cx + 1 * u, fy - 2.5 * u), (cx + 3 * u, fy - 1 * u), (cx - 3 * u, fy + 3 * u)], skin)
    p.rect(cx - 7 * u, fy + 4 * u, cx - 6.2 * u, fy + 9 * u, line)


def curse_icon(w, h):
    """The hand-key: a hand gripping an ankh, the curse's key."""
    p = pen(w, h)
    cx = w / 2 + 2
    ankh(p, cx, 1, h - 3, P["GOLD"], hole=255)
    u = (h - 3) / 30.0
    p.ellipse(cx - 4 * u, 3.5 * u, cx - 2 * u, 10 * u, P["GOLD_L"])
    p.rect(cx - 10 * u, 13.5 * u, cx + 10 * u, 14.5 * u, P["GOLD_L"])
    fist(p, cx, 1 + 19 * u, u, P["SKIN"], P["OCHRE"])
    a = finish(p)
    a[a == 255] = NONE
    return a


def owl():
    """The hint owl, seen from the front: big eyes, ear tufts, folded wings."""
    w, h = 32, 33
    p = pen(w, h)
    cx = w / 2
    p.ellipse(cx - 11, 8, cx + 11, 31, P["OCHRE"])
    p.ellipse(cx - 8, 13, cx + 8, 30, P["GOLD_L"])
    for i in range(3):
        for j in range(3):
            p.poly([(cx - 5 + 5 * j, 18 + 4 * i), (cx - 3 + 5 * j, 18 + 4 * i), (cx - 4 + 5 * j, 20 + 4 * i)], P["OCHRE"])
    p.ellipse(cx - 12, 1, cx + 12, 19, P["GOLD"])
    p.poly([(cx - 12, 7), (cx - 11, 0), (cx - 6, 4)], P["GOLD"])
    p.poly([(cx + 12, 7), (cx + 11, 0), (cx + 6, 4)], P["GOLD"])
    for sx in (-1, 1):
        p.disc(cx + sx * 5.5, 9.5, 5, P["WHITE"])
        p.disc(cx + sx * 5.5, 9.5, 3, P["ORANGE"])
        p.disc(cx + sx * 5.5, 9.5, 1.8, O)
        p.poly([(cx + sx * 11, 14), (cx + sx * 13.5, 24), (cx + sx * 9, 29), (cx + sx * 8, 17)], P["OCHRE"])
    p.poly([(cx - 1.8, 12), (cx + 1.8, 12), (cx, 16.5)], P["ORANGE"])
    p.rect(2, 30, w - 2, 32, P["BROWN"])
    for sx in (-4, 2):
        p.rect(cx + sx, 28.5, cx + sx + 2.5, 31, P["ORANGE"])
    return finish(p)


def coin():
    p = pen(28, 28)
    p.disc(14, 14, 13.6, P["OCHRE"])
    p.disc(13.4, 13.4, 12.6, P["GOLD_L"])
    p.disc(14, 14, 11.6, P["GOLD"])
    p.disc(14, 14, 9.4, P["OCHRE"])
    p.disc(14, 14, 8.6, P["GOLD"])
    ankh(p, 14, 6.5, 15, P["OCHRE"], hole=P["GOLD"])
    p.ellipse(7, 6, 11, 10, P["WHITE"])
    return finish(p)


def keycap(p, x, y, w, h, label=None):
    p.d.rounded_rectangle([x * 8, y * 8, (x + w) * 8 - 1, (y + h) * 8 - 1], radius=16, fill=O)
    p.d.rounded_rectangle([(x + 1) * 8, (y + 1) * 8, (x + w - 1) * 8 - 1, (y + h - 1) * 8 - 1], radius=10, fill=P["STONE"])
    p.d.rounded_rectangle([(x + 1) * 8, (y + 1) * 8, (x + w - 2) * 8 - 1, (y + h - 3) * 8 - 1], radius=10, fill=P["IVORY"])


def arrow_keys():
    p = pen(37, 28)
    keycap(p, 12.5, 0, 12, 13)
    for i in range(3):
        keycap(p, 0.5 + 12 * i, 14, 12, 13)
    tri = [((18.5, 3), (15, 8), (22, 8)), ((3.5, 19.5), (9, 16), (9, 23)),
           ((18.5, 23), (15, 18), (22, 18)), ((33.5, 19.5), (28, 16), (28, 23))]
    for t in tri:
        p.poly(list(t), O)
    return p.done(prefer=(O,))


def letter_keys():
    p = pen(37, 28)
    keycap(p, 12.5, 0, 12, 13)
    for i in range(3):
        keycap(p, 0.5 + 12 * i, 14, 12, 13)
    a = p.done(prefer=(O,))
    for ch, (x, y) in zip("WASD", ((13.5, 1), (1.5, 15), (13.5, 15), (25.5, 15))):
        cov = fonts.coverage(ch, fonts.SANS, 7, 11, 9, 8)
        m = cov >= 0.45
        hh, ww = m.shape
        ox = int(x) + (10 - ww) // 2
        a[int(y):int(y) + hh, ox:ox + ww][m] = O
    return a


def down_arrow():
    """The caption arrow: a gold shaft and head with a dark edge, 7 x 13."""
    shape = ["..#G#..", "..#G#..", "..#G#..", "..#G#..", "..#G#..", "..#G#..", "..#G#..",
             "###G###", "#GGGGG#", ".#GGG#.", "..#G#..", "...#...", "......."]
    out = draw.blank(7, 13)
    for y, row in enumerate(shape):
        for x, c in enumerate(row):
            if c != ".":
                out[y, x] = O if c == "#" else P["GOLD_L"]
    return out


def player_head(p, w, h, mirror=False):
    return heads.head(heads.KINDS[p], w, h, heads.PANEL_COLOURS, mirror)


def label(p):
    a = draw.blank(81, 30)
    hw = 21 + p
    draw.paste(a, player_head(p, hw, 30), 0, 0)
    txt = "%dUP" % (p + 1)
    x = hw + 3
    for ch in txt:
        cov = fonts.coverage(ch, fonts.SERIF, 15, 30, 23, 16)
        g = fonts.styled(cov, cov.shape[1] + 3, [P["WHITE"]] * 14 + [PLAYER_INK[p]] * 16, O, shadow=O)
        draw.paste(a, g[:, :min(g.shape[1], 81 - x)], x, 0)
        x += g.shape[1] - 1
    return a


def button(kind, enabled):
    w, h = 36, 23
    p = plaque(w, h, P["LAPIS"] if enabled else P["STONE"],
               edge=P["GOLD"] if enabled else P["IVORY"],
               rim=P["OCHRE"] if enabled else P["STONE"],
               light=P["GOLD_L"] if enabled else P["WHITE"], r=5, square=True)
    a = p.done()
    s = pen(w, h)
    ink = P["WHITE"] if enabled else P["IVORY"]
    if kind == "prev":
        s.poly([(11, 11.5), (21, 5.5), (21, 17.5)], 1)
        s.rect(20, 9.5, 26, 13.5, 1)
    elif kind == "next":
        s.poly([(25, 11.5), (15, 5.5), (15, 17.5)], 1)
        s.rect(10, 9.5, 16, 13.5, 1)
    else:  # back to the menu: a little pyramid
        s.poly([(18, 5), (27, 17.5), (9, 17.5)], 1)
    m = s.done() == 1
    mark = draw.blank(w, h)
    mark[m] = ink
    if kind == "back":
        yy, xx = np.nonzero(m)
        for y, x in zip(yy, xx):
            if x > 18 + (y - 5) * 0.1:
                mark[y, x] = P["GOLD_L"] if enabled else P["STONE"]
    mark = draw.outline(mark, O if enabled else P["STONE"])
    draw.paste(a, mark, 0, 0)
    return a


def page_toggle(page):
    w, h = 17, 23
    p = plaque(w, h, P["LAPIS"], r=4, square=True)
    a = p.done()
    pat = fonts.TINY["1" if page == 0 else "2"]
    for y, row in enumerate(pat):
        for x, c in enumerate(row):
            if c == "#":
                for dy in range(2):
                    for dx in range(2):
                        a[5 + 2 * y + dy, 5 + 2 * x + dx - (1 if page == 0 else 0)] = P["WHITE"]
    return a


def scroll(w, h, mark=None):
    """A papyrus scroll (help and dialog icons)."""
    p = pen(w, h)
    p.rect(4, 3, w - 4, h - 3, P["IVORY"])
    p.ellipse(1, 1, 7, h - 1, P["GOLD"])
    p.ellipse(w - 7, 1, w - 1, h - 1, P["GOLD"])
    p.ellipse(2.5, 2.5, 5.5, h - 2.5, P["OCHRE"])
    for i in range(4):
        y = 7 + i * (h - 12) / 3.5
        p.rect(9, y, w - 9 - (i % 2) * 4, y + 1.2, P["BROWN"])
    a = finish(p)
    if mark is not None:
        cov = fonts.coverage(mark, fonts.SERIF, h - 9, h, h - 4, 12)
        m = cov >= 0.45
        mh, mw = m.shape
        x0 = (w - mw) // 2
        sub = draw.blank(w, h)
        sub[:, x0:x0 + mw][m] = P["RED"]
        sub = draw.outline(sub, O)
        draw.paste(a, sub, 0, 0)
    return a


def pyramid_icon(w, h, sun=True):
    p = pen(w, h)
    if sun:
        p.disc(w * 0.72, h * 0.28, h * 0.2, P["ORANGE"])
    p.poly([(w * 0.45, h * 0.12), (w - 1.5, h - 2), (1.5, h - 2)], P["GOLD"])
    p.poly([(w * 0.45, h * 0.12), (w - 1.5, h - 2), (w * 0.58, h - 2)], P["OCHRE"])
    p.rect(1, h - 2.5, w - 1, h - 1, P["BROWN"])
    return finish(p)


def scarab_icon(w, h):
    """Continue: the scarab pushing the sun onwards (seen from above)."""
    p = pen(w, h)
    cx = w / 2
    for side in (-1, 1):
        for k, y in enumerate((15, 19, 23)):
            p.line([(cx + side * 5, y), (cx + side * 10, y - 1 + k), (cx + side * 12, y + 2 + k)], O, 1.2)
        p.line([(cx + side * 3, 10), (cx + side * 6, 6), (cx + side * 5, 3.5)], O, 1.2)
    p.disc(cx, 5.2, 5, P["ORANGE"])
    p.disc(cx - 1.5, 3.8, 1.6, P["GOLD_L"])
    p.ellipse(cx - 4, 8, cx + 4, 13, P["NAVY"])
    p.ellipse(cx - 7, 11.5, cx + 7, 25.5, P["TURQ"])
    p.rect(cx - 0.5, 13, cx + 0.5, 25, P["NAVY"])
    p.ellipse(cx - 5, 14, cx - 2, 21, P["WHITE"])
    return finish(p)


def chisel_icon(w, h):
    """Level editor: a stone tablet and a chisel."""
    p = pen(w, h)
    p.d.rounded_rectangle([1 * 8, 3 * 8, (w - 7) * 8, (h - 1) * 8], radius=24, fill=P["STONE"])
    p.d.rounded_rectangle([2 * 8, 4 * 8, (w - 8) * 8, (h - 3) * 8], radius=16, fill=P["IVORY"])
    for i in range(3):
        p.rect(5, 8 + 4 * i, w - 12 - 2 * (i % 2), 9.5 + 4 * i, P["LAPIS"])
    p.line([(w - 2, 1.5), (w - 12, 16)], P["BROWN"], 3.0)
    p.line([(w - 12, 16), (w - 15, 20)], P["STONE"], 2.2)
    return finish(p)


def door_icon(w, h):
    """Quit: a temple doorway."""
    p = pen(w, h)
    p.poly([(3, 2), (w - 3, 2), (w - 5, h - 1), (5, h - 1)], P["GOLD"])
    p.rect(2, 1, w - 2, 4.5, P["OCHRE"])
    p.poly([(10, 6), (w - 10, 6), (w - 10, h - 1), (10, h - 1)], O)
    p.poly([(10, 6), (15, 8), (15, h - 1), (10, h - 1)], P["BROWN"])
    return finish(p)


def more_icon(w, h):
    p = pen(w, h)
    p.d.rounded_rectangle([8, 8, (w - 1) * 8, (h - 1) * 8], radius=32, fill=P["LAPIS"])
    for i in range(3):
        p.disc(5 + i * 5.5, h / 2, 2.0, P["GOLD_L"])
    return finish(p)


def settings_icon(w, h):
    """Settings: a balance, the scales of Maat."""
    p = pen(w, h)
    cx = w / 2
    p.rect(cx - 1.2, 3, cx + 1.2, h - 3, P["GOLD"])
    p.rect(cx - 6, h - 3.5, cx + 6, h - 1, P["OCHRE"])
    p.rect(2, 4, w - 2, 6, P["GOLD"])
    for x in (5.5, w - 5.5):
        p.line([(x, 6), (x - 3.5, 12)], P["OCHRE"], 0.9)
        p.line([(x, 6), (x + 3.5, 12)], P["OCHRE"], 0.9)
        p.poly([(x - 5, 12), (x + 5, 12), (x + 3, 15), (x - 3, 15)], P["GOLD"])
    p.disc(cx, 2.5, 2, P["RED"])
    return finish(p)


def yes_back_icon(back):
    w, h = 42, 23
    a = plaque(w, h, P["NAVY"], r=6).done()
    s = pen(w, h)
    if back:
        s.line([(27, 7), (27, 14), (14, 14)], 1, 3.0)
        s.poly([(9, 14), (16, 8.5), (16, 19.5)], 1)
        ink = P["GOLD_L"]
    else:
        s.line([(13, 12), (18.5, 17), (29, 5.5)], 1, 3.2)
        ink = P["TURQ"]
    m = s.done() == 1
    mark = draw.blank(w, h)
    mark[m] = ink
    mark = draw.outline(mark, O)
    draw.paste(a, mark, 0, 0)
    return a


def figure_icon(w, h, people):
    """Single player / multiplayer: little standing Egyptians."""
    a = draw.blank(w, h)
    n = len(people)
    for i, kind in enumerate(people):
        hw = w if n == 1 else int(w * 0.66)
        hh = h if n == 1 else int(h * 0.9)
        hd = heads.head(kind, hw, hh, heads.PANEL_COLOURS)
        x = 0 if i == 0 else w - hw
        y = 0 if (n == 1 or i == 1) else h - hh
        draw.paste(a, hd, x, y)
    return a


def grade_icon(g, w, h):
    """Slave (basket), soldier (spear and shield), high priest (ankh staff),
    pharaoh (crook and flail)."""
    p = pen(w, h)
    if g == 0:
        p.poly([(2, h * 0.45), (w - 2, h * 0.45), (w - 4.5, h - 1.5), (4.5, h - 1.5)], P["OCHRE"])
        for i in range(3):
            y = h * 0.52 + i * h * 0.14
            p.rect(3.5 + i, y, w - 3.5 - i, y + 1.3, P["BROWN"])
        p.ellipse(3, h * 0.18, w - 3, h * 0.62, 255)
        p.rect(2, h * 0.42, w - 2, h * 0.47, P["GOLD"])
        a = p.done()
        a[a == 255] = NONE
        return draw.outline(a, O)
    if g == 1:
        p.line([(w - 4, 1.5), (5, h - 2)], P["BROWN"], 1.6)
        p.poly([(w - 2.5, 0.5), (w - 1, 5), (w - 6, 4)], P["STONE"])
        p.d.rounded_rectangle([2 * 8, h * 0.30 * 8, (w * 0.62) * 8, (h - 2) * 8], radius=40, fill=P["RED"])
        p.d.rounded_rectangle([4 * 8, h * 0.38 * 8, (w * 0.62 - 2) * 8, (h - 4) * 8], radius=24, fill=P["IVORY"])
        p.disc(w * 0.33, h * 0.64, 2.2, P["RED"])
        return finish(p)
    if g == 2:
        p.rect(w / 2 - 1.3, 9, w / 2 + 1.3, h - 1, P["BROWN"])
        ankh(p, w / 2, 1, 15, P["TURQ"], hole=255)
        a = finish(p)
        a[a == 255] = NONE
        return a
    # crook and flail crossed
    p.line([(4, h - 2), (w - 7, 6)], P["LAPIS"], 2.2)
    p.line([(w - 7, 6), (w - 6, 2.5), (w - 9.5, 1.5), (w - 11, 3.5)], P["GOLD"], 2.0)
    p.line([(w - 4, h - 2), (7, 6)], P["GOLD"], 2.2)
    for k in range(3):
        p.line([(7, 6), (2 + 2.5 * k, 12 + k)], P["RED"], 1.4)
    return finish(p)


def mouse_icon():
    w, h = 40, 29
    p = pen(w, h)
    p.line([(26, 6), (31, 2), (38, 3)], O, 1.2)
    p.d.rounded_rectangle([8 * 8, 5 * 8, 30 * 8, 28 * 8], radius=80, fill=P["IVORY"])
    p.rect(9, 6, 29, 13, P["WHITE"])
    p.d.rounded_rectangle([8 * 8, 5 * 8, 30 * 8, 28 * 8], radius=80, outline=O, width=8)
    p.rect(18.5, 5, 19.5, 13, O)
    p.rect(9, 13, 29, 14, O)
    p.rect(9.5, 6, 18.5, 13, P["GOLD_L"])
    return finish(p, prefer=(O,))


def gamepad_icon():
    w, h = 36, 29
    p = pen(w, h)
    p.d.rounded_rectangle([1 * 8, 7 * 8, 35 * 8, 23 * 8], radius=56, fill=P["STONE"])
    p.d.rounded_rectangle([2 * 8, 8 * 8, 34 * 8, 20 * 8], radius=48, fill=P["IVORY"])
    p.rect(6, 13, 13, 15.5, O)
    p.rect(8.3, 10.7, 10.7, 17.8, O)
    p.disc(24, 12.5, 2, P["RED"])
    p.disc(28.5, 15.5, 2, P["TURQ"])
    p.line([(18, 7), (18, 2), (23, 1)], O, 1.2)
    return finish(p, prefer=(O,))


def mark(n):
    a = draw.blank(8, 11)
    a[:, :] = O
    a[1:10, 1:7] = P["GOLD_L"]
    pat = fonts.TINY[str(n)]
    for y, row in enumerate(pat):
        for x, c in enumerate(row):
            if c == "#":
                a[2 + y, 2 + x] = O
    a[0, 0] = a[0, 7] = a[10, 0] = a[10, 7] = NONE
    return a


def figures():
    """Five walking frames of a tiny camel, 5 x 3 each, 6 pixels apart."""
    legs = ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"]
    a = draw.blank(29, 3)
    for f in range(5):
        rows = [".##.#", "####.", legs[f]]
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == "#":
                    a[y, 6 * f + x] = P["BROWN"] if y < 2 else O
    return a


def trophy():
    w, h = 44, 37
    p = pen(w, h)
    cx = w / 2
    p.ellipse(cx - 17, 4, cx - 5, 18, P["GOLD"])
    p.ellipse(cx - 14, 7, cx - 8, 15, 255)
    p.ellipse(cx + 5, 4, cx + 17, 18, P["GOLD"])
    p.ellipse(cx + 8, 7, cx + 14, 15, 255)
    p.poly([(cx - 11, 2), (cx + 11, 2), (cx + 9, 14), (cx + 3, 21), (cx - 3, 21), (cx - 9, 14)], P["GOLD"])
    p.poly([(cx - 8, 3.5), (cx - 4, 3.5), (cx - 4, 15), (cx - 6.5, 13)], P["GOLD_L"])
    p.poly([(cx + 4, 3.5), (cx + 9.5, 3.5), (cx + 8, 14), (cx + 3, 19)], P["OCHRE"])
    p.rect(cx - 2.5, 21, cx + 2.5, 28, P["OCHRE"])
    p.rect(cx - 9, 28, cx + 9, 31.5, P["GOLD"])
    p.rect(cx - 11, 31.5, cx + 11, 35.5, P["LAPIS"])
    p.rect(cx - 2, 32.5, cx + 2, 34.5, P["GOLD_L"])
    p.rect(cx - 11, 2, cx + 11, 4, P["GOLD_L"])
    ankh(p, cx, 6, 11, P["LAPIS"], hole=P["GOLD"])
    a = finish(p)
    a[a == 255] = NONE
    return a


def window_icon():
    """The editor's dialog button: a scroll on a square plaque."""
    a = plaque(29, 26, P["NAVY"], r=4, square=True).done()
    draw.paste(a, scroll(21, 16), 4, 5)
    return a


def build_panel():
    sh = Sheet("116", 683, 132, atlas.PANEL)
    for g in range(46):
        x, y, w, h = atlas.small_glyph(g)
        sh.put("small_" + atlas.GLYPH_CHARS[g], small_glyph(g, w))
    for g, ch in enumerate(atlas.TINY_CHARS):
        sh.put("tiny_" + ch, fonts.tiny(fonts.TINY[ch], P["GOLD_L"], O))
    for d in range(10):
        sh.put("tinydigit%d" % d, fonts.tiny(fonts.TINY[str(d)], P["GOLD_L"], O))
        sh.put("cream%d" % d, big_digit(d, P["IVORY"]))
        sh.put("red%d" % d, big_digit(d, P["RED"]))
    for p in range(4):
        sh.put("label%d" % p, label(p))
    sh.put("hourglass", hourglass())
    sh.put("curse", curse_icon(31, 34))
    sh.put("owl", owl())
    sh.put("coin", coin())
    sh.put("pharaoh", heads.head("pharaoh", 26, 30, heads.PANEL_COLOURS))
    sh.put("arrow_keys", arrow_keys())
    sh.put("letter_keys", letter_keys())
    sh.put("down_arrow", down_arrow())
    for i, (name, w) in enumerate((("head1", 38), ("head2", 42), ("head3", 42), ("head4", 44))):
        sh.put(name, player_head(i, w, 58))
    sh.put("head2_mirrored", player_head(1, 42, 58, mirror=True))
    sh.put("button_prev", button("prev", True))
    sh.put("button_next", button("next", True))
    sh.put("button_back", button("back", True))
    sh.put("button_prev_off", button("prev", False))
    sh.put("button_next_off", button("next", False))
    sh.put("page_toggle1", page_toggle(1))
    sh.put("page_toggle0", page_toggle(0))
    sh.put("editor_window", window_icon())
    sh.put("menu_new_game", pyramid_icon(29, 26))
    sh.put("menu_continue", scarab_icon(29, 26))
    sh.put("menu_editor", chisel_icon(27, 23))
    sh.put("menu_quit", door_icon(29, 21))
    sh.put("menu_more", more_icon(21, 22))
    sh.put("yes", yes_back_icon(False))
    sh.put("back", yes_back_icon(True))
    sh.put("menu_settings", settings_icon(27, 21))
    sh.put("menu_how_to_play", scroll(29, 22, "?"))
    sh.put("single_player", figure_icon(21, 26, ["pharaoh"]))
    sh.put("multiplayer", figure_icon(30, 27, ["queen", "pharaoh"]))
    sh.put("sandmere_levels", pyramid_icon(27, 23, sun=False))
    sh.put("solitaire_levels", solitaire_icon(20, 24))
    for g, (w, h) in enumerate(((20, 25), (21, 27), (22, 28), (24, 28))):
        sh.put("grade%d" % g, grade_icon(g, w, h))
    sh.put("mouse", mouse_icon())
    sh.put("gamepad", gamepad_icon())
    sh.put("mark1", mark(1))
    sh.put("mark2", mark(2))
    sh.put("trophy", trophy())
    sh.put("figures", figures())
    return sh.finish()


def solitaire_icon(w, h):
    """Solitaire: a single ivory tile with an ankh."""
    p = pen(w, h)
    p.rect(1, 1, w - 2, h - 1, P["STONE"])
    p.rect(1, 1, w - 3, h - 3, P["IVORY"])
    p.rect(1, 1, w - 3, 2.5, P["WHITE"])
    ankh(p, w / 2 - 1, 4, h - 9, P["LAPIS"], hole=P["IVORY"])
    return finish(p)


def build_big():
    sh = Sheet("153", 752, 83, atlas.BIG)
    for g in range(46):
        x, y, w, h = atlas.big_glyph(g)
        sh.put("big_" + atlas.GLYPH_CHARS[g], big_glyph(g, w))
    return sh.finish()
