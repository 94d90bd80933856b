// The main menu's page model, shared by the menu, the set-up pages, the
// code entry, the harness and the tests.  Every page is a state of the one
// menu screen: five rows of menu text, an icon in front of each, and the
// selectable rows from first_row to 4.
#pragma once
#include <cstdint>
#include "../platform/plat_win.h"

enum MenuPage : int32_t {
    PAGE_MAIN,
    PAGE_QUIT,
    PAGE_MORE,
    PAGE_PLAYERS,
    PAGE_SOURCE,
    PAGE_DIFFICULTY,
    PAGE_MATCH_KIND,
    PAGE_CONTROLS,
    PAGE_CODE_ENTRY,
    PAGE_COUNT,
};

constexpr int MENU_PAGE_ROWS = 5;
constexpr int MENU_NO_ROW = -1;
constexpr int MENU_NONE_SELECTABLE = 5; // first_row of a page without selectable rows

struct MenuPageDef {
    int32_t rows[MENU_PAGE_ROWS];   // MenuText row of each row (0: empty)
    int32_t first_row;              // rows above it are titles
    int32_t default_row;            // selected when the page is entered
    int32_t widths[MENU_PAGE_ROWS]; // highlight-bar width of each row
};

// Row geometry, in play-area coordinates (screen minus (16, 40)): row r's
// bar starts at (65, 337 + 36 r); its text is drawn on the screen at
// (81, 377 + 36 r).
constexpr int MENU_ROW_X = 65;
constexpr int MENU_ROW_TOP = 337;
constexpr int MENU_ROW_STEP = 36;
constexpr int MENU_ROWS_BOTTOM = 517;
constexpr int MENU_TEXT_X = 81;
constexpr int MENU_TEXT_TOP = 377;

constexpr int FIGURES = 16;

struct MenuState {
    int32_t page; // MenuPage
    int32_t row;  // selected row, MENU_NO_ROW when none
    bool first_entry;
    int32_t figure_pos[FIGURES];
    int32_t figure_tick;
    uint32_t idle_period; // of TIMER_MENU_IDLE while it runs, else 0
    // Where the menu last put the pointer itself: the move message that
    // follows is not the player's, so it does not count as menu input.
    int32_t warp_x, warp_y;
};

extern MenuState menu;
extern MenuPageDef menu_pages[PAGE_COUNT];

// "PAGE_MAIN" and so on (dumps, logs); nullptr if unknown.
const char *menu_page_name(int32_t page);

void menu_goto_page(int32_t page);
void menu_restart_idle();
// Puts the pointer on a row's centre (the row's own width).
void menu_warp_to_row(int32_t row);
// The selectable row under the pointer at (x, y), play-area coordinates;
// MENU_NO_ROW when there is none.
int32_t menu_row_at(int32_t x, int32_t y);
void menu_row_down();
void menu_row_up();
void menu_activate(int32_t row);
void menu_quit();
// Stops what the menu runs (its timers, its music) before a game, the
// editor or an external level takes over.
void menu_leave_for_game();

// Handlers routed to MODE_MAIN_MENU.
bool menu_on_timer(uint32_t id);
void menu_on_key(int vk);
void menu_on_pointer_move();
void menu_on_click();
void menu_on_gamepad_move(int pad, uint32_t position);
bool menu_render();

void figures_reset();
bool figures_draw();
// The smallest screen rectangle that holds every figure shown (empty when
// none is); every figure lies in the band, screen x 42..625, y 222..236.
WinRect figures_box();
// Forgets the frame the menu drew last, so that the next one is drawn
// whole (tests).
void menu_render_forget();

// --- set-up pages ----------------------------------------------------------
void setup_activate(int32_t page, int32_t row);
void setup_continue();
void setup_enter_controls();
void setup_cycle_device(int32_t player);
// The row of player p (0..3) on the controls page, and the player a row
// shows (-1 for a title or the play row).
int32_t setup_player_row(int32_t player);
int32_t setup_row_player(int32_t row);
// Bar width of a player row: 109 and each device icon with its spacing.
int32_t setup_player_bar_width(int32_t controls);
bool setup_draw_icons(int32_t page);

// --- code entry -------------------------------------------------------------
extern int32_t code_cursor; // index of the "_" in the field, 1..7
char *code_field();         // the MenuText 19 buffer: ">", the typing, "_"
void code_entry_prepare();
void code_entry_type(int vk);
void code_entry_erase();
void code_entry_submit();
int32_t code_entry_parse(const char *text);
