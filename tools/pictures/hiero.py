"""Painted hieroglyphs: a glyph of the Noto hieroglyph font, filled solid the
way tomb painters coloured the signs, with a dark outline and the font's own
inner lines kept as dark detail."""
import unicodedata
import numpy as np
from PIL import Image, ImageDraw
import draw

FONT = "/usr/share/fonts/truetype/noto/NotoSansEgyptianHieroglyphs-Regular.ttf"
S = 8


def char(code):
    return unicodedata.lookup("EGYPTIAN HIEROGLYPH " + code.upper())


def masks(code, bw, bh, w, h, cx, cy, mirror=False):
    """Line and solid coverage (0..1) of the glyph fitted into bw x bh, centred
    at (cx, cy) on a w x h canvas."""
    ch = char(code)
    f = draw.font(FONT, 40 * S)
    bb = f.getbbox(ch)
    sc = min(bw * S / (bb[2] - bb[0]), bh * S / (bb[3] - bb[1]))
    f = draw.font(FONT, int(40 * S * sc))
    bb = f.getbbox(ch)
    gw, gh = bb[2] - bb[0], bb[3] - bb[1]
    im = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(im).text((int(cx * S - gw / 2) - bb[0], int(cy * S - gh / 2) - bb[1]), ch, font=f, fill=255)
    im = im.point(lambda v: 255 if v > 110 else 0)
    if mirror:
        im = im.transpose(Image.FLIP_LEFT_RIGHT)
    line = np.array(im) > 0
    ff = im.copy()
    ImageDraw.floodfill(ff, (0, 0), 128)
    solid = np.array(ff) != 128
    return draw.reduce_cov(line.astype(float), S), draw.reduce_cov(solid.astype(float), S)


def painted(code, fill, dark, w, h, box, centre, bold=None, mirror=False, detail=0.38):
    """Index array: fill inside, dark outline and inner lines, NONE outside."""
    line, solid = masks(code, box[0], box[1], w, h, centre[0], centre[1], mirror)
    sil = solid >= 0.5
    inner = sil & (line < detail)
    if bold is None:
        bold = inner.sum() < 0.45 * max(1, sil.sum())
    if bold:
        grown = sil.copy()
        for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            grown |= draw.shift(sil, dy, dx)
        sil = grown
    out = draw.blank(w, h)
    out[sil] = fill
    out[sil & (line >= detail)] = dark
    if bold:
        out[sil & (line >= 0.6)] = dark
        out[sil & ~(line >= 0.6)] = fill
    out = draw.outline(out, dark)
    return out
