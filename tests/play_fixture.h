// Fixtures of the play tests: small levels, games started on them, pointer
// selects, and probes for the parts of other modules a test relies on.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include "../app/app.h"
#include "../board/analysis.h"
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../frontend/screens.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "support.h"

struct PlayCell {
    int x, y;
    TileCode code;
};

// A level of the given cells with times single / relay / battle and curses.
inline LevelRecord play_level(std::initializer_list<PlayCell> cells, int32_t single = 100, int32_t relay = 10,
                              int32_t battle = 80, int32_t curses = 2)
{
    LevelRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.title, "TEST");
    for (const PlayCell &c : cells)
        r.cells[cell_index(c.x, c.y)] = c.code;
    r.time_single = single;
    r.time_relay = relay;
    r.time_battle = battle;
    r.curses = curses;
    return r;
}

// Three pairs, each joined straight along its row: (2,2)-(4,2) code 5,
// (2,5)-(4,5) code 6, (2,8)-(4,8) code 7.
inline LevelRecord three_pairs(int32_t single = 100, int32_t relay = 10, int32_t battle = 80, int32_t curses = 2)
{
    return play_level({{2, 2, 5}, {4, 2, 5}, {2, 5, 6}, {4, 5, 6}, {2, 8, 7}, {4, 8, 7}}, single, relay, battle,
                      curses);
}

// One pair, (2,2)-(4,2).
inline LevelRecord one_pair(int32_t single = 100, int32_t relay = 10, int32_t battle = 80, int32_t curses = 0)
{
    return play_level({{2, 2, 5}, {4, 2, 5}}, single, relay, battle, curses);
}

// Two tiles that never match: the board is deadlocked from the start.
inline LevelRecord stuck(int32_t curses = 1) { return play_level({{2, 2, 5}, {4, 2, 6}}, 100, 10, 80, curses); }

// The level being played becomes `r`, whatever the level loader gave (the
// built-in levels are not in every build): the record, its tile count, the
// board and the level's time, owls and curses, as a level start sets them.
inline void play_use_level(const LevelRecord &r)
{
    game.record = r;
    game.tile_count = count_tiles(r.cells);
    level_copy_board();
    level_set_curses();
    level_set_time_and_owls();
}

inline const ControlSet *play_controls(int32_t mode)
{
    static const ControlSet all[4] = {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL};
    static const ControlSet battle[4] = {CONTROL_MOUSE | CONTROL_LETTERS, CONTROL_ARROWS, 0, 0};
    return mode == PLAY_BATTLE ? battle : all;
}

// Starts a game of that kind on level `r` (the banner is showing, or the
// dynasty title has been recorded and the banner is showing).  start_level
// is the campaign level to start at (1..50).
// The dynasty whose title the last play_start passed, -1 for none.
inline int play_title_shown = -1;

inline void play_start(int32_t kind, int32_t mode, int players, const LevelRecord &r, int start_level = 1)
{
    editor.level = r;
    game.record = r;
    const ControlSet *c = play_controls(mode);
    switch (kind) {
    case GAME_CAMPAIGN:
        game_start_campaign(mode, players, start_level - 1, c);
        // The dynasty title comes first; a key passes it, as a player would.
        play_title_shown = screen_mode == MODE_DYNASTY_TITLE ? dynasty.dynasty_index : -1;
        if (screen_mode == MODE_DYNASTY_TITLE)
            dynasty_skip();
        break;
    case GAME_EDITOR_TEST:
        game_start_editor_test(&editor.level);
        break;
    case GAME_EXTERNAL:
        game_start_external(mode, players, c, &editor.level);
        break;
    default:
        game_start_solitaire(mode, players, 0, c);
        break;
    }
    play_use_level(r);
}

// Runs until the mode is reached, at most max_ms; true when it was.
inline bool play_run_until_mode(int32_t mode, uint64_t max_ms = 10000)
{
    for (uint64_t t = 0; t < max_ms && screen_mode != mode; t += 10)
        test_run(10);
    return screen_mode == mode;
}

// Starts as play_start and runs on until play has begun.
inline void play_start_playing(int32_t kind, int32_t mode, int players, const LevelRecord &r, int start_level = 1)
{
    play_start(kind, mode, players, r, start_level);
    ASSERT_TRUE(play_run_until_mode(MODE_PLAY)) << app_mode_name(screen_mode);
}

// Pointer p onto board cell (x, y) and a select with it.
inline void play_select(int p, int x, int y)
{
    pointer_set(p, 32 * x + 16, 40 * y + 20);
    play_select_at_pointer(p);
    test_settle();
}

// Finds the pair (a, b) with pointer p and lets its line run out.
inline void play_pair(int p, int ax, int ay, int bx, int by)
{
    play_select(p, ax, ay);
    play_select(p, bx, by);
    test_run(800);
}

// A left click through the window procedure (the continue input of the
// notices; the mouse does not move).
inline void play_click()
{
    hl_mouse_left();
    test_settle();
}

inline void play_key(int vk)
{
    hl_key_down(vk, false);
    test_settle();
    hl_key_up(vk);
    test_settle();
}

inline bool board_is_record() { return std::memcmp(game.board.cell, game.record.cells, sizeof game.board.cell) == 0; }

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_install_real_handlers();
    }
};
