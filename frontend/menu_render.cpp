// Drawing the menu: the picture, the highlight bar, the rows with their
// icons, the walking figures, the version text and the pointer.
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../text/catalogue.h"
#include "menu.h"

namespace {

// The fixed icons of the pages: screen position, size, and where they sit
// on the panel sheet.  The pages whose icons follow the set-up are drawn
// by setup_draw_icons.
struct MenuIcon {
    int32_t page;
    int32_t x, y, w, h, sx, sy;
};

constexpr int BACK_W = 42, BACK_H = 23, BACK_SX = 611, BACK_SY = 84;
constexpr int YES_SX = 407, YES_SY = 109;

const MenuIcon icons[] = {
    {PAGE_MAIN, 81, 376, 29, 26, 205, 23},
    {PAGE_MAIN, 81, 412, 29, 26, 235, 23},
    {PAGE_MAIN, 81, 449, 27, 23, 315, 23},
    {PAGE_MAIN, 81, 486, 29, 21, 261, 50},
    {PAGE_MAIN, 81, 521, 21, 22, 240, 49},
    {PAGE_QUIT, 81, 485, BACK_W, BACK_H, YES_SX, YES_SY},
    {PAGE_QUIT, 81, 521, BACK_W, BACK_H, BACK_SX, BACK_SY},
    {PAGE_MORE, 84, 414, 27, 21, 290, 50},
    {PAGE_MORE, 81, 449, 27, 23, 315, 23},
    {PAGE_MORE, 81, 485, 29, 22, 211, 49},
    {PAGE_MORE, 81, 521, BACK_W, BACK_H, BACK_SX, BACK_SY},
    {PAGE_PLAYERS, 85, 448, 21, 26, 294, 23},
    {PAGE_PLAYERS, 81, 483, 30, 27, 264, 23},
    {PAGE_PLAYERS, 81, 521, BACK_W, BACK_H, BACK_SX, BACK_SY},
    {PAGE_SOURCE, 81, 413, 27, 23, 452, 24},
    {PAGE_SOURCE, 84, 449, 20, 24, 432, 23},
    {PAGE_SOURCE, 81, 485, 27, 23, 315, 23},
    {PAGE_SOURCE, 81, 521, BACK_W, BACK_H, BACK_SX, BACK_SY},
    {PAGE_DIFFICULTY, 81, 412, 20, 25, 342, 23},
    {PAGE_DIFFICULTY, 81, 447, 21, 27, 362, 23},
    {PAGE_DIFFICULTY, 81, 483, 22, 28, 383, 23},
    {PAGE_DIFFICULTY, 81, 519, 24, 28, 405, 23},
    {PAGE_MATCH_KIND, 81, 521, BACK_W, BACK_H, BACK_SX, BACK_SY},
    {PAGE_CONTROLS, 81, 521, BACK_W, BACK_H, YES_SX, YES_SY},
};

bool draw_page_icons()
{
    for (const MenuIcon &i : icons)
        if (i.page == menu.page && !blit_keyed(i.x, i.y, i.w, i.h, display.panel_sheet, i.sx, i.sy))
            return false;
    return setup_draw_icons(menu.page);
}

bool draw_rows()
{
    const MenuPageDef &d = menu_pages[menu.page];
    for (int r = 0; r < MENU_PAGE_ROWS; ++r)
        if (!draw_small_text(MENU_TEXT_X, MENU_TEXT_TOP + MENU_ROW_STEP * r, menu_text(d.rows[r])))
            return false;
    return true;
}

} // namespace

bool menu_render()
{
    if (!blit_opaque(16, 40, 768, 520, display.scene_sheet, 0, 0))
        return false;
    if (menu.page == PAGE_CODE_ENTRY && !draw_highlight_bar(MENU_ROW_X, MENU_ROW_TOP + 2 * MENU_ROW_STEP, 190))
        return false;
    if (menu.row >= 0 && menu.row < MENU_PAGE_ROWS &&
        !draw_highlight_bar(MENU_ROW_X, MENU_ROW_TOP + MENU_ROW_STEP * menu.row,
                            menu_pages[menu.page].widths[menu.row]))
        return false;
    if (!draw_rows() || !draw_page_icons() || !figures_draw())
        return false;
    if (win_key_down(VK_F10) && !draw_small_text(656, 140, "V1.21"))
        return false;
    return draw_frame_corners() && pointer_draw();
}
