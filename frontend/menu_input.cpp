// The menu's input: keys, the pointer, clicks and the gamepads move the
// selection and activate rows, on every page alike.
#include "../editor/editor.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "menu.h"

namespace {

const MenuPageDef &page_def() { return menu_pages[menu.page]; }

bool has_selectable_row() { return page_def().first_row < MENU_PAGE_ROWS; }

void select_row(int32_t row)
{
    menu.row = row;
    menu_warp_to_row(row);
    sound_play(SOUND_CLICK);
}

bool is_code_character(int vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'); }

void activate_selected()
{
    if (menu.row >= 0)
        menu_activate(menu.row);
}

void on_escape()
{
    sound_play(SOUND_QUESTION);
    if (menu.page == PAGE_MAIN)
        menu_goto_page(PAGE_QUIT);
    else if (menu.page == PAGE_QUIT)
        menu_quit();
    else
        menu_goto_page(PAGE_MAIN);
}

void open_help()
{
    menu_timers_stop();
    help_enter(); // the music plays on
}

// A dialog over the menu: the timers pause while it shows.
void run_settings()
{
    menu_timers_stop();
    settings_dialog_run();
    menu_timers_start();
}

void run_editor_help()
{
    menu_timers_stop();
    editor_help();
    sound_play(SOUND_QUESTION);
    menu_timers_start();
}

void open_editor()
{
    menu_leave_for_game();
    editor_open();
}

// The rows of the main, quit and "MORE..." pages; the set-up pages have
// theirs in setup.cpp.
struct RowAction {
    int32_t page, row;
    void (*action)();
};
const RowAction row_actions[] = {
    {PAGE_MAIN, 0, [] { menu_goto_page(PAGE_PLAYERS); }},
    {PAGE_MAIN, 1, setup_continue},
    {PAGE_MAIN, 2, open_editor},
    {PAGE_MAIN, 3, [] { menu_goto_page(PAGE_QUIT); }},
    {PAGE_MAIN, 4, [] { menu_goto_page(PAGE_MORE); }},
    {PAGE_QUIT, 3, menu_quit},
    {PAGE_QUIT, 4, [] { menu_goto_page(PAGE_MAIN); }},
    {PAGE_MORE, 1, run_settings},
    {PAGE_MORE, 2, run_editor_help},
    {PAGE_MORE, 3, open_help},
    {PAGE_MORE, 4, [] { menu_goto_page(PAGE_MAIN); }},
};

} // namespace

int32_t menu_row_at(int32_t x, int32_t y)
{
    const MenuPageDef &d = page_def();
    if (y < MENU_ROW_TOP + MENU_ROW_STEP * d.first_row || y >= MENU_ROWS_BOTTOM || x < MENU_ROW_X)
        return MENU_NO_ROW;
    int32_t row = (y - MENU_ROW_TOP) / MENU_ROW_STEP;
    return x < MENU_ROW_X + d.widths[row] ? row : MENU_NO_ROW;
}

// No wrap-around: from no selection Down counts from row 3, so it selects
// row 4 (the back row on most pages).
void menu_row_down()
{
    if (!has_selectable_row())
        return;
    int32_t row = menu.row == MENU_NO_ROW ? 3 : menu.row;
    if (row >= 4)
        return;
    select_row(row + 1);
}

// From no selection Up counts from the row below the first, so it selects
// the first selectable row.
void menu_row_up()
{
    if (!has_selectable_row())
        return;
    const int32_t first = page_def().first_row;
    int32_t row = menu.row == MENU_NO_ROW ? first + 1 : menu.row;
    if (row <= first)
        return;
    select_row(row - 1);
}

void menu_activate(int32_t row)
{
    sound_play(SOUND_QUESTION);
    if (menu.page >= PAGE_PLAYERS) {
        setup_activate(menu.page, row);
        return;
    }
    for (const RowAction &a : row_actions)
        if (a.page == menu.page && a.row == row) {
            a.action();
            return;
        }
}

void menu_quit()
{
    sound_stop(SOUND_MENU_MUSIC);
    menu_timers_stop();
    closing_enter();
}

void menu_on_key(int vk)
{
    menu_restart_idle();
    if (menu.page == PAGE_CODE_ENTRY) {
        if (is_code_character(vk)) {
            code_entry_type(vk);
            return;
        }
        if (vk == VK_BACK) {
            code_entry_erase();
            return;
        }
    }
    if (vk == VK_RETURN || vk == VK_SPACE) {
        if (menu.page == PAGE_CODE_ENTRY)
            code_entry_submit();
        else
            activate_selected();
    } else if (vk == VK_ESCAPE) {
        on_escape();
    } else if (vk == VK_UP) {
        menu_row_up();
    } else if (vk == VK_DOWN) {
        menu_row_down();
    } else if (vk == VK_HELP) {
        open_help();
    } else if (vk == 'N') {
        if (menu.page == PAGE_QUIT)
            menu_goto_page(PAGE_MAIN);
    } else if (vk == confirm_key()) {
        if (menu.page == PAGE_QUIT)
            menu_quit();
    }
}

void menu_on_pointer_move()
{
    int32_t x = pointer_mouse_x(), y = pointer_mouse_y();
    if (x != menu.warp_x || y != menu.warp_y) {
        // The player moved it (not the menu's own warp).
        menu.warp_x = menu.warp_y = -1;
        menu_restart_idle();
    }
    int32_t row = menu_row_at(x, y);
    if (row != MENU_NO_ROW && row != menu.row)
        sound_play(SOUND_CLICK);
    menu.row = row;
}

void menu_on_click()
{
    menu_restart_idle();
    if (menu.page == PAGE_CODE_ENTRY)
        code_entry_submit();
    else
        activate_selected();
}

void menu_on_gamepad_move(int pad, uint32_t position)
{
    if (pad < 0 || pad > 1)
        return;
    int32_t y = int32_t(position >> 16);
    if (y > menu_joy_down[pad])
        menu_row_down();
    if (y < menu_joy_up[pad])
        menu_row_up();
}

void menu_install_handlers()
{
    ModeSlots &s = mode_slots[MODE_MAIN_MENU];
    s.timer = menu_on_timer;
    s.key = menu_on_key;
    s.move = menu_on_pointer_move;
    s.click = menu_on_click;
    s.axis = menu_on_gamepad_move;
    s.render = menu_render;
}
