// Our own scaling of the picture into the window (see sdl_scale.h).  SDL's
// software scaler would redo the whole 800 x 600 picture for every frame;
// a table built once per window size, applied only to what changed, costs
// what a pointer move deserves.
#include "sdl_scale.h"
#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int BAND = 8; // rows compared as one band
constexpr size_t PAIRS_BYTES = size_t(256) * 256 * sizeof(uint64_t);
constexpr int WHOLE_PERCENT = 60; // above this share of the frame, send it whole

void put_pixel(uint8_t *p, uint32_t v, int bpp)
{
    switch (bpp) {
    case 4:
        std::memcpy(p, &v, 4);
        break;
    case 2: {
        uint16_t s = uint16_t(v);
        std::memcpy(p, &s, 2);
        break;
    }
    default: // three bytes, little-endian, as SDL stores 24-bit pixels here
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        p[2] = uint8_t(v >> 16);
        break;
    }
}

} // namespace

// Eight at a time, two by two through the pairs where there are any (a
// whole frame's conversion was most of its cost), else one by one.
void scale_convert_span(uint32_t *d, const uint8_t *s, int n, const ScaleLut &lut)
{
    int i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ // eight indices read as one word, the first lowest
    if (lut.two) {
        const uint64_t *two = lut.two;
        for (; i + 8 <= n; i += 8) {
            uint64_t v;
            std::memcpy(&v, s + i, 8);
            uint64_t p[4] = {two[v & 0xFFFF], two[(v >> 16) & 0xFFFF], two[(v >> 32) & 0xFFFF], two[v >> 48]};
#if defined(__SSE2__)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), _mm_set_epi64x(int64_t(p[1]), int64_t(p[0])));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i + 4), _mm_set_epi64x(int64_t(p[3]), int64_t(p[2])));
#else
            std::memcpy(d + i, p, sizeof p);
#endif
        }
    }
#endif
    const uint32_t *one = lut.one;
    for (; i < n; ++i)
        d[i] = one[s[i]];
}

