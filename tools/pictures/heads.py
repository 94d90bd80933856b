"""The four Egyptian heads in profile, facing right: pharaoh in the striped
headcloth, queen in the tall blue crown, Anubis, and the king in the double
crown.  The same drawings serve the head tiles and the players' heads, each
with its own sheet's colours (a table from role to colour index)."""
import numpy as np
import draw
from colours import T, P
from draw import Pen

KINDS = ["pharaoh", "queen", "anubis", "double"]

ROLES = ["skin", "dark", "white", "gold", "lapis", "navy", "red", "black", "turq"]
TILE_COLOURS = dict(skin=T["OCHRE"], dark=T["OUTLINE"], white=T["HL"], gold=T["GOLD"], lapis=T["LAPIS"],
                    navy=T["NAVY"], red=T["RED"], black=T["OUTLINE"], turq=T["TURQ"], shade=T["BROWN"])
PANEL_COLOURS = dict(skin=P["SKIN"], dark=P["OUTLINE"], white=P["WHITE"], gold=P["GOLD"], lapis=P["LAPIS"],
                     navy=P["NAVY"], red=P["RED"], black=P["OUTLINE"], turq=P["TURQ"], shade=P["OCHRE"])

FACE = [(0.44, 0.30), (0.64, 0.30), (0.69, 0.37), (0.70, 0.45), (0.80, 0.55), (0.79, 0.59), (0.72, 0.60),
        (0.73, 0.64), (0.70, 0.67), (0.72, 0.71), (0.67, 0.77), (0.60, 0.80), (0.57, 0.80), (0.58, 0.90),
        (0.36, 0.90), (0.36, 0.52)]


