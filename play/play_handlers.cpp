// The handler slots of the play modes: which timer does what in which mode,
// and what the continue input, the keys and the clicks of each mode do.
#include "../board/flower.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

struct TimerAction {
    int32_t mode;
    uint32_t id;
    void (*run)();
};

void pair_line_done() { play_remove_pair(); }

const TimerAction timer_actions[] = {
    {MODE_PLAY, TIMER_PAIR_LINE, pair_line_done},
    {MODE_PLAY, TIMER_CLOCK, clock_tick},
    {MODE_PLAY, TIMER_CURSE_VANISH, play_curse_step},
    {MODE_PLAY, TIMER_FLOWER_DONE, flower_step_done},
    {MODE_LEVEL_COMPLETE, TIMER_TALLY_STEP, play_tally_timer},
    {MODE_DEADLOCKED, TIMER_DEADLOCK_BLINK, play_deadlock_blink},
    {MODE_TIME_OUT, TIMER_TIME_OUT, play_time_out_expired},
    {MODE_LEVEL_INTRO, TIMER_LEVEL_INTRO, level_intro_end},
    {MODE_GAME_OVER, TIMER_GAME_OVER, play_game_over_timer},
    {MODE_GAME_OVER, TIMER_GAME_OVER_HINT, play_game_over_hint},
    {MODE_CURSE_NOTICE, TIMER_CURSE_NOTICE, play_curse_notice_end},
    {MODE_NEXT_PLAYER, TIMER_NEXT_PLAYER, relay_hand_over_end},
    {MODE_ATTRACT, TIMER_ATTRACT_END, attract_timer_end},
    {MODE_ATTRACT, TIMER_SPARKLE, attract_sparkle},
};

// True when the current mode owns the id; other ids go to the gamepad
// repeat (the router does that).
bool play_mode_timer(uint32_t id)
{
    for (const TimerAction &a : timer_actions)
        if (a.mode == screen_mode && a.id == id) {
            a.run();
            return true;
        }
    return false;
}

struct ContinueAction {
    int32_t mode;
    void (*run)();
};

// clang-format off
const ContinueAction continue_actions[] = {
    {MODE_LEVEL_COMPLETE, play_tally_continue},   {MODE_DEADLOCKED, play_deadlock_continue},
    {MODE_TIME_OUT, play_time_out_continue},      {MODE_LEVEL_INTRO, level_intro_end},
    {MODE_GAME_OVER, play_game_over_continue},    {MODE_PAUSED, play_resume},
    {MODE_ATTRACT, attract_leave},
};
// clang-format on

// The modes whose timers this module handles.
const int32_t timed_modes[] = {
    MODE_PLAY,      MODE_LEVEL_COMPLETE, MODE_DEADLOCKED,  MODE_TIME_OUT, MODE_LEVEL_INTRO,
    MODE_GAME_OVER, MODE_CURSE_NOTICE,   MODE_NEXT_PLAYER, MODE_ATTRACT,
};

const int32_t question_modes[] = {MODE_CONFIRM_END, MODE_CONFIRM_RESTART};

} // namespace

void play_install_handlers()
{
    for (int32_t m : timed_modes)
        mode_slots[m].timer = play_mode_timer;
    for (const ContinueAction &c : continue_actions)
        mode_slots[c.mode].cont = c.run;
    for (int32_t m : question_modes) {
        mode_slots[m].key = question_on_key;
        mode_slots[m].click = question_on_click;
    }
}
