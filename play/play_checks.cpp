// What follows every removal: the cleared board, the flowers' pull, the
// relay turn and the deadlock test, and the deadlock notice itself.
#include "../board/analysis.h"
#include "../board/flower.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

void check_after_removal(bool relay_turn)
{
    if (game.tiles_left <= 0) {
        clock_stop();
        play_disarm_curses();
        play_level_completed();
        return;
    }
    if (flower_check_and_start())
        return; // the pull comes back here when it ends
    if (relay_turn && game_is_relay()) {
        relay_after_removal();
        return;
    }
    play_check_deadlock();
}

} // namespace

void play_after_removal() { check_after_removal(true); }

void play_check_board() { check_after_removal(false); }

void play_check_deadlock()
{
    if (!board_is_deadlocked())
        return;
    // A curse armed on a pointer is still in hand (in a battle the other
    // player may hold it while a pair goes): it counts as one left.
    if (player_now().curses + armed_curses() <= 0)
        play_enter_deadlock(true);
    else
        play_curse_notice_begin();
}

void play_enter_deadlock(bool take_life)
{
    clock_stop();
    play_disarm_curses();
    if (take_life && !game_is_editor_test() && player_now().lives > 0)
        --player_now().lives;
    game.deadlock_text_visible = true;
    screen_mode = MODE_DEADLOCKED;
    sound_play(SOUND_LIFE_LOST);
    game.input_accepted = false;
    win_set_timer(TIMER_DEADLOCK_BLINK, 2500);
}

void play_deadlock_blink()
{
    if (!game.input_accepted) {
        // The hold is over: input counts from now, and the text blinks.
        game.input_accepted = true;
        game.deadlock_text_visible = false;
        return;
    }
    game.deadlock_text_visible = !game.deadlock_text_visible;
    win_set_timer(TIMER_DEADLOCK_BLINK, game.deadlock_text_visible ? 1000 : 6000);
}

void play_deadlock_continue()
{
    if (!game.input_accepted)
        return;
    win_kill_timer(TIMER_DEADLOCK_BLINK);
    if (player_now().lives <= 0)
        play_game_over();
    else if (game_is_relay() && team_curses() > 0)
        relay_pass_turn();
    else
        level_restart();
}
