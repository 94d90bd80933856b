// Where the play input handlers plug into the routing, and the play
// actions they call.
#include "../app/app.h"
#include "../play/play.h"
#include "input.h"

// clang-format off
const InputActions INPUT_PLAY_ACTIONS = {
    play_select_at_pointer, play_arm_curse, play_use_owl, play_pause, play_ask_end, play_ask_restart, play_finish_animations,
};
// clang-format on

InputActions input_actions = INPUT_PLAY_ACTIONS;

void input_install_handlers()
{
    app_input_slots.pointer_moved = input_pointer_moved;
    app_input_slots.play_click = input_play_click;
    app_input_slots.play_key = input_play_key;
    app_input_slots.common_key = input_common_key;
    app_input_slots.gamepad_move = input_gamepad_move;
    app_input_slots.gamepad_button = input_gamepad_button;
    app_input_slots.gamepad_repeat = input_gamepad_repeat;
}
