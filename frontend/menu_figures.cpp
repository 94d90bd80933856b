// The band of small walking figures across the menu picture.  They step
// with the sparkle timer wherever it runs (menu, attract display, high
// scores) but are drawn only on the menu.
#include <algorithm>
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "frontend.h"
#include "menu.h"

namespace {

struct Figure {
    int32_t start; // position at a reset
    int32_t dy;    // row offset in the band
    int32_t steps; // moves on steps - 1 of every `steps` ticks
};
const Figure figures[FIGURES] = {
    {0, 0, 4},  {1, 6, 5},   {5, 2, 4},  {8, 4, 3},   {12, 0, 3},  {9, 8, 5},  {14, 5, 4}, {20, 2, 4},
    {22, 2, 5}, {25, 10, 4}, {28, 6, 6}, {30, 12, 3}, {31, 10, 4}, {33, 2, 3}, {34, 4, 4}, {0, 9, 5},
};

constexpr int32_t SPRITE_W = 5, SPRITE_H = 3, FRAMES = 5;
constexpr int32_t FRAME_SX = 408, FRAME_STEP = 6, FRAME_SY = 105;
constexpr int32_t BAND_Y = 222;
constexpr int32_t SHOWN_FROM = 22, SHOWN_TO = 610; // positions drawn
constexpr int32_t CLIP_LEFT = 42;                  // screen x of the band's left edge
constexpr int32_t RESET_AFTER = 690;

} // namespace

void figures_reset()
{
    menu.figure_tick = 0;
    for (int k = 0; k < FIGURES; ++k)
        menu.figure_pos[k] = figures[k].start;
}

void figures_step()
{
    ++menu.figure_tick;
    for (int k = 0; k < FIGURES; ++k)
        if (menu.figure_tick % figures[k].steps != 0)
            ++menu.figure_pos[k];
    if (menu.figure_pos[0] > RESET_AFTER)
        figures_reset();
}

namespace {

// Where figure k is drawn on the screen and from where on the panel sheet;
// false while it is not shown.  The band is clipped to screen x 42..625: a
// figure entering on the left shows only its right-most columns, one
// leaving on the right its left-most.
bool figure_place(int k, WinRect *screen, int32_t *sx)
{
    int32_t p = menu.figure_pos[k];
    if (p < SHOWN_FROM || p >= SHOWN_TO)
        return false;
    *sx = FRAME_SX + FRAME_STEP * ((menu.figure_tick + k) % FRAMES);
    int32_t x = p + 16, w = SPRITE_W;
    if (x < CLIP_LEFT) {
        w = p - (SHOWN_FROM - 1);
        *sx += SPRITE_W - w;
        x = CLIP_LEFT;
    } else if (p > SHOWN_TO - SPRITE_W) {
        w = SHOWN_TO - p;
    }
    int32_t y = BAND_Y + figures[k].dy;
    *screen = {x, y, x + w, y + SPRITE_H};
    return true;
}

} // namespace

bool figures_draw()
{
    for (int k = 0; k < FIGURES; ++k) {
        WinRect r;
        int32_t sx;
        if (figure_place(k, &r, &sx) &&
            !blit_keyed(r.left, r.top, r.right - r.left, SPRITE_H, display.panel_sheet, sx, FRAME_SY))
            return false;
    }
    return true;
}

WinRect figures_box()
{
    WinRect box = {0, 0, 0, 0};
    bool any = false;
    for (int k = 0; k < FIGURES; ++k) {
        WinRect r;
        int32_t sx;
        if (!figure_place(k, &r, &sx))
            continue;
        box = any ? WinRect{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                            std::max(box.bottom, r.bottom)}
                  : r;
        any = true;
    }
    return box;
}
