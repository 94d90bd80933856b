// The controls page: each player's devices, among those this machine has,
// and in a battle never a device that both players share.
#include "../input/input.h"
#include "../state/game.h"
#include "frontend.h"
#include "menu.h"

namespace {

constexpr int32_t PLAYER_TEXT = 30; // MenuText "   1UP:" .. "   4UP:"
constexpr int32_t CONTROLS_TITLE = 13;
constexpr int32_t PLAY_ROW = 4;

bool battle() { return last_setup.player_mode == PLAY_BATTLE; }

bool share_a_device() { return (last_setup.controls[0] & last_setup.controls[1]) != 0; }

int32_t fallback_device(int32_t avail) { return (avail & CONTROL_MOUSE) ? CONTROL_MOUSE : CONTROL_ARROWS; }

// The next choice after c: one device after the other, then all at once.
int32_t next_choice(int32_t c, int32_t avail)
{
    if ((c & CONTROL_ARROWS) && (c & CONTROL_LETTERS))
        c = CONTROL_MOUSE;
    else
        c *= 2;
    return c > CONTROL_PAD2 ? avail : c;
}

// The icon widths of the devices, in bit order (the bar covers them).
const int32_t device_icon_w[5] = {40, 37, 37, 36, 36};

void set_player_rows()
{
    MenuPageDef &d = menu_pages[PAGE_CONTROLS];
    const int32_t players = last_setup.players;
    const int32_t first = PLAY_ROW - players;
    for (int32_t r = 0; r < PLAY_ROW; ++r)
        d.rows[r] = r >= first ? PLAYER_TEXT + (r - first) : r == first - 1 ? CONTROLS_TITLE : 0;
    d.rows[PLAY_ROW] = 0;
    d.first_row = first;
    d.default_row = PLAY_ROW;
    for (int32_t p = 0; p < players; ++p)
        d.widths[first + p] = setup_player_bar_width(last_setup.controls[p]);
}

} // namespace

int32_t setup_player_bar_width(int32_t controls)
{
    int32_t w = 109;
    for (int bit = 0; bit < 5; ++bit)
        if (controls & (1 << bit))
            w += device_icon_w[bit] + 3;
    return w;
}

int32_t setup_row_player(int32_t row)
{
    if (row < 0 || row >= MENU_PAGE_ROWS)
        return -1;
    int32_t text = menu_pages[PAGE_CONTROLS].rows[row];
    return text >= PLAYER_TEXT && text < PLAYER_TEXT + 4 ? text - PLAYER_TEXT : -1;
}

int32_t setup_player_row(int32_t player)
{
    for (int32_t r = 0; r < MENU_PAGE_ROWS; ++r)
        if (setup_row_player(r) == player)
            return r;
    return -1;
}

void setup_repair_controls()
{
    const int32_t avail = gamepad_controls_present();
    for (int32_t &c : last_setup.controls) {
        c &= avail;
        if (c == 0)
            c = fallback_device(avail);
    }
    if (battle() && share_a_device()) {
        last_setup.controls[1] = CONTROL_ARROWS;
        last_setup.controls[0] = (avail & CONTROL_MOUSE) ? CONTROL_MOUSE : CONTROL_LETTERS;
    }
}

void setup_enter_controls()
{
    if (last_setup.players < 2 || last_setup.players > 4)
        last_setup.players = 2;
    setup_repair_controls();
    set_player_rows();
    menu_goto_page(PAGE_CONTROLS);
}

// Every choice is tried at most once: when a device went away while the
// page showed, no choice may be left that is free, and the player then
// keeps what they have rather than the menu spinning for ever.
void setup_cycle_device(int32_t player)
{
    if (player < 0 || player >= last_setup.players || player > 3)
        return;
    const int32_t avail = gamepad_controls_present();
    const int32_t old = last_setup.controls[player];
    int32_t c = old;
    for (int tries = 0; tries < 8; ++tries) {
        c = next_choice(c, avail);
        if ((c & avail) == 0)
            continue;
        last_setup.controls[player] = c;
        if (battle() && player < 2 && share_a_device()) {
            last_setup.controls[player] = old;
            continue;
        }
        int32_t row = setup_player_row(player);
        if (row >= 0)
            menu_pages[PAGE_CONTROLS].widths[row] = setup_player_bar_width(c);
        return;
    }
}
