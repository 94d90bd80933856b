#!/usr/bin/python3
"""Writes the desktop icons of the game and of its uninstaller at the usual
hicolor theme sizes, drawn afresh at each size from the program icons'
emblem (tools/pictures/icons.py), so small sizes stay sharp:

    tools/icons/make.py    # writes assets/icons/hicolor/NxN/{sandmere,sandmere-uninstall}.png

Needs python3-pil and python3-numpy.  Deterministic: the same bytes every run."""
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "pictures"))
import icons  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    for size in SIZES:
        folder = os.path.join(ROOT, "assets", "icons", "hicolor", "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        for name, remove in (("sandmere", False), ("sandmere-uninstall", True)):
            buf = io.BytesIO()
            icons.emblem(size, remove).save(buf, "PNG", optimize=False, compress_level=9)
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(buf.getvalue())
    print("wrote %d icons" % (2 * len(SIZES)))


if __name__ == "__main__":
    main()
