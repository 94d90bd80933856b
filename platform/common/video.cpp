// The display device in memory: 8-bit surfaces, palettes, blits, flips and
// the device-context fills.  Both backends share it; a backend only shows
// the front buffer (be_present) and paces the flips (be_flip_ready).
#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "../plat_vid.h"
#include "backend.h"
#include "win_internal.h"

struct VidSurface {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    bool lost = false;
    bool has_key = false;
    uint8_t key = 0;
    bool primary = false;
    VidSurface *back = nullptr;  // primary only
    VidSurface *owner = nullptr; // back buffer only
};

// The 256 entries match the range of a pixel byte, so a pixel can index the table without a range
// check.
struct VidPalette {
    VidColour e[256];
};

namespace {

// The primary is deleted through vid_release_surface, while the attached palette is only borrowed:
// detaching it never frees it.
struct VidState {
    bool device = false;
    bool second = false;
    bool mode_set = false;
    VidSurface *primary = nullptr;
    VidPalette *attached = nullptr;
    VidColour fallback[256];
    bool fallback_ready = false;
    // Holds what vid_create_surface made; the primary and its back buffer are not in it. A
    // released surface must leave the list, because the reset deletes whatever is still there.
    std::vector<VidSurface *> offscreen; // for the surface-loss test
};

VidState vid;

// The result points at live entries, either the attached palette's or the fallback's, so it must
// not be kept past the release of that palette.
const VidColour *shown_palette()
{
    if (vid.attached)
        return vid.attached->e;
    if (!vid.fallback_ready) {
        // Without a palette the screen shows the system's twenty colours.
        // clang-format off
        static const uint8_t sys[20][3] = {
            {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128},
            {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128},
            {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        // clang-format on
        std::memset(vid.fallback, 0, sizeof vid.fallback);
        for (int i = 0; i < 10; ++i)
            vid.fallback[i] = {sys[i][0], sys[i][1], sys[i][2], 0};
        for (int i = 0; i < 10; ++i)
            vid.fallback[246 + i] = {sys[10 + i][0], sys[10 + i][1], sys[10 + i][2], 0};
        vid.fallback_ready = true;
    }
    return vid.fallback;
}

// Picks the entry with the smallest squared distance. On a tie the lower index wins, because only
// a strictly smaller distance replaces the best. With the fallback colours, (130, 0, 0) is 4 away
// from entry 1 and gets index 1.
uint8_t nearest_index(const VidColour *pal, int r, int g, int b)
{
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < 256; ++i) {
        long dr = pal[i].r - r, dg = pal[i].g - g, db = pal[i].b - b;
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return uint8_t(best);
}

// With bit 24 set the low byte is already a palette index, so 0x01000005 gives 5. Otherwise red is
// the low byte, then green, then blue: 0x000000FF is pure red and gives 249 with the fallback
// colours.
uint8_t colour_to_index(uint32_t colour)
{
    if (colour & 0x01000000u)
        return uint8_t(colour & 0xFF);
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): each channel is masked to 0..255
    return nearest_index(shown_palette(), colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The flag tells the backend that only the colours changed, so that it need not count this as a
// new frame.
void present(bool palette_changed)
{
    if (vid.primary)
        be_present(vid.primary->pixels.data(), vid.primary->w, shown_palette(), palette_changed);
}

// One row of a colour-keyed copy, sixteen pixels at a time where the
// machine has SSE2 (every x86-64 does), then eight at a time: the pixels
// equal to the key are found at once and keep what was there.  The game's
// frames are mostly keyed sprite copies, and a byte loop with a branch per
// pixel was half of a frame's cost.
void keyed_row(uint8_t *d, const uint8_t *s, int w, uint8_t key)
{
    constexpr uint64_t ONES = 0x0101010101010101ull, LOW7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t keys = ONES * key;
    int i = 0;
#if defined(__SSE2__)
    const __m128i kv = _mm_set1_epi8(char(key));
    for (; i + 16 <= w; i += 16) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        // All ones where the pixel is the key; no branch, as a sprite's
        // rows mix keyed and drawn pixels in no order a branch can guess.
        __m128i hole = _mm_cmpeq_epi8(src, kv);
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i),
                         _mm_or_si128(_mm_and_si128(hole, dst), _mm_andnot_si128(hole, src)));
    }
#endif
    for (; i + 8 <= w; i += 8) {
        uint64_t src, dst;
        std::memcpy(&src, s + i, 8);
        uint64_t x = src ^ keys;                    // a zero byte where the pixel is the key
        uint64_t nonzero = ((x & LOW7) + LOW7) | x; // top bit set where the byte is not zero
        uint64_t opaque = ((nonzero >> 7) & ONES) * 0xFF;
        if (opaque == ~0ull) {
            std::memcpy(d + i, &src, 8);
            continue;
        }
        if (opaque == 0)
            continue;
        std::memcpy(&dst, d + i, 8);
        dst = (src & opaque) | (dst & ~opaque);
        std::memcpy(d + i, &dst, 8);
    }
    for (; i < w; ++i)
        if (s[i] != key)
            d[i] = s[i];
}

// The far edges are exclusive: 800 wide at x 0 fits an 800-wide surface, at x 1 it does not. Zero
// width or height passes, so callers must cope with empty rectangles.
bool rect_inside(const VidSurface *s, int x, int y, int w, int h)
{
    return w >= 0 && h >= 0 && x >= 0 && y >= 0 && x + w <= s->w && y + h <= s->h;
}

// A back buffer counts as lost when its primary is, since vid_internal_lose_all marks only the
// primary. Null counts as not lost.
bool surface_lost(const VidSurface *s)
{
    if (!s)
        return false;
    if (s->owner)
        return s->lost || s->owner->lost;
    return s->lost;
}

// A parsed packed bitmap.
struct Dib {
    int w, h, bits;
    // The height above is stored positive; this flag keeps what its sign said.
    bool bottom_up;
    int colours;
    // This and the row pointer point into the caller's bytes, which must outlive the struct.
    const uint8_t *table;
    const uint8_t *rows;
    int stride;
};

uint32_t rd32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t rd16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

// Accepts uncompressed bitmaps of 1, 4 or 8 bits whose table and rows all lie within size bytes.
// The output is complete only when this returns true.
bool dib_parse(const uint8_t *d, uint32_t size, Dib *out)
{
    if (!d || size < 40)
        return false;
    uint32_t hsize = rd32(d);
    int32_t w = int32_t(rd32(d + 4)), h = int32_t(rd32(d + 8));
    int bits = rd16(d + 14);
    uint32_t compression = rd32(d + 16);
    uint32_t used = rd32(d + 32);
    // The limits keep the later int arithmetic small: 16384 pixels of 8 bits are 131072 bits. They
    // also keep out the one negative height that could not be negated.
    if (hsize < 40 || hsize > size || w <= 0 || w > 16384 || h == 0 || h < -16384 || h > 16384 || compression != 0)
        return false;
    if (bits != 1 && bits != 4 && bits != 8)
        return false;
    uint32_t full = 1u << bits;
    // Zero in the header means a full table, 16 colours for 4 bits.
    uint32_t colours = used ? used : full;
    if (colours > full)
        return false;
    out->w = w;
    out->h = h < 0 ? -h : h;
    out->bottom_up = h > 0;
    out->bits = bits;
    out->colours = int(colours);
    // Rows are padded to whole 32-bit words: 5 pixels of 4 bits are 20 bits and take 4 bytes, 9
    // pixels of 8 bits take 12.
    out->stride = ((w * bits + 31) / 32) * 4;
    // The sums are made in 64 bits, so a huge header size cannot wrap round and slip past the
    // check against size.
    uint64_t table_end = uint64_t(hsize) + uint64_t(colours) * 4;
    uint64_t end = table_end + uint64_t(out->stride) * uint64_t(out->h);
    if (end > size)
        return false;
    out->table = d + hsize;
    out->rows = d + table_end;
    return true;
}

// Takes y from the top of the picture whatever the storage order: in a bottom-up bitmap 10 high, y
// 0 is stored row 9. It checks no bounds, so the caller must keep x and y inside the bitmap.
int dib_pixel(const Dib &dib, int x, int y)
{
    int row = dib.bottom_up ? dib.h - 1 - y : y;
    const uint8_t *r = dib.rows + size_t(row) * size_t(dib.stride);
    switch (dib.bits) {
    case 8:
        return r[x];
    case 4:
        // The left pixel of a pair is in the high half: x 4 is the high half of byte 2, x 5 the
        // low half.
        return (x & 1) ? (r[x >> 1] & 0x0F) : (r[x >> 1] >> 4);
    default:
        // The leftmost pixel is the top bit: x 10 is in byte 1, shifted down by 5.
        return (r[x >> 3] >> (7 - (x & 7))) & 1;
    }
}

// Maps every colour of the bitmap's table to the nearest shown entry.
void dib_map(const Dib &dib, uint8_t map[256])
{
    const VidColour *pal = shown_palette();
    // A short table leaves pixel values without a colour; they map to entry 0. With 10 colours in
    // a 4-bit bitmap these are 10 to 15.
    std::memset(map, 0, 256);
    for (int i = 0; i < dib.colours; ++i) {
        const uint8_t *c = dib.table + 4 * i; // blue, green, red, reserved
        map[i] = nearest_index(pal, c[2], c[1], c[0]);
    }
}

} // namespace

