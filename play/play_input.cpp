// Where the play input handlers of input/ plug into the routing, and the
// play actions they lead to.
#include "../input/input.h"
#include "../state/mode.h"
#include "play.h"

// clang-format off
const InputActions INPUT_PLAY_ACTIONS = {
    play_select_at_pointer, play_arm_curse, play_use_owl, play_pause, play_ask_end, play_ask_restart, play_finish_animations,
    play_undo,
};
// clang-format on

void play_install_input_actions() { input_actions = INPUT_PLAY_ACTIONS; }

void play_install_input_handlers()
{
    mode_input_slots.pointer_moved = input_pointer_moved;
    mode_input_slots.play_click = input_play_click;
    mode_input_slots.play_key = input_play_key;
    mode_input_slots.common_key = input_common_key;
    mode_input_slots.gamepad_move = input_gamepad_move;
    mode_input_slots.gamepad_button = input_gamepad_button;
    mode_input_slots.gamepad_repeat = input_gamepad_repeat;
}
