"""The ten background textures, 128 x 128, seamless, calm behind the tiles.

Each is a field of values in 0..1 built only from patterns with a period of
128 pixels, shown through a colour ramp, so the colour table is a smooth
ramp and every pixel is exactly one of its entries."""
import numpy as np

N = 128
RES = {0: 136, 1: 132, 2: 128, 3: 215, 4: 129, 5: 137, 6: 127, 7: 126, 8: 135, 9: 134}


def periodic_noise(seed, cells, n=N):
    """Smooth value noise that wraps at n pixels; cells lattice points per side."""
    rng = np.random.default_rng(seed)
    g = rng.random((cells, cells))
    t = np.arange(n) * cells / n
    i0 = np.floor(t).astype(int)
    f = t - i0
    f = f * f * (3 - 2 * f)
    i1 = (i0 + 1) % cells
    rows = g[i0][:, i0] * (1 - f)[None, :] + g[i0][:, i1] * f[None, :]
    rows1 = g[i1][:, i0] * (1 - f)[None, :] + g[i1][:, i1] * f[None, :]
    return rows * (1 - f)[:, None] + rows1 * f[:, None]


def fbm(seed, octaves=((4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1))):
    v = sum(w * periodic_noise(seed + i, c) for i, (c, w) in enumerate(octaves))
    return v / sum(w for _, w in octaves)


def norm(v, lo=0.0, hi=1.0):
    v = (v - v.min()) / (v.max() - v.min())
    return lo + (hi - lo) * v


def ramp(stops, n):
    """n colours along the piecewise-linear ramp through stops [(t, rgb)]."""
    out = []
    for i in range(n):
        t = i / (n - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0) if t1 > t0 else 0
                out.append(tuple(int(round(a + (b - a) * u)) for a, b in zip(c0, c1)))
                break
    # keep every entry distinct so the table really holds n colours
    seen, res = set(), []
    for c in out:
        while c in seen:
            c = (c[0], c[1], min(255, c[2] + 1)) if c[2] < 255 else (c[0], min(255, c[1] + 1), c[2])
        seen.add(c)
        res.append(c)
    return res


Y, X = np.mgrid[0:N, 0:N].astype(float)
TAU = 2 * np.pi


def sand():
    warp = fbm(11) - 0.5
    rip = np.sin(TAU * (2 * X / N + 5 * Y / N) + 4.0 * warp)
    v = 0.55 * norm(fbm(12)) + 0.25 * (rip * 0.5 + 0.5) + 0.2 * norm(periodic_noise(13, 64))
    return norm(v, 0.05, 0.95), [(0, (186, 146, 92)), (0.5, (214, 178, 122)), (1, (236, 206, 154))]


def nile():
    warp = fbm(21) - 0.5
    w = np.sin(TAU * (Y / N * 6 + X / N * 1) + 3 * warp) * 0.5 + 0.5
    v = 0.35 * w + 0.65 * norm(fbm(22))
    return norm(v, 0.0, 1.0), [(0, (26, 70, 90)), (0.6, (40, 98, 112)), (1, (68, 128, 136))]