bool vid_device_create()
{
    if (!be_video_step_ok(0))
        return false;
    vid.device = true;
    return true;
}

bool vid_set_cooperative() { return vid.device && be_video_step_ok(1); }

// Other code here relies on this one mode: vid_create_primary and vid_screen_rgb use 800 x 600 as
// fixed numbers.
bool vid_set_mode(int width, int height, int bits)
{
    if (!vid.device || !be_video_step_ok(2) || width != 800 || height != 600 || bits != 8)
        return false;
    vid.mode_set = true;
    return true;
}

bool vid_query_second()
{
    if (!vid.device || !be_video_step_ok(3))
        return false;
    vid.second = true;
    return true;
}

// Makes the front and back buffers as a pair, both filled with index 0. Only one primary can
// exist; another call returns null until the first is released.
VidSurface *vid_create_primary()
{
    if (!vid.second || !vid.mode_set || vid.primary || !be_video_step_ok(4))
        return nullptr;
    VidSurface *p = new VidSurface;
    p->w = 800;
    p->h = 600;
    p->pixels.assign(800 * 600, 0);
    p->primary = true;
    VidSurface *b = new VidSurface;
    b->w = 800;
    b->h = 600;
    b->pixels.assign(800 * 600, 0);
    b->owner = p;
    p->back = b;
    vid.primary = p;
    return p;
}

