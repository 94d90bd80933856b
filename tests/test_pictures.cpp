// The embedded pictures: their formats, the share of each colour table the
// palettes take, the colour keys, exact colours under every screen's palette,
// the font spans and the atlas pieces the renderers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gfx/text.h"
#include "platform/plat_res.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
    bool operator<(const Rgb &o) const { return (r << 16 | g << 8 | b) < (o.r << 16 | o.g << 8 | o.b); }
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// A packed device-independent bitmap, parsed by hand.
struct Pic {
    int w = 0, h = 0, bits = 0;
    std::vector<Rgb> table;
    std::vector<uint8_t> pix; // top-down, one index per pixel
    int at(int x, int y) const { return pix[size_t(y) * size_t(w) + size_t(x)]; }
    Rgb rgb(int x, int y) const { return table[size_t(at(x, y))]; }
};

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

bool parse_dib(const uint8_t *d, uint32_t size, Pic *out)
{
    if (size < 40 || le32(d) != 40)
        return false;
    Pic p;
    p.w = int(le32(d + 4));
    p.h = int(le32(d + 8));
    p.bits = le16(d + 14);
    uint32_t used = le32(d + 32);
    if (le16(d + 12) != 1 || le32(d + 16) != 0 || p.w <= 0 || p.h <= 0 || (p.bits != 4 && p.bits != 8))
        return false;
    uint32_t n = used ? used : (1u << p.bits);
    uint32_t row = ((uint32_t(p.w) * uint32_t(p.bits) + 31) / 32) * 4;
    uint32_t off = 40 + 4 * n;
    if (n > (1u << p.bits) || size < off + row * uint32_t(p.h))
        return false;
    for (uint32_t i = 0; i < n; ++i)
        p.table.push_back({d[40 + 4 * i + 2], d[40 + 4 * i + 1], d[40 + 4 * i]});
    p.pix.resize(size_t(p.w) * size_t(p.h));
    for (int y = 0; y < p.h; ++y) {
        const uint8_t *src = d + off + size_t(p.h - 1 - y) * row;
        for (int x = 0; x < p.w; ++x)
            p.pix[size_t(y) * size_t(p.w) + size_t(x)] = p.bits == 8
                                                             ? src[x]
                                                             : uint8_t((x & 1) ? (src[x / 2] & 15) : (src[x / 2] >> 4));
    }
    *out = std::move(p);
    return true;
}

Pic load(int number)
{
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    Pic p;
    EXPECT_TRUE(res_find("BITMAP", number, &data, &size)) << "bitmap " << number;
    if (data) {
        EXPECT_TRUE(parse_dib(data, size, &p)) << "bitmap " << number;
    }
    return p;
}

const Rgb BLACK{0, 0, 0};
const Rgb GREY{128, 128, 128};

// backdrop_index -> resource
const int TEXTURE[10] = {136, 132, 128, 215, 129, 137, 127, 126, 135, 134};

struct Format {
    int number, w, h, bits, colours, quota;
};
const Format FORMATS[] = {
    {103, 768, 520, 8, 200, 200}, {107, 256, 483, 4, 16, 16},   {116, 683, 132, 4, 16, 16},
    {149, 768, 520, 8, 200, 200}, {153, 752, 83, 4, 16, 16},    {154, 300, 40, 4, 16, 16},
    {155, 341, 196, 8, 128, 128}, {240, 530, 125, 8, 256, 255},
};

std::set<Rgb> used(const Pic &p)
{
    std::set<Rgb> out;
    std::vector<bool> seen(p.table.size());
    for (uint8_t i : p.pix)
        if (i < seen.size() && !seen[i]) {
            seen[i] = true;
            out.insert(p.table[i]);
        }
    return out;
}

bool has(const std::vector<Rgb> &t, Rgb c) { return std::find(t.begin(), t.end(), c) != t.end(); }

