// Selecting: a select with a pointer acts on the board cell or on the panel
// button under it; two matching tiles that can be joined make a pair, whose
// line shows for 800 ms before the pair is taken off the board.
#include <iterator>
#include "../board/flower.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

enum PanelAction : uint8_t { PANEL_OWL, PANEL_CURSE, PANEL_PAUSE, PANEL_RESTART, PANEL_END };

// A panel region in board-relative coordinates, right and bottom exclusive.
// A region of symbols (owls, curses) is `per_symbol` wide per symbol left.
struct PanelRegion {
    int32_t left, right, top, bottom;
    int32_t per_symbol;
    PanelAction action;
};

// clang-format off
const PanelRegion solo_panel[] = {
    {186, 186, 483, 516, 30, PANEL_OWL},
    {353, 353, 483, 517, 33, PANEL_CURSE},
    {96, 170, 487, 513, 0, PANEL_PAUSE},
    {10, 91, 485, 515, 0, PANEL_RESTART},
    {710, 762, 485, 515, 0, PANEL_END},
};
// clang-format on

// clang-format off
const PanelRegion battle_panel[] = {
    {90, 90, 483, 517, 33, PANEL_CURSE},
    {4, 78, 487, 513, 0, PANEL_PAUSE},
    {301, 382, 485, 515, 0, PANEL_RESTART},
    {504, 585, 485, 515, 0, PANEL_RESTART},
    {716, 768, 485, 515, 0, PANEL_END},
};
// clang-format on

// How many symbols a region counts: what the panel draws, so that a level
// with very many curses cannot stretch the curse symbols over the buttons.
int32_t symbols_shown(PanelAction a)
{
    const PlayerState &p = player_now();
    int32_t n = a == PANEL_OWL ? p.owls : p.curses;
    int32_t most = a == PANEL_OWL ? 5 : 6;
    return n < 0 ? 0 : n > most ? most : n;
}

void panel_act(PanelAction a, int p)
{
    switch (a) {
    case PANEL_OWL:
        play_use_owl(p);
        break;
    case PANEL_CURSE:
        play_arm_curse(p);
        break;
    case PANEL_PAUSE:
        play_pause();
        break;
    case PANEL_RESTART:
        play_ask_restart();
        break;
    case PANEL_END:
        play_ask_end();
        break;
    }
}

void panel_click(int p, int32_t px, int32_t py)
{
    const PanelRegion *regions = game_is_battle() ? battle_panel : solo_panel;
    size_t n = game_is_battle() ? std::size(battle_panel) : std::size(solo_panel);
    for (size_t i = 0; i < n; ++i) {
        const PanelRegion &r = regions[i];
        int32_t right = r.per_symbol ? r.left + r.per_symbol * symbols_shown(r.action) : r.right;
        if (px >= r.left && px < right && py >= r.top && py < r.bottom) {
            panel_act(r.action, p);
            return;
        }
    }
}

TileCode &cell(CellPos c) { return game.board.cell[cell_index(c.x, c.y)]; }

void select_cell(PointerState &ps, CellPos c)
{
    game.owl_skip = 0;
    ps.selection = c;
    sound_play(SOUND_SELECT);
}

// A tile clicked with an armed curse: it vanishes in four 100 ms steps.
void cast_curse(int p, CellPos c)
{
    PointerState &ps = game.pointers[p];
    game.captions_on = false;
    game.owl_skip = 0;
    if (game.curse_running) {
        play_curse_finish();
        // Finishing the other curse may have ended the level or the turn.
        if (screen_mode != MODE_PLAY || !ps.curse_armed || !is_tile(cell(c)))
            return;
    }
    // A selection on the cursed tile would otherwise stay on its empty cell
    // and later frame whatever tile a flower pulls in there.
    for (PointerState &other : game.pointers)
        if (cell_same(other.selection, c))
            other.selection = CELL_NONE;
    undo_record();
    game.curse_cell = c;
    game.curse_running = true;
    game.curse_frame = 0;
    --player_now().curses;
    if (game_is_relay())
        game.time_left += 15;
    play_disarm_curse(p);
    sound_play(SOUND_CURSE_CAST);
    win_set_timer(TIMER_CURSE_VANISH, 100);
}

void pair_found(int p, CellPos c)
{
    PointerState &ps = game.pointers[p];
    undo_record();
    game.pair_a = ps.selection;
    game.pair_b = c;
    game.captions_on = false;
    game.owl_skip = 0;
    game.pair_shown = true;
    ps.selection = CELL_NONE;
    if (game_is_battle()) {
        game.players[p].score += 10;
        ++ps.pairs_matched;
    } else {
        player_now().score += 10;
    }
    sound_play(SOUND_PAIR);
    win_set_timer(TIMER_PAIR_LINE, 800);
}

} // namespace

void play_finish_animations()
{
    if (game.curse_running)
        play_curse_finish();
    if (game.pair_shown)
        play_remove_pair();
    if (game.pull_moving)
        flower_finish_all();
}

void play_select_at_pointer(int p)
{
    p &= 1;
    play_finish_animations();
    if (screen_mode != MODE_PLAY)
        return;
    int32_t px = pointer_x(p), py = pointer_y(p);
    if (px >= 0 && px < 32 * BOARD_COLUMNS && py >= 0 && py < 40 * BOARD_ROWS)
        play_click_cell(p, px / 32, py / 40);
    else
        panel_click(p, px, py);
}

void play_click_cell(int p, int x, int y)
{
    if (x < 0 || x >= BOARD_COLUMNS || y < 0 || y >= BOARD_ROWS)
        return;
    p &= 1;
    PointerState &ps = game.pointers[p];
    CellPos c = {x, y};
    TileCode code = cell(c);
    if (ps.curse_armed) {
        if (is_tile(code))
            cast_curse(p, c);
        else
            play_disarm_curse(p); // the curse is given back
        return;
    }
    if (!is_tile(code)) {
        ps.selection = CELL_NONE;
        return;
    }
    if (cell_same(ps.selection, c))
        return;
    PointerState &other = game.pointers[p ^ 1];
    if (cell_same(other.selection, c))
        other.selection = CELL_NONE; // battle: the tile is taken over
    if (cell_is_none(ps.selection)) {
        select_cell(ps, c);
        return;
    }
    if (find_connection(&game.board, ps.selection, c))
        pair_found(p, c);
    else
        select_cell(ps, c);
}

void play_remove_pair()
{
    win_kill_timer(TIMER_PAIR_LINE);
    if (!game.pair_shown)
        return;
    clear_line_markers(&game.board);
    game.pair_shown = false;
    cell(game.pair_a) = TILE_EMPTY;
    cell(game.pair_b) = TILE_EMPTY;
    game.tiles_left -= 2;
    play_after_removal();
}