// The back buffer keeps this pointer across flips, because a flip exchanges the pixels and not the
// surfaces.
VidSurface *vid_get_back(VidSurface *primary)
{
    if (!primary || !primary->primary || !be_video_step_ok(5))
        return nullptr;
    return primary->back;
}

VidSurface *vid_create_surface(int width, int height)
{
    if (!vid.second || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        !be_video_surface_ok(width, height))
        return nullptr;
    VidSurface *s = new VidSurface;
    s->w = width;
    s->h = height;
    s->pixels.assign(size_t(width) * size_t(height), 0);
    vid.offscreen.push_back(s);
    return s;
}

void vid_release_surface(VidSurface *s)
{
    if (!s || s->owner)
        return; // a back buffer goes with its primary
    if (s->primary) {
        delete s->back;
        if (vid.primary == s)
            vid.primary = nullptr;
    }
    // Without this the surface-loss test and the reset would touch a freed surface. The primary is
    // never in the list, so for it the search finds nothing.
    for (size_t i = 0; i < vid.offscreen.size(); ++i)
        if (vid.offscreen[i] == s) {
            vid.offscreen.erase(vid.offscreen.begin() + long(i));
            break;
        }
    delete s;
}

void vid_release_second() { vid.second = false; }

// Surfaces live on after this, and the palette is detached but not deleted; releasing both remains
// the caller's job.
void vid_release_device()
{
    vid.device = false;
    vid.mode_set = false;
    vid.attached = nullptr;
}

