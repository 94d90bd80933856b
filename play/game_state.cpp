// The game state: the start operations of every kind of game, the players,
// and what is set again at each level start.
#include <new>
#include "../input/input.h"
#include "../levels/random.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// What each player mode starts a level with.
struct ModeDefaults {
    int32_t player_mode;
    int32_t LevelRecord::*time; // the record's time for this mode
    int32_t owls;               // per player (single: player 1 only)
};

const ModeDefaults mode_defaults[] = {
    {PLAY_SINGLE, &LevelRecord::time_single, 5},
    {PLAY_BATTLE, &LevelRecord::time_battle, 0},
    {PLAY_RELAY, &LevelRecord::time_relay, 3},
};

// An unknown mode falls back to the first row, single play.
const ModeDefaults &defaults()
{
    for (const ModeDefaults &d : mode_defaults)
        if (d.player_mode == game.player_mode)
            return d;
    return mode_defaults[0];
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The set-up common to every start: a player count that fits the mode, and
// control sets of real devices only.
void game_setup(int32_t kind, int32_t player_mode, int32_t player_count, const ControlSet controls[4])
{
    game.kind = kind;
    if (player_mode != PLAY_BATTLE && player_mode != PLAY_RELAY)
        player_mode = PLAY_SINGLE;
    game.player_mode = player_mode;
    // Relay clamps the requested count: 1 becomes 2 and 7 becomes 4.
    game.player_count = player_mode == PLAY_SINGLE ? 1 : player_mode == PLAY_BATTLE ? 2 : clamp(player_count, 2, 4);
    for (int i = 0; i < 4; ++i)
        game.controls[i] = controls ? controls[i] & CONTROL_ALL : CONTROL_ALL;
    game.captions_on = false;
    game.dynasty_title_pending = false;
}

} // namespace

void game_state_clear()
{
    game.~GameState();
    new (&game) GameState();
    undo_clear();
}

int32_t level_time_value(int32_t seconds) { return clamp(seconds, 0, 999); }
int32_t level_curse_value(int32_t curses) { return clamp(curses, 0, 99); }

void game_start_campaign(int32_t player_mode, int32_t player_count, int32_t start_index, const ControlSet controls[4])
{
    game_setup(GAME_CAMPAIGN, player_mode, player_count, controls);
    // The upper bound is inclusive: CAMPAIGN_LEVELS itself passes unchanged.
    start_index = clamp(start_index, 0, CAMPAIGN_LEVELS);
    // Must follow game_setup, which clears both flags.
    game.captions_on = start_index == 0;
    game.dynasty_title_pending = true;
    game_begin(start_index);
}

void game_start_editor_test(const LevelRecord *level)
{
    game_setup(GAME_EDITOR_TEST, PLAY_SINGLE, 1, nullptr);
    game.source_record = level;
    game_begin(0);
}

void game_start_solitaire(int32_t player_mode, int32_t player_count, int32_t grade, const ControlSet controls[4])
{
    game_setup(GAME_SOLITAIRE, player_mode, player_count, controls);
    game.solitaire_grade = clamp(grade, 0, 3);
    random_seed(uint32_t(fs_time_now()));
    game.solitaire_offset = random_next() % 50;
    game_begin(0);
}

void game_start_external(int32_t player_mode, int32_t player_count, const ControlSet controls[4],
                         const LevelRecord *level)
{
    game_setup(GAME_EXTERNAL, player_mode, player_count, controls);
    game.source_record = level;
    game_begin(0);
}

void game_begin(int32_t start_index)
{
    // A game may be started over another (the harness does); nothing of the
    // old one may keep ticking.
    play_timers_stop();
    game.level_number = start_index;
    game.start_index = start_index;
    pointer_place_for_game();
    players_reset();
    transient_reset();
    // A single player gets every device, whatever set the caller passed.
    if (game.player_mode == PLAY_SINGLE)
        game.controls[0] = CONTROL_ALL;
    level_start_next();
}

void players_reset()
{
    // All four slots are marked in game, even those beyond player_count, so loops over players
    // must also check the count.
    for (PlayerState &p : game.players) {
        p.score = 0;
        p.in_game = true;
        p.lives = game_is_relay() ? 4 : 3;
    }
    game.players_in_game = game.player_count;
    game.current_player = 0;
}

void transient_reset()
{
    game.pair_shown = false;
    game.curse_running = false;
    game.pointers[0].curse_armed = false;
    game.pointers[1].curse_armed = false;
    game.flower_phase = false;
    // The slide's ticker thread shares these two flags; game_begin stops the timers before
    // clearing them.
    game.pull_moving = false;
    game.pull_ended = false;
    game.question_active = false;
}

void level_copy_board()
{
    for (int i = 0; i < BOARD_CELLS; ++i)
        game.board.cell[i] = game.record.cells[i];
    game.tiles_left = game.tile_count;
    game.owl_skip = 0;
    undo_clear();
    game.pointers[0].pairs_matched = 0;
    game.pointers[1].pairs_matched = 0;
}

void level_set_curses()
{
    int32_t curses = level_curse_value(game.record.curses);
    for (PlayerState &p : game.players)
        p.curses = 0;
    // Outside relay the whole stock sits with player 0, in battle games too.
    if (!game_is_relay()) {
        game.players[0].curses = curses;
        return;
    }
    // Keeps the division below from dividing by zero.
    int32_t in = game.players_in_game > 0 ? game.players_in_game : 1;
    for (int i = 0; i < game.player_count; ++i)
        if (game.players[i].in_game)
            game.players[i].curses = (curses + in - 1) / in;
}

void level_set_time_and_owls()
{
    game.owl_skip = 0;
    game.clock_frozen = false;
    game.owls_unlimited = false;
    const ModeDefaults &d = defaults();
    game.time_left = level_time_value(game.record.*d.time);
    // Slots beyond player_count get none; a relay of three gives 3, 3, 3, 0.
    for (int i = 0; i < 4; ++i)
        game.players[i].owls = i < game.player_count ? d.owls : 0;
}

int armed_curses() { return int(game.pointers[0].curse_armed) + int(game.pointers[1].curse_armed); }
