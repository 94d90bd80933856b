"""Every picture element the program cuts out of the sheets: one table each,
as (name, x, y, w, h).  The drawing code, the overlap check and the contact
sheet all read these tables, so a rectangle is written down once."""

BIG_GLYPH_X = [0, 14, 28, 39, 53, 84, 114, 132, 165, 198, 231, 263, 294, 326, 358, 390, 429,
               465, 503, 541, 573, 605, 647, 682, 695, 717, 752, 784, 820, 855, 897, 931, 973,
               1008, 1043, 1076, 1112, 1147, 1196, 1230, 1267, 1301, 1384, 1454, 1465, 1484, 1486]
SMALL_GLYPH_X = [0, 9, 18, 27, 36, 55, 73, 85, 104, 124, 144, 164, 183, 202, 222, 242, 265, 287,
                 310, 333, 353, 373, 398, 418, 427, 441, 462, 482, 504, 525, 550, 570, 596, 617,
                 639, 658, 680, 703, 732, 753, 776, 796, 816, 840, 849, 869, 880, 890]
BIG_ROW = 752
SMALL_ROW = 680
BIG_H = 41
SMALL_H = 23

# What each of the 46 shared glyph numbers shows.
GLYPH_CHARS = "!.,:?0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" + "[]'->"
TINY_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()-:12"


def glyph_rect(table, row_len, height, row2_y, g):
    left, right = table[g], table[g + 1]
    if left >= row_len:
        return left - row_len, row2_y, right - left, height
    return left, 0, right - left, height


def big_glyph(g):
    return glyph_rect(BIG_GLYPH_X, BIG_ROW, BIG_H, 42, g)


def small_glyph(g):
    return glyph_rect(SMALL_GLYPH_X, SMALL_ROW, SMALL_H, 24, g)


def tile_rect(c):
    return 32 * ((c - 1) % 8), 43 + 40 * ((c - 1) // 8), 32, 40


TILES = (
    [("tile%d" % c,) + tile_rect(c) for c in range(1, 81)]
    + [("face_down", 96, 0, 32, 40)]
    + [("flower%d" % c, 32 * c - 2783, 0, 29, 29) for c in range(91, 95)]
    + [("walls", 0, 443, 128, 40)]
    + [("vanish%d" % f, 128 + 32 * f, 443, 32, 40) for f in range(4)]
    + [("shadow", 32, 0, 35, 42)]
)

POINTERS = [
    ("hand_key", 0, 7, 30, 32),
    ("frame_red", 32, 0, 31, 39),
    ("frame_green", 64, 0, 31, 39),
    ("line_cross", 96, 0, 32, 40),
    ("frame_blue", 128, 0, 31, 39),
    ("arrow_orange", 160, 0, 18, 24),
    ("arrow_green", 179, 0, 18, 24),
    ("arrow_blue", 198, 0, 18, 24),
    ("arrow_yellow", 217, 0, 18, 24),
    ("corner_tl", 163, 31, 6, 6),
    ("corner_tr", 170, 31, 6, 6),
    ("corner_bl", 177, 31, 6, 6),
    ("corner_br", 184, 31, 6, 6),
    ("grid_cell", 236, 0, 32, 40),
    ("cap_left", 268, 0, 16, 37),
    ("cap_right", 284, 0, 16, 37),
]
# The line pieces are cut from the one cross drawing.
LINE_PIECES = [("line_v", 108, 0, 8, 40), ("line_h", 96, 16, 32, 8),
               ("corner_wn", 96, 0, 20, 24), ("corner_ws", 96, 16, 20, 24),
               ("corner_en", 108, 0, 20, 24), ("corner_es", 108, 16, 20, 24)]

PANEL = (
    [("small_" + GLYPH_CHARS[g],) + small_glyph(g) for g in range(46)]
    + [("tiny_" + TINY_CHARS[g], 449 + 6 * g, 123, 6, 9) for g in range(32)]
    + [("tinydigit%d" % d, 449 + 6 * d, 113, 6, 9) for d in range(10)]
    + [("cream%d" % d, 427 + 18 * d, 48, 18, 22) for d in range(10)]
    + [("red%d" % d, 503 + 18 * d, 24, 18, 22) for d in range(10)]
    + [("label%d" % p, 211 + 81 * p, 71, 81, 30) for p in range(4)]
    + [
        ("hourglass", 248, 104, 20, 26),
        ("curse", 543, 71, 31, 34),
        ("owl", 651, 46, 32, 33),
        ("coin", 654, 79, 28, 28),
        ("pharaoh", 381, 102, 26, 30),
        ("arrow_keys", 344, 102, 37, 28),
        ("letter_keys", 574, 78, 37, 28),
        ("down_arrow", 535, 94, 7, 13),
        ("head1", 0, 48, 38, 58),
        ("head2", 38, 48, 42, 58),
        ("head3", 81, 48, 42, 58),
        ("head4", 124, 48, 44, 58),
        ("head2_mirrored", 169, 48, 42, 58),
        ("button_prev", 0, 107, 36, 23),
        ("button_next", 37, 107, 36, 23),
        ("button_back", 74, 107, 36, 23),
        ("button_prev_off", 111, 107, 36, 23),
        ("button_next_off", 148, 107, 36, 23),
        ("page_toggle1", 185, 107, 17, 23),
        ("page_toggle0", 202, 107, 17, 23),
        ("editor_window", 219, 104, 29, 26),
        ("menu_new_game", 205, 23, 29, 26),
        ("menu_continue", 235, 23, 29, 26),
        ("menu_editor", 315, 23, 27, 23),
        ("menu_quit", 261, 50, 29, 21),
        ("menu_more", 240, 49, 21, 22),
        ("yes", 407, 109, 42, 23),
        ("back", 611, 84, 42, 23),
        ("menu_settings", 290, 50, 27, 21),
        ("menu_how_to_play", 211, 49, 29, 22),
        ("single_player", 294, 23, 21, 26),
        ("multiplayer", 264, 23, 30, 27),
        ("sandmere_levels", 452, 24, 27, 23),
        ("solitaire_levels", 432, 23, 20, 24),
        ("grade0", 342, 23, 20, 25),
        ("grade1", 362, 23, 21, 27),
        ("grade2", 383, 23, 22, 28),
        ("grade3", 405, 23, 24, 28),
        ("mouse", 268, 103, 40, 29),
        ("gamepad", 308, 103, 36, 29),
        ("mark1", 535, 71, 8, 11),
        ("mark2", 535, 83, 8, 11),
        ("trophy", 607, 47, 44, 37),
        ("figures", 408, 105, 29, 3),
    ]
)
# The small font table ends with a span that is no glyph; nothing may draw there
# but an element that owns those pixels anyway.
SMALL_SPARE = (SMALL_GLYPH_X[46] - SMALL_ROW, 24, SMALL_GLYPH_X[47] - SMALL_GLYPH_X[46], SMALL_H)

BIG = [("big_" + GLYPH_CHARS[g],) + big_glyph(g) for g in range(46)]


def overlaps(table):
    """Every pair of rectangles that share pixels, with the shared rectangle."""
    out = []
    for i, (a, ax, ay, aw, ah) in enumerate(table):
        for b, bx, by, bw, bh in table[i + 1:]:
            x0, y0 = max(ax, bx), max(ay, by)
            x1, y1 = min(ax + aw, bx + bw), min(ay + ah, by + bh)
            if x0 < x1 and y0 < y1:
                out.append((a, b, (x0, y0, x1 - x0, y1 - y0)))
    return out