def head(kind, w, h, col, mirror=False):
    s = 8
    p = Pen(w, h, s)
    X = lambda pts: [(u * w, v * h) for u, v in pts]

    def poly(pts, c):
        p.poly(X(pts), col[c])

    def collar():
        for i, c in enumerate(["gold", "lapis", "red", "gold"]):
            v0 = 0.84 + 0.04 * i
            poly([(0.26 - 0.04 * i, v0), (0.62 + 0.05 * i, v0), (0.66 + 0.05 * i, v0 + 0.05), (0.22 - 0.04 * i, v0 + 0.05)], c)
        poly([(0.10, 0.99), (0.86, 0.99), (0.86, 1.0), (0.10, 1.0)], "gold")

    def eye(u, v, c="white"):
        poly([(u - 0.07, v), (u, v - 0.03), (u + 0.06, v + 0.005), (u, v + 0.03)], "dark")
        poly([(u - 0.04, v), (u, v - 0.015), (u + 0.035, v + 0.003), (u, v + 0.015)], c)
        p.disc(u * w, v * h, max(0.6, 0.018 * w), col["dark"])
        poly([(u - 0.07, v - 0.065), (u + 0.07, v - 0.07), (u + 0.07, v - 0.05), (u - 0.07, v - 0.045)], "dark")

    def stripes(mask_pts, c1, c2, n):
        m = Pen(w, h, s)
        m.poly(X(mask_pts), 1)
        mm = np.array(m.img) == 1
        yy = np.arange(h * s)[:, None] / (h * s)
        band = (np.floor(yy * n) % 2 == 1) & mm
        p.mask(mm & ~band, col[c1])
        p.mask(band, col[c2])

    if kind == "pharaoh":
        poly(FACE, "skin")
        stripes([(0.30, 0.10), (0.56, 0.07), (0.70, 0.19), (0.70, 0.31), (0.50, 0.31), (0.49, 0.46),
                 (0.54, 0.62), (0.58, 0.88), (0.38, 0.88), (0.33, 0.70), (0.16, 0.78), (0.14, 0.58),
                 (0.20, 0.28)], "gold", "lapis", 14)
        poly([(0.48, 0.30), (0.70, 0.30), (0.70, 0.33), (0.48, 0.33)], "gold")
        poly([(0.62, 0.78), (0.69, 0.78), (0.70, 0.92), (0.63, 0.92)], "lapis")
        poly([(0.66, 0.18), (0.72, 0.12), (0.76, 0.16), (0.72, 0.26), (0.67, 0.27)], "red")
        collar()
        eye(0.62, 0.44)
    elif kind == "queen":
        poly([(0.44, 0.33), (0.63, 0.31), (0.68, 0.38), (0.69, 0.45), (0.77, 0.55), (0.76, 0.58), (0.70, 0.60),
              (0.71, 0.63), (0.68, 0.66), (0.70, 0.70), (0.65, 0.76), (0.58, 0.79), (0.56, 0.79), (0.56, 0.90),
              (0.38, 0.90), (0.36, 0.55)], "skin")
        poly([(0.68, 0.63), (0.72, 0.635), (0.71, 0.66), (0.68, 0.66)], "red")
        poly([(0.30, 0.40), (0.46, 0.36), (0.70, 0.33), (0.64, 0.02), (0.22, 0.03), (0.14, 0.20), (0.20, 0.40)], "lapis")
        poly([(0.32, 0.33), (0.69, 0.29), (0.70, 0.33), (0.31, 0.37)], "gold")
        for u, v in ((0.30, 0.14), (0.42, 0.10), (0.54, 0.12), (0.36, 0.24), (0.50, 0.22)):
            p.disc(u * w, v * h, max(0.7, 0.025 * w), col["gold"])
        poly([(0.64, 0.22), (0.70, 0.17), (0.73, 0.21), (0.69, 0.30), (0.65, 0.30)], "red")
        p.disc(0.47 * w, 0.60 * h, max(1.0, 0.04 * w), col["gold"])
        collar()
        eye(0.61, 0.46)
    elif kind == "anubis":
        stripes([(0.22, 0.40), (0.46, 0.42), (0.50, 0.86), (0.20, 0.86)], "lapis", "gold", 10)
        poly([(0.28, 0.44), (0.38, 0.32), (0.62, 0.36), (0.93, 0.52), (0.92, 0.58), (0.66, 0.62), (0.58, 0.70),
              (0.58, 0.90), (0.34, 0.90), (0.32, 0.60)], "black")
        poly([(0.33, 0.38), (0.37, 0.02), (0.54, 0.34)], "black")
        poly([(0.38, 0.32), (0.39, 0.12), (0.49, 0.33)], "gold")
        poly([(0.89, 0.51), (0.94, 0.52), (0.94, 0.57), (0.89, 0.56)], "dark")
        collar()
        poly([(0.52, 0.43), (0.59, 0.40), (0.66, 0.43), (0.59, 0.46)], "gold")
        p.disc(0.59 * w, 0.43 * h, max(0.6, 0.018 * w), col["dark"])
    else:
        poly(FACE, "skin")
        poly([(0.42, 0.34), (0.64, 0.34), (0.60, 0.10), (0.52, 0.02), (0.44, 0.04), (0.40, 0.16)], "white")
        poly([(0.42, 0.34), (0.64, 0.34), (0.62, 0.27), (0.44, 0.27)], "shade")
        poly([(0.20, 0.38), (0.70, 0.36), (0.70, 0.20), (0.44, 0.20), (0.42, 0.30), (0.36, 0.30),
              (0.34, 0.02), (0.20, 0.02)], "red")
        p.line([(0.40 * w, 0.22 * h), (0.46 * w, 0.10 * h), (0.56 * w, 0.06 * h), (0.60 * w, 0.10 * h)], col["gold"],
               max(1.0, 0.05 * w))
        poly([(0.20, 0.38), (0.36, 0.37), (0.40, 0.62), (0.28, 0.76), (0.18, 0.70)], "black")
        poly([(0.62, 0.78), (0.69, 0.78), (0.70, 0.92), (0.63, 0.92)], "black")
        collar()
        eye(0.62, 0.45)
    a = p.done(prefer=(col["dark"],))
    a = draw.outline(a, col["dark"])
    if mirror:
        a = a[:, ::-1].copy()
    return a
