// The two powers: the curse, which removes any single tile, and the owl,
// which finds a pair for the player; and the deadlock test, which asks the
// owl's search whether any pair is left.
#include "../board/analysis.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// The pointer that shows a curse and the player whose devices steer it: in
// a battle each player's own, otherwise pointer 0 for the current player.
int curse_pointer(int p) { return game_is_battle() ? p : 0; }
int curse_player(int p) { return game_is_battle() ? p : game.current_player; }

// Where the owl puts a pointer on a cell.
void point_at(int p, CellPos c) { pointer_set(p, 32 * c.x + 20, 40 * c.y + 20); }

bool in_grid(CellPos c) { return c.x >= 0 && c.x < BOARD_COLUMNS && c.y >= 0 && c.y < BOARD_ROWS; }

// The owl's cycle: skip the pairs already shown, take the next one.
struct OwlWalk {
    int seen;
    BoardPair pair;
};

bool owl_visit(Board *, CellPos a, CellPos b, void *user)
{
    OwlWalk *w = static_cast<OwlWalk *>(user);
    if (++w->seen <= game.owl_skip)
        return false;
    w->pair = {a, b};
    return true;
}

} // namespace

void play_arm_curse(int p)
{
    p &= 1;
    // Arming is a player action like any other: it never meets a removal
    // still in progress (a gamepad's curse button comes here directly).
    play_finish_animations();
    if (screen_mode != MODE_PLAY)
        return;
    PointerState &ps = game.pointers[p];
    if (ps.curse_armed) {
        play_disarm_curse(p);
        return;
    }
    PlayerState &pl = player_now();
    if (pl.curses <= 0)
        return;
    --pl.curses;
    ps.selection = CELL_NONE;
    ps.curse_armed = true;
    if (game_is_relay())
        game.time_left += 15;
    pointer_setup_curse(curse_pointer(p), player_has_mouse(curse_player(p)));
    sound_play(SOUND_CURSE_ARMED);
}

void play_disarm_curse(int p)
{
    p &= 1;
    PointerState &ps = game.pointers[p];
    if (!ps.curse_armed)
        return;
    ps.curse_armed = false;
    ++player_now().curses;
    if (game_is_relay())
        game.time_left = game.time_left - 15 > 1 ? game.time_left - 15 : 1;
    int who = curse_pointer(p);
    pointer_setup_arrow(who, curse_player(p), player_has_mouse(curse_player(p)));
}

void play_disarm_curses()
{
    for (int p = 0; p < 2; ++p)
        if (game.pointers[p].curse_armed)
            play_disarm_curse(p);
}

void play_curse_step()
{
    if (!game.curse_running) {
        win_kill_timer(TIMER_CURSE_VANISH);
        return;
    }
    ++game.curse_frame;
    if (game.curse_frame == 2)
        game.board.cell[cell_index(game.curse_cell.x, game.curse_cell.y)] = TILE_EMPTY;
    if (game.curse_frame >= 4)
        play_curse_finish();
}

void play_curse_finish()
{
    win_kill_timer(TIMER_CURSE_VANISH);
    if (!game.curse_running)
        return;
    game.curse_running = false;
    game.board.cell[cell_index(game.curse_cell.x, game.curse_cell.y)] = TILE_EMPTY;
    --game.tiles_left;
    play_after_removal();
}

void play_use_owl(int p)
{
    p &= 1;
    play_finish_animations();
    if (screen_mode != MODE_PLAY)
        return;
    game.captions_on = false;
    PlayerState &pl = player_now();
    if ((game_is_editor_test() || game.owls_unlimited) && pl.owls == 1)
        pl.owls = 5;
    if (pl.owls <= 0)
        return;
    PointerState &ps = game.pointers[p];
    CellPos s = ps.selection;
    ps.selection = CELL_NONE;
    sound_play(SOUND_OWL);
    if (owl_find_partner(p, s) || owl_find_next_pair(p)) {
        --pl.owls;
        return;
    }
    if (pl.curses + armed_curses() > 0)
        play_curse_notice_begin();
}

void play_curse_notice_begin()
{
    screen_mode = MODE_CURSE_NOTICE;
    clock_stop();
    win_set_timer(TIMER_CURSE_NOTICE, 1000);
}

void play_curse_notice_end()
{
    win_kill_timer(TIMER_CURSE_NOTICE);
    screen_mode = MODE_PLAY;
    clock_start();
}

bool board_is_deadlocked() { return !board_has_pair(&game.board); }

bool owl_find_next_pair(int p)
{
    p &= 1;
    OwlWalk w = {0, {CELL_NONE, CELL_NONE}};
    bool found = board_walk_pairs(&game.board, owl_visit, &w);
    if (!found) {
        if (w.seen == 0)
            return false;
        // Every pair has been shown once: the cycle starts over.
        game.owl_skip = 0;
        w.seen = 0;
        found = board_walk_pairs(&game.board, owl_visit, &w);
        if (!found)
            return false;
    }
    game.owl_skip = w.seen;
    if (screen_mode == MODE_GAME_OVER) {
        // The line stays in the board so that the hint shows it.
        game.pair_a = w.pair.a;
        game.pair_b = w.pair.b;
        game.pair_shown = true;
        return true;
    }
    clear_line_markers(&game.board);
    game.pointers[p].selection = w.pair.a;
    point_at(p, w.pair.b);
    return true;
}

bool owl_find_partner(int p, CellPos s)
{
    p &= 1;
    if (game.owl_skip != 0)
        return false;
    // Without a selected tile this use does not count as a partner search,
    // so the pair search that follows starts at the first pair.
    if (cell_is_none(s) || !in_grid(s) || !is_tile(game.board.cell[cell_index(s.x, s.y)]))
        return false;
    game.owl_skip = 1;
    for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
        for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
            CellPos b = {x, y};
            if (cell_same(b, s) || !is_tile(game.board.cell[cell_index(x, y)]))
                continue;
            if (!find_connection(&game.board, s, b))
                continue;
            clear_line_markers(&game.board);
            game.pointers[p].selection = s;
            point_at(p, b);
            return true;
        }
    return false;
}
