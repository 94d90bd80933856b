"""Bitmap 107: the tile sheet (tiles, face-down tile, flowers, walls,
vanishing frames and the shadow colour)."""
import numpy as np
import atlas
import draw
import hiero
import heads
from colours import TILE, T
from draw import NONE, Pen
from sheet import Sheet

K = T  # short names for the colour indices
O, HL, FACE, SIDE, SD = K["OUTLINE"], K["HL"], K["FACE"], K["SIDE"], K["SIDE_DARK"]

# 68 signs that stay distinct at tile size, with the colour each is painted in.
GLYPHS = [
    "S034", "R011", "D010", "L001", "N005", "N014", "O024", "O025", "F035", "F034", "H006", "K001",
    "I007", "L002", "L007", "M001", "M017", "M023", "N025", "N027", "N035A", "N011", "O001", "O028",
    "F031", "P005", "Q001", "R008", "S038", "S042", "S012", "S003", "T003", "U001", "U006", "V009",
    "V010", "V030", "W001", "W009", "W014", "X001", "X008", "Y003", "Y005", "Z011", "AA001", "E001",
    "E015", "E023", "E034", "E026", "F004", "F013", "D036", "D046", "D058", "D028", "A040", "B001",
    "N008", "U038", "Y008", "O011", "W019", "A028", "T030", "W017",
]
INKS = ["LAPIS", "RED", "TURQ", "OCHRE"]
# Signs of a similar outline get different colours.
INK_OF = {"V010": "OCHRE", "Y005": "TURQ", "T030": "LAPIS", "S038": "OCHRE", "V030": "RED", "O028": "LAPIS"}
BIRDS = [("G005", "OCHRE"), ("G025", "TURQ"), ("G038", "LAPIS"), ("G041", "GOLD")]


def tile_base():
    a = np.full((40, 32), FACE, np.int16)
    a[36:38, 2:] = SIDE
    a[:, 28:30][2:] = SIDE
    a[38, 1:] = SD
    a[1:, 30] = SD
    a[39, :] = O
    a[:, 31] = O
    a[0:2, 0:30] = HL
    a[0:38, 0:2] = HL
    a[1, 30] = SD
    a[38, 0:2] = [SD, SD]
    a[0, 30] = HL
    a[0, 31] = NONE
    a[39, 0] = NONE
    return a


def face_panel(fill, border):
    """A tile whose face holds a coloured inset panel (the two tile families)."""
    a = tile_base()
    p = Pen(32, 40, 4)
    p.rect(4, 4, 26, 34, border)
    p.rect(5, 5, 25, 33, fill)
    draw.paste(a, p.done(), 0, 0)
    a[4, 4] = a[4, 25] = a[33, 4] = a[33, 25] = FACE
    return a


def glyph_tile(code, ink):
    a = tile_base()
    g = hiero.painted(code, K[ink], O, 32, 40, (23, 29), (15.0, 19.0))
    g[:2, :] = NONE
    g[:, :2] = NONE
    g[36:, :] = NONE
    g[:, 28:] = NONE
    draw.paste(a, g, 0, 0)
    return a