TEST(PictureFormat, EveryBitmapHasItsSizeDepthAndColourCount)
{
    for (const Format &f : FORMATS) {
        Pic p = load(f.number);
        EXPECT_EQ(p.w, f.w) << f.number;
        EXPECT_EQ(p.h, f.h) << f.number;
        EXPECT_EQ(p.bits, f.bits) << f.number;
        EXPECT_EQ(int(p.table.size()), f.colours) << f.number;
        ASSERT_FALSE(p.pix.empty());
        EXPECT_LT(*std::max_element(p.pix.begin(), p.pix.end()), f.quota)
            << f.number << " uses entries its palettes do not take";
    }
    for (int i = 0; i < 10; ++i) {
        Pic p = load(TEXTURE[i]);
        EXPECT_EQ(p.w, 128) << TEXTURE[i];
        EXPECT_EQ(p.h, 128) << TEXTURE[i];
        EXPECT_EQ(p.bits, 8) << TEXTURE[i];
        EXPECT_LE(p.table.size(), 128u) << TEXTURE[i];
        int quota = i == 6 ? 80 : 128; // the victory palette takes 80 of texture 6
        ASSERT_FALSE(p.pix.empty());
        EXPECT_LT(*std::max_element(p.pix.begin(), p.pix.end()), quota) << TEXTURE[i];
    }
}

TEST(PictureFormat, ProgramIconsAreWholeBitmapFiles)
{
    for (int number : {183, 102}) {
        const uint8_t *data = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(res_find("ICON", number, &data, &size)) << number;
        ASSERT_GT(size, 14u);
        EXPECT_EQ(std::memcmp(data, "BM", 2), 0);
        EXPECT_EQ(le32(data + 2), size);
        Pic p;
        ASSERT_TRUE(parse_dib(data + 14, size - 14, &p)) << number;
        EXPECT_EQ(p.w, 64);
        EXPECT_EQ(p.h, 64);
        EXPECT_EQ(p.bits, 8);
    }
}

double luma(Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

TEST(PictureFormat, TexturesTileWithoutASeam)
{
    // The step across the wrap-around edges is no larger than inside.
    for (int r : TEXTURE) {
        Pic p = load(r);
        ASSERT_EQ(p.w, 128);
        double inner = 0, edge = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                int nx = (x + 1) % 128, ny = (y + 1) % 128;
                double step = std::abs(luma(p.rgb(x, y)) - luma(p.rgb(nx, y))) +
                              std::abs(luma(p.rgb(x, y)) - luma(p.rgb(x, ny)));
                (x == 127 || y == 127 ? edge : inner) += step;
            }
        inner /= 127.0 * 127.0;
        edge /= 128.0 * 128.0 - 127.0 * 127.0;
        EXPECT_LE(edge, 2 * inner + 1) << "texture " << r;
    }
}

TEST(PictureColours, KeysAndSharedColoursAreInTheTables)
{
    // Black is the key of the tile, panel and large-font sheets and of the
    // victory picture; grey is the pointer sheet's.
    for (int n : {107, 116, 153, 155})
        EXPECT_TRUE(has(load(n).table, BLACK)) << n;
    Pic pointer = load(154);
    EXPECT_TRUE(has(pointer.table, GREY));
    // The highlight bar is painted with solid brushes of these two colours.
    EXPECT_TRUE(has(pointer.table, (Rgb{108, 108, 221})));
    EXPECT_TRUE(has(pointer.table, (Rgb{29, 29, 114})));
    // The large font is shown under palettes that take only bitmap 116.
    Pic panel = load(116);
    for (Rgb c : used(load(153)))
        EXPECT_TRUE(has(panel.table, c)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

const Rgb STATIC_LOW[10] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {43, 95, 33},
                            {128, 0, 128}, {0, 128, 128}, {216, 216, 102}, {192, 220, 192}, {166, 202, 240}};
const Rgb STATIC_HIGH[10] = {{255, 251, 240}, {160, 160, 164}, {182, 174, 24}, {255, 0, 0},   {0, 255, 0},
                             {255, 255, 0},   {0, 0, 255},     {255, 0, 255},  {0, 255, 255}, {255, 255, 255}};

struct Builder {
    std::vector<Rgb> pal = std::vector<Rgb>(256, BLACK);
    int next = 0;
    void take(const Pic &p, size_t limit)
    {
        for (size_t i = 0; i < std::min(limit, p.table.size()) && next < 256; ++i)
            pal[size_t(next++)] = p.table[i];
    }
    void statics()
    {
        for (int i = 0; i < 10; ++i) {
            pal[size_t(i)] = STATIC_LOW[i];
            pal[size_t(246 + i)] = STATIC_HIGH[i];
        }
        next = 10;
    }
};

struct Screen {
    const char *name;
    std::vector<Rgb> palette;
    std::vector<int> shown;
};

std::vector<Screen> screens()
{
    Pic p116 = load(116), p154 = load(154);
    std::vector<Screen> out;
    {
        Builder b;
        b.take(load(240), 255);
        out.push_back({"intro", b.pal, {240}});
    }
    {
        Builder b;
        b.statics();
        b.take(load(103), 200);
        b.take(p116, 16);
        b.take(p154, 16);
        out.push_back({"menu", b.pal, {103, 116, 154}});
    }
    {
        Builder b;
        b.take(load(149), 200);
        b.take(p116, 16);
        b.take(p154, 16);
        // The dynasty curtain is texture 8; its colours are kept exact too.
        out.push_back({"dynasty", b.pal, {149, 116, 154, TEXTURE[8]}});
    }
    {
        Builder b;
        b.take(load(TEXTURE[6]), 80);
        b.take(load(155), 128);
        b.take(p116, 16);
        b.take(p154, 16);
        out.push_back({"victory", b.pal, {TEXTURE[6], 155, 116, 153, 154}});
    }
    for (int i = 0; i < 10; ++i) {
        Builder b;
        b.statics();
        b.take(load(TEXTURE[i]), 128);
        b.take(load(107), 16);
        b.take(p116, 16);
        b.take(p154, 16);
        out.push_back({"game", b.pal, {TEXTURE[i], 107, 116, 153, 154}});
    }
    return out;
}

TEST(PicturePalette, EveryShownColourIsExactInItsScreensPalette)
{
    for (const Screen &s : screens()) {
        std::set<Rgb> have(s.palette.begin(), s.palette.end());
        for (int n : s.shown) {
            int missing = 0;
            for (Rgb c : used(load(n)))
                missing += have.count(c) ? 0 : 1;
            EXPECT_EQ(missing, 0) << "bitmap " << n << " under the " << s.name << " palette";
        }
    }
}

bool ink(const Pic &p, int x, int y, int w, int h)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (!(p.rgb(i, j) == BLACK))
                return true;
    return false;
}

