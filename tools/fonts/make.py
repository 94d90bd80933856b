#!/usr/bin/python3
"""Writes the dialogs' font: DejaVu Sans (Debian package fonts-dejavu-core)
cut down to the characters the dialogs draw, Latin-1 (the catalogue's texts
in all four languages and what the player types) and the en and em dashes,
without hinting or layout tables, which ImGui's rasteriser does not read:

    tools/fonts/make.py    # writes assets/fonts/dialog.ttf

Needs python3-fonttools.  Deterministic: the same bytes every run.  The
font's copyright and licence stay in its name table; the licence is also in
assets/fonts/LICENSE.txt."""
import os
import sys

from fontTools import subset

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
# The ranges platform/sdl/sdl_dlg_draw.cpp asks ImGui for.
CHARACTERS = list(range(0x20, 0x100)) + [0x2013, 0x2014]


def main():
    if not os.path.exists(SOURCE):
        sys.exit("missing %s (Debian package fonts-dejavu-core)" % SOURCE)
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.recalc_timestamp = False
    font = subset.load_font(SOURCE, options)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=CHARACTERS)
    sub.subset(font)
    out = os.path.join(ROOT, "assets", "fonts", "dialog.ttf")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subset.save_font(font, out, options)
    print("wrote %s: %d bytes, %d glyphs" % (os.path.relpath(out, ROOT), os.path.getsize(out), len(font.getGlyphOrder())))


if __name__ == "__main__":
    main()
