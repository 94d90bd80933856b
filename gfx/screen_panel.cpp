// The status panel under the board: time, powers, scores and lives, in the
// layout of single and relay games and in that of battle games.
#include "../state/game.h"
#include "display.h"
#include "screen_internal.h"
#include "sheets.h"

namespace {

VidSurface *panel() { return display.panel_sheet; }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

struct Icon {
    int sx, sy, w, h;
};
const Icon hourglass = {248, 104, 20, 26};
const Icon owl = {651, 46, 32, 33};
const Icon curse = {543, 71, 31, 34};
const Icon coin = {654, 79, 28, 28};
const Icon pharaoh = {381, 102, 26, 30};

bool icon(const Icon &i, int x, int y) { return blit_keyed(x, y, i.w, i.h, panel(), i.sx, i.sy); }

bool icon_row(const Icon &i, int count, int x, int step, int y)
{
    for (int k = 0; k < count; ++k)
        if (!icon(i, x + step * k, y))
            return false;
    return true;
}

bool player_label(int p, int x, int y) { return blit_keyed(x, y, 81, 30, panel(), 211 + 81 * p, 71); }

// Three digits show at most 999 seconds; a longer time is shown capped.
bool clock(int ones_x)
{
    return screen_draw_large_number(clamp(game.time_left, 0, 999), 3, ones_x, 529, time_is_short());
}

bool score(int p, int ones_x)
{
    return screen_draw_large_number(clamp(game.players[p].score, 0, 999999), 6, ones_x, 529, false);
}

bool lives(int v, int x) { return screen_draw_large_number(clamp(v, 0, 9), 1, x, 529, false); }

// Two tiny digits, tens then ones; more than 99 pairs show 99.
bool pairs(int v, int x, int y)
{
    v = clamp(v, 0, 99);
    return screen_draw_tiny_digit(v / 10, x, y) && screen_draw_tiny_digit(v % 10, x + 6, y);
}

bool single_panel()
{
    int p = clamp(game.current_player, 0, 3);
    const PlayerState &pl = game.players[p];
    return player_label(p, 26, 525) && icon(hourglass, 112, 527) && clock(170) &&
           icon_row(owl, clamp(pl.owls, 0, 5), 202, 30, 523) && icon_row(curse, clamp(pl.curses, 0, 6), 369, 33, 523) &&
           icon(coin, 577, 526) && score(p, 697) && icon(pharaoh, 726, 525) && lives(pl.lives, 754);
}

// The curses are player 1's shared stock; six icons fill the space before
// the first label, and more would run over it and off the screen.
bool battle_panel()
{
    return icon(hourglass, 20, 527) && clock(78) &&
           icon_row(curse, clamp(game.players[0].curses, 0, 6), 106, 33, 523) && player_label(0, 317, 525) &&
           score(0, 493) && pairs(game.pointers[0].pairs_matched, 389, 541) && player_label(1, 520, 525) &&
           score(1, 705) && pairs(game.pointers[1].pairs_matched, 601, 541) && icon(pharaoh, 732, 525) &&
           lives(game.players[0].lives, 760);
}

} // namespace

bool screen_draw_large_number(int value, int digits, int ones_x, int y, bool red)
{
    int sx0 = red ? 503 : 427, sy = red ? 24 : 48;
    if (value < 0)
        value = 0;
    for (int k = 0; k < digits; ++k) {
        if (!blit_keyed(ones_x - 18 * k, y, 18, 22, panel(), sx0 + 18 * (value % 10), sy))
            return false;
        value /= 10;
    }
    return true;
}

bool screen_draw_tiny_digit(int digit, int x, int y)
{
    return blit_keyed(x, y, 6, 9, panel(), 449 + 6 * clamp(digit, 0, 9), 113);
}

bool screen_draw_status_panel() { return game.player_mode == PLAY_BATTLE ? battle_panel() : single_panel(); }
