// The main menu: its pages, its start-up, entering it, changing pages and
// its two window timers.
#include "menu.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"

MenuState menu;

// The rows of the set-up pages are those the pages start with; the controls
// page and the code entry fill theirs when they are entered.
MenuPageDef menu_pages[PAGE_COUNT] = {
    /* PAGE_MAIN */ {{1, 2, 3, 9, 6}, 0, 0, {}},
    /* PAGE_QUIT */ {{0, 0, 10, 0, 0}, 3, 4, {}},
    /* PAGE_MORE */ {{0, 7, 8, 4, 0}, 1, 4, {}},
    /* PAGE_PLAYERS */ {{0, 0, 20, 21, 0}, 2, 2, {}},
    /* PAGE_SOURCE */ {{0, 22, 23, 24, 0}, 1, 1, {}},
    /* PAGE_DIFFICULTY */ {{25, 26, 27, 28, 29}, 1, 1, {}},
    /* PAGE_MATCH_KIND */ {{11, 12, 12, 12, 0}, 0, 0, {}},
    /* PAGE_CONTROLS */ {{0, 13, 30, 31, 0}, 2, 4, {}},
    /* PAGE_CODE_ENTRY */ {{0, 14, 19, 17, 18}, MENU_NONE_SELECTABLE, MENU_NO_ROW, {}},
};

namespace {

const char *const page_names[PAGE_COUNT] = {
    "PAGE_MAIN",       "PAGE_QUIT",       "PAGE_MORE",     "PAGE_PLAYERS",    "PAGE_SOURCE",
    "PAGE_DIFFICULTY", "PAGE_MATCH_KIND", "PAGE_CONTROLS", "PAGE_CODE_ENTRY",
};

// Rows whose bar has a fixed width: the icon-only rows, the code field, and
// the relay rows, whose bar also covers the players' heads.
struct FixedWidth {
    int32_t page, row, width;
    bool plus_text;
};
const FixedWidth fixed_widths[] = {
    {PAGE_QUIT, 3, 42, false},      {PAGE_QUIT, 4, 42, false},        {PAGE_MORE, 4, 42, false},
    {PAGE_PLAYERS, 4, 42, false},   {PAGE_SOURCE, 4, 42, false},      {PAGE_MATCH_KIND, 4, 42, false},
    {PAGE_CONTROLS, 4, 42, false},  {PAGE_CODE_ENTRY, 2, 190, false}, {PAGE_MATCH_KIND, 1, 41, true},
    {PAGE_MATCH_KIND, 2, 68, true}, {PAGE_MATCH_KIND, 3, 95, true},
};

constexpr uint32_t SPARKLE_MS = 100;
constexpr uint32_t IDLE_MAIN_MS = 8000;
constexpr uint32_t IDLE_OTHER_MS = 16000;

uint32_t idle_period_for(int32_t page) { return page == PAGE_MAIN ? IDLE_MAIN_MS : IDLE_OTHER_MS; }

void set_idle_timer()
{
    menu.idle_period = idle_period_for(menu.page);
    win_set_timer(TIMER_MENU_IDLE, menu.idle_period);
}

} // namespace

const char *menu_page_name(int32_t page) { return page >= 0 && page < PAGE_COUNT ? page_names[page] : nullptr; }

// On this platform a solid fill takes its colour directly, so the highlight
// bar needs no brush objects made here: draw_highlight_bar paints its two
// colours itself, and this step cannot fail.
bool menu_init()
{
    scores_load();
    setup_check_stored();
    menu_compute_widths();
    menu.first_entry = true;
    menu.page = PAGE_MAIN;
    menu.row = menu_pages[PAGE_MAIN].default_row;
    menu.idle_period = 0;
    menu.warp_x = menu.warp_y = -1;
    figures_reset();
    return true;
}

void menu_shutdown() {}

void menu_compute_widths()
{
    for (int32_t p = 0; p < PAGE_COUNT; ++p)
        for (int r = 0; r < MENU_PAGE_ROWS; ++r)
            menu_pages[p].widths[r] = small_text_width(menu_text(menu_pages[p].rows[r]));
    for (const FixedWidth &f : fixed_widths) {
        int32_t &w = menu_pages[f.page].widths[f.row];
        w = f.plus_text ? w + f.width : f.width;
    }
    // The player rows follow their devices, not their text.
    for (int32_t r = 0; r < MENU_PAGE_ROWS; ++r) {
        int32_t p = setup_row_player(r);
        if (p >= 0)
            menu_pages[PAGE_CONTROLS].widths[r] = setup_player_bar_width(last_setup.controls[p]);
    }
}

void menu_warp_to_row(int32_t row)
{
    pointer_warp(MENU_ROW_X + menu_pages[menu.page].widths[row] / 2, MENU_ROW_TOP + 17 + MENU_ROW_STEP * row);
    menu.warp_x = pointer_mouse_x();
    menu.warp_y = pointer_mouse_y();
}

void menu_enter()
{
    menu.page = PAGE_MAIN;
    menu.row = menu_pages[PAGE_MAIN].default_row;
    screen_mode = MODE_MAIN_MENU;
    menu_warp_to_row(menu.row);
    pointer_reset();
    gamepad_capture_menu();
    display_set_palette(menu_palette);
    if (menu.first_entry) {
        sound_play(SOUND_FANFARE);
        menu.first_entry = false;
    }
    sound_loop(SOUND_MENU_MUSIC); // goes on if it plays already
    menu_timers_start();
}

void menu_goto_page(int32_t page)
{
    menu.page = page;
    if (page == PAGE_CODE_ENTRY) {
        menu.row = MENU_NO_ROW;
        pointer_warp(345, 418);
        menu.warp_x = pointer_mouse_x();
        menu.warp_y = pointer_mouse_y();
    } else {
        menu.row = menu_pages[page].default_row;
        menu_warp_to_row(menu.row);
    }
    // The idle time is the new page's from now on.
    if (win_timer_running(TIMER_MENU_IDLE))
        set_idle_timer();
}

void menu_timers_start()
{
    win_set_timer(TIMER_SPARKLE, SPARKLE_MS);
    set_idle_timer();
}

void menu_restart_idle()
{
    win_kill_timer(TIMER_MENU_IDLE);
    set_idle_timer();
}

void menu_timers_stop()
{
    win_kill_timer(TIMER_SPARKLE);
    win_kill_timer(TIMER_MENU_IDLE);
    menu.idle_period = 0;
}

void menu_leave_for_game()
{
    menu_timers_stop();
    sound_stop(SOUND_MENU_MUSIC);
}

bool menu_on_timer(uint32_t id)
{
    switch (id) {
    case TIMER_MENU_IDLE:
        // The music plays on through the attract display.
        menu_timers_stop();
        game_start_attract();
        return true;
    case TIMER_SPARKLE:
        figures_step();
        return true;
    default:
        return false;
    }
}
