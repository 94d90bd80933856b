// Drawing the menu: the picture, the highlight bar, the rows with their
// icons, the walking figures, the version text and the pointer.
//
// Ten times a second the figures take a step and nothing else changes.
// Such a frame redraws only the box around the figures' old and new
// places (the picture under them, the figures, the pointer over them) and
// presents only that box; every other frame is drawn whole.  A frame is
// only partial when everything else the picture shows is as it was in the
// menu's last frame (MenuLook) and the front buffer still holds that frame.
#include <algorithm>
#include <cstring>
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../state/mode.h"
#include "../state/settings.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "menu.h"

namespace {

// The fixed icons of the pages: screen position, size, and where they sit
// on the panel sheet.  The pages whose icons follow the set-up are drawn
// by setup_draw_icons.
struct MenuIcon {
    // An entry is matched by page alone; its row is implied by y, so moving a menu row means
    // moving its icon here too.
    int32_t page;
    int32_t x, y, w, h, sx, sy;
};

// The YES icon shares this size. The width of 42 is also the bar width menu.cpp fixes for the
// icon-only rows, so the two must change together.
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
    // Every entry of the current page is drawn, in table order; PAGE_QUIT has two, PAGE_CODE_ENTRY
    // none.
    for (const MenuIcon &i : icons)
        if (i.page == menu.page && !blit_keyed(i.x, i.y, i.w, i.h, display.panel_sheet, i.sx, i.sy))
            return false;
    return setup_draw_icons(menu.page);
}

bool draw_rows()
{
    // All five rows are drawn, titles included, whether they can be selected or not.
    const MenuPageDef &d = menu_pages[menu.page];
    for (int r = 0; r < MENU_PAGE_ROWS; ++r)
        if (!draw_small_text(MENU_TEXT_X, MENU_TEXT_TOP + MENU_ROW_STEP * r, menu_text(d.rows[r])))
            return false;
    return true;
}

// Everything the menu's picture shows besides the walking figures: every
// value a part of menu_render reads.  A new part of the picture adds what
// it reads here, or a frame that only moved the figures would miss it.
struct MenuLook {
    int32_t mode, page, row, bar_width, language;
    uint32_t texts; // the five rows' texts (the code field among them)
    LastSetup setup;
    int32_t controls_present; // on the controls page
    bool version;             // F10 held
    bool pointer_visible;
    int32_t pointer_display, mouse_x, mouse_y;
    Pointer pointers[2];
    const VidPalette *palette;
    const char *sound_caption; // drawn over every frame after the screen's own
};

struct MenuShown {
    bool valid;
    uint32_t serial; // the front buffer's serial once the frame was presented
    MenuLook look;
    WinRect figures; // where the figures are in that frame
};

MenuShown shown = {};

uint32_t hash_text(uint32_t h, const char *t)
{
    for (; t && *t; ++t)
        h = (h ^ uint8_t(*t)) * 16777619u;
    return (h ^ 0xFFu) * 16777619u; // the end of a text counts too
}

MenuLook menu_look()
{
    MenuLook l;
    std::memset(&l, 0, sizeof l); // padding too: looks are compared as bytes
    l.mode = screen_mode;
    l.page = menu.page;
    l.row = menu.row;
    l.language = settings.language;
    if (menu.page >= 0 && menu.page < PAGE_COUNT) {
        const MenuPageDef &d = menu_pages[menu.page];
        if (menu.row >= 0 && menu.row < MENU_PAGE_ROWS)
            l.bar_width = d.widths[menu.row];
        l.texts = 2166136261u;
        for (int r = 0; r < MENU_PAGE_ROWS; ++r)
            l.texts = hash_text(l.texts, menu_text(d.rows[r]));
    }
    std::memcpy(&l.setup, &last_setup, sizeof l.setup);
    if (menu.page == PAGE_CONTROLS)
        l.controls_present = gamepad_controls_present();
    l.version = win_key_down(VK_F10);
    l.pointer_visible = pointer_visible;
    l.pointer_display = pointer_display;
    win_cursor_pos(&l.mouse_x, &l.mouse_y);
    // As bytes: a padding byte that changes only costs a whole frame.
    std::memcpy(l.pointers, pointers, sizeof l.pointers);
    l.palette = display_palette();
    l.sound_caption = sound_switch_caption();
    return l;
}

// Byte for byte, padding included (zeroed when a look is made): any
// difference, even one that would not show, only costs a whole frame.
bool same_look(const MenuLook &a, const MenuLook &b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a byte compare is the conservative one here
    return std::memcmp(&a, &b, sizeof a) == 0;
}

WinRect unite(const WinRect &a, const WinRect &b)
{
    if (a.right <= a.left || a.bottom <= a.top)
        return b;
    if (b.right <= b.left || b.bottom <= b.top)
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Only the figures moved: the box of their old and new places redrawn in
// the back buffer and presented alone.  The figures' band crosses nothing
// else of the menu but the pointer, which is drawn again over it.
bool draw_figures_only(const WinRect &box)
{
    if (box.right > box.left && box.bottom > box.top) {
        if (!blit_opaque(box.left, box.top, box.right - box.left, box.bottom - box.top, display.scene_sheet,
                         box.left - 16, box.top - 40) ||
            !figures_draw() || !pointer_draw())
            return false;
        display_present_only(&box, 1);
    } else {
        display_present_only(nullptr, 0);
    }
    return true;
}

} // namespace

void menu_render_forget() { shown.valid = false; }

bool menu_render()
{
    MenuLook look = menu_look();
    WinRect figures = figures_box();
    if (shown.valid && shown.serial == display_front_serial() && same_look(look, shown.look)) {
        if (!draw_figures_only(unite(shown.figures, figures)))
            return false;
        shown.figures = figures;
        shown.serial = display_front_serial() + 1; // the present that follows
        return true;
    }
    shown.valid = false;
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
    if (look.version && !draw_small_text(656, 140, "V1.21"))
        return false;
    if (!draw_frame_corners() || !pointer_draw())
        return false;
    shown = {true, display_front_serial() + 1, look, figures};
    return true;
}
