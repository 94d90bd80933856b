// The pause and the two yes/no questions: restart the level, end the game.
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "play_internal.h"

namespace {

enum Answer : uint8_t { ANSWER_NONE, ANSWER_YES, ANSWER_NO };

// Where "no" to the end question goes back to, by the mode it interrupted.
struct QuestionReturn {
    int32_t mode_before;
    int32_t back_to;
    void (*pointer)();
    uint32_t timer; // restarted with `period` (0: none)
    uint32_t period;
    uint32_t kill_first; // a timer of the interrupted mode that ends with it
    bool question;       // back to a question or the pause: it is still on
};

const QuestionReturn question_returns[] = {
    {MODE_PLAY, MODE_PLAY, pointer_setup_play, TIMER_CLOCK, 1000, 0, false},
    {MODE_CURSE_NOTICE, MODE_PLAY, pointer_setup_play, TIMER_CLOCK, 1000, TIMER_CURSE_NOTICE, false},
    {MODE_LEVEL_COMPLETE, MODE_LEVEL_COMPLETE, pointer_hide, TIMER_TALLY_STEP, 120, 0, false},
    {MODE_DEADLOCKED, MODE_DEADLOCKED, pointer_setup_play, TIMER_DEADLOCK_BLINK, 2500, 0, false},
    {MODE_TIME_OUT, MODE_TIME_OUT, pointer_setup_play, TIMER_TIME_OUT, 2000, 0, false},
    {MODE_LEVEL_INTRO, MODE_LEVEL_INTRO, pointer_hide, TIMER_LEVEL_INTRO, 2000, 0, false},
    {MODE_NEXT_PLAYER, MODE_NEXT_PLAYER, pointer_setup_play, TIMER_NEXT_PLAYER, 800, 0, false},
    {MODE_PAUSED, MODE_PAUSED, pointer_show_question, 0, 0, 0, true},
    {MODE_CONFIRM_RESTART, MODE_CONFIRM_RESTART, pointer_show_question, 0, 0, 0, true},
};

// The modes a game can be ended from with Esc.
bool is_play_mode(int32_t m)
{
    if (m == MODE_GAME_OVER)
        return true;
    for (const QuestionReturn &r : question_returns)
        if (r.mode_before == m)
            return true;
    return false;
}

void question_setup()
{
    pointer_show_question();
    pointer_set(0, 465, 280);
    game.question_active = true;
    gamepad_capture_play();
    sound_play(SOUND_QUESTION);
}

// The selection keys of both key sets select with pointer 0 on a question.
bool is_select_key(int vk) { return vk == VK_TAB || vk == VK_RETURN || vk == VK_SPACE || vk == VK_INSERT || vk == 'G'; }

Answer answer_at_pointer()
{
    int32_t x = pointer_x(0), y = pointer_y(0);
    if (confirm_tick_hit(x, y))
        return ANSWER_YES;
    if (confirm_cross_hit(x, y))
        return ANSWER_NO;
    return ANSWER_NONE;
}

void restart_yes()
{
    sound_play(SOUND_CLICK);
    players_reset();
    // In a relay game the restart hands the board to player 1; every other
    // game has only player 1's stock (current_player stays 0).
    game.current_player = game_is_relay() ? game.player_count - 1 : 0;
    level_restart();
}

void restart_no()
{
    sound_play(SOUND_CLICK);
    game.question_active = false;
    screen_mode = MODE_PLAY;
    pointer_setup_play();
    clock_start();
}

void end_no()
{
    sound_play(SOUND_CLICK);
    const QuestionReturn *r = &question_returns[0];
    for (const QuestionReturn &q : question_returns)
        if (q.mode_before == game.mode_before_question)
            r = &q;
    // Back on the pause or the restart question the question is still on;
    // the gamepads are captured for what is then showing.
    game.question_active = r->question;
    gamepad_capture_play();
    if (r->kill_first)
        win_kill_timer(r->kill_first);
    screen_mode = r->back_to;
    r->pointer();
    if (r->timer)
        win_set_timer(r->timer, r->period);
}

void answer(Answer a)
{
    if (a == ANSWER_NONE)
        return;
    if (screen_mode == MODE_CONFIRM_RESTART) {
        if (a == ANSWER_YES)
            restart_yes();
        else
            restart_no();
    } else if (screen_mode == MODE_CONFIRM_END) {
        if (a == ANSWER_YES) {
            sound_play(SOUND_CLICK);
            game_end();
        } else {
            end_no();
        }
    }
}

} // namespace

void play_pause()
{
    if (screen_mode != MODE_PLAY)
        return;
    clock_stop();
    play_disarm_curses();
    game.question_active = true;
    gamepad_capture_play();
    screen_mode = MODE_PAUSED;
    sound_play(SOUND_QUESTION);
}

void play_resume()
{
    if (screen_mode != MODE_PAUSED)
        return;
    game.question_active = false;
    gamepad_capture_play();
    sound_play(SOUND_CLICK);
    screen_mode = MODE_PLAY;
    clock_start();
}

void play_ask_restart()
{
    if (screen_mode != MODE_PLAY)
        return;
    clock_stop();
    play_disarm_curses();
    screen_mode = MODE_CONFIRM_RESTART;
    question_setup();
}

void play_ask_end()
{
    if (screen_mode == MODE_CONFIRM_END) {
        question_setup();
        return;
    }
    if (!is_play_mode(screen_mode))
        return;
    game.mode_before_question = screen_mode;
    if (screen_mode == MODE_PLAY) {
        clock_stop();
        play_disarm_curses();
    }
    if (screen_mode == MODE_GAME_OVER) {
        win_kill_timer(TIMER_GAME_OVER);
        win_kill_timer(TIMER_GAME_OVER_HINT);
        game_end();
        sound_play(SOUND_QUESTION);
        return;
    }
    screen_mode = MODE_CONFIRM_END;
    question_setup();
}

void question_on_key(int vk)
{
    if (vk == confirm_key())
        answer(ANSWER_YES);
    else if (vk == 'N')
        answer(ANSWER_NO);
    else if (is_select_key(vk))
        answer(answer_at_pointer());
}

void question_on_click() { answer(answer_at_pointer()); }
