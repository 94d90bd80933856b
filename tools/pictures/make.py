#!/usr/bin/python3
"""Writes every picture the program embeds, the same bytes on every run:

    tools/pictures/make.py            (from anywhere; paths are the repository's)

assets/bitmaps/NNN.bmp for every bitmap resource, assets/icons/183.bmp and
102.bmp, assets/icons/sandmere.png.  Before anything is written each picture
is checked against the rules of the format (size, depth, colour count, colour
keys, the share of its colour table each palette takes, exact colours under
every screen's palette, the font spans); any failure stops with a message and
writes nothing."""
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402
import atlas  # noqa: E402
import bmp  # noqa: E402
import colours  # noqa: E402
import icons  # noqa: E402
import panel  # noqa: E402
import paint  # noqa: E402
import pointers  # noqa: E402
import scenes  # noqa: E402
import textures  # noqa: E402
import tiles  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))


def fail(msg):
    raise SystemExit("make.py: " + msg)


# resource: (width, height, bits, table entries)
FORMAT = {103: (768, 520, 8, 200), 107: (256, 483, 4, 16), 116: (683, 132, 4, 16), 149: (768, 520, 8, 200),
          153: (752, 83, 4, 16), 154: (300, 40, 4, 16), 155: (341, 196, 8, 128), 240: (530, 125, 8, 256)}
for i, r in textures.RES.items():
    FORMAT[r] = (128, 128, 8, textures.COUNTS.get(i, 128))


def build():
    pics = {}
    pics[107] = (tiles.build(), colours.table(colours.TILE))
    pics[116] = (panel.build_panel(), colours.table(colours.PANEL))
    pics[153] = (panel.build_big(), colours.table(colours.PANEL))
    pics[154] = (pointers.build(), colours.table(colours.POINTER))
    for i, r in textures.RES.items():
        pics[r] = textures.make(i)
    pics[103] = paint.quantize(scenes.menu(), 200, dither=True)
    # The dynasty screen also shows texture 8 (the curtain) under its palette:
    # its colours are part of the picture's table, so the curtain is exact.
    tex8 = pics[textures.RES[8]][1]
    dyn, dtab = paint.quantize(scenes.dynasty(), 200 - len(tex8), dither=True)
    pics[149] = (dyn, dtab + list(tex8))
    img, key = scenes.victory()
    pics[155] = paint.quantize(img, 128, fixed=[(0, 0, 0)], key_mask=key)
    # 255 entries are taken by the intro palette; the last one is spare.
    lp, ltab = paint.quantize(scenes.logo(), 255, fixed=[(0, 0, 0), (122, 122, 122)])
    pics[240] = (lp, ltab + [(0, 0, 0)])
    return pics


def check_format(pics):
    for r, (w, h, bits, n) in FORMAT.items():
        pix, table = pics[r]
        if pix.shape != (h, w):
            fail("%d is %dx%d, not %dx%d" % (r, pix.shape[1], pix.shape[0], w, h))
        if len(table) != n:
            fail("%d has %d colours, not %d" % (r, len(table), n))


def palette_entries(pics, r, limit):
    return [tuple(c) for c in pics[r][1][:limit]]


def palettes(pics):
    """The screens' palettes, built from the colour tables the way the
    program builds them, and the pictures each screen shows."""
    pal = {}
    sheets = palette_entries(pics, 116, 16) + palette_entries(pics, 154, 16)
    pal["intro"] = (palette_entries(pics, 240, 255), [240])
    pal["menu"] = (colours.STATIC_LOW + palette_entries(pics, 103, 200) + sheets + colours.STATIC_HIGH,
                   [103, 116, 154])
    pal["dynasty"] = (palette_entries(pics, 149, 200) + sheets, [149, 116, 154, textures.RES[8]])
    pal["victory"] = (palette_entries(pics, 127, 80) + palette_entries(pics, 155, 128) + sheets,
                      [127, 155, 116, 153, 154])
    for i, r in textures.RES.items():
        pal["game%d" % i] = (colours.STATIC_LOW + palette_entries(pics, r, 128) + palette_entries(pics, 107, 16)
                             + sheets + colours.STATIC_HIGH, [r, 107, 116, 153, 154])
    for name, (p, _) in pal.items():
        if len(p) > 256:
            fail("palette %s has %d entries" % (name, len(p)))
    return pal


QUOTA = {240: 255, 103: 200, 149: 200, 116: 16, 154: 16, 153: 16, 107: 16, 155: 128}
for _i, _r in textures.RES.items():
    QUOTA[_r] = 80 if _i == 6 else 128


def used_colours(pics, r):
    pix, table = pics[r]
    return {tuple(table[i]) for i in np.unique(pix)}