int vid_width(const VidSurface *s) { return s ? s->w : 0; }
int vid_height(const VidSurface *s) { return s ? s->h : 0; }

VidPalette *vid_create_palette(const VidColour entries[256])
{
    if (!vid.second)
        return nullptr;
    VidPalette *p = new VidPalette;
    std::memcpy(p->e, entries, sizeof p->e);
    return p;
}

void vid_release_palette(VidPalette *p)
{
    if (!p)
        return;
    // Detaching before the delete makes shown_palette go back to the fallback instead of reading
    // freed entries.
    if (vid.attached == p)
        vid.attached = nullptr;
    delete p;
}

// A null palette is allowed and brings back the fallback colours. A back buffer is refused, since
// the palette belongs to what is shown.
VidResult vid_attach_palette(VidSurface *primary, VidPalette *p)
{
    if (!primary || !primary->primary)
        return VID_ERR_GENERIC;
    if (primary->lost)
        return VID_ERR_SURFACELOST;
    vid.attached = p;
    present(true);
    return VID_OK;
}

bool vid_palette_get(const VidPalette *p, int first, int count, VidColour *out)
{
    // The range may end exactly at 256: first 250 with count 6 passes, with count 7 it fails.
    if (!p || first < 0 || count < 0 || first + count > 256)
        return false;
    std::memcpy(out, p->e + first, sizeof(VidColour) * size_t(count));
    return true;
}

bool vid_palette_set(VidPalette *p, int first, int count, const VidColour *in)
{
    if (!p || first < 0 || count < 0 || first + count > 256)
        return false;
    std::memcpy(p->e + first, in, sizeof(VidColour) * size_t(count));
    // Changing the attached palette recolours the screen at once without touching a pixel; other
    // palettes change silently.
    if (p == vid.attached)
        present(true);
    return true;
}

// Nothing is clipped: a rectangle that sticks out of either surface fails the whole copy, and an
// empty one inside succeeds without drawing.
VidResult vid_blt_fast(VidSurface *dst, int x, int y, VidSurface *src, const WinRect *r, bool keyed)
{
    if (!dst || !src || !r)
        return VID_ERR_GENERIC;
    if (surface_lost(dst) || surface_lost(src))
        return VID_ERR_SURFACELOST;
    int w = r->right - r->left, h = r->bottom - r->top;
    if (!rect_inside(src, r->left, r->top, w, h) || !rect_inside(dst, x, y, w, h))
        return VID_ERR_GENERIC;
    if (w == 0 || h == 0)
        return VID_OK;
    // The key belongs to the source. If none was set, a keyed copy is a plain one.
    bool use_key = keyed && src->has_key;
    uint8_t key = src->key;
    // Rows are walked bottom-up when a surface is copied onto itself further
    // down, and each row is moved, so overlapping copies come out right.
    bool down = !(src == dst && y > r->top);
    for (int k = 0; k < h; ++k) {
        // Moving rows 0 to 9 of a surface down by one starts with row 9, before row 8 is written
        // over it.
        int j = down ? k : h - 1 - k;
        const uint8_t *s = src->pixels.data() + size_t(r->top + j) * size_t(src->w) + size_t(r->left);
        uint8_t *d = dst->pixels.data() + size_t(y + j) * size_t(dst->w) + size_t(x);
        if (!use_key) {
            std::memmove(d, s, size_t(w));
        } else if (src == dst) {
            for (int i = 0; i < w; ++i) // may overlap within the row: pixel by pixel, in order
                if (s[i] != key)
                    d[i] = s[i];
        } else {
            // Two different surfaces never share pixels, so whole words can be read and written
            // here.
            keyed_row(d, s, w, key);
        }
    }
    return VID_OK;
}

void vid_set_colour_key(VidSurface *s, uint8_t index)
{
    if (!s)
        return;
    s->has_key = true;
    s->key = index;
}