def blocks():
    base = norm(fbm(31))
    # joints kept off the wrap-around edges (the pattern repeats either way)
    Xs, Ys = (X + 17) % N, (Y + 13) % N
    course = (Ys // 32).astype(int)
    xs = (Xs + (course % 2) * 32) % 64
    ys = Ys % 32
    mortar = (xs < 2) | (ys < 2)
    edge = ((xs >= 2) & (xs < 4)) | ((ys >= 2) & (ys < 4))
    block_id = ((Xs + (course % 2) * 32) // 64 % 2 + 2 * (course % 4)).astype(int)
    shade = np.array([0.0, 0.08, 0.04, 0.12, 0.06, 0.02, 0.1, 0.05])[block_id % 8]
    v = 0.35 + 0.4 * base + shade
    v = np.where(edge, v + 0.12, v)
    v = np.where(mortar, 0.12 + 0.1 * base, v)
    return np.clip(v, 0, 1), [(0, (120, 82, 46)), (0.5, (170, 124, 74)), (1, (212, 168, 110))]


def night():
    v = 0.75 * norm(fbm(41)) + 0.25 * norm(periodic_noise(42, 64))
    v = norm(v, 0.0, 0.86)
    rng = np.random.default_rng(43)
    for _ in range(26):
        x, y = rng.integers(0, N, 2)
        b = rng.uniform(0.9, 1.0)
        v[y, x] = b
        if b > 0.97:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                v[(y + dy) % N, (x + dx) % N] = max(v[(y + dy) % N, (x + dx) % N], 0.88)
    return v, [(0, (12, 20, 56)), (0.7, (34, 54, 116)), (0.86, (52, 76, 146)), (0.88, (120, 130, 170)),
               (1, (250, 230, 160))]


def papyrus():
    fib_v = norm(periodic_noise(51, 128)[:, :1].repeat(N, 1).T * 0 + np.sin(TAU * X / N * 16 + 3 * fbm(52)))
    fib_h = norm(np.sin(TAU * Y / N * 16 + 3 * fbm(53)))
    v = 0.35 * fib_v + 0.35 * fib_h + 0.3 * norm(fbm(54))
    return norm(v, 0.05, 0.95), [(0, (168, 150, 100)), (0.5, (200, 184, 130)), (1, (226, 212, 160))]


def granite():
    rng = np.random.default_rng(61)
    speck = rng.random((N, N))
    v = 0.55 * norm(fbm(62)) + 0.45 * speck
    v = np.where(speck > 0.93, 0.1, v)
    v = np.where(speck < 0.04, 0.95, v)
    return norm(v, 0.0, 1.0), [(0, (70, 30, 28)), (0.4, (118, 58, 48)), (0.8, (156, 88, 72)), (1, (196, 150, 128))]


def gold():
    h = norm(fbm(71, ((8, 0.5), (16, 0.3), (32, 0.2))))
    dx = np.roll(h, -1, 1) - h
    dy = np.roll(h, -1, 0) - h
    light = norm(-(dx + dy))
    v = 0.45 * light + 0.55 * norm(fbm(72, ((4, 0.5), (8, 0.3), (16, 0.2))))
    return norm(v, 0.0, 1.0), [(0, (132, 90, 28)), (0.5, (168, 120, 40)), (1, (204, 160, 70))]


def limestone():
    v = 0.7 * norm(fbm(81)) + 0.3 * norm(periodic_noise(82, 128))
    return norm(v, 0.1, 0.9), [(0, (132, 122, 104)), (0.5, (158, 148, 126)), (1, (182, 172, 150))]


def basalt():
    v = 0.6 * norm(fbm(91)) + 0.4 * norm(periodic_noise(92, 64))
    return norm(v, 0.0, 1.0), [(0, (30, 22, 18)), (0.5, (52, 40, 32)), (1, (80, 64, 50))]


def malachite():
    warp = fbm(101) * 3.0
    bands = np.sin(TAU * (np.hypot(np.sin(TAU * X / N), np.sin(TAU * Y / N)) * 2.0) + warp * 2.0) * 0.5 + 0.5
    v = 0.5 * bands + 0.5 * norm(fbm(102))
    return norm(v, 0.0, 1.0), [(0, (16, 70, 52)), (0.5, (28, 100, 74)), (1, (56, 134, 100))]


MAKERS = [sand, nile, blocks, night, papyrus, granite, gold, limestone, basalt, malachite]
# Texture 6 shares the victory palette (80 entries); texture 8 is also shown
# under the dynasty palette, whose picture carries its colours, so it keeps few.
COUNTS = {6: 80, 8: 48}


def make(i):
    v, stops = MAKERS[i]()
    n = COUNTS.get(i, 128)
    table = ramp(stops, n)
    idx = np.clip(np.round(v * (n - 1)), 0, n - 1).astype(np.uint8)
    return idx, table
