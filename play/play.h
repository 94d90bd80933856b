// The play flow, the level end and the questions, relay and battle: the
// operations other modules call.
#pragma once
#include <cstdint>

// --- level flow ----------------------------------------------------------------
void level_start_next();
void level_intro_begin(); // from the dynasty title when it ends
void level_restart();
void play_begin();
void clock_start();
void clock_stop();
// The clock shows red and ticks: MODE_PLAY and the time is short.
bool time_is_short();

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

// Fills the play modes' handler slots (app_install_handlers).
void play_install_handlers();
