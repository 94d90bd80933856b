// Gamepad capture: each screen that reacts to gamepads sets the pads'
// movement thresholds and its own direction limits from the pads' axis
// ranges, and has the system send the pads' messages to the window.
#include "../platform/plat_joy.h"
#include "../platform/plat_win.h"
#include "input.h"
#include "input_internal.h"

int32_t joy_right[2], joy_left[2], joy_down[2], joy_up[2];
int32_t menu_joy_down[2], menu_joy_up[2];
int32_t help_joy_right[2], help_joy_left[2];
int32_t joy_repeat_dirs[2];

namespace {

constexpr uint32_t POLL_MS = 40;
constexpr uint32_t PLAIN_THRESHOLD = 10000;

// Limits a fifth of the range in from each end; the pad moves the pointer
// once past them.  Unsigned, as the axes are.
struct PadLimits {
    uint32_t threshold, right, left, down, up;
};

bool pad_limits(int pad, PadLimits *out)
{
    JoyCaps c;
    if (!joy_get_caps(pad, &c))
        return false;
    uint32_t xr = c.xmax - c.xmin, yr = c.ymax - c.ymin;
    *out = {xr / 8, c.xmax - xr / 5, c.xmin + xr / 5, c.ymax - yr / 5, c.ymin + yr / 5};
    joy_set_threshold(pad, out->threshold);
    return true;
}

void capture(int pad) { joy_set_capture(pad, POLL_MS, true); }

ControlSet pad_bit(int pad) { return pad == 0 ? CONTROL_PAD1 : CONTROL_PAD2; }

// Whether pad j belongs to someone who plays now.
bool play_owns(int pad)
{
    ControlSet bit = pad_bit(pad);
    if (input_single() || game.question_active)
        return true;
    if (game.player_mode == PLAY_RELAY)
        return (input_current_controls() & bit) != 0;
    if (input_battle())
        return ((game.controls[0] | game.controls[1]) & bit) != 0;
    return false;
}

} // namespace

int32_t gamepad_controls_present()
{
    int32_t bits = CONTROL_ARROWS | CONTROL_LETTERS;
    if (win_mouse_present())
        bits |= CONTROL_MOUSE;
    JoyPos pos;
    for (int pad = 0; pad < 2; ++pad)
        if (joy_get_pos(pad, &pos))
            bits |= pad_bit(pad);
    return bits;
}

void gamepad_capture_play()
{
    for (int pad = 0; pad < 2; ++pad)
        joy_release_capture(pad);
    for (int pad = 0; pad < 2; ++pad) {
        PadLimits l;
        if (!pad_limits(pad, &l))
            continue;
        joy_right[pad] = int32_t(l.right);
        joy_left[pad] = int32_t(l.left);
        joy_down[pad] = int32_t(l.down);
        joy_up[pad] = int32_t(l.up);
        // A relay pad that is not the current player's is not even captured.
        if (play_owns(pad))
            capture(pad);
    }
}

void gamepad_capture_menu()
{
    for (int pad = 0; pad < 2; ++pad) {
        PadLimits l;
        if (!pad_limits(pad, &l))
            continue;
        menu_joy_down[pad] = int32_t(l.down);
        menu_joy_up[pad] = int32_t(l.up);
        capture(pad);
    }
}

void gamepad_capture_help()
{
    for (int pad = 0; pad < 2; ++pad) {
        PadLimits l;
        if (!pad_limits(pad, &l))
            continue;
        help_joy_right[pad] = int32_t(l.right);
        help_joy_left[pad] = int32_t(l.left);
        capture(pad);
    }
}

void gamepad_capture_plain()
{
    for (int pad = 0; pad < 2; ++pad) {
        if (!joy_set_threshold(pad, PLAIN_THRESHOLD))
            continue;
        capture(pad);
    }
}