def check_colours(pics):
    for r, q in QUOTA.items():
        if int(pics[r][0].max()) >= q:
            fail("%d uses colour-table entry %d beyond its %d" % (r, int(pics[r][0].max()), q))
    black = (0, 0, 0)
    for r in (107, 116, 153, 155):
        pix, table = pics[r]
        if tuple(table[0]) != black:
            fail("%d: entry 0 is not the black key" % r)
        for i in np.unique(pix):
            if i != 0 and tuple(table[i]) == black:
                fail("%d paints pure black (the key) through entry %d" % (r, i))
    if tuple(pics[154][1][0]) != (128, 128, 128):
        fail("154: entry 0 is not the grey key")
    for i in np.unique(pics[154][0]):
        if i != 0 and tuple(pics[154][1][i]) == (128, 128, 128):
            fail("154 paints the grey key through entry %d" % i)
    for c in ((108, 108, 221), (29, 29, 114)):
        if c not in [tuple(t) for t in pics[154][1]]:
            fail("154 lacks the highlight-bar colour %s" % (c,))
    big = used_colours(pics, 153)
    if not big <= {tuple(c) for c in pics[116][1]}:
        fail("153 uses colours that 116 lacks")
    for name, (pal, shown) in palettes(pics).items():
        have = set(pal)
        for r in shown:
            missing = used_colours(pics, r) - have
            if missing:
                fail("%s palette lacks %d colours of %d, e.g. %s" % (name, len(missing), r, sorted(missing)[0]))


def check_fonts(pics):
    big = pics[153][0]
    for g in range(46):
        x, y, w, h = atlas.big_glyph(g)
        ink = (big[y:y + h, x:x + w] != 0).any()
        if ink != (g != 45):
            fail("large glyph %d %s" % (g, "is empty" if g != 45 else "holds ink"))
    end2 = atlas.BIG_GLYPH_X[46] - atlas.BIG_ROW
    if big[41].any() or big[42:, end2:].any():
        fail("large font ink outside its rows")
    small = pics[116][0]
    for g in range(46):
        x, y, w, h = atlas.small_glyph(g)
        if not (small[y:y + h, x:x + w] != 0).any():
            fail("small glyph %d is empty" % g)
    sx, sy, sw, sh = atlas.SMALL_SPARE
    if small[0:23, atlas.SMALL_ROW:].any() or small[23, :205].any() or small[sy:sy + sh, sx:205].any():
        fail("small font ink outside its spans")


def tile(pix, c):
    x, y, w, h = atlas.tile_rect(c)
    return pix[y:y + h, x:x + w]


def check_tiles(pics):
    """The 68 ordinary signs are told apart at a glance; snakes 69-71 are
    identical and 72 differs from them by a few pixels; the birds and the
    heads are four different pictures each."""
    pix = pics[107][0]
    for a in range(1, 69):
        for b in range(a + 1, 69):
            if (tile(pix, a) != tile(pix, b)).sum() < 120:
                fail("tiles %d and %d are too alike" % (a, b))
    for c in (70, 71):
        if (tile(pix, c) != tile(pix, 69)).any():
            fail("snake %d differs from snake 69" % c)
    n = int((tile(pix, 72) != tile(pix, 69)).sum())
    if not 1 <= n <= 12:
        fail("snake 72 differs from the others by %d pixels" % n)
    for family in (range(73, 77), range(77, 81)):
        for a in family:
            for b in family:
                if a < b and (tile(pix, a) != tile(pix, b)).sum() < 80:
                    fail("tiles %d and %d are too alike" % (a, b))


def luma(pics, r):
    pix, table = pics[r]
    t = np.array(table, float)
    return (t[:, 0] * 0.3 + t[:, 1] * 0.59 + t[:, 2] * 0.11)[pix]


def check_textures(pics):
    """A texture tiles without a seam: the step across its wrap-around edges
    is no larger than the steps inside it."""
    for i, r in textures.RES.items():
        v = luma(pics, r)
        inner_y = np.abs(np.diff(v, axis=0)).mean()
        inner_x = np.abs(np.diff(v, axis=1)).mean()
        edge_y = np.abs(v[0] - v[-1]).mean()
        edge_x = np.abs(v[:, 0] - v[:, -1]).mean()
        if edge_y > 2 * inner_y + 1 or edge_x > 2 * inner_x + 1:
            fail("texture %d (%d) shows a seam" % (i, r))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    painted = build()
    out = {}
    for r, (w, h, bits, n) in FORMAT.items():
        pix, table = painted[r]
        out[os.path.join(ROOT, "assets", "bitmaps", "%03d.bmp" % r)] = bmp.encode(pix, bits, table)
    # Every check reads the encoded files back, so it sees what the program sees.
    pics = {}
    for path, data in out.items():
        pix, bits, table = bmp.decode(data)
        r = int(os.path.basename(path)[:3])
        if bits != FORMAT[r][2]:
            fail("%d is %d bits per pixel" % (r, bits))
        pics[r] = (pix, table)
    check_format(pics)
    check_colours(pics)
    check_fonts(pics)
    check_tiles(pics)
    check_textures(pics)
    for o in atlas.overlaps(atlas.PANEL):
        print("116: %s and %s share %s, left transparent" % o)
    for num, remove in ((183, False), (102, True)):
        pix, table = paint.quantize(icons.bitmap(remove), 256, fixed=[(0, 0, 0)])
        out[os.path.join(ROOT, "assets", "icons", "%d.bmp" % num)] = bmp.encode(pix, 8, table)
    buf = io.BytesIO()
    icons.emblem(256).save(buf, "PNG", optimize=False, compress_level=9)
    out[os.path.join(ROOT, "assets", "icons", "sandmere.png")] = buf.getvalue()
    for path, data in out.items():
        write(path, data)
    print("wrote %d files" % len(out))


if __name__ == "__main__":
    main()
