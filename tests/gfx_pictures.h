// Synthetic pictures with the sizes, depths and atlas places of the
// program's eighteen bitmaps, each region painted in a colour of its own,
// so that tests can tell from a pixel's colour which atlas element (and
// which part of it) was drawn there.  Put in place with hl_set_resource.
#pragma once
#include <vector>
#include "../platform/headless/hl.h"
#include "dib_writer.h"

namespace pics {

// --- bitmap 107: the tile atlas (indices into its colour table) ------------------
enum : int {
    T_KEY = 0,
    T_WALL_COL = 1, // 1..8: the wall strip's 16-pixel column i shows T_WALL_COL + i
    T_LOWER = 9,    // the top pixel row of every quarter of the strip's lower row
    T_TILE_ODD = 10,
    T_SHADOW = 11,
    T_TILE_EVEN = 12,
    T_LIGHT = 13, // the left and top edge of tile 1
    T_FACE_DOWN = 14,
    T_FLOWER = 15, // flowers and removal frames
};
inline const std::vector<DibRgb> &atlas_colours()
{
    static const std::vector<DibRgb> c = {
        {0, 0, 0},       {200, 40, 10},   {200, 60, 10},  {200, 80, 10},  {200, 100, 10},  {200, 120, 10},
        {200, 140, 10},  {200, 160, 10},  {200, 180, 10}, {250, 250, 10}, {230, 220, 190}, {60, 50, 40},
        {210, 200, 170}, {255, 245, 225}, {120, 70, 30},  {20, 160, 60},
    };
    return c;
}
inline int tile_colour(int code) { return code % 2 ? T_TILE_ODD : T_TILE_EVEN; }

inline int atlas_pixel(int x, int y)
{
    if (y < 43) {
        if (x >= 96 && x < 128 && y < 40)
            return T_FACE_DOWN;
        if (x >= 129 && (x - 129) % 32 < 29 && y < 29)
            return T_FLOWER;
        if ((x == 35 || x == 36) && y < 40)
            return T_SHADOW;
        if (x >= 35 && x <= 66 && y < 2)
            return T_SHADOW;
        return T_KEY;
    }
    if (y < 443) {
        int code = 1 + x / 32 + 8 * ((y - 43) / 40);
        if (code == 1 && (x < 2 || y < 45))
            return T_LIGHT;
        return tile_colour(code);
    }
    if (x < 128) {
        if (y >= 463 && (y - 463) % 20 == 0)
            return T_LOWER;
        return T_WALL_COL + x / 16;
    }
    return T_FLOWER; // removal frames
}

// --- bitmap 116: the panel pictures ---------------------------------------------------
enum : int {
    P_KEY = 0,
    P_CREAM = 1, // 1..10: cream digit d shows P_CREAM + d
    P_RED = 11,
    P_OWL = 12,
    P_CURSE = 13,
    P_ICON = 14, // labels, hourglass, coin, pharaoh, heads, buttons
    P_FONT = 15,
};
inline const std::vector<DibRgb> &panel_colours()
{
    static const std::vector<DibRgb> c = {
        {0, 0, 0},       {240, 230, 100}, {240, 230, 110}, {240, 230, 120}, {240, 230, 130}, {240, 230, 140},
        {240, 230, 150}, {240, 230, 160}, {240, 230, 170}, {240, 230, 180}, {240, 230, 190}, {220, 30, 30},
        {150, 110, 60},  {90, 60, 200},   {30, 200, 200},  {245, 240, 250},
    };
    return c;
}
inline bool in_rect(int x, int y, int rx, int ry, int w, int h)
{
    return x >= rx && x < rx + w && y >= ry && y < ry + h;
}

inline int panel_pixel(int x, int y)
{
    if (y >= 48 && y < 70 && x >= 427 && x < 607)
        return P_CREAM + (x - 427) / 18;
    if (y >= 24 && y < 46 && x >= 503 && x < 683)
        return P_RED;
    if (in_rect(x, y, 651, 46, 32, 33))
        return P_OWL;
    if (in_rect(x, y, 543, 71, 31, 34))
        return P_CURSE;
    if (y < 23 && x < 680)
        return P_FONT;
    if (y >= 24 && y < 47 && x < 210)
        return P_FONT;
    if ((y >= 113 && y < 122 && x >= 449 && x < 509) || (y >= 123 && y < 132 && x >= 449 && x < 641))
        return P_FONT;
    // clang-format off
    static const int icons[][4] = {
        {211, 71, 324, 30}, {248, 104, 20, 26}, {654, 79, 28, 28}, {381, 102, 26, 30}, {344, 102, 37, 28},
        {574, 78, 37, 28},  {535, 94, 7, 13},   {0, 48, 211, 58},  {0, 107, 184, 23}, {185, 107, 34, 23},
        {219, 104, 29, 26},
    };
    // clang-format on
    for (const auto &r : icons)
        if (in_rect(x, y, r[0], r[1], r[2], r[3]))
            return P_ICON;
    return P_KEY;
}

// --- bitmap 154: pointers, frames, line pieces, corners -----------------------------------
enum : int {
    Q_KEY = 0, // grey
    Q_RED = 1,
    Q_GREEN = 2,
    Q_BLUE = 3,
    Q_LINE = 4,
    Q_ARROW = 5,
    Q_CORNER = 6,
    Q_GRID = 7,
    Q_CAP = 8,
};
inline const std::vector<DibRgb> &pointer_colours()
{
    static const std::vector<DibRgb> c = {
        {128, 128, 128}, {255, 40, 40}, {40, 230, 40}, {40, 40, 255},   {255, 200, 0},
        {255, 140, 0},   {200, 0, 200}, {90, 90, 60},  {108, 108, 221}, {29, 29, 114},
    };
    return c;
}
inline bool frame_edge(int x, int y, int fx)
{
    return in_rect(x, y, fx, 0, 31, 39) && !in_rect(x, y, fx + 2, 2, 27, 35);
}

inline int pointer_pixel(int x, int y)
{
    if (in_rect(x, y, 0, 7, 30, 32))
        return Q_ARROW;
    if (frame_edge(x, y, 32))
        return Q_RED;
    if (frame_edge(x, y, 64))
        return Q_GREEN;
    if (frame_edge(x, y, 128))
        return Q_BLUE;
    if (in_rect(x, y, 108, 0, 8, 40) || in_rect(x, y, 96, 16, 32, 8))
        return Q_LINE;
    if (in_rect(x, y, 160, 0, 76, 24))
        return Q_ARROW;
    if (in_rect(x, y, 163, 31, 27, 6))
        return Q_CORNER;
    if (x >= 236 && x < 268 && (y == 0 || x == 236))
        return Q_GRID;
    if (in_rect(x, y, 268, 0, 32, 37))
        return Q_CAP;
    return Q_KEY;
}

// --- the 8-bit pictures -----------------------------------------------------------------
// Background texture i: colour k is (2k, 255 - k, 60 + 10i); pixel (u, v)
// holds colour (u + 3v) mod 128.
inline DibRgb texture_colour(int i, int k) { return {uint8_t(2 * k), uint8_t(255 - k), uint8_t(60 + 10 * i)}; }
inline int texture_pixel(int u, int v) { return (u + 3 * v) % 128; }

inline std::vector<DibRgb> ramp(int n, DibRgb (*f)(int))
{
    std::vector<DibRgb> c;
    for (int k = 0; k < n; ++k)
        c.push_back(f(k));
    return c;
}
inline DibRgb menu_colour(int k) { return {uint8_t(k), 10, uint8_t(250 - k)}; }
inline DibRgb dynasty_colour(int k) { return {uint8_t(250 - k), uint8_t(k), 30}; }
inline DibRgb victory_colour(int k) { return {uint8_t(k), 200, uint8_t(k)}; }
inline DibRgb logo_colour(int k) { return {uint8_t(k), uint8_t(k), uint8_t(255 - k)}; }

inline std::vector<uint8_t> texture(int i)
{
    std::vector<DibRgb> c;
    for (int k = 0; k < 128; ++k)
        c.push_back(texture_colour(i, k));
    return dib_build(128, 128, 8, c, texture_pixel);
}

inline void put(int number, const std::vector<uint8_t> &d)
{
    hl_set_resource("BITMAP", number, d.data(), uint32_t(d.size()));
}

inline const int *texture_numbers()
{
    static const int n[10] = {136, 132, 128, 215, 129, 137, 127, 126, 135, 134};
    return n;
}

// The synthetic picture of resource `number` (empty for other numbers).
inline std::vector<uint8_t> picture(int number)
{
    for (int i = 0; i < 10; ++i)
        if (texture_numbers()[i] == number)
            return texture(i);
    switch (number) {
    case 107:
        return dib_build(256, 483, 4, atlas_colours(), atlas_pixel);
    case 116:
        return dib_build(683, 132, 4, panel_colours(), panel_pixel);
    case 154:
        return dib_build(300, 40, 4, pointer_colours(), pointer_pixel);
    case 153:
        return dib_build(752, 83, 4, {{0, 0, 0}, {250, 220, 120}}, [](int, int y) { return y == 41 ? 0 : 1; });
    case 103:
        return dib_build(768, 520, 8, ramp(200, menu_colour), [](int x, int y) { return (x + y) % 200; });
    case 149:
        return dib_build(768, 520, 8, ramp(200, dynasty_colour), [](int x, int y) { return (x + y) % 200; });
    case 155:
        return dib_build(341, 196, 8, ramp(128, victory_colour), [](int x, int y) { return (x + 2 * y) % 128; });
    case 240:
        return dib_build(530, 125, 8, ramp(256, logo_colour), [](int x, int y) { return (x + y) % 256; });
    default:
        return {};
    }
}

inline const int *all_numbers()
{
    static const int n[18] = {240, 103, 149, 116, 107, 154, 153, 155, 136, 132, 128, 215, 129, 137, 127, 126, 135, 134};
    return n;
}

// Puts all eighteen pictures in place.
inline void put_all()
{
    for (int i = 0; i < 18; ++i)
        put(all_numbers()[i], picture(all_numbers()[i]));
}

} // namespace pics
