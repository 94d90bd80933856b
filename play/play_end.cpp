// The end of a game: game over with its hold and hint, the way out to the
// editor, the level-file chooser or the menu, the end after the victory
// screen, and the attract display of the idle menu.
#include "../board/analysis.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../levels/level.h"
#include "../levels/random.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// Every window timer that belongs to a running game.
// clang-format off
const uint32_t game_timers[] = {
    TIMER_PAIR_LINE, TIMER_CLOCK,       TIMER_LEVEL_INTRO, TIMER_CURSE_VANISH,   TIMER_CURSE_NOTICE,   TIMER_TALLY_STEP,
    TIMER_GAME_OVER, TIMER_FLOWER_DONE, TIMER_NEXT_PLAYER, TIMER_TIME_OUT,       TIMER_DEADLOCK_BLINK, TIMER_GAME_OVER_HINT,
    TIMER_ATTRACT_END,
};
// clang-format on

void attract_timers_stop()
{
    win_kill_timer(TIMER_ATTRACT_END);
    win_kill_timer(TIMER_SPARKLE);
}

} // namespace

void play_timers_stop()
{
    for (uint32_t id : game_timers)
        win_kill_timer(id);
    // The exchange reads and clears the ticker's id in one step, so a second call finds 0 and does
    // not stop the same ticker twice.
    int32_t ticker = game.pull_timer.exchange(0);
    if (ticker > 0)
        win_ticker_stop(ticker);
    game.pull_moving = false;
    game.pull_ended = false;
}

void play_show_results(int count) { mode_enter(MODE_RESULTS, count); }

// Input is refused for 2000 ms. The hint timer first fires at 700 ms, within that hold, but is not
// started while a relay still has players to take over.
void play_game_over()
{
    screen_mode = MODE_GAME_OVER;
    sound_play(SOUND_GAME_OVER);
    win_set_timer(TIMER_GAME_OVER, 2000);
    game.input_accepted = false;
    if (!relay_many_left())
        win_set_timer(TIMER_GAME_OVER_HINT, 700);
}

void play_game_over_timer()
{
    win_kill_timer(TIMER_GAME_OVER);
    // This must come before the call below, because play_game_over_continue returns at once while
    // input is refused.
    game.input_accepted = true;
    if (relay_many_left())
        play_game_over_continue(); // the next player takes over by itself
}

// The timer is left running, so every 700 ms the markers of the last pair are cleared and the
// search moves on to another one.
void play_game_over_hint()
{
    if (relay_many_left()) {
        win_kill_timer(TIMER_GAME_OVER_HINT);
        return;
    }
    clear_line_markers(&game.board);
    game.pair_shown = false;
    owl_find_next_pair(0);
}

void play_game_over_continue()
{
    if (!game.input_accepted)
        return;
    win_kill_timer(TIMER_GAME_OVER);
    win_kill_timer(TIMER_GAME_OVER_HINT);
    if (game_is_relay()) {
        relay_player_out();
    } else if (game_is_battle()) {
        play_show_results(2);
    } else if (!game_is_campaign() || !mode_enter(MODE_HIGH_SCORES, player_now().score)) {
        game_end();
    }
}

void game_end()
{
    play_timers_stop();
    switch (game.kind) {
    case GAME_EDITOR_TEST:
        mode_enter(MODE_EDITOR);
        break;
    case GAME_EXTERNAL:
        mode_enter(MODE_EXTERNAL_LOAD, 0);
        break;
    default:
        mode_enter(MODE_MAIN_MENU);
        break;
    }
}

void game_after_victory()
{
    if (game_is_relay())
        play_show_results(game.player_count);
    else if (game_is_battle())
        play_show_results(2);
    else if (!mode_enter(MODE_HIGH_SCORES, player_now().score))
        game_end();
}

void game_start_attract()
{
    play_timers_stop();
    game.kind = GAME_ATTRACT;
    game.player_mode = PLAY_SINGLE; // the panel shows one player
    game.player_count = 1;
    game.captions_on = false;
    game.players[0].score = 12340;
    game.players[0].lives = 3;
    transient_reset();
    game.current_player = 0;
    random_seed(uint32_t(fs_time_now()));
    int n = random_next() % CAMPAIGN_LEVELS + 1;
    game.level_number = n;
    game.tile_count = level_load(n, LevelSource{GAME_CAMPAIGN}, &game.record);
    level_copy_board();
    game.pointers[0].selection = CELL_NONE;
    game.pointers[1].selection = CELL_NONE;
    game.time_left = level_time_value(game.record.time_single);
    game.players[0].curses = level_curse_value(game.record.curses);
    game.players[0].owls = 3;
    screen_mode = MODE_ATTRACT;
    pointer_none();
    gamepad_capture_plain();
    set_backdrop_index(level_background(n));
    apply_backdrop_palette();
    win_set_timer(TIMER_ATTRACT_END, 8000);
    win_set_timer(TIMER_SPARKLE, 100);
}

void attract_timer_end()
{
    attract_timers_stop();
    mode_enter(MODE_HIGH_SCORES, MODE_ARG_VIEW);
}

void (*play_sparkle_hook)() = nullptr;

void attract_sparkle()
{
    if (play_sparkle_hook)
        play_sparkle_hook();
}

void attract_leave()
{
    attract_timers_stop();
    mode_enter(MODE_MAIN_MENU);
}
