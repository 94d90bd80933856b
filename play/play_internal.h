// What the files of the play module share among themselves: small helpers
// over the game state and the handlers that the mode slots call.
#pragma once
#include <cstdint>
#include "../levels/level.h"
#include "play.h"

// --- the game at a glance ------------------------------------------------------
inline bool game_is_relay() { return game.player_mode == PLAY_RELAY; }
inline bool game_is_battle() { return game.player_mode == PLAY_BATTLE; }
inline bool game_is_editor_test() { return game.kind == GAME_EDITOR_TEST; }
inline bool game_is_campaign() { return game.kind == GAME_CAMPAIGN; }
// The player whose turn it is (in battle games the shared stock of player 1).
inline PlayerState &player_now() { return game.players[game.current_player & 3]; }
// Whether player i's pointer follows the mouse.
inline bool player_has_mouse(int i) { return (game.controls[i & 3] & CONTROL_MOUSE) != 0; }
// Where this game's levels come from.
inline LevelSource game_level_source()
{
    return {game.kind, game.solitaire_grade, game.solitaire_offset, game.source_record};
}
// Curses armed on the pointers: they are held in hand and still usable.
int armed_curses();
// The relay game still has two or more players in it.
inline bool relay_many_left() { return game_is_relay() && game.players_in_game > 1; }

// A record's time and curse values, kept to what the panel can show so that
// a level file with wild numbers cannot overflow the counts.
int32_t level_time_value(int32_t seconds);
int32_t level_curse_value(int32_t curses);

// Kills every timer of a game and stops a flower slide's ticker.
void play_timers_stop();
// Hands the scores of the first `count` players to the results screen
// (which uses up the array it is given, so it gets a copy).
void play_show_results(int count);
// Pointer 0 as the current player's arrow (the end of a count, a relay turn).
void play_pointer_arrow_for_current();

// --- flow pieces ------------------------------------------------------------------
// Steps 1, 2 and 4 of play_after_removal (the checks at the start of play).
void play_check_board();
void play_curse_notice_begin();
void play_curse_notice_end();
void level_intro_end();
void relay_hand_over_begin();
void clock_tick();
void play_deadlock_blink();
void play_deadlock_continue();
void play_time_out_expired();
void play_time_out_continue();
void play_tally_timer();
void play_tally_continue();
void play_game_over_timer();
void play_game_over_hint();
void attract_timer_end();
void attract_sparkle();
void attract_leave();
void question_on_key(int vk);
void question_on_click();