struct FontCase {
    const char *name;
    int sheet;
    const int *edges;
    int glyphs, row_len, height, row2_y, empty_glyph;
};

TEST(PictureFont, EveryGlyphSpanHoldsInkAndNothingLiesBeyondTheSpans)
{
    const FontCase cases[] = {
        {"large", 153, big_glyph_x, 46, 752, 41, 42, 45},
        {"small", 116, small_glyph_x, 46, 680, 23, 24, -1},
    };
    for (const FontCase &f : cases) {
        Pic p = load(f.sheet);
        ASSERT_GT(p.w, 0);
        for (int g = 0; g < f.glyphs; ++g) {
            int left = f.edges[g], w = f.edges[g + 1] - f.edges[g];
            int x = left >= f.row_len ? left - f.row_len : left;
            int y = left >= f.row_len ? f.row2_y : 0;
            ASSERT_LE(x + w, p.w) << f.name << " glyph " << g;
            EXPECT_EQ(ink(p, x, y, w, f.height), g != f.empty_glyph) << f.name << " glyph " << g;
        }
        // Past the last span of each row, and between the rows, stays clear
        // (on the panel sheet, up to the icons that begin at x 205).
        int end1 = f.row_len, end2 = f.edges[f.glyphs] - f.row_len;
        int limit = f.sheet == 116 ? 205 : p.w;
        EXPECT_FALSE(ink(p, end1, 0, p.w - end1, f.height)) << f.name;
        if (end2 < limit) {
            EXPECT_FALSE(ink(p, end2, f.row2_y, limit - end2, f.height)) << f.name;
        }
        EXPECT_FALSE(ink(p, 0, f.height, std::min(limit, p.w), f.row2_y - f.height)) << f.name;
    }
}

TEST(PictureAtlas, TilesShareTheLitEdgeTheRendererRedraws)
{
    Pic tiles = load(107);
    ASSERT_GT(tiles.w, 0);
    for (int c = 2; c <= 80; ++c) {
        int tx = 32 * ((c - 1) % 8), ty = 43 + 40 * ((c - 1) / 8);
        bool same = true;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 32; ++x)
                if ((x < 2 || y < 2) && tiles.at(tx + x, ty + y) != tiles.at(x, 43 + y))
                    same = false;
        EXPECT_TRUE(same) << "tile " << c;
    }
}

