// The states shown in the gallery.  Each scene starts from a cleared game
// and editor state and sets only what its picture needs.
#include <cstdio>
#include <cstring>
#include "../../board/board.h"
#include "../../editor/editor.h"
#include "../../gfx/sheets.h"
#include "../../input/input.h"
#include "../../levels/level.h"
#include "../../platform/headless/hl.h"
#include "../../state/game.h"
#include "../../state/mode.h"
#include "gallery.h"

namespace {

// The stand-in layout: a symmetric temple of tiles with walls and four
// flowers.  t is a tile (mirror images match), # a wall, U R D L flowers.
// clang-format off
const char *const stand_in_rows[10] = {
    "R....tttttttttttt....L",
    "...tttttttttttttttt...",
    "..ttttt##tttt##ttttt..",
    ".tttttt#tttttt#tttttt.",
    ".tttttttttttttttttttt.",
    ".tttttttttttttttttttt.",
    ".tttttt#tttttt#tttttt.",
    "..ttttt##tttt##ttttt..",
    "...tttttttttttttttt...",
    "U....tttttttttttt....U",
};
// clang-format on

void stand_in_layout(LevelRecord *r, int n)
{
    std::memset(r, 0, sizeof *r);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 22; ++x) {
            char ch = stand_in_rows[y - 1][x - 1];
            // Folds the right half onto the left: x = 12 gives 11 and x = 22 gives 1, so a cell
            // and its mirror image share m.
            int m = x < 12 ? x : 23 - x; // mirror column
            TileCode c = TILE_EMPTY;
            switch (ch) {
            case 't':
                // The result stays within 1..80. For n = 1, the cell (2, 4) gives 22 + 28 + 5 = 55
                // and so tile 56, and (21, 4) has the same m and the same tile. As the t cells are
                // symmetric, each code occurs an even number of times.
                c = 1 + (m * 11 + y * 7 + n * 5) % 80;
                break;
            case '#':
                c = TILE_WALL;
                break;
            case 'U':
                c = TILE_FLOWER_UP;
                break;
            case 'R':
                c = TILE_FLOWER_RIGHT;
                break;
            case 'D':
                c = TILE_FLOWER_DOWN;
                break;
            case 'L':
                c = TILE_FLOWER_LEFT;
                break;
            default:
                break;
            }
            r->cells[cell_index(x, y)] = c;
        }
    std::snprintf(r->title, sizeof r->title, "%s", "THE TEMPLE OF THE SANDS");
    r->time_single = 500;
    r->time_relay = 30;
    r->time_battle = 400;
    r->curses = 2;
}

void set_cell(int x, int y, TileCode c) { game.board.cell[cell_index(x, y)] = c; }

void begin_game(int32_t kind, int32_t player_mode, int players, int level)
{
    game.kind = kind;
    game.player_mode = player_mode;
    game.player_count = players;
    game.players_in_game = players;
    gallery_load_level(level);
    game.time_left = game.record.time_single;
    for (int p = 0; p < 4; ++p)
        game.players[p] = {1250 * (level + p), player_mode == PLAY_RELAY ? 4 : 3,
                           player_mode == PLAY_BATTLE  ? 0
                           : player_mode == PLAY_RELAY ? 3
                                                       : 5,
                           2, p < players};
    set_backdrop_index(kind == GAME_CAMPAIGN ? level_background(level) : kind == GAME_SOLITAIRE ? 9 : 7);
    pointer_place_for_game();
}

void play_pointers(int32_t mode)
{
    screen_mode = mode;
    pointer_setup_play();
    // Places the mouse at (388, 304), a fixed spot, so that the pictures come out the same on each
    // run.
    hl_mouse_move(16 + 32 * 11 + 20, 40 + 40 * 6 + 24);
}

// --- the scenes --------------------------------------------------------------
void level_banner()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 10);
    screen_mode = MODE_LEVEL_INTRO;
    pointer_hide();
}

