// Stand-in until the game state and the play flow are built.
#include <new>
#include "game.h"
#include "play.h"
// Holds the one global game state and can reset it in place. The other functions have empty bodies
// or return 0 or false: they ignore their arguments and leave the state, the screen mode and the
// timers as they were.
GameState game;
void game_state_clear()
{
    // The old object is destroyed before a new one is built in the same storage, so its members
    // release what they hold and the address of game stays the same. No assignment is involved,
    // which matters for members that cannot be copied, such as atomics.
    game.~GameState();
    new (&game) GameState();
}
void game_start_campaign(int32_t, int32_t, int32_t, const ControlSet[4]) {}
void game_start_editor_test() {}
void game_start_solitaire(int32_t, int32_t, int32_t, const ControlSet[4]) {}
void game_start_external(int32_t, int32_t, const ControlSet[4]) {}
void game_start_attract() {}
void game_begin(int32_t) {}
void players_reset() {}
void transient_reset() {}
void level_copy_board() {}
void level_set_curses() {}
void level_set_time_and_owls() {}
int team_curses() { return 0; }
bool first_level_hint() { return false; }
bool captions_visible() { return false; }
void level_start_next() {}
void level_intro_begin() {}
void level_restart() {}
void play_begin() {}
void clock_start() {}
void clock_stop() {}
bool time_is_short() { return false; }
void play_finish_animations() {}
void play_select_at_pointer(int) {}
void play_click_cell(int, int, int) {}
void play_arm_curse(int) {}
void play_disarm_curse(int) {}
void play_disarm_curses() {}
void play_use_owl(int) {}
void play_remove_pair() {}
void play_curse_step() {}
void play_curse_finish() {}
void play_after_removal() {}
void play_check_deadlock() {}
void play_enter_deadlock(bool) {}
void play_pause() {}
void play_resume() {}
void play_ask_restart() {}
void play_ask_end() {}
void play_level_completed() {}
void play_game_over() {}
void play_game_over_continue() {}
void game_end() {}
void game_after_victory() {}
void relay_after_removal() {}
void relay_pass_turn() {}
void relay_hand_over_end() {}
void relay_player_out() {}
void play_install_handlers() {}