def snake_tile(odd):
    a = tile_base()
    g = hiero.painted("I012", K["RED"], O, 32, 40, (24, 30), (15.0, 19.0))
    if odd:
        # the look-alike differs by a short dark stripe on the hood
        ys, xs = np.nonzero(g == K["RED"])
        top = ys.min() + 3
        row = np.sort(xs[ys == top])
        x = int(row[len(row) // 2])
        for dy in range(3):
            if g[top + dy, x] == K["RED"]:
                g[top + dy, x] = K["DARKRED"]
    draw.paste(a, g, 0, 0)
    return a


def bird_tile(code, ink):
    a = face_panel(K["SKY"], K["TURQ"])
    g = hiero.painted(code, K[ink], O, 32, 40, (21, 26), (15.0, 19.5))
    g[:5, :] = NONE
    g[33:, :] = NONE
    draw.paste(a, g, 0, 0)
    return a


def head_tile(kind):
    a = face_panel(K["SAND"], K["RED"])
    h = heads.head(kind, 20, 27, heads.TILE_COLOURS)
    draw.paste(a, h, 5, 6)
    return a


def face_down():
    a = tile_base()
    p = Pen(32, 40, 4)
    p.rect(3, 3, 27, 35, K["GOLD"])
    p.rect(4, 4, 26, 34, K["NAVY"])
    p.rect(5, 5, 25, 33, K["LAPIS"])
    for (x, y) in ((9, 10), (20, 10), (14.5, 19), (9, 28), (20, 28)):
        star(p, x, y, 3.2, K["GOLD"])
    draw.paste(a, p.done(prefer=(K["GOLD"],)), 0, 0)
    return a


def star(p, x, y, r, c):
    pts = []
    for i in range(10):
        ang = -np.pi / 2 + i * np.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((x + rr * np.cos(ang), y + rr * np.sin(ang)))
    p.poly(pts, c)


def flower(direction):
    """A lapis plaque with a lotus whose bloom points the flower's way; the
    bloom is drawn pointing up and turned."""
    s = 29
    plaque = Pen(s, s, 4)
    plaque.rect(0, 0, s, s, O)
    plaque.rect(1, 1, s - 1, s - 1, K["GOLD"])
    plaque.rect(2, 2, s - 1, s - 1, K["OCHRE"])
    plaque.rect(2, 2, s - 2, s - 2, K["NAVY"])
    plaque.rect(3, 3, s - 3, s - 3, K["LAPIS"])
    base = plaque.done()
    f = Pen(s, s, 8)
    c = s / 2
    # stem and two leaves
    f.poly([(c - 1.2, 26), (c + 1.2, 26), (c + 1.0, 14), (c - 1.0, 14)], K["TURQ"])
    f.poly([(c, 22), (c - 7, 19), (c - 9, 23), (c - 3, 24)], K["TURQ"])
    f.poly([(c, 22), (c + 7, 19), (c + 9, 23), (c + 3, 24)], K["TURQ"])
    # sepals, then the petals fanning upwards
    f.poly([(c - 6, 14), (c + 6, 14), (c + 3, 17), (c - 3, 17)], K["TURQ"])
    f.poly([(c - 8.5, 6.5), (c - 3.5, 14.5), (c - 6.5, 14.5)], K["SKY"])
    f.poly([(c + 8.5, 6.5), (c + 3.5, 14.5), (c + 6.5, 14.5)], K["SKY"])
    f.poly([(c - 5.5, 5.0), (c - 1.0, 14.5), (c - 4.5, 14.5)], K["HL"])
    f.poly([(c + 5.5, 5.0), (c + 1.0, 14.5), (c + 4.5, 14.5)], K["HL"])
    f.poly([(c, 3.2), (c + 2.6, 14.5), (c - 2.6, 14.5)], K["HL"])
    f.poly([(c, 6.5), (c + 1.2, 14.5), (c - 1.2, 14.5)], K["SKY"])
    bloom = f.done()
    bloom = draw.outline(bloom, K["NAVY"])
    turns = {"up": 0, "right": -1, "down": 2, "left": 1}[direction]
    bloom = np.rot90(bloom, turns).copy()
    draw.paste(base, bloom, 0, 0)
    # keep the frame intact whatever the turn did
    frame = plaque.done()
    ring = np.zeros((s, s), bool)
    ring[:3, :] = ring[-3:, :] = ring[:, :3] = ring[:, -3:] = True
    base[ring] = frame[ring]
    # the gold chevron on the side the flower pulls towards
    ch = draw.blank(s, s)
    cx = s // 2
    for i in range(4):
        ch[3 + i, cx - i:cx + i + 1] = K["GOLD"]
    ch = np.rot90(ch, turns).copy()
    draw.paste(base, ch, 0, 0)
    return base


# ---- walls -----------------------------------------------------------------
# Each 32 x 40 block is drawn from the same brick pattern; a closed side adds
# a margin, an outline, a bevel and (right, bottom) a drop shadow that reach
# no further than half the block, so every half and quarter of the sixteen
# assemblies meets its neighbours cleanly.
JOINT = [0, 8, 4, 12, 6]


def brick(x, y):
    course, row = divmod(y % 40, 8)
    if row == 0:
        return SD
    off = JOINT[course]
    col = (x - off) % 16
    if col == 0:
        return SD
    n = ((x - off) // 16) % 2 + 2 * course
    shade = [K["SAND"], SIDE, K["SAND"], K["SAND"], SIDE, K["SAND"], SIDE, K["SAND"], K["SAND"], SIDE][n % 10]
    if row == 1:
        return FACE if shade == K["SAND"] else K["SAND"]
    if row == 7:
        return K["OCHRE"] if shade == K["SAND"] else SD
    return shade


def wall_block(top, right, bottom, left):
    """One 32 x 40 block; a closed side leaves a transparent margin (left 4,
    top 7, right 3, bottom 6 pixels) so a lone wall is the 25 x 27 block
    whose inside, (5, 8) 24 x 26, is the help text's wall symbol."""
    a = np.zeros((40, 32), np.int16)
    for y in range(40):
        for x in range(32):
            a[y, x] = brick(x, y)
    y0, y1 = (8 if top else 0), (33 if bottom else 40)
    if top:
        a[:7, :] = NONE
        a[7, :] = O
        a[8, :] = FACE
    if bottom:
        a[34:, :] = NONE
        a[33, :] = O
        a[32, :] = K["BROWN"]
    if left:
        a[:, :4] = NONE
        a[y0 - (1 if top else 0):y1 + (1 if bottom else 0), 4] = O
        a[y0:y1 - (1 if bottom else 0), 5] = FACE
    if right:
        a[:, 29:] = NONE
        a[y0 - (1 if top else 0):y1 + (1 if bottom else 0), 28] = O
        a[y0 + (1 if top else 0):y1, 27] = K["BROWN"]
    # drop shadows, two pixels wide, starting three pixels in like the tiles'
    if right:
        a[10 if top else 0:36 if bottom else 40, 29:31] = O
    if bottom:
        a[34:36, 7 if left else 0:31 if right else 32] = O
    return a


def walls():
    strip = np.zeros((40, 128), np.int16)
    strip[:, 0:32] = wall_block(True, True, True, True)
    strip[:, 32:64] = wall_block(False, False, False, False)
    strip[:, 64:96] = wall_block(True, False, True, False)
    strip[:, 96:128] = wall_block(False, True, False, True)
    return strip


def vanish(f):
    """Four frames of a tile dissolving into golden dust."""
    rng = np.random.default_rng(107 + f)
    a = draw.blank(32, 40)
    if f == 0:
        p = Pen(32, 40, 4)
        p.rect(0, 0, 32, 40, K["GOLD"])
        p.rect(2, 2, 30, 38, 254)
        a = p.done()
        a[a == 254] = NONE
        n, cols = 14, [K["HL"], K["GOLD"]]
    elif f == 1:
        p = Pen(32, 40, 4)
        for k in range(8):
            ang = k * np.pi / 4 + 0.3
            p.disc(16 + 8 * np.cos(ang), 20 + 11 * np.sin(ang), 6.5 + (k % 2), K["SAND"])
        for k in range(6):
            ang = k * np.pi / 3
            p.disc(16 + 5 * np.cos(ang), 20 + 7 * np.sin(ang), 4.5, K["FACE"])
        p.disc(16, 20, 4, K["HL"])
        a = p.done()
        n, cols = 22, [K["HL"], K["GOLD"]]
    elif f == 2:
        p = Pen(32, 40, 4)
        for k in range(8):
            ang = k * np.pi / 4 + 0.3
            p.disc(16 + 12 * np.cos(ang), 20 + 15 * np.sin(ang), 3.2, K["SAND"])
            p.disc(16 + 12 * np.cos(ang) - 0.8, 20 + 15 * np.sin(ang) - 0.8, 1.4, K["FACE"])
        a = p.done()
        n, cols = 26, [K["GOLD"], K["HL"], K["SAND"]]
    else:
        n, cols = 12, [K["GOLD"], K["SAND"]]
    for i in range(n):
        x, y = int(rng.integers(1, 31)), int(rng.integers(1, 39))
        c = cols[i % len(cols)]
        a[y, x] = c
        if i % 3 == 0 and f < 3:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + dx < 32 and 0 <= y + dy < 40:
                    a[y + dy, x + dx] = K["GOLD"]
            a[y, x] = K["HL"]
    return a


def shadow():
    a = draw.blank(35, 42)
    a[0:40, 0:5] = O   # x 32..36: the shadow column and the editor's dark line
    a[0:2, 3:35] = O   # x 35..66
    return a


def build():
    sh = Sheet("107", 256, 483, atlas.TILES + [("tool_edge", 128, 0, 1, 29), ("row42", 0, 42, 256, 1)])
    for i, code in enumerate(GLYPHS):
        sh.put("tile%d" % (i + 1), glyph_tile(code, INK_OF.get(code, INKS[(i + i // 8) % 4])))
    for c in range(69, 73):
        sh.put("tile%d" % c, snake_tile(c == 72))
    for i, (code, ink) in enumerate(BIRDS):
        sh.put("tile%d" % (73 + i), bird_tile(code, ink))
    for i, kind in enumerate(heads.KINDS):
        sh.put("tile%d" % (77 + i), head_tile(kind))
    sh.put("face_down", face_down())
    for c, d in zip(range(91, 95), ("up", "right", "down", "left")):
        sh.put("flower%d" % c, flower(d))
    sh.put("walls", walls())
    for f in range(4):
        sh.put("vanish%d" % f, vanish(f))
    sh.put("shadow", shadow())
    edge = draw.blank(1, 29)
    edge[:, 0] = O
    sh.put("tool_edge", edge)
    # The editor's half-size copy takes each small tile's top line from the
    # row above the tile: give the first row the same dark line as the others.
    row = draw.blank(256, 1)
    for x in range(256):
        row[0, x] = NONE if x % 32 == 0 else O
    sh.put("row42", row)
    return sh.finish()