// Swapping the arrays costs the same at any size, but the back buffer then holds the former front
// image, and a pixel pointer taken from it before the flip now points at the visible image. It
// does not wait: vid_flip_status is the call that tells whether a flip may be made.
VidResult vid_flip(VidSurface *primary)
{
    if (!primary || !primary->primary)
        return VID_ERR_GENERIC;
    if (primary->lost)
        return VID_ERR_SURFACELOST;
    primary->pixels.swap(primary->back->pixels);
    present(false);
    return VID_OK;
}

VidResult vid_flip_rects(VidSurface *primary, const WinRect *rects, int count)
{
    if (!primary || !primary->primary || count < 0 || (count > 0 && !rects))
        return VID_ERR_GENERIC;
    if (primary->lost)
        return VID_ERR_SURFACELOST;
    constexpr int MAX_RECTS = 8;
    WinRect shown[MAX_RECTS];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        WinRect r = {std::max(rects[i].left, 0), std::max(rects[i].top, 0), std::min(rects[i].right, primary->w),
                     std::min(rects[i].bottom, primary->h)};
        if (r.left >= r.right || r.top >= r.bottom)
            continue;
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(primary->pixels.data() + size_t(y) * size_t(primary->w) + size_t(r.left),
                        primary->back->pixels.data() + size_t(y) * size_t(primary->w) + size_t(r.left),
                        size_t(r.right - r.left));
        if (n < MAX_RECTS) {
            shown[n++] = r;
        } else {
            // More than the backend takes at once: the last one grows to hold them.
            WinRect &l = shown[MAX_RECTS - 1];
            l = {std::min(l.left, r.left), std::min(l.top, r.top), std::max(l.right, r.right),
                 std::max(l.bottom, r.bottom)};
        }
    }
    be_present_part(primary->pixels.data(), primary->w, shown_palette(), shown, n);
    return VID_OK;
}

VidResult vid_flip_status(VidSurface *back)
{
    if (!back)
        return VID_ERR_GENERIC;
    if (surface_lost(back))
        return VID_ERR_SURFACELOST;
    // The headless backend uses up the frame slot when it says yes, so asking twice at the same
    // moment gives a yes and then a no.
    return be_flip_ready() ? VID_OK : VID_ERR_WASSTILLDRAWING;
}

VidResult vid_restore(VidSurface *s)
{
    if (!s)
        return VID_ERR_GENERIC;
    // Front and back are restored together, whichever of them is passed. A surface that was not
    // lost keeps its pixels.
    VidSurface *target = s->owner ? s->owner : s;
    if (target->lost) {
        target->lost = false;
        // Lost memory comes back with rubbish in it.
        std::memset(target->pixels.data(), 0xCD, target->pixels.size());
        if (target->back) {
            target->back->lost = false;
            std::memset(target->back->pixels.data(), 0xCD, target->back->pixels.size());
        }
    }
    return VID_OK;
}

bool vid_is_lost(const VidSurface *s) { return surface_lost(s); }

// Hands out the surface's own memory, so writes take effect directly and vid_unlock has nothing to
// copy. The pitch equals the width because a pixel is one byte and rows have no padding.
VidResult vid_lock(VidSurface *s, uint8_t **pixels, int *pitch)
{
    if (!s)
        return VID_ERR_GENERIC;
    if (surface_lost(s))
        return VID_ERR_SURFACELOST;
    *pixels = s->pixels.data();
    *pitch = s->w;
    return VID_OK;
}

void vid_unlock(VidSurface *) {}

bool vid_flip_to_gdi()
{
    present(false);
    return true;
}

// There is no separate context object; the fill and pixel functions work on the surface itself,
// and this only reports a missing or lost one.
VidResult vid_get_dc(VidSurface *s)
{
    if (!s)
        return VID_ERR_GENERIC;
    if (surface_lost(s))
        return VID_ERR_SURFACELOST;
    return VID_OK;
}

void vid_release_dc(VidSurface *) {}

