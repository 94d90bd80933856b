"""Full-colour painting for the 8-bit pictures: an RGB canvas drawn at twice
the size with PIL, reduced, then given a colour table by median cut."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter
import draw

SS = 2


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0)):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SS, h * SS), bg)
        self.d = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def poly(self, pts, c):
        self.d.polygon(self.p(pts), fill=c)

    def rect(self, x0, y0, x1, y1, c):
        self.d.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=c)

    def ellipse(self, x0, y0, x1, y1, c):
        self.d.ellipse([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=c)

    def disc(self, x, y, r, c):
        self.ellipse(x - r, y - r, x + r, y + r, c)

    def line(self, pts, c, width=1.0):
        self.d.line(self.p(pts), fill=c, width=max(1, int(round(width * SS))), joint="curve")

    def vgrad(self, x0, y0, x1, y1, stops):
        """Vertical gradient through stops [(t, rgb)] over the rectangle."""
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        a = np.array(self.img)
        ys = np.arange(y0 * SS, y1 * SS)
        t = (ys - y0 * SS) / max(1, (y1 - y0) * SS - 1)
        col = np.zeros((len(ys), 3))
        for k in range(3):
            col[:, k] = np.interp(t, [s[0] for s in stops], [s[1][k] for s in stops])
        a[y0 * SS:y1 * SS, x0 * SS:x1 * SS] = col[:, None, :].astype(np.uint8)
        self.img = Image.fromarray(a)
        self.d = ImageDraw.Draw(self.img)

    def blend_mask(self, mask_img, colour, alpha=1.0):
        """Paints colour where mask_img (L, full size) is set, scaled by alpha."""
        a = np.array(self.img).astype(float)
        m = np.array(mask_img).astype(float)[..., None] / 255.0 * alpha
        a = a * (1 - m) + np.array(colour, float)[None, None, :] * m
        self.img = Image.fromarray(a.round().astype(np.uint8))
        self.d = ImageDraw.Draw(self.img)

    def layer(self):
        im = Image.new("L", self.img.size, 0)
        return im, ImageDraw.Draw(im)

    def glow(self, x, y, r, colour, strength=0.6):
        im, d = self.layer()
        d.ellipse([(x - r) * SS, (y - r) * SS, (x + r) * SS, (y + r) * SS], fill=255)
        im = im.filter(ImageFilter.GaussianBlur(r * SS / 2))
        self.blend_mask(im, colour, strength)

    def text(self, x, y, s, path, size, fill, anchor="la"):
        f = draw.font(path, int(size * SS))
        self.d.text((x * SS, y * SS), s, font=f, fill=fill, anchor=anchor)

    def text_mask(self, x, y, s, path, size, anchor="la", stroke=0):
        im, d = self.layer()
        f = draw.font(path, int(size * SS))
        d.text((x * SS, y * SS), s, font=f, fill=255, anchor=anchor, stroke_width=int(stroke * SS), stroke_fill=255)
        return im

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def quantize(img, n, fixed=(), key_mask=None, dither=False):
    """(pixels, table): table starts with the fixed colours, then up to
    n - len(fixed) median-cut colours, padded to n entries.  Pixels under
    key_mask, and pixels that are exactly a fixed colour, get that entry."""
    rgb = np.array(img.convert("RGB"))
    h, w, _ = rgb.shape
    flat = rgb.reshape(-1, 3)
    idx = np.full(len(flat), -1, np.int32)
    for i, c in enumerate(fixed):
        idx[(flat == np.array(c)).all(1)] = i
    if key_mask is not None:
        idx[key_mask.reshape(-1)] = 0
    rest = np.nonzero(idx < 0)[0]
    k = n - len(fixed)
    table = list(fixed)
    if len(rest):
        strip = Image.fromarray(flat[rest].reshape(1, -1, 3))
        q = strip.quantize(colors=k, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        pal = q.getpalette()[:3 * k]
        if dither and key_mask is None and not fixed:
            # smooth gradients: map the whole picture again, with error diffusion
            pimg = Image.new("P", (1, 1))
            pimg.putpalette(pal + pal[:3] * ((768 - len(pal)) // 3))
            full = img.convert("RGB").quantize(palette=pimg, dither=Image.Dither.FLOYDSTEINBERG)
            qi = np.array(full).reshape(-1)[rest]
            qi = np.where(qi * 3 >= len(pal), 0, qi)
        else:
            qi = np.array(q).reshape(-1)
        used = sorted(set(qi.tolist()))
        remap = {}
        for u in used:
            c = tuple(pal[3 * u:3 * u + 3])
            # never let a picture colour fall on a fixed one (black is a key)
            while c in table:
                c = (min(255, c[0] + 2), min(255, c[1] + 1), c[2])
            remap[u] = len(table)
            table.append(c)
        idx[rest] = np.array([remap[v] for v in qi])
    while len(table) < n:
        table.append(table[0])
    return idx.reshape(h, w).astype(np.uint8), table
