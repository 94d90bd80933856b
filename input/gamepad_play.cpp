// Gamepads in play: a stick past its limits steps the pointers it steers,
// once at once, again after 300 ms and then every 100 ms while it is held;
// the buttons select, arm a curse or call the owl.
#include "../platform/plat_joy.h"
#include "../platform/plat_win.h"
#include "../state/mode.h"
#include "../state/settings.h"
#include "input.h"
#include "input_internal.h"

namespace {

constexpr uint32_t FIRST_REPEAT_MS = 300;
constexpr uint32_t NEXT_REPEAT_MS = 100;

uint32_t repeat_timer(int pad) { return pad == 0 ? TIMER_JOY1_REPEAT : TIMER_JOY2_REPEAT; }
ControlSet pad_bit(int pad) { return pad == 0 ? CONTROL_PAD1 : CONTROL_PAD2; }

bool steers(int pad, int p)
{
    ControlSet bit = pad_bit(pad);
    if (p == 0) {
        if (game.question_active)
            return true;
        if (input_battle())
            return (game.controls[0] & bit) != 0;
        return (input_current_controls() & bit) != 0;
    }
    return input_battle() && (game.controls[1] & bit) != 0;
}

// The directions of a position beyond the pad's play limits.
int32_t directions(int pad, uint32_t x, uint32_t y)
{
    int32_t bits = 0;
    if (x > uint32_t(joy_right[pad]))
        bits |= DIR_RIGHT;
    if (x < uint32_t(joy_left[pad]))
        bits |= DIR_LEFT;
    if (y > uint32_t(joy_down[pad]))
        bits |= DIR_DOWN;
    if (y < uint32_t(joy_up[pad]))
        bits |= DIR_UP;
    return bits;
}

void step(int p, int32_t bits)
{
    if (bits & DIR_RIGHT)
        pointer_step_right(p);
    if (bits & DIR_LEFT)
        pointer_step_left(p);
    if (bits & DIR_DOWN)
        pointer_step_down(p);
    if (bits & DIR_UP)
        pointer_step_up(p);
}

bool valid_pad(int pad) { return pad == 0 || pad == 1; }

} // namespace

void input_gamepad_move(uint32_t position, int pad)
{
    if (!settings.gamepad_enabled || !valid_pad(pad))
        return;
    uint32_t x = position & 0xFFFF, y = position >> 16 & 0xFFFF;
    int32_t bits = directions(pad, x, y);
    joy_repeat_dirs[pad] = 0;
    for (int p = 0; p < 2; ++p)
        if (steers(pad, p)) {
            step(p, bits);
            joy_repeat_dirs[pad] |= bits;
        }
    if (joy_repeat_dirs[pad])
        win_set_timer(repeat_timer(pad), FIRST_REPEAT_MS);
}

bool input_gamepad_repeat(uint32_t timer)
{
    int pad = timer == TIMER_JOY1_REPEAT ? 0 : timer == TIMER_JOY2_REPEAT ? 1 : -1;
    if (pad < 0)
        return false;
    JoyPos pos;
    if (!settings.gamepad_enabled || !joy_get_pos(pad, &pos)) {
        win_kill_timer(timer); // nothing to repeat
        return true;
    }
    int32_t now = directions(pad, pos.x, pos.y);
    int32_t bits = 0;
    bool repeated = false;
    for (int p = 0; p < 2; ++p) {
        if (!steers(pad, p))
            continue;
        bits |= now;
        // A centred stick matches the empty directions of its last move;
        // that is no repeat, or the timer would never stop.
        if (now != 0 && bits == joy_repeat_dirs[pad]) {
            repeated = true;
            step(p, now);
        }
    }
    if (bits == 0)
        win_kill_timer(timer);
    if (repeated)
        win_set_timer(timer, NEXT_REPEAT_MS);
    return true;
}

void input_gamepad_button(uint32_t buttons, int pad)
{
    if (!settings.gamepad_enabled || !valid_pad(pad))
        return;
    ControlSet bit = pad_bit(pad);
    bool select = (buttons & (JOY_BUTTON1 | JOY_BUTTON4)) != 0;
    bool curse = (buttons & JOY_BUTTON2) != 0;
    if (!input_battle()) {
        if (!(input_current_controls() & bit))
            return;
        if (select)
            input_actions.select_at_pointer(0);
        else if (curse)
            input_actions.arm_curse(0);
        else if (buttons & JOY_BUTTON3)
            input_actions.use_owl(0);
        return;
    }
    int p = (game.controls[0] & bit) ? 0 : (game.controls[1] & bit) ? 1 : -1;
    if (p < 0)
        return;
    if (select)
        input_actions.select_at_pointer(p);
    else if (curse)
        input_actions.arm_curse(p);
}
