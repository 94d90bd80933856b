// A small stand-in for the main menu until its pages are built: the menu
// picture with four rows (a new campaign game, solitaire practice, the
// settings dialog, quit),
// driven by mouse, arrow keys, Enter and the gamepad, so the game can be
// started and left.  menu_enter (frontend_stubs.cpp) shows it.
#include "../app/app.h"
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../play/game.h"
#include "../sound/sound.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "frontend_internal.h"

namespace {

// Each row: its menu text and its icon on the panel sheet.
struct InterimRow {
    int text;
    int icon_x, icon_y, icon_w, icon_h, at_x, at_dy;
};

const InterimRow rows[] = {
    {1, 205, 23, 29, 26, 81, -1},  // NEW GAME
    {23, 432, 23, 20, 24, 84, 0},  // SOLITAIRE LEVELS
    {7, 0, 0, 0, 0, 0, 0},         // SETTINGS (no icon of its own)
    {9, 261, 50, 29, 21, 81, 1},   // QUIT GAME
};
constexpr int ROWS = 4;
constexpr int ROW_SETTINGS = 2;

int row = 0;

int row_width(int r) { return small_text_width(menu_text(rows[r].text)); }

// The row under the pointer (play-area coordinates), -1 for none.
int row_at(int x, int y)
{
    if (y < 337 || y >= 337 + 36 * ROWS || x < 65)
        return -1;
    int r = (y - 337) / 36;
    return x < 65 + row_width(r) ? r : -1;
}

void warp_to_row(int r) { pointer_warp(65 + row_width(r) / 2, 354 + 36 * r); }

void activate()
{
    sound_play(SOUND_QUESTION);
    ControlSet all[4] = {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL};
    switch (row) {
    case 0:
        sound_stop(SOUND_MENU_MUSIC);
        game_start_campaign(PLAY_SINGLE, 1, 0, all);
        break;
    case 1:
        sound_stop(SOUND_MENU_MUSIC);
        game_start_solitaire(PLAY_SINGLE, 1, 0, all);
        break;
    case ROW_SETTINGS:
        menu_timers_stop();
        settings_dialog_run();
        menu_timers_start();
        break;
    default:
        sound_stop(SOUND_MENU_MUSIC);
        closing_enter();
        break;
    }
}

void move_row(int d)
{
    int r = row + d;
    if (r < 0 || r >= ROWS)
        return;
    row = r;
    warp_to_row(row);
    sound_play(SOUND_CLICK);
}

void on_key(int vk)
{
    switch (vk) {
    case VK_UP:
        move_row(-1);
        break;
    case VK_DOWN:
        move_row(+1);
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (row >= 0)
            activate();
        break;
    case VK_ESCAPE:
        // The first Escape only points at QUIT GAME, so a player coming
        // back from a game does not leave by accident; a second one quits.
        if (row != ROWS - 1) {
            move_row(ROWS - 1 - row);
        } else {
            sound_stop(SOUND_MENU_MUSIC);
            closing_enter();
        }
        break;
    default:
        break;
    }
}

void on_move()
{
    int r = row_at(pointer_mouse_x(), pointer_mouse_y());
    if (r >= 0 && r != row)
        sound_play(SOUND_CLICK);
    row = r;
}

void on_click()
{
    if (row >= 0)
        activate();
}

void on_axis(int pad, uint32_t position)
{
    int32_t y = int32_t(position >> 16);
    if (y > menu_joy_down[pad])
        move_row(+1);
    else if (y < menu_joy_up[pad])
        move_row(-1);
}

bool render()
{
    if (!blit_opaque(16, 40, 768, 520, display.scene_sheet, 0, 0))
        return false;
    if (row >= 0 && !draw_highlight_bar(65, 337 + 36 * row, row_width(row)))
        return false;
    for (int r = 0; r < ROWS; ++r) {
        const InterimRow &m = rows[r];
        int y = 377 + 36 * r;
        if (!draw_small_text(81, y, menu_text(m.text)) ||
            (m.icon_w && !blit_keyed(m.at_x, y + m.at_dy, m.icon_w, m.icon_h, display.panel_sheet, m.icon_x, m.icon_y)))
            return false;
    }
    return draw_frame_corners() && pointer_draw();
}

} // namespace

void interim_menu_enter()
{
    screen_mode = MODE_MAIN_MENU;
    row = 0;
    warp_to_row(row);
    pointer_reset();
    gamepad_capture_menu();
    display_set_palette(menu_palette);
    sound_loop(SOUND_MENU_MUSIC);
}

void interim_menu_install()
{
    ModeSlots &s = app_mode_slots[MODE_MAIN_MENU];
    s.key = on_key;
    s.move = on_move;
    s.click = on_click;
    s.axis = on_axis;
    s.render = render;
}
