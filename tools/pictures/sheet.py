"""A 4-bit sheet assembled from its atlas elements.

Every element is painted on its own w x h canvas and placed at its atlas
rectangle, so nothing can draw outside its own rectangle.  Where rectangles
overlap, the shared pixels stay transparent: a pixel one element painted
there would show as a stray dot in the other.
"""
import numpy as np
import atlas
from draw import NONE


class Sheet:
    def __init__(self, name, w, h, rects, key=0):
        self.name, self.w, self.h, self.key = name, w, h, key
        self.rects = {r[0]: r[1:] for r in rects}
        self.pix = np.full((h, w), NONE, np.int16)
        self.owner = np.full((h, w), -1, np.int32)
        self.names = [r[0] for r in rects]
        self.placed = set()
        self.shared = {}
        for a, b, rect in atlas.overlaps(rects):
            self.shared.setdefault(a, []).append(rect)
            self.shared.setdefault(b, []).append(rect)
        self.cleared = []

    def put(self, name, art):
        x, y, w, h = self.rects[name]
        if art.shape != (h, w):
            raise SystemExit("%s: %s is %dx%d, its rectangle %dx%d" % (self.name, name, art.shape[1], art.shape[0], w, h))
        if name in self.placed:
            raise SystemExit("%s: %s painted twice" % (self.name, name))
        self.placed.add(name)
        art = art.copy()
        for sx, sy, sw, sh in self.shared.get(name, []):
            part = art[sy - y:sy - y + sh, sx - x:sx - x + sw]
            n = int((part != NONE).sum())
            if n:
                self.cleared.append((name, n))
            part[:] = NONE
        me = self.names.index(name)
        view, own = self.pix[y:y + h, x:x + w], self.owner[y:y + h, x:x + w]
        m = art != NONE
        clash = m & (own >= 0) & (view != art)
        if clash.any():
            other = self.names[int(own[clash][0])]
            raise SystemExit("%s: %s and %s paint the same pixels differently" % (self.name, name, other))
        view[m] = art[m]
        own[m] = me

    def finish(self):
        missing = [n for n in self.names if n not in self.placed]
        if missing:
            raise SystemExit("%s: not painted: %s" % (self.name, ", ".join(missing)))
        out = self.pix.copy()
        out[out == NONE] = self.key
        return out.astype(np.uint8)