void play_with_pair()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 3);
    play_pointers(MODE_PLAY);
    game.time_left = 284;
    game.pointers[0].selection = {9, 5};
    // A pair in the top row whose line runs through the frame above it.
    CellPos a = {6, 1}, b = {17, 1};
    // Both cells are overwritten with the same tile, so they match whatever level was loaded. This
    // has to precede the search, which also draws the line into the board. If no connection is
    // found, the scene is drawn without a pair.
    set_cell(a.x, a.y, 21);
    set_cell(b.x, b.y, 21);
    if (find_connection(&game.board, a, b)) {
        game.pair_shown = true;
        game.pair_a = a;
        game.pair_b = b;
    }
}

void flower_slide()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 3);
    play_pointers(MODE_PLAY);
    // The flower at (1, 1) pulls the run of the top row one cell left.
    game.pull_tail = {17, 1};
    game.pull_head = {6, 1};
    game.pull_step_x = -1;
    game.pull_step_y = 0;
    game.pull_offset_x = -16;
    game.pull_offset_y = 0;
    game.pull_moving = true;
}

void vertical_slide()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 3);
    play_pointers(MODE_PLAY);
    // A flower at the top of column 2 pulls the column's run up into the
    // gap below it.
    set_cell(2, 1, TILE_FLOWER_DOWN);
    game.pull_tail = {2, 7};
    game.pull_head = {2, 4};
    game.pull_step_x = 0;
    game.pull_step_y = -1;
    game.pull_offset_x = 0;
    game.pull_offset_y = -20;
    game.pull_moving = true;
}

// A board nearly cleared, with no pair left.
void sparse_board()
{
    // Discards the loaded layout, so this function has to run after begin_game, whose level load
    // would overwrite both the board and tiles_left.
    std::memset(game.board.cell, 0, sizeof game.board.cell);
    const int cells[][3] = {{4, 3, 12}, {9, 6, 12}, {15, 2, 30}, {18, 8, 44}, {7, 8, 30}, {12, 4, 44}};
    for (const auto &c : cells)
        set_cell(c[0], c[1], c[2]);
    for (int y = 2; y <= 8; ++y)
        set_cell(11, y, TILE_WALL);
    for (int x = 5; x <= 9; ++x)
        set_cell(x, 5, TILE_WALL);
    set_cell(3, 5, TILE_FLOWER_LEFT);
    // Matches the six entries of cells; walls and the flower do not count as tiles.
    game.tiles_left = 6;
}

void curse_notice()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 12);
    sparse_board();
    game.time_left = 131;
    play_pointers(MODE_CURSE_NOTICE);
}

void curse_vanishing()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 12);
    sparse_board();
    play_pointers(MODE_PLAY);
    game.curse_running = true;
    // One of the tiles placed by sparse_board, so there is something at that cell to vanish.
    game.curse_cell = {15, 2};
    game.curse_frame = 1;
}

void deadlocked()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 19);
    sparse_board();
    // Has to follow begin_game, which fills in the whole player record.
    game.players[0].curses = 0;
    game.deadlock_text_visible = true;
    play_pointers(MODE_DEADLOCKED);
}

void time_out()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 26);
    game.time_left = 0;
    play_pointers(MODE_TIME_OUT);
}

void paused()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 33);
    game.time_left = 219;
    game.question_active = true;
    play_pointers(MODE_PAUSED);
}

void ask(int32_t mode)
{
    // Takes over the paused state, including question_active, then replaces the mode and the
    // pointer position that paused has just set. Calling it later would undo both.
    paused();
    screen_mode = mode;
    pointer_show_question();
    pointer_set(0, 465, 280); // where the play flow puts it for a question
}
void ask_end() { ask(MODE_CONFIRM_END); }
void ask_restart() { ask(MODE_CONFIRM_RESTART); }

void bonus_count()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 40);
    // Leaves only two wall columns, at x = 3 and its mirror image x = 20, and tiles_left is set to
    // 0 to agree with the cleared board.
    std::memset(game.board.cell, 0, sizeof game.board.cell);
    for (int y = 3; y <= 8; ++y) {
        set_cell(3, y, TILE_WALL);
        set_cell(20, y, TILE_WALL);
    }
    game.tiles_left = 0;
    game.time_left = 94;
    game.tally_step = 1;
    // The count is not run here: step and amount are written directly to freeze it part-way.
    game.tally_amount = 2350;
    screen_mode = MODE_LEVEL_COMPLETE;
    pointer_hide();
}

void game_over()
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 45);
    game.players[0].lives = 0;
    game.time_left = 0;
    screen_mode = MODE_GAME_OVER;
    pointer_hide();
}

