// The flowers in play.  The window thread finds and applies pulls on the
// working board; a 20 ms ticker only advances the slide's pixel offset and,
// at the end of a cell, hands back to the window thread through
// TIMER_FLOWER_DONE.
#include "../board/flower.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

FlowerPull current_pull()
{
    return {game.pull_tail, game.pull_head,          game.pull_gap,
            game.pull_line, game.pull_step_x.load(), game.pull_step_y.load()};
}

void store_pull(const FlowerPull &p)
{
    game.pull_tail = p.tail;
    game.pull_head = p.head;
    game.pull_gap = p.gap;
    game.pull_line = p.line;
    game.pull_step_x = p.step_x;
    game.pull_step_y = p.step_y;
}

// Either thread may stop the ticker; only the one that takes the handle
// does, so an id is never stopped twice.
void release_ticker()
{
    int t = game.pull_timer.exchange(0);
    if (t)
        win_ticker_stop(t);
}

} // namespace

bool find_pull(CellPos f, int dx, int dy)
{
    FlowerPull p;
    if (!flower_find_pull_at(&game.board, f, dx, dy, &p))
        return false;
    store_pull(p);
    return true;
}

bool flower_check_and_start()
{
    game.flower_phase = true;
    FlowerPull p;
    if (flower_find_pull_on(&game.board, &p)) {
        store_pull(p);
        start_slide();
        return true;
    }
    game.flower_phase = false;
    return false;
}

void start_slide()
{
    game.pull_offset_x = 0;
    game.pull_offset_y = 0;
    clock_stop();
    game.pull_moving = true;
    game.pull_ended = false;
    release_ticker();
    int t = win_ticker_start(20, 2, slide_tick, 0);
    game.pull_timer = t;
    if (t == 0) {
        // Without a ticker the slide would never end: skip the animation.
        game.pull_ended = true;
        win_set_timer(TIMER_FLOWER_DONE, 1);
    }
}

void slide_tick(uintptr_t)
{
    if (!game.pull_moving || game.pull_ended)
        return;
    int sx = game.pull_step_x, sy = game.pull_step_y;
    int ox = game.pull_offset_x + 2 * sx, oy = game.pull_offset_y + 2 * sy;
    if (ox * sx >= 32 || oy * sy >= 40) {
        // A whole cell: the last drawn offset (30 or 38 pixels) stays.
        game.pull_ended = true;
        release_ticker();
        win_set_timer(TIMER_FLOWER_DONE, 1);
        return;
    }
    game.pull_offset_x = ox;
    game.pull_offset_y = oy;
}

void flower_step_done()
{
    // A window timer repeats until killed: a late expiry is killed too.
    win_kill_timer(TIMER_FLOWER_DONE);
    if (!game.pull_ended || !game.pull_moving)
        return;
    game.pull_ended = false;
    game.pull_moving = false;
    apply_pull();
    clock_start();
    play_after_removal();
}

void apply_pull()
{
    FlowerPull p = current_pull();
    flower_apply_pull_on(&game.board, &p);
}

void flower_cancel()
{
    release_ticker();
    win_kill_timer(TIMER_FLOWER_DONE);
    game.pull_moving = false;
    game.pull_ended = false;
    game.flower_phase = false;
}

void flower_finish_all()
{
    release_ticker();
    game.pull_ended = true;
    win_kill_timer(TIMER_FLOWER_DONE);
    if (game.pull_moving) {
        game.pull_moving = false;
        apply_pull();
    }
    int pulls = 0;
    FlowerPull p;
    while (pulls < FLOWER_PULL_LIMIT && flower_find_pull_on(&game.board, &p)) {
        store_pull(p);
        game.pull_moving = false;
        apply_pull();
        ++pulls;
    }
    game.flower_phase = false;
    if (pulls < FLOWER_PULL_LIMIT) {
        clock_start();
        play_after_removal();
        return;
    }
    // The flowers pass tiles back and forth for ever: deadlocked, but no
    // life is taken.
    play_disarm_curses();
    game.deadlock_text_visible = true;
    screen_mode = MODE_DEADLOCKED;
    sound_play(SOUND_LIFE_LOST);
    game.input_accepted = false;
    win_set_timer(TIMER_DEADLOCK_BLINK, 2500);
}
