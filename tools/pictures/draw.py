"""Small drawing kit shared by the sheet painters.

Pictures on the 4-bit sheets are painted with colour-table indices.  Shapes
are drawn at S times the size and reduced by taking the most common index of
each S x S block, which keeps edges smooth without inventing colours.
NONE (-1) marks pixels an element leaves untouched.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

NONE = -1
CLEAR = 255  # "untouched" inside the big drawing


class Pen:
    def __init__(self, w, h, s=4):
        self.w, self.h, self.s = w, h, s
        self.img = Image.new("L", (w * s, h * s), CLEAR)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        s = self.s
        return [(x * s, y * s) for x, y in pts]

    def poly(self, pts, c):
        self.d.polygon(self._p(pts), fill=c)

    def rect(self, x0, y0, x1, y1, c):
        """Covers [x0, x1) x [y0, y1) in pixel units."""
        s = self.s
        self.d.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=c)

    def ellipse(self, x0, y0, x1, y1, c):
        s = self.s
        self.d.ellipse([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=c)

    def line(self, pts, c, width=1.0):
        self.d.line(self._p(pts), fill=c, width=max(1, int(round(width * self.s))), joint="curve")

    def disc(self, x, y, r, c):
        self.ellipse(x - r, y - r, x + r, y + r, c)

    def mask(self, m, c):
        """Paints an S-scale boolean mask."""
        a = np.array(self.img)
        a[m] = c
        self.img = Image.fromarray(a)
        self.d = ImageDraw.Draw(self.img)

    def done(self, prefer=()):
        return mode_down(np.array(self.img), self.s, prefer)


def mode_down(a, s, prefer=()):
    """The most common value of every s x s block; values in prefer win ties
    and count a little more, so thin dark lines survive the reduction."""
    h, w = a.shape[0] // s, a.shape[1] // s
    blocks = a.reshape(h, s, w, s).transpose(0, 2, 1, 3).reshape(h, w, s * s)
    vals = np.unique(blocks)
    best = np.full((h, w), -1.0)
    out = np.full((h, w), CLEAR, np.int16)
    for v in vals:
        n = (blocks == v).sum(-1).astype(float)
        if v in prefer:
            n = n * 1.6 + 0.01
        take = n > best
        out[take] = v
        best[take] = n[take]
    out[out == CLEAR] = NONE
    return out


def outline(a, colour, diag=False):
    """Adds a one-pixel ring of colour around the painted pixels of a."""
    painted = a != NONE
    ring = np.zeros_like(painted)
    shifts = [(0, 1), (0, -1), (1, 0), (-1, 0)]
    if diag:
        shifts += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    for dy, dx in shifts:
        ring |= shift(painted, dy, dx)
    out = a.copy()
    out[ring & ~painted] = colour
    return out


def shift(m, dy, dx):
    out = np.zeros_like(m)
    h, w = m.shape
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = m[ys, xs]
    return out


def paste(dst, src, x, y):
    """Copies the painted pixels of src onto dst at (x, y)."""
    h, w = src.shape
    view = dst[y:y + h, x:x + w]
    m = src != NONE
    view[m] = src[m]


def blank(w, h):
    return np.full((h, w), NONE, np.int16)


_fonts = {}


def font(path, size):
    key = (path, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


def text_mask(text, path, size, s=1):
    """Coverage of text (0..1), tightly cropped."""
    f = font(path, size * s)
    bb = f.getbbox(text)
    w, h = bb[2] - bb[0], bb[3] - bb[1]
    im = Image.new("L", (w + 2, h + 2), 0)
    ImageDraw.Draw(im).text((1 - bb[0], 1 - bb[1]), text, font=f, fill=255)
    a = np.array(im).astype(float) / 255.0
    ys, xs = np.nonzero(a > 0.02)
    return a[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


def reduce_cov(a, s):
    h, w = a.shape[0] // s, a.shape[1] // s
    return a[:h * s, :w * s].reshape(h, s, w, s).mean(axis=(1, 3))


def fit_into(a, w, h):
    """Pads the array (centred) to w x h."""
    out = np.zeros((h, w), a.dtype)
    ah, aw = a.shape
    y0, x0 = (h - ah) // 2, (w - aw) // 2
    out[max(0, y0):max(0, y0) + min(h, ah), max(0, x0):max(0, x0) + min(w, aw)] = \
        a[max(0, -y0):max(0, -y0) + min(h, ah), max(0, -x0):max(0, -x0) + min(w, aw)]
    return out
