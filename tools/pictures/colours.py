"""Colour tables of the sheets and of the fixed palette entries.

The 4-bit sheets each have one hand-picked table of sixteen colours.  Names
are used by the drawing code; the order is the order of the table in the file.
Black is the transparent colour on the tile, panel and large-font sheets, so
every dark line there uses OUTLINE, a near-black.
"""

STATIC_LOW = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (43, 95, 33),
              (128, 0, 128), (0, 128, 128), (216, 216, 102), (192, 220, 192), (166, 202, 240)]
STATIC_HIGH = [(255, 251, 240), (160, 160, 164), (182, 174, 24), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

# Tile sheet (bitmap 107): ivory tiles, painted glyphs, sandstone walls.
TILE = [
    ("KEY", (0, 0, 0)),
    ("OUTLINE", (30, 22, 14)),
    ("HL", (255, 250, 236)),
    ("FACE", (240, 228, 198)),
    ("SIDE", (212, 194, 154)),
    ("SIDE_DARK", (156, 130, 90)),
    ("BROWN", (98, 66, 36)),
    ("GOLD", (232, 182, 62)),
    ("OCHRE", (172, 112, 36)),
    ("LAPIS", (46, 90, 184)),
    ("NAVY", (22, 36, 98)),
    ("TURQ", (36, 150, 132)),
    ("RED", (206, 54, 38)),
    ("DARKRED", (122, 28, 22)),
    ("SAND", (204, 168, 106)),
    ("SKY", (160, 206, 218)),
]

# Panel sheet (bitmap 116); the large font (bitmap 153) uses the same table.
PANEL = [
    ("KEY", (0, 0, 0)),
    ("OUTLINE", (26, 18, 10)),
    ("WHITE", (255, 248, 226)),
    ("GOLD_L", (252, 216, 112)),
    ("GOLD", (224, 158, 40)),
    ("OCHRE", (150, 92, 26)),
    ("BROWN", (86, 52, 24)),
    ("SKIN", (196, 116, 66)),
    ("LAPIS", (50, 92, 200)),
    ("NAVY", (24, 34, 96)),
    ("TURQ", (34, 162, 140)),
    ("RED", (212, 50, 36)),
    ("DARKRED", (116, 24, 18)),
    ("IVORY", (228, 214, 180)),
    ("STONE", (146, 136, 120)),
    ("ORANGE", (238, 122, 30)),
]

# Pointer sheet (bitmap 154): grey is its transparent colour; the two bar
# colours must be here because every front-end palette takes this table.
POINTER = [
    ("KEY", (128, 128, 128)),
    ("BAR_LIGHT", (108, 108, 221)),
    ("BAR_DARK", (29, 29, 114)),
    ("BLACK", (16, 12, 8)),
    ("WHITE", (255, 250, 235)),
    ("RED", (226, 40, 30)),
    ("DARKRED", (120, 16, 10)),
    ("GREEN", (50, 200, 70)),
    ("DARKGREEN", (14, 96, 30)),
    ("BLUE", (56, 140, 255)),
    ("DARKBLUE", (16, 50, 150)),
    ("ORANGE", (250, 140, 30)),
    ("YELLOW", (255, 228, 60)),
    ("GOLD", (214, 158, 40)),
    ("BROWN", (110, 66, 20)),
    ("GRID", (70, 58, 44)),
]


def table(named):
    return [c for _, c in named]


def index(named):
    return {n: i for i, (n, _) in enumerate(named)}


T = index(TILE)
P = index(PANEL)
Q = index(POINTER)
