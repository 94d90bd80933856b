// The icons of the set-up pages that follow the set-up: the players' heads
// beside the match kinds, each player's devices on the controls page, and
// the mouse button on the code entry.
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../state/game.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "menu.h"

namespace {

bool panel(int x, int y, int w, int h, int sx, int sy) { return blit_keyed(x, y, w, h, display.panel_sheet, sx, sy); }

// Player p's head: 21 + p wide, 30 high.
bool head(int32_t p, int x, int y) { return panel(x, y, 21 + p, 30, 211 + 81 * p, 71); }

struct DeviceIcon {
    int32_t w, h, sx, sy;
};
const DeviceIcon device_icons[5] = {
    {40, 29, 268, 103}, // mouse
    {37, 28, 344, 102}, // arrow keys
    {37, 28, 574, 78},  // letter keys
    {36, 29, 308, 103}, // gamepad 1
    {36, 29, 308, 103}, // gamepad 2, told apart by its number mark
};

bool draw_match_kind()
{
    const CatalogueLayout &l = layout();
    if (!head(0, 81 + l.battle_icon1_x, 374) || !head(1, 81 + l.battle_icon2_x, 374))
        return false;
    const int head_x[4] = {81, 106, 132, 159};
    for (int32_t k = 1; k <= 3; ++k)
        for (int32_t p = 0; p <= k; ++p)
            if (!head(p, head_x[p] + l.relay_icons_x, 374 + 36 * k))
                return false;
    return true;
}

bool draw_player_devices(int32_t p, int y)
{
    const bool numbered = (gamepad_controls_present() & CONTROL_PAD2) != 0;
    int x = 192;
    for (int bit = 0; bit < 5; ++bit) {
        if (!(last_setup.controls[p] & (1 << bit)))
            continue;
        const DeviceIcon &i = device_icons[bit];
        int iy = y + (23 - i.h) / 2;
        if (!panel(x, iy, i.w, i.h, i.sx, i.sy))
            return false;
        if (numbered && (1 << bit) == CONTROL_PAD1 && !panel(x + 21, iy + 19, 8, 11, 535, 71))
            return false;
        if (numbered && (1 << bit) == CONTROL_PAD2 && !panel(x + 21, iy + 19, 8, 11, 535, 83))
            return false;
        x += i.w + 3;
    }
    return true;
}

bool draw_controls()
{
    for (int32_t r = 0; r < 4; ++r) {
        int32_t p = setup_row_player(r);
        if (p < 0)
            continue;
        int y = MENU_TEXT_TOP + MENU_ROW_STEP * r;
        if (!head(p, 81, y - 3) || !draw_player_devices(p, y))
            return false;
    }
    return true;
}

bool draw_code_entry()
{
    const DeviceIcon &mouse = device_icons[0];
    return panel(81 + layout().button_icon_x, 482, mouse.w, mouse.h, mouse.sx, mouse.sy);
}

} // namespace

bool setup_draw_icons(int32_t page)
{
    switch (page) {
    case PAGE_MATCH_KIND:
        return draw_match_kind();
    case PAGE_CONTROLS:
        return draw_controls();
    case PAGE_CODE_ENTRY:
        return draw_code_entry();
    default:
        return true;
    }
}
