#!/usr/bin/python3
"""Contact sheets of the committed pictures, for review:

    tools/pictures/contact.py

writes docs/pictures/: every bitmap at 1:1 (NNN.png), the sheets and small
pictures at 2x (NNN-2x.png), the sheets again at 2x with their atlas
rectangles outlined (NNN-atlas.png), the textures tiled 2 x 2 (NNN-tiled.png), the colour tables (palettes.png), and
mock-ups of screens put together from the sheets the way the program draws
them (screen-*.png).  Transparent pixels show as dark slate."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import numpy as np  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402
import atlas  # noqa: E402
import bmp  # noqa: E402
import scenes  # noqa: E402
import textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "docs", "pictures")
SLATE = (52, 64, 84)
KEYED = {107: (0, 0, 0), 116: (0, 0, 0), 153: (0, 0, 0), 155: (0, 0, 0), 154: (128, 128, 128)}


def load(r):
    with open(os.path.join(ROOT, "assets", "bitmaps", "%03d.bmp" % r), "rb") as f:
        return bmp.decode(f.read())


def rgb(r, show_key=True):
    pix, _, table = load(r)
    t = np.array(table, np.uint8)
    a = t[pix]
    if show_key and r in KEYED:
        a[pix == 0] = SLATE
    return a


def save(img, name):
    """An 8-bit PNG: every picture here has at most 256 colours."""
    q = img.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    q.save(os.path.join(OUT, name), optimize=True)


def outlined(a, rects, z=2):
    img = Image.fromarray(a).resize((a.shape[1] * z, a.shape[0] * z), Image.NEAREST)
    d = ImageDraw.Draw(img)
    for i, (name, x, y, w, h) in enumerate(rects):
        c = [(255, 0, 255), (0, 255, 255), (255, 255, 0)][i % 3]
        d.rectangle([x * z, y * z, (x + w) * z - 1, (y + h) * z - 1], outline=c)
    return img


def palettes_png():
    rows = []
    names = [103, 107, 116, 149, 153, 154, 155, 240] + sorted(textures.RES.values())
    img = Image.new("RGB", (16 * 12 + 60, 12 * 16 * len(names) // 16 + 40 * len(names)), (30, 30, 30))
    d = ImageDraw.Draw(img)
    y = 4
    for r in names:
        table = load(r)[2]
        d.text((4, y), "%d (%d)" % (r, len(table)), fill=(230, 230, 230))
        for i, c in enumerate(table):
            x0 = 60 + (i % 16) * 12
            y0 = y + (i // 16) * 12
            d.rectangle([x0, y0, x0 + 10, y0 + 10], fill=tuple(c))
        y += ((len(table) + 15) // 16) * 12 + 8
    rows.append(img.crop((0, 0, img.width, y)))
    save(rows[0], "palettes.png")


CAPTIONS = {
    103: "menu picture", 107: "tile sheet", 116: "panel sheet", 149: "dynasty picture", 153: "large font",
    154: "pointer sheet", 155: "victory picture", 240: "maker's logo",
}
SCREENS = [
    ("screen-intro.png", "the intro logo in its grey frame"),
    ("screen-menu.png", "the main menu with a highlighted row"),
    ("screen-game.png", "a game on texture 0 (desert sand)"),
    ("screen-game-night.png", "the same on texture 3 (night sky)"),
    ("screen-paused.png", "a paused, covered board on texture 5 (red granite)"),
    ("screen-walls.png", "walls in many neighbour combinations, line paths with every corner"),
    ("screen-editor.png", "the editor: grid, chooser strip and tools from the half-size tile copy"),
    ("screen-help.png", "a help page on texture 8 with inline pictures"),
    ("screen-question.png", "large-font lines and the tick and cross buttons"),
    ("screen-dynasty.png", "the dynasty title during a reveal, the curtain is texture 8"),
    ("screen-victory.png", "the victory screen on texture 6"),
]


def index_md():
    lines = ["# Pictures", "",
             "Review sheets of the embedded pictures, written by `tools/pictures/contact.py`.",
             "Transparent pixels show as dark slate.  Mock-ups are put together from the sheets",
             "the way the program draws its screens.", "", "## Screens", ""]
    for name, what in SCREENS:
        lines += ["### %s" % what, "", "![%s](%s)" % (what, name), ""]
    lines += ["## Bitmaps", "", "Colour tables: ![palettes](palettes.png)", ""]
    for r in sorted([103, 107, 116, 149, 153, 154, 155, 240] + list(textures.RES.values())):
        what = CAPTIONS.get(r) or "texture %d" % [i for i, v in textures.RES.items() if v == r][0]
        extra = []
        if r in CAPTIONS and r not in (103, 149):
            extra.append("[2x](%03d-2x.png)" % r)
        if r in (103, 107, 116, 149, 153, 154):
            extra.append("[atlas](%03d-atlas.png)" % r)
        if r in textures.RES.values():
            extra.append("[tiled](%03d-tiled.png)" % r)
        lines.append("- %d, %s: [1:1](%03d.png) %s" % (r, what, r, " ".join(extra)))
    with open(os.path.join(OUT, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


# ---- screen mock-ups -----------------------------------------------------------------
class Screen:
    def __init__(self):
        self.a = np.zeros((600, 800, 3), np.uint8)
        self.sheets = {}

    def sheet(self, r):
        if r not in self.sheets:
            self.sheets[r] = (load(r)[0], np.array(load(r)[2], np.uint8))
        return self.sheets[r]

    def blit(self, x, y, w, h, r, sx, sy, keyed=True):
        pix, t = self.sheet(r)
        w, h = min(w, 800 - x), min(h, 600 - y)
        src = pix[sy:sy + h, sx:sx + w]
        col = t[src]
        view = self.a[y:y + h, x:x + w]
        if keyed and r in KEYED:
            m = src != 0
            view[m] = col[m]
        else:
            view[:] = col

    def backdrop(self, r, x=16, y=40, w=768, h=520, ox=0, oy=0):
        pix, t = self.sheet(r)
        tex = t[pix]
        for yy in range(h):
            for_row = tex[(oy + yy) % 128]
            idx = (np.arange(w) + ox) % 128
            self.a[y + yy, x:x + w] = for_row[idx]

    def big(self, x, y, text):
        for ch in text:
            if ch in " $":
                x += 16
                continue
            g = glyph(ch)
            gx, gy, w, h = atlas.big_glyph(g)
            self.blit(x, y, w, h, 153, gx, gy)
            x += w + 1
        return x

    def small(self, x, y, text):
        for ch in text:
            if ch in " $":
                x += 10
                continue
            g = glyph(ch)
            gx, gy, w, h = atlas.small_glyph(g)
            self.blit(x, y, w, h, 116, gx, gy)
            x += w
        return x

    def tiny(self, x, y, text):
        for ch in text:
            if ch == " ":
                x += 4
                continue
            g = atlas.TINY_CHARS.find(ch)
            self.blit(x, y, 6, 9, 116, 449 + 6 * max(0, g), 123)
            x += 5 if ch in "IT" else 6

    def bar(self, x, y, w):
        L, T, W = x - 5, y - 7, w + 11
        self.a[T + 40:T + 77, L + 16:L + W + 15] = (108, 108, 221)
        self.a[T + 43:T + 75, L + 16:L + W + 15] = (29, 29, 114)
        self.blit(L, T + 40, 16, 37, 154, 268, 0)
        self.blit(L + W + 15, T + 40, 16, 37, 154, 284, 0)

    def corners(self):
        for (x, y), sx in zip(((16, 40), (778, 40), (16, 554), (778, 554)), (163, 170, 177, 184)):
            self.blit(x, y, 6, 6, 154, sx, 31)

    def png(self, name):
        save(Image.fromarray(self.a), name)


def glyph(c):
    s = atlas.GLYPH_CHARS
    if c in "!=":
        return 0
    if c == "_":
        return 44
    i = s.find(c)
    return i if i >= 0 else 4


def small_width(text):
    return sum(10 if c in " $" else atlas.SMALL_GLYPH_X[glyph(c) + 1] - atlas.SMALL_GLYPH_X[glyph(c)] for c in text)


def big_width(text):
    return sum(16 if c in " $" else (lambda g: atlas.BIG_GLYPH_X[g + 1] - atlas.BIG_GLYPH_X[g])(glyph(c)) + 1
               for c in text)


WALL = {0: [("whole", 0, 0)], 1: [("top", 96, 0), ("bottom", 0, 1)], 2: [("left", 0, 0), ("right", 80, 0)],
        3: [("TL", 96, 0), ("TR", 48, 0), ("BL", 0, 1), ("BR", 80, 1)], 4: [("top", 0, 0), ("bottom", 96, 1)],
        5: [("whole", 96, 0)], 6: [("TL", 0, 0), ("TR", 80, 0), ("BL", 96, 1), ("BR", 48, 1)],
        7: [("left", 96, 0), ("right", 48, 0)], 8: [("left", 64, 0), ("right", 16, 0)],
        9: [("TL", 32, 0), ("TR", 112, 0), ("BL", 64, 1), ("BR", 16, 1)], 10: [("whole", 64, 0)],
        11: [("top", 32, 0), ("bottom", 64, 1)], 12: [("TL", 64, 0), ("TR", 16, 0), ("BL", 32, 1), ("BR", 112, 1)],
        13: [("left", 32, 0), ("right", 112, 0)], 14: [("top", 64, 0), ("bottom", 32, 1)], 15: [("whole", 32, 0)]}
PIECE = {"whole": (0, 0, 32, 40), "top": (0, 0, 32, 20), "bottom": (0, 20, 32, 20), "left": (0, 0, 16, 40),
         "right": (16, 0, 16, 40), "TL": (0, 0, 16, 20), "TR": (16, 0, 16, 20), "BL": (0, 20, 16, 20),
         "BR": (16, 20, 16, 20)}
LINES = {201: (108, 0, 8, 40, 12, 0), 202: (96, 16, 32, 8, 0, 16), 203: (96, 16, 20, 24, 0, 16),
         204: (96, 0, 20, 24, 0, 0), 205: (108, 16, 20, 24, 12, 16), 206: (108, 0, 20, 24, 12, 0)}


def board_pass(s, board, face_down=False, sel=()):
    is_tile = lambda v: 1 <= v <= 80
    for x in range(24):
        for y in range(12):
            v = board.get((x, y), 0)
            X, Y = 16 + 32 * x, 40 + 40 * y
            L = x > 0 and is_tile(board.get((x - 1, y), 0))
            U = y > 0 and is_tile(board.get((x, y - 1), 0))
            D = x > 0 and y > 0 and is_tile(board.get((x - 1, y - 1), 0))
            if is_tile(v):
                c = v
                sx, sy = (96, 0) if face_down else (32 * ((c - 1) % 8), 43 + 40 * ((c - 1) // 8))
                s.blit(X, Y, 32, 40, 107, sx, sy)
                if L:
                    s.blit(X, Y + 39, 1, 1, 107, 35, 0, False)
                if U:
                    s.blit(X + 31, Y, 1, 1, 107, 35, 0, False)
                for (sxy, fx) in sel:
                    if sxy == (x, y):
                        s.blit(X, Y, 31, 39, 154, fx, 0)
                continue
            if L:
                s.blit(X, Y, 2, 40, 107, 35, 0) if D else s.blit(X, Y + 3, 2, 37, 107, 35, 3)
            if U:
                s.blit(X, Y, 32, 2, 107, 35, 0) if D else s.blit(X + 3, Y, 29, 2, 107, 38, 0)
            if not L and not U and D:
                s.blit(X, Y, 2, 2, 107, 35, 0, False)
            if v == 90:
                m = 0
                for bit, (dx, dy) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
                    if board.get((x + dx, y + dy), 0) == 90:
                        m |= bit
                for piece, px, row in WALL[m]:
                    ox, oy, w, h = PIECE[piece]
                    s.blit(X + ox, Y + oy, w, h, 107, px + (ox if piece in ("TR", "BR") else 0) * 0, 443 + 20 * row + 0)
                    # the table gives the source x of the piece itself
            elif 91 <= v <= 94:
                s.blit(X + 3, Y + 6, 29, 29, 107, 32 * v - 2783, 0, False)
            elif v in LINES:
                sx, sy, w, h, ox, oy = LINES[v]
                s.blit(X + ox, Y + oy, w, h, 154, sx, sy)


def game_screen(name, tex_index, face_down=False):
    s = Screen()
    s.backdrop(textures.RES[tex_index])
    b = {}
    for x in range(3, 21):
        for y in range(2, 10):
            if (x + y) % 7 != 0 and not (9 <= x <= 13 and 4 <= y <= 7):
                b[(x, y)] = 1 + (x * 7 + y * 11) % 80
    for x, y in ((1, 1), (2, 1), (3, 1), (1, 2), (1, 3), (22, 10), (22, 9), (21, 10), (11, 5), (12, 5), (11, 6),
                 (12, 6)):
        b[(x, y)] = 90
    b[(10, 4)], b[(13, 4)], b[(10, 7)], b[(13, 7)] = 91, 92, 93, 94
    for x in range(10, 14):
        b.pop((x, 3), None)
    b[(9, 3)] = 12
    b[(14, 3)] = 12
    b[(10, 3)], b[(11, 3)], b[(12, 3)], b[(13, 3)] = 202, 202, 202, 202
    b[(9, 8)] = 33
    b[(9, 9)] = 201
    b.pop((9, 9), None)
    board_pass(s, b, face_down, sel=(((9, 3), 128), ((14, 3), 128), ((5, 5), 32), ((17, 6), 64)))
    # status panel
    s.blit(26, 525, 81, 30, 116, 211, 71)
    s.blit(112, 527, 20, 26, 116, 248, 104)
    for k, dgt in enumerate((7, 4, 1)):
        s.blit(170 - 18 * k, 529, 18, 22, 116, 503 + 18 * dgt if False else 427 + 18 * dgt, 48)
    for k in range(3):
        s.blit(202 + 30 * k, 523, 32, 33, 116, 651, 46)
    for k in range(2):
        s.blit(369 + 33 * k, 523, 31, 34, 116, 543, 71)
    s.blit(577, 526, 28, 28, 116, 654, 79)
    for k, dgt in enumerate((0, 5, 2, 1, 0, 0)):
        s.blit(697 - 18 * k, 529, 18, 22, 116, 427 + 18 * dgt, 48)
    s.blit(726, 525, 26, 30, 116, 381, 102)
    s.blit(754, 529, 18, 22, 116, 427 + 18 * 3, 48)
    if face_down:
        t = "PAUSED"
        s.big((768 - big_width(t)) // 2 + 16, 259, t)
    s.tiny(39 - 0, 60, "PRESS F1 TO DISPLAY THESE HELP CAPTIONS")
    s.corners()
    s.blit(400, 300, 18, 24, 154, 198, 0)
    s.blit(300, 200, 30, 32, 154, 0, 7)
    s.png(name)


def menu_screen():
    s = Screen()
    s.blit(16, 40, 768, 520, 103, 0, 0, False)
    rows = ["$$$$NEW GAME", "$$$$CONTINUE LAST GAME", "$$$$LEVEL EDITOR", "$$$$QUIT GAME", "$$$$MORE..."]
    w = sum(10 if c in " $" else atlas.SMALL_GLYPH_X[glyph(c) + 1] - atlas.SMALL_GLYPH_X[glyph(c)] for c in rows[1])
    s.bar(65, 337 + 36, w)
    for r, t in enumerate(rows):
        s.small(81, 377 + 36 * r, t)
    for (x, y, w, h, sx, sy) in ((81, 376, 29, 26, 205, 23), (81, 412, 29, 26, 235, 23), (81, 449, 27, 23, 315, 23),
                                 (81, 486, 29, 21, 261, 50), (81, 521, 21, 22, 240, 49)):
        s.blit(x, y, w, h, 116, sx, sy)
    for k, p in enumerate((30, 60, 95, 130, 200, 260, 330, 400, 470, 540)):
        s.blit(p + 16, 222 + (k * 5) % 13, 5, 3, 116, 408 + 6 * (k % 5), 105)
    s.corners()
    s.blit(300, 460, 18, 24, 154, 198, 0)
    s.png("screen-menu.png")


def help_screen():
    s = Screen()
    s.backdrop(textures.RES[8])
    title = "HOW TO PLAY"
    w = sum(10 if c == " " else atlas.SMALL_GLYPH_X[glyph(c) + 1] - atlas.SMALL_GLYPH_X[glyph(c)] for c in title)
    x0 = (768 - w) // 2
    s.bar(x0, 30, w)
    s.small(x0 + 16, 70, title)
    s.blit((w + 768) // 2 + 56, 53, 42, 58, 116, 169, 48)
    s.blit(x0 - 66, 53, 42, 58, 116, 38, 48)
    lines = ["MATCH TWO EQUAL TILES JOINED BY A", "LINE WITH AT MOST TWO BENDS. WALLS",
             "BLOCK THE WAY, FLOWERS PULL TILES.", "BIRDS MATCH BIRDS, HEADS HEADS!"]
    for i, t in enumerate(lines):
        s.small(100, 140 + 33 * i, t)
    y = 300
    x = 100
    for sym in ((129, 0), (161, 0), (193, 0), (225, 0)):
        s.blit(x, y - 3, 29, 29, 107, sym[0], sym[1], False)
        x += 40
    s.blit(x, y - 1, 24, 26, 107, 5, 451, False)
    x += 40
    s.blit(x, y - 5, 32, 33, 116, 651, 46)
    x += 44
    s.blit(x, y - 5, 31, 34, 116, 543, 71)
    x += 44
    s.blit(x, y - 1, 20, 26, 116, 248, 104)
    b = {(0, 0): 73, (1, 0): 205, (2, 0): 203, (3, 0): 77, (5, 0): 69, (6, 0): 70, (7, 0): 71, (8, 0): 72}
    for (cx, cy), v in b.items():
        X, Y = 100 + 32 * cx, 360
        if 1 <= v <= 80:
            s.blit(X, Y, 32, 40, 107, 32 * ((v - 1) % 8), 43 + 40 * ((v - 1) // 8))
        else:
            sx, sy, w2, h2, ox, oy = LINES[v]
            s.blit(X + ox, Y + oy, w2, h2, 154, sx, sy)
    for bx, src in ((306, 0), (382, 74), (458, 37)):
        s.blit(bx, 525, 36, 23, 116, src, 107, False)
    s.blit(773, 545, 6, 9, 116, 449 + 6 * 3, 113)
    s.corners()
    s.png("screen-help.png")


def dynasty_screen():
    s = Screen()
    s.blit(16, 40, 768, 520, 149, 0, 0, False)
    for k in range(8):
        # the curtain of panel k, on the screen over the panel itself
        px, py = scenes.dynasty_panel(k)
        px, py = px + 16, py + 40
        if k == 5:
            s.backdrop(textures.RES[8], px, py, 160, 120, px - 16, py - 40 + 80)
        if k > 5:
            s.backdrop(textures.RES[8], px, py, 160, 200, px - 16, py - 40)
    l1, l2 = "ENTERING", "DYNASTY VI"
    w1, w2 = small_width(l1), small_width(l2)
    col, row = 1, 1
    x1 = (192 - w1) // 2 + 192 * col - 25
    x2 = (192 - w2) // 2 + 192 * col + 25
    s.bar(x1, 111 + 240 * row, w1)
    s.bar(x2, 145 + 240 * row, w2)
    s.small(x1 + 16, 151 + 240 * row, l1)
    s.small(x2 + 16, 185 + 240 * row, l2)
    s.corners()
    s.png("screen-dynasty.png")


def victory_screen():
    s = Screen()
    s.backdrop(127)
    for t, y in zip(("CONGRATULATIONS!", "SANDMERE", "IS LIFTED.", "NOW HAVE SOME", "EGGS ON TOAST."),
                    (70, 150, 200, 270, 320)):
        s.big((768 - big_width(t)) // 2 + 16, y, t)
    s.blit(229, 350, 341, 196, 155, 0, 0)
    s.corners()
    s.png("screen-victory.png")


def question_screen():
    s = Screen()
    s.backdrop(textures.RES[2])
    for t, y in (("END THIS GAME?", 231), ("[     ]", 288)):
        s.big((768 - big_width(t)) // 2 + 16, y, t)
    t = "LEVEL COMPLETED!"
    s.big((768 - big_width(t)) // 2 + 16, 120, t)
    s.small(250, 180, "BONUS: TIME LEFT [ 1250")
    s.corners()
    s.png("screen-question.png")


def walls_screen():
    """Walls in every neighbour combination, and line paths with all corners."""
    s = Screen()
    s.backdrop(textures.RES[0])
    b = {}
    shapes = ["#", "###", "#\n#\n#", "##\n##", "###\n###\n###", ".#.\n###\n.#.", "###\n.#.", "#.\n##\n#.",
              "###\n#.#\n###", "##\n#."]
    x0 = 1
    for sh in shapes:
        rows = sh.split("\n")
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c == "#":
                    b[(x0 + dx, 1 + dy)] = 90
        x0 += len(rows[0]) + 1
    # a tile next to walls, to compare their shadows
    b[(2, 5)] = 5
    b[(3, 5)] = 90
    b[(3, 6)] = 90
    # a path: tile, right, down, right, up, right, tile
    b[(5, 7)] = 14
    path = {(6, 7): 202, (7, 7): 203, (7, 8): 201, (7, 9): 206, (8, 9): 202, (9, 9): 204, (9, 8): 201,
            (9, 7): 205, (10, 7): 202}
    b.update(path)
    b[(11, 7)] = 14
    b[(14, 6)] = 73
    b[(14, 7)], b[(14, 8)] = 201, 201
    b[(14, 9)] = 77
    board_pass(s, b, sel=(((5, 7), 128), ((11, 7), 128)))
    s.corners()
    s.png("screen-walls.png")


def editor_screen():
    """The editor's board and its chooser strip from the half-size tile copy."""
    s = Screen()
    s.backdrop(textures.RES[7])
    pix, t = s.sheet(107)
    # the colour-on-colour half-size copy, as the program stretches it
    ys = (np.arange(241) * 483) // 241
    xs = (np.arange(128) * 256) // 128
    half = pix[ys][:, xs]
    s.sheets["half"] = (half, t)
    b = {(3, 3): 5, (4, 3): 5, (5, 3): 90, (5, 4): 90, (8, 6): 92, (10, 2): 77}
    for x in range(24):
        for y in range(12):
            if not (1 <= b.get((x, y), 0) <= 80):
                s.blit(16 + 32 * x, 40 + 40 * y, 32, 40, 154, 236, 0)
    board_pass(s, b)
    for k in range(5):
        col = half[21 + 20 * k:41 + 20 * k, 0:128]
        s.a[528:548, 96 + 128 * k:224 + 128 * k] = t[col]
    s.a[531:544, 742:754] = t[half[225:238, 2:14]]
    s.a[531:545, 765:779] = t[half[0:14, 64:78]]
    s.blit(30, 527, 29, 26, 116, 219, 104, False)
    s.blit(73, 528, 17, 23, 116, 202, 107, False)
    for i, n in enumerate((2, 0, 4, 12, 0, 6)):
        if n >= 10:
            s.blit(98 + 16 * i, 549, 6, 9, 116, 449 + 6 * (n // 10), 113)
            s.blit(104 + 16 * i, 549, 6, 9, 116, 449 + 6 * (n % 10), 113)
        elif n:
            s.blit(101 + 16 * i, 549, 6, 9, 116, 449 + 6 * n, 113)
    s.corners()
    s.png("screen-editor.png")


def intro_screen():
    s = Screen()
    s.blit(140, 237, 530, 125, 240, 0, 0, False)
    for l, t, r, b in ((16, 187, 785, 238), (16, 237, 141, 363), (670, 237, 785, 363), (16, 362, 785, 413)):
        s.a[t:b, l:r] = (122, 122, 122)
    s.png("screen-intro.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    intro_screen()
    walls_screen()
    editor_screen()
    tables = {107: atlas.TILES, 116: atlas.PANEL, 153: atlas.BIG, 154: atlas.POINTERS + atlas.LINE_PIECES,
              149: [("panel%d" % k, *scenes.dynasty_panel(k), 160, 200) for k in range(8)],
              103: [("row%d" % r, 49, 330 + 36 * r, 300, 38) for r in range(5)] + [("figures", 22, 182, 590, 19)]}
    for r in sorted([103, 107, 116, 149, 153, 154, 155, 240] + list(textures.RES.values())):
        a = rgb(r)
        save(Image.fromarray(a), "%03d.png" % r)
        if r not in (103, 149) and r not in textures.RES.values():
            save(Image.fromarray(a).resize((a.shape[1] * 2, a.shape[0] * 2), Image.NEAREST), "%03d-2x.png" % r)
        if r in tables:
            save(outlined(a, tables[r]), "%03d-atlas.png" % r)
        elif r in textures.RES.values():
            save(Image.fromarray(np.tile(rgb(r), (2, 2, 1))), "%03d-tiled.png" % r)
    palettes_png()
    index_md()
    game_screen("screen-game.png", 0)
    game_screen("screen-game-night.png", 3)
    game_screen("screen-paused.png", 5, face_down=True)
    menu_screen()
    help_screen()
    dynasty_screen()
    victory_screen()
    question_screen()
    print("wrote", OUT)


if __name__ == "__main__":
    main()