void relay_hand_over()
{
    begin_game(GAME_CAMPAIGN, PLAY_RELAY, 3, 8);
    // Players are numbered from 0, so this is the player shown as 2.
    game.current_player = 1;
    game.time_left = game.record.time_relay;
    screen_mode = MODE_NEXT_PLAYER;
    pointer_hide();
}

void battle()
{
    begin_game(GAME_SOLITAIRE, PLAY_BATTLE, 2, 1);
    // Replaces the single-player time from begin_game, as the relay scene does with its own.
    game.time_left = game.record.time_battle;
    game.players[0].curses = 3;
    game.pointers[0].selection = {4, 4};
    game.pointers[1].selection = {19, 6};
    game.pointers[0].pairs_matched = 7;
    game.pointers[1].pairs_matched = 12;
    play_pointers(MODE_PLAY);
}

// Shared by two scenes whose times are one second apart, 498 and 497, so that the pictures differ
// only by an even or odd second.
void first_level(int time_left)
{
    begin_game(GAME_CAMPAIGN, PLAY_SINGLE, 1, 1);
    game.captions_on = true;
    game.time_left = time_left;
    play_pointers(MODE_PLAY);
}
void first_level_even() { first_level(498); }
void first_level_odd() { first_level(497); }

void editor_screen()
{
    LevelRecord r;
    stand_in_layout(&r, 2);
    editor_reset_level();
    if (level_load(2, LevelSource{GAME_CAMPAIGN}, &editor.level) == 0)
        editor.level = r;
    editor_recount();
    editor.chosen_code = 1 + (4 * 11 + 3 * 7 + 2 * 5) % 80; // a tile of the layout
    editor.page = (editor.chosen_code - 1) / 40;
    editor.highlight = true;
    screen_mode = MODE_EDITOR;
    set_backdrop_index(7);
    pointer_reset();
    hl_mouse_move(16 + 96 + 16 * 9 + 6, 40 + 488 + 8);
}

} // namespace

void gallery_load_level(int n)
{
    game.level_number = n;
    int tiles = level_load(n, LevelSource{game.kind, game.solitaire_grade, game.solitaire_offset}, &game.record);
    if (tiles == 0) {
        stand_in_layout(&game.record, n);
        tiles = count_tiles(game.record.cells);
    }
    std::memcpy(game.board.cell, game.record.cells, sizeof game.board.cell);
    game.tile_count = tiles;
    game.tiles_left = tiles;
}

// The main program draws the scenes in this order and lists them so in the index. It clears the
// game and editor state before each setup and loads the sheets after it, so a setup only sets
// state and must not count on what an earlier scene left behind.
const GalleryScene gallery_scenes[] = {
    {"level-banner.png", "A campaign level at its banner", level_banner},
    {"play-pair-line.png", "In play: a selection, and a found pair whose line runs through the frame", play_with_pair},
    {"flower-slide.png", "A flower pulling a run of tiles, half-way", flower_slide},
    {"flower-slide-vertical.png", "A flower pulling a column upwards, half-way", vertical_slide},
    {"curse-vanishing.png", "A cursed tile vanishing", curse_vanishing},
    {"curse-notice.png", "No pair left, a curse in hand", curse_notice},
    {"deadlocked.png", "Deadlocked", deadlocked},
    {"time-out.png", "Time out", time_out},
    {"paused.png", "Paused: the covered board", paused},
    {"question-end.png", "Asking whether to end the game", ask_end},
    {"question-restart.png", "Asking whether to restart the level", ask_restart},
    {"bonus-count.png", "The bonus count after a level", bonus_count},
    {"game-over.png", "Game over", game_over},
    {"relay-hand-over.png", "A relay game handing over to player 2", relay_hand_over},
    {"battle.png", "A battle game with both selections", battle},
    {"first-level-even.png", "The first level with its captions, on an even second", first_level_even},
    {"first-level-odd.png", "The first level on an odd second: the last caption and arrows blink off", first_level_odd},
    {"editor.png", "The level editor", editor_screen},
};
// Taken from the array itself, so a new scene needs only its row above.
const int gallery_scene_count = int(sizeof gallery_scenes / sizeof gallery_scenes[0]);