void vid_dc_fill_rect(VidSurface *s, const WinRect *r, uint32_t colour)
{
    if (!s || !r)
        return;
    // The rectangle is cut to the surface, with right and bottom exclusive: left -5 and right 10
    // fill columns 0 to 9.
    int l = r->left < 0 ? 0 : r->left, t = r->top < 0 ? 0 : r->top;
    int rr = r->right > s->w ? s->w : r->right, b = r->bottom > s->h ? s->h : r->bottom;
    if (l >= rr || t >= b)
        return;
    // The index is chosen from the palette shown now; a later palette change recolours what was
    // filled.
    uint8_t idx = colour_to_index(colour);
    for (int y = t; y < b; ++y)
        std::memset(s->pixels.data() + size_t(y) * size_t(s->w) + size_t(l), idx, size_t(rr - l));
}

void vid_dc_set_pixel(VidSurface *s, int x, int y, uint32_t colour)
{
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return;
    s->pixels[size_t(y) * size_t(s->w) + size_t(x)] = colour_to_index(colour);
}

// Returns the colour the pixel has through the shown palette, not its index; 0xFFFFFFFF means
// outside the surface.
uint32_t vid_dc_get_pixel(VidSurface *s, int x, int y)
{
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 0xFFFFFFFFu;
    const VidColour &c = shown_palette()[s->pixels[size_t(y) * size_t(s->w) + size_t(x)]];
    return vid_rgb(c.r, c.g, c.b);
}

bool vid_dc_draw_dib(VidSurface *s, int x, int y, int w, int h, const uint8_t *dib, uint32_t dib_size, int sx, int sy)
{
    return vid_dc_stretch_dib(s, x, y, w, h, dib, dib_size, sx, sy, w, h);
}

bool vid_dc_stretch_dib(VidSurface *s, int x, int y, int w, int h, const uint8_t *d, uint32_t size, int sx, int sy,
                        int sw, int sh)
{
    Dib dib;
    if (!s || surface_lost(s) || !dib_parse(d, size, &dib))
        return false;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return false;
    if (sx < 0 || sy < 0 || sx + sw > dib.w || sy + sh > dib.h || !rect_inside(s, x, y, w, h))
        return false;
    uint8_t map[256];
    dib_map(dib, map);
    for (int j = 0; j < h; ++j) {
        int yy = sy + int(int64_t(j) * sh / h);
        uint8_t *out = s->pixels.data() + size_t(y + j) * size_t(s->w) + size_t(x);
        for (int i = 0; i < w; ++i) {
            int xx = sx + int(int64_t(i) * sw / w);
            out[i] = map[dib_pixel(dib, xx, yy) & 0xFF];
        }
    }
    return true;
}

bool vid_dib_info(const uint8_t *dib, uint32_t dib_size, VidDibInfo *out)
{
    Dib d;
    if (!dib_parse(dib, dib_size, &d))
        return false;
    out->width = d.w;
    // A negative height tells the caller that the rows are stored from the top down.
    out->height = d.bottom_up ? d.h : -d.h;
    out->bits = d.bits;
    out->colours = d.colours;
    out->table = d.table;
    return true;
}

// The caller's buffer must hold 800 * 600 * 3 = 1440000 bytes.
bool vid_screen_rgb(uint8_t *rgb)
{
    if (!vid.primary)
        return false;
    const VidColour *pal = shown_palette();
    const uint8_t *p = vid.primary->pixels.data();
    for (int i = 0; i < 800 * 600; ++i) {
        const VidColour &c = pal[p[i]];
        rgb[3 * i] = c.r;
        rgb[3 * i + 1] = c.g;
        rgb[3 * i + 2] = c.b;
    }
    return true;
}

void vid_internal_reset()
{
    if (vid.primary)
        vid_release_surface(vid.primary);
    // Deleted directly, because vid_release_surface would erase from the list while this loop
    // walks it.
    for (VidSurface *s : vid.offscreen)
        delete s;
    vid = VidState{};
}

const uint8_t *vid_internal_front(int *pitch)
{
    if (!vid.primary)
        return nullptr;
    *pitch = vid.primary->w;
    return vid.primary->pixels.data();
}

const VidColour *vid_internal_palette() { return shown_palette(); }

// Only sets flags; the pixels stay until vid_restore overwrites them.
void vid_internal_lose_all()
{
    if (vid.primary)
        vid.primary->lost = true;
    for (VidSurface *s : vid.offscreen)
        s->lost = true;
}
