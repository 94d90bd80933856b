"""The 8-bit pictures: the menu landscape (103), the dynasty wall with its
eight framed pictures (149), the victory emblem (155) and the maker's logo
(240)."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter
import draw
import fonts
from paint import Canvas, SS

SERIF = fonts.SERIF
GOLD_STOPS = [(0.0, (255, 246, 200)), (0.35, (252, 214, 110)), (0.7, (224, 158, 40)), (1.0, (150, 92, 26))]


def gold_text(cv, x, y, text, size, anchor="ma", outline=(26, 18, 10), shadow=6):
    """Big carved-gold lettering with a dark outline and a drop shadow."""
    body = cv.text_mask(x, y, text, SERIF, size, anchor)
    edge = cv.text_mask(x, y, text, SERIF, size, anchor, stroke=max(2, size / 22))
    sh = Image.new("L", body.size, 0)
    sh.paste(edge, (int(shadow * SS * 0.7), int(shadow * SS)))
    cv.blend_mask(sh.filter(ImageFilter.GaussianBlur(2 * SS)), (10, 6, 4), 0.75)
    cv.blend_mask(edge, outline)
    a = np.array(cv.img).astype(float)
    m = np.array(body).astype(float) / 255.0
    ys = np.nonzero(m.max(axis=1) > 0)[0]
    y0, y1 = ys.min(), ys.max()
    t = (np.arange(a.shape[0]) - y0) / max(1, y1 - y0)
    grad = np.zeros((a.shape[0], 3))
    for k in range(3):
        grad[:, k] = np.interp(t, [s[0] for s in GOLD_STOPS], [s[1][k] for s in GOLD_STOPS])
    a = a * (1 - m[..., None]) + grad[:, None, :] * m[..., None]
    cv.img = Image.fromarray(a.round().astype(np.uint8))
    cv.d = ImageDraw.Draw(cv.img)


def pyramid(cv, apex, base_y, half, lit=(236, 190, 120), dark=(150, 96, 60), side=0.35):
    ax, ay = apex
    mid = ax + half * side
    cv.poly([(ax, ay), (mid, base_y), (ax - half, base_y)], lit)
    cv.poly([(ax, ay), (ax + half, base_y), (mid, base_y)], dark)
    # courses of stone
    for k in range(1, 12):
        y = ay + (base_y - ay) * k / 12
        f = (y - ay) / (base_y - ay)
        cv.line([(ax - half * f, y), (ax + half * f * side, y)], tuple(int(c * 0.9) for c in lit), 0.6)


def palm(cv, x, base_y, h, trunk=(70, 44, 30), leaf=(40, 70, 40)):
    top = (x + h * 0.12, base_y - h)
    cv.line([(x, base_y), (x + h * 0.05, base_y - h * 0.5), top], trunk, max(2, h * 0.06))
    for ang in (-150, -120, -60, -30, -170, -10, -90):
        r = np.radians(ang)
        ex, ey = top[0] + np.cos(r) * h * 0.45, top[1] + np.sin(r) * h * 0.25 + h * 0.12
        mx, my = top[0] + np.cos(r) * h * 0.25, top[1] + np.sin(r) * h * 0.2 - h * 0.05
        cv.line([top, (mx, my), (ex, ey)], leaf, max(2, h * 0.05))


def menu():
    cv = Canvas(768, 520)
    cv.vgrad(0, 0, 768, 182, [(0, (18, 22, 62)), (0.45, (74, 52, 108)), (0.78, (214, 118, 80)),
                              (1.0, (252, 196, 120))])
    rng = np.random.default_rng(103)
    for _ in range(70):
        x, y = rng.uniform(0, 768), rng.uniform(0, 80)
        cv.disc(x, y, rng.uniform(0.4, 1.0), (230, 220, 200))
    cv.glow(250, 160, 110, (255, 190, 110), 0.55)
    cv.disc(250, 168, 44, (255, 214, 130))
    cv.disc(250, 168, 38, (255, 232, 170))
    # distant pyramids on the horizon
    pyramid(cv, (540, 58), 184, 130)
    pyramid(cv, (660, 102), 184, 84, lit=(226, 176, 110), dark=(140, 88, 56))
    pyramid(cv, (405, 124), 184, 62, lit=(222, 168, 104), dark=(136, 84, 54))
    # the plain where the caravan walks (picture rows 182..200)
    cv.vgrad(0, 180, 768, 214, [(0, (236, 190, 124)), (1, (214, 160, 98))])
    for x in range(0, 768, 23):
        cv.line([(x, 190 + (x * 7) % 11), (x + 9, 190 + (x * 7) % 11)], (222, 174, 110), 0.6)
    # the Nile, reflecting the sunset
    cv.vgrad(0, 214, 768, 246, [(0, (120, 120, 160)), (0.4, (170, 130, 140)), (1, (60, 70, 110))])
    rng2 = np.random.default_rng(1103)
    for k in range(60):
        y = rng2.uniform(216, 244)
        x = rng2.uniform(0, 768)
        ln = rng2.uniform(6, 30)
        cv.rect(x, y, x + ln, y + 0.8, (200, 160, 160) if k % 3 else (230, 190, 170))
    for k in range(14):
        y = 218 + k * 2.1
        w = 60 - k * 3
        cv.rect(250 - w, y, 250 + w, y + 0.9, (255, 200, 130))
    cv.poly([(0, 214), (768, 214), (768, 217), (0, 217)], (120, 110, 70))
    # a felucca on the river
    cv.poly([(452, 236), (492, 236), (486, 241), (458, 241)], (50, 30, 30))
    cv.poly([(470, 204), (470, 235), (492, 232)], (246, 228, 200))
    cv.poly([(470, 204), (470, 235), (462, 232)], (200, 170, 150))
    cv.line([(470, 202), (470, 236)], (60, 40, 30), 1.0)
    for x, hgt in ((610, 60), (640, 74), (676, 58), (712, 80), (742, 62), (30, 48), (64, 56)):
        palm(cv, x, 216, hgt, trunk=(60, 40, 36), leaf=(36, 58, 44))
    # reeds along the near bank
    for k in range(70):
        x = rng2.uniform(0, 768)
        if 330 < x < 560:
            continue
        hh = rng2.uniform(6, 16)
        cv.line([(x, 248), (x + rng2.uniform(-3, 3), 248 - hh)], (44, 60, 40), 1.0)
    # foreground dunes, darkest at the lower left where the menu is read
    cv.poly([(0, 246), (768, 246), (768, 520), (0, 520)], (132, 72, 52))
    pts = [(x, 258 + 14 * np.sin(x / 120.0) + 6 * np.sin(x / 41.0)) for x in range(0, 769, 4)]
    cv.poly(pts + [(768, 520), (0, 520)], (178, 106, 66))
    pts = [(x, 292 + 26 * np.sin(x / 170.0 + 0.6) + 7 * np.sin(x / 53.0)) for x in range(0, 769, 4)]
    cv.poly(pts + [(768, 520), (0, 520)], (112, 58, 44))

    def bez(p0, p1, p2, n=60):
        t = np.linspace(0, 1, n)[:, None]
        return [tuple(v) for v in ((1 - t) ** 2 * np.array(p0) + 2 * (1 - t) * t * np.array(p1) + t * t * np.array(p2))]
    crest = bez((250, 520), (420, 318), (768, 300))
    cv.poly(crest + [(768, 520)], (204, 134, 82))
    crest2 = bez((470, 520), (600, 400), (768, 372))
    cv.poly(crest2 + [(768, 520)], (170, 100, 64))
    # wind ripples on the lit dune
    for k in range(40):
        t = rng2.uniform(0.25, 0.95)
        x = 250 + (768 - 250) * t + rng2.uniform(-20, 20)
        y = 520 - (520 - 300) * t ** 0.6 + rng2.uniform(20, 140)
        if y > 515:
            continue
        cv.line([(x, y), (x + 10, y - 2), (x + 22, y - 1)], (216, 150, 96), 0.8)
    # temple ruins on the middle ground
    for x, top, wd in ((44, 232, 16), (78, 248, 16), (112, 226, 16), (146, 262, 14)):
        cv.rect(x, top, x + wd, 300, (92, 54, 48))
        cv.rect(x + wd * 0.6, top, x + wd, 300, (70, 40, 38))
        cv.rect(x - 3, top - 6, x + wd + 3, top, (104, 62, 52))
    cv.rect(38, 222, 124, 228, (104, 62, 52))
    cv.poly([(30, 300), (180, 300), (190, 312), (20, 312)], (86, 48, 44))
    im, d = cv.layer()
    d.polygon([(0, 320 * SS), (430 * SS, 350 * SS), (520 * SS, 520 * SS), (0, 520 * SS)], fill=255)
    cv.blend_mask(im.filter(ImageFilter.GaussianBlur(36 * SS)), (38, 18, 26), 0.78)
    # an obelisk at the right
    cv.poly([(700, 250), (724, 250), (720, 470), (704, 470)], (176, 110, 70))
    cv.poly([(712, 232), (724, 250), (700, 250)], (250, 210, 110))
    cv.poly([(712, 232), (724, 250), (716, 250)], (200, 150, 70))
    cv.poly([(714, 250), (724, 250), (720, 470), (714, 470)], (120, 70, 50))
    for k in range(9):
        cv.rect(706, 262 + k * 22, 712, 274 + k * 22, (110, 60, 44))
    cv.poly([(688, 470), (736, 470), (740, 486), (684, 486)], (90, 52, 40))
    gold_text(cv, 384, 18, "SANDMERE", 92)
    return cv.result()


# ---- dynasty picture ---------------------------------------------------------------
NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]


def wall(cv, w, h):
    cv.vgrad(0, 0, w, h, [(0, (150, 112, 72)), (1, (118, 84, 54))])
    rng = np.random.default_rng(149)
    for y in range(0, h, 40):
        off = 0 if (y // 40) % 2 == 0 else 48
        cv.rect(0, y, w, y + 1, (96, 66, 40))
        for x in range(-off, w, 96):
            cv.rect(x, y, x + 1, y + 40, (96, 66, 40))
            shade = rng.uniform(-10, 10)
            cv.rect(x + 1, y + 1, x + 95, y + 3, tuple(int(c + shade) for c in (170, 130, 86)))


def frieze(cv, y0, y1, w):
    """A carved band of ankh, djed and was signs."""
    cv.rect(0, y0, w, y1, (104, 72, 46))
    cv.rect(0, y0, w, y0 + 2, (176, 136, 90))
    cv.rect(0, y1 - 2, w, y1, (70, 46, 30))
    h = y1 - y0
    for i, x in enumerate(range(12, w, 28)):
        c = (60, 40, 26)
        cx = x
        if i % 3 == 0:
            cv.ellipse(cx - 4, y0 + h * 0.2, cx + 4, y0 + h * 0.45, c)
            cv.ellipse(cx - 2, y0 + h * 0.26, cx + 2, y0 + h * 0.4, (104, 72, 46))
            cv.rect(cx - 7, y0 + h * 0.45, cx + 7, y0 + h * 0.53, c)
            cv.rect(cx - 1.5, y0 + h * 0.5, cx + 1.5, y0 + h * 0.82, c)
        elif i % 3 == 1:
            cv.rect(cx - 2, y0 + h * 0.2, cx + 2, y0 + h * 0.82, c)
            for k in range(4):
                cv.rect(cx - 5, y0 + h * (0.22 + 0.08 * k), cx + 5, y0 + h * (0.26 + 0.08 * k), c)
        else:
            cv.line([(cx, y0 + h * 0.82), (cx, y0 + h * 0.28), (cx + 5, y0 + h * 0.2)], c, 2)


def panel_scene(k, w, h):
    """The picture of dynasty k, w x h."""
    cv = Canvas(w, h)
    if k == 0:  # dawn over the pyramids
        cv.vgrad(0, 0, w, h * 0.62, [(0, (90, 110, 170)), (0.6, (236, 170, 150)), (1, (252, 214, 160))])
        cv.disc(w * 0.3, h * 0.58, 18, (255, 236, 180))
        pyramid(cv, (w * 0.62, h * 0.28), h * 0.64, 60)
        pyramid(cv, (w * 0.28, h * 0.42), h * 0.64, 34, lit=(230, 180, 120), dark=(150, 100, 70))
        cv.vgrad(0, int(h * 0.64), w, h, [(0, (236, 196, 130)), (1, (196, 144, 84))])
    elif k == 1:  # the Nile at noon
        cv.vgrad(0, 0, w, h * 0.5, [(0, (70, 130, 210)), (1, (170, 210, 236))])
        cv.vgrad(0, int(h * 0.5), w, int(h * 0.56), [(0, (210, 180, 120)), (1, (190, 160, 100))])
        cv.vgrad(0, int(h * 0.56), w, h, [(0, (40, 110, 140)), (1, (20, 70, 100))])
        for x, hh in ((20, 40), (44, 52), (120, 46), (140, 36)):
            palm(cv, x, h * 0.54, hh, leaf=(40, 100, 50))
        cv.poly([(w * 0.3, h * 0.74), (w * 0.7, h * 0.74), (w * 0.62, h * 0.8), (w * 0.36, h * 0.8)], (110, 66, 36))
        cv.poly([(w * 0.5, h * 0.3), (w * 0.5, h * 0.73), (w * 0.72, h * 0.7)], (246, 240, 220))
        cv.rect(w * 0.49, h * 0.28, w * 0.51, h * 0.74, (80, 50, 30))
        for i in range(8):
            cv.rect(w * 0.2, h * (0.83 + 0.02 * i), w * 0.8, h * (0.835 + 0.02 * i), (80, 150, 170))
    elif k == 2:  # temple columns
        cv.vgrad(0, 0, w, h, [(0, (60, 40, 30)), (1, (120, 80, 50))])
        for i in range(4):
            x = 8 + i * 38
            cv.rect(x, 30, x + 26, h, (196, 150, 96))
            cv.rect(x + 18, 30, x + 26, h, (150, 106, 66))
            cv.poly([(x - 6, 30), (x + 32, 30), (x + 26, 14), (x, 14)], (214, 170, 110))
            cv.rect(x - 6, 8, x + 32, 14, (170, 124, 78))
            for yy in range(50, h, 22):
                cv.rect(x + 4, yy, x + 16, yy + 2, (130, 90, 56))
        im, d = cv.layer()
        d.polygon([(w * 0.1 * SS, 0), (w * 0.5 * SS, 0), (w * 0.9 * SS, h * SS), (w * 0.4 * SS, h * SS)], fill=255)
        cv.blend_mask(im.filter(ImageFilter.GaussianBlur(6 * SS)), (255, 230, 170), 0.35)
    elif k == 3:  # night in the desert
        cv.vgrad(0, 0, w, int(h * 0.7), [(0, (8, 14, 50)), (1, (40, 60, 120))])
        rng = np.random.default_rng(4)
        for _ in range(40):
            cv.disc(rng.uniform(0, w), rng.uniform(0, h * 0.6), rng.uniform(0.4, 1.1), (240, 232, 200))
        cv.disc(w * 0.7, h * 0.2, 14, (246, 236, 200))
        cv.disc(w * 0.75, h * 0.18, 13, (14, 22, 60))
        cv.vgrad(0, int(h * 0.7), w, h, [(0, (60, 60, 90)), (1, (30, 30, 56))])
        pyramid(cv, (w * 0.35, h * 0.45), h * 0.72, 50, lit=(90, 90, 130), dark=(40, 40, 80))
    elif k == 4:  # papyrus marsh
        cv.vgrad(0, 0, w, h, [(0, (200, 220, 190)), (0.6, (120, 170, 120)), (1, (40, 90, 80))])
        rng = np.random.default_rng(5)
        for i in range(16):
            x = rng.uniform(0, w)
            top = rng.uniform(h * 0.15, h * 0.5)
            cv.line([(x, h), (x + rng.uniform(-6, 6), top)], (50, 110, 50), 1.6)
            cv.poly([(x - 9, top - 10), (x + 9, top - 10), (x, top + 2)], (70, 150, 60))
        cv.vgrad(0, int(h * 0.8), w, h, [(0, (60, 120, 130)), (1, (30, 80, 100))])
    elif k == 5:  # red granite obelisks at dusk
        cv.vgrad(0, 0, w, h, [(0, (120, 40, 50)), (0.6, (230, 110, 70)), (1, (110, 50, 40))])
        for x, top in ((50, 20), (110, 44)):
            cv.poly([(x - 9, h * 0.85), (x + 9, h * 0.85), (x + 6, top + 14), (x - 6, top + 14)], (150, 60, 50))
            cv.poly([(x - 6, top + 14), (x + 6, top + 14), (x, top)], (250, 200, 110))
            cv.poly([(x, h * 0.85), (x + 9, h * 0.85), (x + 6, top + 14), (x, top + 14)], (100, 36, 34))
        cv.rect(0, h * 0.85, w, h, (80, 34, 30))
    elif k == 6:  # the golden mask
        cv.vgrad(0, 0, w, h, [(0, (40, 20, 16)), (1, (20, 10, 10))])
        cx = w / 2
        cv.poly([(cx - 44, 40), (cx + 44, 40), (cx + 56, 150), (cx + 40, 176), (cx - 40, 176), (cx - 56, 150)], (230, 176, 60))
        for i in range(9):
            y = 46 + i * 13
            cv.rect(cx - 48 - i * 0.9, y, cx - 30, y + 6, (40, 70, 170))
            cv.rect(cx + 30, y, cx + 48 + i * 0.9, y + 6, (40, 70, 170))
        cv.ellipse(cx - 28, 50, cx + 28, 130, (244, 196, 90))
        cv.rect(cx - 30, 60, cx + 30, 66, (40, 70, 170))
        for sx in (-1, 1):
            cv.poly([(cx + sx * 6, 88), (cx + sx * 15, 82), (cx + sx * 25, 86), (cx + sx * 15, 93)], (30, 30, 60))
            cv.poly([(cx + sx * 8, 88), (cx + sx * 15, 84), (cx + sx * 22, 87), (cx + sx * 15, 91)], (250, 246, 232))
            cv.disc(cx + sx * 15, 87.5, 2.6, (30, 24, 20))
            cv.line([(cx + sx * 6, 79), (cx + sx * 16, 76), (cx + sx * 25, 79)], (30, 30, 60), 1.6)
        cv.poly([(cx - 4, 92), (cx + 4, 92), (cx + 6, 108), (cx - 6, 108)], (214, 160, 50))
        cv.rect(cx - 9, 116, cx + 9, 119, (160, 60, 40))
        cv.poly([(cx - 5, 130), (cx + 5, 130), (cx + 4, 160), (cx - 4, 160)], (40, 70, 170))
        cv.poly([(cx - 10, 40), (cx + 10, 40), (cx + 4, 26), (cx - 4, 26)], (220, 60, 40))
    else:  # the sphinx at sunset, the last dynasty
        cv.vgrad(0, 0, w, int(h * 0.68), [(0, (60, 30, 90)), (0.6, (220, 100, 80)), (1, (252, 190, 110))])
        pyramid(cv, (w * 0.72, h * 0.3), h * 0.7, 46, lit=(210, 130, 90), dark=(120, 60, 60))
        cv.vgrad(0, int(h * 0.68), w, h, [(0, (200, 130, 80)), (1, (120, 70, 50))])
        lit, shade, dark = (200, 138, 86), (150, 92, 62), (96, 56, 44)
        g = h * 0.76
        cv.poly([(44, g), (146, g), (148, g - 20), (136, g - 32), (96, g - 34), (62, g - 28), (50, g - 18)], shade)
        cv.poly([(62, g - 28), (96, g - 34), (136, g - 32), (140, g - 26), (96, g - 28), (66, g - 22)], lit)
        cv.poly([(14, g), (52, g), (52, g - 8), (16, g - 9)], lit)
        cv.poly([(14, g), (52, g), (52, g - 3), (14, g - 3)], shade)
        cv.poly([(40, g), (64, g), (66, g - 40), (50, g - 44), (40, g - 28)], shade)
        cv.poly([(40, g - 30), (48, g - 46), (66, g - 50), (74, g - 40), (70, g - 22), (56, g - 18), (44, g - 20)],
                (214, 170, 90))
        for i in range(5):
            y = g - 48 + i * 6
            cv.line([(50, y), (70, y + 1)], (60, 80, 150), 1.6)
        cv.poly([(30, g - 48), (46, g - 52), (50, g - 30), (40, g - 26), (30, g - 34), (27, g - 42)], lit)
        cv.poly([(27, g - 42), (24, g - 38), (30, g - 36)], lit)
        cv.rect(32, g - 44, 38, g - 42, dark)
        cv.rect(30, g - 35, 36, g - 33.5, dark)
        cv.poly([(28, g - 56), (50, g - 60), (56, g - 50), (46, g - 52), (30, g - 48)], (214, 170, 90))
    img = cv.result()
    # the gold frame and the numeral plaque
    d = ImageDraw.Draw(img)
    for i, c in enumerate([(26, 18, 10), (252, 216, 112), (224, 158, 40), (224, 158, 40), (150, 92, 26), (26, 18, 10)]):
        d.rectangle([i, i, w - 1 - i, h - 1 - i], outline=c)
    num = NUMERALS[k]
    # the numeral on a small lapis cartouche at the bottom
    tw = 12 + 11 * len(num)
    x0, y0 = (w - tw) // 2, h - 28
    d.rounded_rectangle([x0, y0, x0 + tw, y0 + 20], radius=8, fill=(24, 34, 96), outline=(224, 158, 40), width=2)
    d.text((w / 2, y0 + 11), num, font=draw.font(SERIF, 16), fill=(252, 216, 112), anchor="mm")
    return img


def dynasty_panel(k):
    """Where panel k lies in the picture.  The screen shows the picture at
    (16, 40) and covers panel k with its curtain at (32 + 192 (k mod 4),
    80 + 240 (k div 4)) on the screen, so the panel lies 16 and 40 short of
    that in the picture."""
    return 16 + 192 * (k % 4), 40 + 240 * (k // 4)


def dynasty():
    cv = Canvas(768, 520)
    wall(cv, 768, 520)
    # the friezes run in the gaps above, between and below the two rows
    frieze(cv, 4, 32, 768)
    frieze(cv, 248, 276, 768)
    frieze(cv, 488, 516, 768)
    img = cv.result()
    d = ImageDraw.Draw(img)
    for k in range(8):
        px, py = dynasty_panel(k)
        d.rectangle([px - 4, py - 4, px + 163, py + 203], fill=(60, 40, 26))
        d.rectangle([px - 2, py - 2, px + 161, py + 201], fill=(40, 26, 16))
        img.paste(panel_scene(k, 160, 200), (px, py))
    return img


# ---- victory --------------------------------------------------------------------------
def victory():
    """The winged scarab raising the sun; black is transparent.  The top rows
    stay clear: the last line of text ends just above the picture."""
    w, h = 341, 196
    cv = Canvas(w, h)
    cx = w / 2
    top = 16
    bands = [(252, 216, 112), (50, 92, 200), (34, 162, 140), (212, 50, 36), (224, 158, 40)]
    base = 112
    for side in (-1, 1):
        for b, col in enumerate(bands):
            span = 166 - b * 8

            def edge(t, k):
                return (cx + side * (8 + span * t), base - 34 * np.sin(t * np.pi * 0.62) + k * 10 + t * 6 * k)
            pts = [edge(i / 40, b) for i in range(41)]
            back = [edge(i / 40, b + 1) for i in range(40, -1, -1)]
            cv.poly(pts + back, (26, 18, 10))
            cv.poly([(x, y + 1.5) for x, y in pts] + [(x, y - 1.0) for x, y in back], col)
            for i in range(1, 20):
                x, y0 = edge(i / 20, b)
                cv.line([(x, y0 + 2), (x, y0 + 8 + i * 0.15 * b)], (26, 18, 10), 0.7)
    cv.ellipse(cx - 28, top + 58, cx + 28, top + 150, (26, 18, 10))
    cv.ellipse(cx - 25, top + 62, cx + 25, top + 146, (30, 50, 130))
    cv.ellipse(cx - 19, top + 48, cx + 19, top + 76, (26, 18, 10))
    cv.ellipse(cx - 16, top + 51, cx + 16, top + 73, (40, 70, 170))
    cv.line([(cx, top + 76), (cx, top + 146)], (26, 18, 10), 2)
    cv.ellipse(cx - 20, top + 70, cx - 8, top + 132, (70, 110, 210))
    for side in (-1, 1):
        for k in range(3):
            y = top + 86 + k * 20
            cv.line([(cx + side * 24, y), (cx + side * 40, y + 8), (cx + side * 38, y + 18)], (224, 158, 40), 3)
    cv.line([(cx - 11, top + 50), (cx - 17, top + 34)], (224, 158, 40), 3)
    cv.line([(cx + 11, top + 50), (cx + 17, top + 34)], (224, 158, 40), 3)
    cv.disc(cx, top + 19, 20, (26, 18, 10))
    cv.disc(cx, top + 19, 17.5, (212, 50, 36))
    cv.disc(cx - 5, top + 14, 7, (240, 110, 60))
    cv.disc(cx, 178, 12, (26, 18, 10))
    cv.disc(cx, 178, 9.5, (224, 158, 40))
    cv.disc(cx, 178, 5, (26, 18, 10))
    cv.rect(cx - 15, 186, cx + 15, 193, (26, 18, 10))
    cv.rect(cx - 13, 187.5, cx + 13, 191.5, (224, 158, 40))
    img = cv.result()
    a = np.array(img)
    key = a.max(axis=2) < 14
    a[key] = 0
    dark = (~key) & (a.max(axis=2) < 40)
    a[dark] = (26, 18, 10)
    return Image.fromarray(a), key


# ---- logo ------------------------------------------------------------------------------
def logo():
    w, h = 530, 125
    cv = Canvas(w, h)
    # the emblem: a lamp flame folded out of a golden diamond
    cx, cy = 62, 62
    cv.glow(cx, cy, 60, (120, 80, 200), 0.5)
    cv.poly([(cx, cy - 50), (cx + 44, cy), (cx, cy + 50), (cx - 44, cy)], (224, 158, 40))
    cv.poly([(cx, cy - 50), (cx + 44, cy), (cx, cy)], (252, 216, 112))
    cv.poly([(cx, cy + 50), (cx - 44, cy), (cx, cy)], (150, 92, 26))
    cv.poly([(cx, cy - 38), (cx + 32, cy), (cx, cy + 38), (cx - 32, cy)], (30, 20, 60))
    cv.glow(cx, cy + 4, 22, (255, 200, 120), 0.8)
    cv.poly([(cx, cy - 28), (cx + 11, cy + 2), (cx + 8, cy + 16), (cx, cy + 22), (cx - 8, cy + 16), (cx - 11, cy + 2)],
            (255, 214, 110))
    cv.poly([(cx, cy - 12), (cx + 6, cy + 6), (cx, cy + 16), (cx - 6, cy + 6)], (255, 250, 230))
    # the name
    body = cv.text_mask(125, 86, "LUMENFOLD", SERIF, 50, "ls")
    edge = cv.text_mask(125, 86, "LUMENFOLD", SERIF, 50, "ls", stroke=2)
    glow = edge.filter(ImageFilter.GaussianBlur(8 * SS))
    cv.blend_mask(glow, (110, 80, 200), 0.7)
    cv.blend_mask(edge, (40, 30, 70))
    a = np.array(cv.img).astype(float)
    mm = np.array(body).astype(float) / 255.0
    ys = np.nonzero(mm.max(axis=1) > 0)[0]
    t = (np.arange(a.shape[0]) - ys.min()) / max(1, ys.max() - ys.min())
    stops = [(0, (255, 255, 255)), (0.45, (214, 214, 236)), (0.55, (150, 150, 190)), (1, (236, 226, 250))]
    grad = np.zeros((a.shape[0], 3))
    for k in range(3):
        grad[:, k] = np.interp(t, [s[0] for s in stops], [s[1][k] for s in stops])
    a = a * (1 - mm[..., None]) + grad[:, None, :] * mm[..., None]
    cv.img = Image.fromarray(a.round().astype(np.uint8))
    cv.d = ImageDraw.Draw(cv.img)
    cv.rect(128, 99, 500, 101, (122, 122, 122))
    img = cv.result()
    # The intro screen frames the logo with a grey band; the logo's own edge
    # is sunk into it like an inset panel.
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(122, 122, 122))
    d.line([(1, 1), (w - 2, 1)], fill=(58, 58, 58))
    d.line([(1, 1), (1, h - 2)], fill=(58, 58, 58))
    d.line([(1, h - 2), (w - 2, h - 2)], fill=(190, 190, 190))
    d.line([(w - 2, 1), (w - 2, h - 2)], fill=(190, 190, 190))
    return img
