"""The program icons: the game (183), the uninstaller (102), both 64 x 64
8-bit bitmaps, and a 256 x 256 PNG for the desktop entry."""
import numpy as np
from PIL import Image, ImageDraw


def emblem(size, remove=False):
    """A lapis plaque framed in gold holding a golden ankh; the uninstaller's
    is grey stone with a red cross over it."""
    s = 4
    n = size * s
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    u = n / 64.0
    outer = (16, 12, 8, 255)
    d.rounded_rectangle([2 * u, 2 * u, 62 * u, 62 * u], radius=10 * u, fill=outer)
    frame = (224, 158, 40, 255) if not remove else (150, 144, 136, 255)
    light = (252, 216, 112, 255) if not remove else (210, 206, 196, 255)
    field = (40, 80, 186, 255) if not remove else (96, 92, 88, 255)
    d.rounded_rectangle([4 * u, 4 * u, 60 * u, 60 * u], radius=8 * u, fill=frame)
    d.rounded_rectangle([4 * u, 4 * u, 58 * u, 58 * u], radius=8 * u, fill=light)
    d.rounded_rectangle([6 * u, 6 * u, 58 * u, 58 * u], radius=7 * u, fill=frame)
    d.rounded_rectangle([9 * u, 9 * u, 55 * u, 55 * u], radius=5 * u, fill=outer)
    d.rounded_rectangle([10 * u, 10 * u, 54 * u, 54 * u], radius=5 * u, fill=field)
    gold = (244, 190, 60, 255) if not remove else (200, 196, 188, 255)
    dark = (150, 92, 26, 255) if not remove else (70, 66, 62, 255)
    cx = 32 * u
    for off, c in ((1.2 * u, dark), (0, gold)):
        d.ellipse([cx - 9 * u + off, 13 * u + off, cx + 9 * u + off, 32 * u + off], fill=c)
        d.rectangle([cx - 16 * u + off, 30 * u + off, cx + 16 * u + off, 36 * u + off], fill=c)
        d.polygon([(cx - 3.5 * u + off, 34 * u + off), (cx + 3.5 * u + off, 34 * u + off),
                   (cx + 6 * u + off, 51 * u + off), (cx - 6 * u + off, 51 * u + off)], fill=c)
    d.ellipse([cx - 4.5 * u, 17.5 * u, cx + 4.5 * u, 28.5 * u], fill=field)
    if not remove:
        for x, y in ((16, 16), (48, 16), (16, 48), (48, 48)):
            d.regular_polygon((x * u, y * u, 2.6 * u), 4, rotation=45, fill=(252, 216, 112, 255))
    else:
        for w, c in ((9, (26, 10, 8, 255)), (6, (220, 40, 30, 255))):
            d.line([(18 * u, 18 * u), (46 * u, 46 * u)], fill=c, width=int(w * u))
            d.line([(46 * u, 18 * u), (18 * u, 46 * u)], fill=c, width=int(w * u))
    return im.resize((size, size), Image.LANCZOS)


def bitmap(remove):
    """64 x 64 RGBA emblem flattened on black, with its 8-bit colour table."""
    im = emblem(64, remove)
    a = np.array(im).astype(float)
    rgb = (a[..., :3] * (a[..., 3:] / 255.0)).round().astype(np.uint8)
    return Image.fromarray(rgb)