namespace {

// One band's changed columns, or false when it is unchanged.
bool band_columns(const uint8_t *a, const uint8_t *b, int y0, int y1, int *left, int *right)
{
    int l = SCALE_PIC_W, r = -1;
    for (int y = y0; y < y1; ++y) {
        const uint8_t *ra = a + y * SCALE_PIC_W, *rb = b + y * SCALE_PIC_W;
        if (std::memcmp(ra, rb, SCALE_PIC_W) == 0)
            continue;
        int i = 0;
        while (i < l && ra[i] == rb[i])
            ++i;
        l = std::min(l, i);
        int j = SCALE_PIC_W - 1;
        while (j > r && ra[j] == rb[j])
            --j;
        r = std::max(r, j);
    }
    if (r < 0)
        return false;
    *left = l;
    *right = r + 1;
    return true;
}

ScaleRect unite(const ScaleRect &a, const ScaleRect &b)
{
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

ScaleRect scale_fit(int window_w, int window_h)
{
    if (window_w <= 0 || window_h <= 0)
        return {0, 0, 0, 0};
    int w = window_w, h = window_h;
    if (int64_t(window_w) * SCALE_PIC_H > int64_t(window_h) * SCALE_PIC_W)
        w = int(int64_t(window_h) * SCALE_PIC_W / SCALE_PIC_H); // bars left and right
    else
        h = int(int64_t(window_w) * SCALE_PIC_H / SCALE_PIC_W); // bars above and below
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

void scale_build(ScaleMap *m, int window_w, int window_h)
{
    m->place = scale_fit(window_w, window_h);
    const ScaleRect &p = m->place;
    m->src_x.resize(size_t(p.w));
    m->src_y.resize(size_t(p.h));
    // Each window pixel shows the picture pixel under its centre.
    for (int i = 0; i < p.w; ++i)
        m->src_x[size_t(i)] = uint16_t((int64_t(2 * i + 1) * SCALE_PIC_W) / (2 * int64_t(p.w)));
    for (int j = 0; j < p.h; ++j)
        m->src_y[size_t(j)] = uint16_t((int64_t(2 * j + 1) * SCALE_PIC_H) / (2 * int64_t(p.h)));
    // The tables rise with the window pixel, so one walk inverts them.
    m->first_x.assign(SCALE_PIC_W + 1, p.w);
    m->first_y.assign(SCALE_PIC_H + 1, p.h);
    for (int i = 0, x = 0; i < p.w; ++i)
        while (x <= m->src_x[size_t(i)])
            m->first_x[size_t(x++)] = i;
    for (int j = 0, y = 0; j < p.h; ++j)
        while (y <= m->src_y[size_t(j)])
            m->first_y[size_t(y++)] = j;
}

bool scale_to_picture(const ScaleMap &m, int wx, int wy, int *x, int *y)
{
    const ScaleRect &p = m.place;
    if (p.w <= 0 || p.h <= 0) {
        *x = *y = 0;
        return false;
    }
    int i = wx - p.x, j = wy - p.y;
    bool inside = i >= 0 && j >= 0 && i < p.w && j < p.h;
    i = std::clamp(i, 0, p.w - 1);
    j = std::clamp(j, 0, p.h - 1);
    *x = m.src_x[size_t(i)];
    *y = m.src_y[size_t(j)];
    return inside;
}

void scale_to_window(const ScaleMap &m, int x, int y, int *wx, int *wy)
{
    x = std::clamp(x, 0, SCALE_PIC_W - 1);
    y = std::clamp(y, 0, SCALE_PIC_H - 1);
    // The middle of the run of window pixels that show (x, y); when the
    // picture is shrunk a pixel may show on none, and its neighbour's run
    // is the nearest.
    int i0 = m.first_x[size_t(x)], i1 = std::max(i0 + 1, m.first_x[size_t(x) + 1]);
    int j0 = m.first_y[size_t(y)], j1 = std::max(j0 + 1, m.first_y[size_t(y) + 1]);
    *wx = m.place.x + std::min((i0 + i1 - 1) / 2, m.place.w - 1);
    *wy = m.place.y + std::min((j0 + j1 - 1) / 2, m.place.h - 1);
}

ScaleRect scale_window_rect(const ScaleMap &m, const ScaleRect &r)
{
    int x0 = m.first_x[size_t(std::clamp(r.x, 0, SCALE_PIC_W))];
    int x1 = m.first_x[size_t(std::clamp(r.x + r.w, 0, SCALE_PIC_W))];
    int y0 = m.first_y[size_t(std::clamp(r.y, 0, SCALE_PIC_H))];
    int y1 = m.first_y[size_t(std::clamp(r.y + r.h, 0, SCALE_PIC_H))];
    return {m.place.x + x0, m.place.y + y0, x1 - x0, y1 - y0};
}

bool scale_lut_pairs(ScaleLut *lut)
{
    if (!lut->two) {
        void *p = mmap(nullptr, PAIRS_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return false;
        lut->two = static_cast<uint64_t *>(p);
    }
    for (int b = 0; b < 256; ++b) {
        uint64_t high = uint64_t(lut->one[b]) << 32;
        uint64_t *row = lut->two + size_t(b) * 256;
        for (int a = 0; a < 256; ++a)
            row[a] = lut->one[a] | high;
    }
    return true;
}

void scale_lut_drop_pairs(ScaleLut *lut)
{
    if (lut->two)
        munmap(lut->two, PAIRS_BYTES);
    lut->two = nullptr;
}

void scale_convert(const ScaleMap &m, const uint8_t *frame, const uint32_t lut[256], const ScaleRect &r, uint8_t *out,
                   int out_pitch, int bpp)
{
    ScaleLut l;
    std::memcpy(l.one, lut, sizeof l.one);
    scale_convert(m, frame, l, r, out, out_pitch, bpp);
}

void scale_convert(const ScaleMap &m, const uint8_t *frame, const ScaleLut &lut, const ScaleRect &r, uint8_t *out,
                   int out_pitch, int bpp)
{
    ScaleRect w = scale_window_rect(m, r);
    if (w.w <= 0 || w.h <= 0)
        return;
    int i0 = w.x - m.place.x, j0 = w.y - m.place.y;
    size_t row_bytes = size_t(w.w) * size_t(bpp);
    // The picture columns the window columns show: all of them one to one
    // when the picture is at its own width.
    int x0 = m.src_x[size_t(i0)], x1 = m.src_x[size_t(i0 + w.w - 1)] + 1;
    bool one_to_one = m.place.w == SCALE_PIC_W;
    int last_src = -1;
    uint8_t *last_row = nullptr;
    for (int j = j0; j < j0 + w.h; ++j) {
        uint8_t *dst = out + size_t(m.place.y + j) * size_t(out_pitch) + size_t(w.x) * size_t(bpp);
        int sy = m.src_y[size_t(j)];
        if (sy == last_src) {
            std::memcpy(dst, last_row, row_bytes); // a row shown twice is copied, not converted again
            continue;
        }
        const uint8_t *src = frame + size_t(sy) * SCALE_PIC_W;
        const uint16_t *sx = m.src_x.data() + i0;
        if (bpp == 4 && one_to_one) {
            scale_convert_span(reinterpret_cast<uint32_t *>(dst), src + x0, x1 - x0, lut);
        } else if (bpp == 4) {
            uint32_t *d = reinterpret_cast<uint32_t *>(dst);
            for (int i = 0; i < w.w; ++i)
                d[i] = lut.one[src[sx[i]]];
        } else {
            for (int i = 0; i < w.w; ++i)
                put_pixel(dst + size_t(i) * size_t(bpp), lut.one[src[sx[i]]], bpp);
        }
        last_src = sy;
        last_row = dst;
    }
}

int scale_changed(const uint8_t *before, const uint8_t *after, ScaleRect *out, int max)
{
    int n = 0;
    bool open = false; // out[n - 1] may still grow downwards
    for (int y0 = 0; y0 < SCALE_PIC_H; y0 += BAND) {
        int y1 = std::min(y0 + BAND, SCALE_PIC_H);
        int l, r;
        if (!band_columns(before, after, y0, y1, &l, &r)) {
            open = false;
            continue;
        }
        ScaleRect band = {l, y0, r - l, y1 - y0};
        // A band under the last rectangle whose columns meet it extends it;
        // so a small moved sprite is one rectangle, and two far apart are two.
        if (open) {
            ScaleRect &last = out[n - 1];
            if (l <= last.x + last.w && r >= last.x) {
                last = unite(last, band);
                continue;
            }
        }
        if (n == max) {
            out[n - 1] = unite(out[n - 1], band);
        } else {
            out[n++] = band;
        }
        open = true;
    }
    long area = 0;
    for (int i = 0; i < n; ++i)
        area += long(out[i].w) * out[i].h;
    if (area * 100 > long(SCALE_PIC_W) * SCALE_PIC_H * WHOLE_PERCENT) {
        out[0] = {0, 0, SCALE_PIC_W, SCALE_PIC_H};
        n = 1;
    }
    return n;
}
