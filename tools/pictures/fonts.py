"""The three bitmap fonts.  Letters come from a serif font of Debian, fitted
into the fixed glyph spans, then given a fill gradient, an outline and a drop
shadow so they read on every picture and texture."""
import numpy as np
from PIL import Image, ImageDraw
import draw

SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
DISPLAY = "/usr/share/fonts/truetype/noto/NotoSerifDisplay-Bold.ttf"
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
S = 6


def coverage(ch, path, cap, height, baseline, max_w, squeeze_to=None):
    """Coverage (0..1) of ch, cap height cap pixels, baseline at row baseline of
    a height-row cell, horizontally cropped and narrowed to at most max_w."""
    hb = draw.font(path, 100).getbbox("H", anchor="ls")
    size = 100 * cap / -hb[1]
    f = draw.font(path, int(round(size * S)))
    W = 8 * height * S
    im = Image.new("L", (W, height * S), 0)
    ImageDraw.Draw(im).text((W // 4, baseline * S), ch, font=f, fill=255, anchor="ls")
    a = np.array(im).astype(np.float32) / 255.0
    cols = np.nonzero(a.max(axis=0) > 0.05)[0]
    a = a[:, cols.min():cols.max() + 1]
    w = a.shape[1] / S
    tw = min(w, max_w) if squeeze_to is None else squeeze_to
    tw = max(1, int(round(tw)))
    img = Image.fromarray(a, "F").resize((tw, height), Image.BOX)
    return np.array(img)


def styled(cov, w, fill_rows, ring1, ring2=None, shadow=None, shadow_off=1, thresh=0.42, x=None):
    """Places the coverage into a w-wide cell and colours it: fill_rows gives
    the fill index of every row, ring1 (and ring2) are outline rings, shadow
    a drop shadow shadow_off pixels down and right."""
    h = cov.shape[0]
    m = cov >= thresh
    cw = m.shape[1]
    pad = 2 if ring2 is not None else 1
    if x is None:
        x = (w - cw - (shadow_off if shadow is not None else 0)) // 2
        x = max(pad, x)
    body = np.zeros((h, w), bool)
    body[:, x:x + cw] = m[:, :max(0, min(cw, w - x))]
    out = draw.blank(w, h)
    for y in range(h):
        out[y][body[y]] = fill_rows[y]
    out = draw.outline(out, ring1)
    if ring2 is not None:
        out = draw.outline(out, ring2, diag=True)
    if shadow is not None:
        sh = draw.shift(out != draw.NONE, shadow_off, shadow_off)
        if shadow_off > 1:
            sh |= draw.shift(out != draw.NONE, 1, 1)
        out[sh & (out == draw.NONE)] = shadow
    return out


def tiny(pattern_rows, fill, edge):
    """A 6 x 9 tiny-font cell from a pattern of at most 5 x 6: fill with a dark
    edge all round, so captions read on tiles and every texture.  Patterns of
    four columns or fewer start one column in; the five-column M and W lean
    on the edge of the letter before them."""
    a = draw.blank(6, 9)
    x0 = 0 if len(pattern_rows[0]) >= 5 else 1
    for y, row in enumerate(pattern_rows):
        for x, c in enumerate(row):
            if c == "#":
                a[1 + y, x0 + x] = fill
    return draw.outline(a, edge, diag=True)


TINY = {
    "A": [".##.", "#..#", "#..#", "####", "#..#", "#..#"],
    "B": ["###.", "#..#", "###.", "#..#", "#..#", "###."],
    "C": [".##.", "#..#", "#...", "#...", "#..#", ".##."],
    "D": ["###.", "#..#", "#..#", "#..#", "#..#", "###."],
    "E": ["####", "#...", "###.", "#...", "#...", "####"],
    "F": ["####", "#...", "###.", "#...", "#...", "#..."],
    "G": [".##.", "#...", "#.##", "#..#", "#..#", ".###"],
    "H": ["#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", "###"],
    "J": ["..##", "...#", "...#", "...#", "#..#", ".##."],
    "K": ["#..#", "#.#.", "##..", "#.#.", "#..#", "#..#"],
    "L": ["#...", "#...", "#...", "#...", "#...", "####"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#", "#..#"],
    "O": [".##.", "#..#", "#..#", "#..#", "#..#", ".##."],
    "P": ["###.", "#..#", "#..#", "###.", "#...", "#..."],
    "Q": [".##.", "#..#", "#..#", "#..#", "#.#.", ".#.#"],
    "R": ["###.", "#..#", "#..#", "###.", "#.#.", "#..#"],
    "S": [".###", "#...", ".##.", "...#", "...#", "###."],
    "T": ["###", ".#.", ".#.", ".#.", ".#.", ".#."],
    "U": ["#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "V": ["#..#", "#..#", "#..#", "#..#", ".##.", ".##."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "##.##", "#...#"],
    "X": ["#..#", "#..#", ".##.", ".##.", "#..#", "#..#"],
    "Y": ["#..#", "#..#", ".##.", "..#.", "..#.", "..#."],
    "Z": ["####", "...#", "..#.", ".#..", "#...", "####"],
    "(": [".#", "#.", "#.", "#.", "#.", ".#"],
    ")": ["#.", ".#", ".#", ".#", ".#", "#."],
    "-": ["....", "....", "####", "....", "....", "...."],
    ":": [".", "#", ".", ".", "#", "."],
    "0": [".##.", "#..#", "#.##", "##.#", "#..#", ".##."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", "###"],
    "2": [".##.", "#..#", "..#.", ".#..", "#...", "####"],
    "3": ["###.", "...#", ".##.", "...#", "...#", "###."],
    "4": ["#..#", "#..#", "####", "...#", "...#", "...#"],
    "5": ["####", "#...", "###.", "...#", "...#", "###."],
    "6": [".##.", "#...", "###.", "#..#", "#..#", ".##."],
    "7": ["####", "...#", "..#.", ".#..", ".#..", ".#.."],
    "8": [".##.", "#..#", ".##.", "#..#", "#..#", ".##."],
    "9": [".##.", "#..#", "#..#", ".###", "...#", ".##."],
}
