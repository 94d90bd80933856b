// The running game: where its levels come from, who plays and how, each
// player's score, lives and powers, the time left, the selections, and the
// bookkeeping of the short animations and notices of play.  play/ writes
// it; the renderer, input, the screens and the tools read it.
#pragma once
#include <atomic>
#include <cstdint>
#include "cells.h"
#include "record.h"

enum GameKind : int32_t {
    GAME_CAMPAIGN = 101,
    GAME_EDITOR_TEST = 102,
    GAME_EXTERNAL = 103,
    GAME_SOLITAIRE = 104,
    GAME_ATTRACT = 105,
};

enum PlayerMode : int32_t {
    PLAY_SINGLE = 201,
    PLAY_BATTLE = 202,
    PLAY_RELAY = 203,
};

// Bit set of the devices that drive a player's pointer.
enum : int32_t {
    CONTROL_MOUSE = 1,
    CONTROL_ARROWS = 2,
    CONTROL_LETTERS = 4,
    CONTROL_PAD1 = 8,
    CONTROL_PAD2 = 16,
    CONTROL_ALL = 31,
};
using ControlSet = int32_t;

struct PlayerState {
    int32_t score;
    int32_t lives;
    int32_t owls;
    int32_t curses;
    bool in_game;
};

// What the game keeps per pointer (pointer 1 only in battle games).
struct PointerState {
    CellPos selection; // CELL_NONE when nothing is selected
    bool curse_armed;
    int32_t pairs_matched;
};

struct GameState {
    // set-up
    int32_t kind = GAME_CAMPAIGN;
    int32_t player_mode = PLAY_SINGLE;
    int32_t player_count = 1;
    ControlSet controls[4] = {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL};
    int32_t level_number = 0;
    int32_t start_index = 0;
    bool dynasty_title_pending = false;
    bool captions_on = false;
    int32_t solitaire_grade = 0;
    int32_t solitaire_offset = 0;
    // The record that every level of an editor test or an external game is
    // copied from: the editor's level, handed down when the game starts.
    const LevelRecord *source_record = nullptr;
    // level
    LevelRecord record = {};
    Board board = {};
    int32_t tile_count = 0;
    int32_t tiles_left = 0;
    int32_t time_left = 0;
    // players
    PlayerState players[4] = {};
    int32_t current_player = 0;
    int32_t players_in_game = 1;
    PointerState pointers[2] = {{CELL_NONE, false, 0}, {CELL_NONE, false, 0}};
    // powers
    int32_t owl_skip = 0;
    bool clock_frozen = false;
    bool owls_unlimited = false;
    uint8_t typed_keys[7] = {}; // newest first
    // pair removal
    bool pair_shown = false;
    CellPos pair_a = CELL_NONE, pair_b = CELL_NONE;
    // curse
    bool curse_running = false;
    CellPos curse_cell = CELL_NONE;
    int32_t curse_frame = 0;
    // flowers: the pull in progress, found and applied by the window thread
    bool flower_phase = false;
    CellPos pull_tail = CELL_NONE;
    CellPos pull_head = CELL_NONE;
    int32_t pull_gap = 0;
    int32_t pull_line = 0;
    // Shared with the flower slide's ticker thread, and only these: the
    // ticker reads the step and the two flags, moves the offset, sets
    // pull_ended and takes pull_timer when the cell is done.
    std::atomic<bool> pull_moving{false};
    std::atomic<bool> pull_ended{false};
    std::atomic<int32_t> pull_timer{0};
    std::atomic<int32_t> pull_step_x{0}, pull_step_y{0};
    std::atomic<int32_t> pull_offset_x{0}, pull_offset_y{0};
    // notices
    bool input_accepted = false;
    bool deadlock_text_visible = false;
    bool question_active = false;
    int32_t mode_before_question = 0;
    // bonus count
    int32_t tally_step = 0;
    int32_t tally_amount = 0;
    bool tally_done = false;
    bool tally_next_player = false;
    bool tally_first_player = false;
    int32_t tally_saved_player = 0;
    // Relay count: every player has been counted (current_player is then
    // back in range, on the player who finished the level).
    bool tally_players_done = false;
};

extern GameState game;

// Derived values the renderer, input and the harness read.
bool first_level_hint(); // level 1 and nothing removed yet
bool captions_visible(); // playing or paused, and captions on or F1 held
// The clock shows red and ticks: MODE_PLAY and the time is short.
bool time_is_short();
// The warning threshold of the clock, from the record's own times.
int32_t short_time_limit();
// The curses of every player still in the game.
int team_curses();
