// Relay games: two to four players take turns on one board.  A turn ends
// with one removal, one curse or the turn's own time running out.
#include "../board/analysis.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

void relay_hand_over_begin()
{
    screen_mode = MODE_NEXT_PLAYER;
    sound_play(SOUND_NEXT_PLAYER);
    win_set_timer(TIMER_NEXT_PLAYER, 800);
}

void relay_after_removal()
{
    if (team_curses() + armed_curses() <= 0 && board_is_deadlocked()) {
        play_enter_deadlock(true);
        return;
    }
    if (game.tiles_left != game.tile_count)
        relay_pass_turn();
}

void relay_pass_turn()
{
    if (screen_mode == MODE_CURSE_NOTICE)
        play_curse_notice_end();
    if (screen_mode == MODE_PLAY && game.time_left > 0)
        player_now().score += game.time_left; // a point for every second left
    if (game.players_in_game <= 1 && screen_mode != MODE_GAME_OVER) {
        // The last player plays on alone: a fresh turn, no hand-over card.
        // A curse still armed goes back first, before the turn time is set.
        play_disarm_curses();
        game.time_left = level_time_value(game.record.time_relay);
        play_begin();
        return;
    }
    clock_stop();
    play_finish_animations();
    play_disarm_curses();
    for (int i = 0; i < game.player_count; ++i) {
        game.current_player = (game.current_player + 1) % game.player_count;
        if (game.players[game.current_player].in_game)
            break;
    }
    game.pointers[0].selection = CELL_NONE;
    game.time_left = level_time_value(game.record.time_relay);
    screen_mode = MODE_NEXT_PLAYER;
    play_pointer_arrow_for_current();
    gamepad_capture_play();
    sound_play(SOUND_NEXT_PLAYER);
    win_set_timer(TIMER_NEXT_PLAYER, 800);
}

void relay_hand_over_end()
{
    win_kill_timer(TIMER_NEXT_PLAYER);
    play_begin();
}

void relay_player_out()
{
    --game.players_in_game;
    player_now().in_game = false;
    if (game.players_in_game <= 0) {
        play_show_results(game.player_count);
        return;
    }
    if (team_curses() == 0 && board_is_deadlocked())
        level_restart();
    else
        relay_pass_turn();
}
