// The play flow, the level end and the questions, relay and battle: the
// operations other modules call.  The game they run is the record of
// state/game.h.
#pragma once
#include <cstdint>
#include "../state/game.h"

// Puts the game state back to its state at program load (tests, tools).
void game_state_clear();

// --- start operations -----------------------------------------------------------
void game_start_campaign(int32_t player_mode, int32_t player_count, int32_t start_index, const ControlSet controls[4]);
// The editor tests its level: every level of the game is a copy of it.
void game_start_editor_test(const LevelRecord *level);
void game_start_solitaire(int32_t player_mode, int32_t player_count, int32_t grade, const ControlSet controls[4]);
// A level file read into `level` (the editor's record) is played.
void game_start_external(int32_t player_mode, int32_t player_count, const ControlSet controls[4],
                         const LevelRecord *level);
void game_start_attract();
void game_begin(int32_t start_index);
void players_reset();
void transient_reset();
void level_copy_board();
void level_set_curses();
void level_set_time_and_owls();

// --- level flow ----------------------------------------------------------------
void level_start_next();
void level_intro_begin(); // from the dynasty title when it ends
void level_restart();
void play_begin();
void clock_start();
void clock_stop();

// --- player actions ---------------------------------------------------------------
void play_finish_animations();
void play_select_at_pointer(int p);
void play_click_cell(int p, int x, int y);
void play_arm_curse(int p);
void play_disarm_curse(int p);
void play_disarm_curses();
void play_use_owl(int p);
void play_remove_pair();
void play_curse_step();
void play_curse_finish();
void play_after_removal();
void play_check_deadlock();
// Declares the board deadlocked (no curse left): a life is lost unless
// take_life is false (the flowers' endless pull) or this is an editor test.
void play_enter_deadlock(bool take_life);

// --- the flowers' pull on the working board ----------------------------------------
// Looks for a pull and starts its slide; false when no flower can pull.
bool flower_check_and_start();
// TIMER_FLOWER_DONE in MODE_PLAY: applies the finished slide, goes on.
void flower_step_done();
// Completes the running slide and every further pull at once.
void flower_finish_all();
// Stops the running slide where it is, the board as it was before it (undo).
void flower_cancel();
// The pull that the flower at f looking along (dx, dy) would make; fills
// the pull fields of the game state and returns true if there is one.
bool find_pull(CellPos f, int dx, int dy);
void start_slide();
// The slide's ticker (timer thread).
void slide_tick(uintptr_t user);
// Moves the run of the current pull one cell on the board.
void apply_pull();

// --- the owl and the deadlock test on the working board -----------------------------
// True when no pair can be removed.  Leaves no marker behind.
bool board_is_deadlocked();
// Selects the next removable pair in search order for pointer p (play), or
// shows it with its line (game over).  False when no pair is removable.
bool owl_find_next_pair(int p);
// Looks for a partner of the tile at s for pointer p (only on the first owl
// use after a tile click).
bool owl_find_partner(int p, CellPos s);

// --- undo in practice games ---------------------------------------------------------
// Only a solitaire game of one player and the editor's test play have it.
bool undo_available();
// Forgets every move (the board is loaded or restarted).
void undo_clear();
// Keeps what a move is about to change (a pair found, a curse cast).
void undo_record();
// The moves that can be taken back.
int undo_count();
// Backspace in play: takes the last move back.  False in a game without
// undo, where the key goes on as it always has.
bool play_undo();

// --- level end, questions, game end ------------------------------------------------
void play_pause();
void play_resume();
void play_ask_restart();
void play_ask_end();
void play_level_completed();
void play_game_over();
void play_game_over_continue();
void game_end();
void game_after_victory();

// --- relay -------------------------------------------------------------------------
void relay_after_removal();
void relay_pass_turn();
void relay_hand_over_end();
void relay_player_out();

// What the attract display's sparkle timer steps: the menu's walking
// figures, which walk on wherever the timer runs.  app/ sets it.
extern void (*play_sparkle_hook)();

// Fills the play modes' handler slots (app_install_handlers).
void play_install_handlers();
// Fills the slots of the play input handlers of input/ (app_install_handlers).
void play_install_input_handlers();

// The play actions as the input handlers reach them (the play flow's own
// operations), and the one place that puts them into input_actions.
struct InputActions;
extern const InputActions INPUT_PLAY_ACTIONS;
void play_install_input_actions();
