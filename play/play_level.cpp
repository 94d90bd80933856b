// The course of a level: loading it, its banner, the start of play, the
// clock and the time-out, and the restart after a lost life.
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../levels/level.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// The background picture of the level being played.
int32_t level_backdrop()
{
    switch (game.kind) {
    case GAME_CAMPAIGN:
        return level_background(game.level_number);
    case GAME_SOLITAIRE:
        return 9;
    default:
        return 7; // editor tests and external levels
    }
}

void level_intro_show()
{
    screen_mode = MODE_LEVEL_INTRO;
    pointer_hide();
    set_backdrop_index(level_backdrop());
    apply_backdrop_palette();
    sound_play(SOUND_LEVEL_START);
    win_set_timer(TIMER_LEVEL_INTRO, 2000);
}

void clear_selections()
{
    game.pointers[0].selection = CELL_NONE;
    game.pointers[1].selection = CELL_NONE;
}

} // namespace

void level_start_next()
{
    if (game_is_campaign() && game.level_number >= CAMPAIGN_LEVELS) {
        mode_enter(MODE_VICTORY);
        return;
    }
    ++game.level_number;
    game.tile_count = level_load(game.level_number, game_level_source(), &game.record);
    level_copy_board();
    level_set_curses();
    level_set_time_and_owls();
    transient_reset();
    gamepad_capture_play();
    clear_selections();
    if (game_is_campaign() && ((game.level_number - 1) % 7 == 0 || game.dynasty_title_pending)) {
        mode_enter(MODE_DYNASTY_TITLE, dynasty_of_level(game.level_number));
        return;
    }
    level_intro_show();
}

void level_intro_begin()
{
    game.dynasty_title_pending = false;
    level_intro_show();
}

void level_intro_end()
{
    win_kill_timer(TIMER_LEVEL_INTRO);
    if (game_is_relay())
        relay_hand_over_begin();
    else
        play_begin();
}

void play_begin()
{
    transient_reset();
    screen_mode = MODE_PLAY;
    clock_start();
    pointer_setup_play();
    gamepad_capture_play();
    play_check_board();
}

void clock_start() { win_set_timer(TIMER_CLOCK, 1000); }
void clock_stop() { win_kill_timer(TIMER_CLOCK); }

void clock_tick()
{
    if (!game.clock_frozen)
        --game.time_left;
    if (time_is_short())
        sound_play(SOUND_TICK);
    if (game.time_left >= 1)
        return;
    clock_stop();
    play_finish_animations();
    // Finishing a removal may have ended the level or the turn, or (the last
    // relay player) started a fresh turn.
    if (screen_mode != MODE_PLAY || game.time_left >= 1)
        return;
    clock_stop(); // a completed flower pull starts the clock again
    play_disarm_curses();
    game.time_left = 0;
    screen_mode = MODE_TIME_OUT;
    if (!game_is_editor_test() && player_now().lives > 0)
        --player_now().lives;
    sound_play(SOUND_LIFE_LOST);
    game.input_accepted = false;
    win_set_timer(TIMER_TIME_OUT, 2000);
}

void play_time_out_expired()
{
    win_kill_timer(TIMER_TIME_OUT);
    game.input_accepted = true;
    if (game_is_relay())
        play_time_out_continue();
}

void play_time_out_continue()
{
    if (!game.input_accepted)
        return;
    win_kill_timer(TIMER_TIME_OUT);
    if (player_now().lives <= 0)
        play_game_over();
    else if (game_is_relay())
        relay_pass_turn();
    else
        level_restart();
}

void level_restart()
{
    level_copy_board();
    level_set_curses();
    level_set_time_and_owls();
    // Selections and the short-lived flags are set again at a restart as at
    // a level start, so nothing of the lost attempt shows on the new layout.
    clear_selections();
    transient_reset();
    sound_play(SOUND_LEVEL_START);
    if (game_is_relay())
        relay_pass_turn();
    else
        play_begin();
}