int tile_difference(const Pic &t, int a, int b)
{
    int ax = 32 * ((a - 1) % 8), ay = 43 + 40 * ((a - 1) / 8);
    int bx = 32 * ((b - 1) % 8), by = 43 + 40 * ((b - 1) / 8);
    int n = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 32; ++x)
            n += t.at(ax + x, ay + y) != t.at(bx + x, by + y) ? 1 : 0;
    return n;
}

TEST(PictureAtlas, TilePicturesAreDistinctButTheSnakesLookAlike)
{
    Pic tiles = load(107);
    ASSERT_GT(tiles.w, 0);
    // Every ordinary tile, every bird and every head has a picture of its own.
    struct Range {
        int first, last;
    };
    for (Range r : {Range{1, 68}, Range{73, 76}, Range{77, 80}})
        for (int a = r.first; a <= r.last; ++a)
            for (int b = a + 1; b <= r.last; ++b)
                EXPECT_GT(tile_difference(tiles, a, b), 60) << "tiles " << a << " and " << b;
    // Three snakes are identical, the fourth differs by a few pixels.
    EXPECT_EQ(tile_difference(tiles, 69, 70), 0);
    EXPECT_EQ(tile_difference(tiles, 69, 71), 0);
    int odd = tile_difference(tiles, 69, 72);
    EXPECT_GE(odd, 1);
    EXPECT_LE(odd, 12);
}

struct Opaque {
    int sheet, x, y, w, h;
    const char *what;
};

TEST(PictureAtlas, PicturesDrawnOpaqueHaveNoTransparentPixels)
{
    // These are copied without the colour key, so a key pixel would show black.
    // clang-format off
    const Opaque cases[] = {
        {107, 129, 0, 29, 29, "flower up"},   {107, 161, 0, 29, 29, "flower right"},
        {107, 193, 0, 29, 29, "flower down"}, {107, 225, 0, 29, 29, "flower left"},
        {107, 5, 451, 24, 26, "wall block"},  {107, 35, 0, 2, 2, "shadow corner"},
        {116, 0, 107, 36, 23, "button previous"}, {116, 37, 107, 36, 23, "button next"},
        {116, 74, 107, 36, 23, "button back"}, {116, 111, 107, 36, 23, "button previous disabled"},
        {116, 148, 107, 36, 23, "button next disabled"}, {116, 185, 107, 17, 23, "page toggle 1"},
        {116, 202, 107, 17, 23, "page toggle 0"}, {116, 219, 104, 29, 26, "editor window icon"},
    };
    // clang-format on
    for (const Opaque &o : cases) {
        Pic p = load(o.sheet);
        ASSERT_GT(p.w, 0);
        int holes = 0;
        for (int y = o.y; y < o.y + o.h; ++y)
            for (int x = o.x; x < o.x + o.w; ++x)
                holes += p.rgb(x, y) == BLACK ? 1 : 0;
        EXPECT_EQ(holes, 0) << o.what;
    }
}

TEST(PictureAtlas, PixelsSharedByTwoPanelElementsAreTransparent)
{
    // Where two rectangles of the panel sheet overlap, a pixel painted for
    // one would show as a stray dot in the other.
    const Opaque shared[] = {
        {116, 427, 48, 2, 3, "cream digit 0 and the pharaoh grade icon"},
        {116, 607, 78, 4, 6, "letter keys and the trophy"},
        {116, 205, 48, 6, 1, "mirrored head and the new-game icon"},
    };
    Pic p = load(116);
    ASSERT_GT(p.w, 0);
    for (const Opaque &o : shared)
        EXPECT_FALSE(ink(p, o.x, o.y, o.w, o.h)) << o.what;
}

TEST(PictureAtlas, LinePiecesAreCutFromOneCross)
{
    // Pieces of the connection line overlap on the pointer sheet; where they
    // meet at a cell edge, a straight run and a corner must show the same
    // cross-section, so every line joins its neighbour cleanly.
    Pic p = load(154);
    ASSERT_GT(p.w, 0);
    for (int i = 0; i < 8; ++i) {
        // vertical bar: its top row equals its bottom row (40-pixel cells stack)
        EXPECT_EQ(p.at(108 + i, 0), p.at(108 + i, 39));
        // horizontal bar: its left column equals its right column
        EXPECT_EQ(p.at(96, 16 + i), p.at(127, 16 + i));
    }
    // The line shows through the crossing and is grey (transparent) off it.
    EXPECT_TRUE(p.rgb(96, 0) == GREY);
    EXPECT_FALSE(p.rgb(111, 20) == GREY);
}

} // namespace
