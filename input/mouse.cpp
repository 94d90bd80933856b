// The mouse in play: it steers the pointer of every player whose set has
// it, and its left button selects with those pointers.
#include "input.h"
#include "input_internal.h"

namespace {

// Calls fn for each pointer that the mouse drives.
void for_mouse_pointers(void (*fn)(int p))
{
    if (input_single() || game.question_active) {
        fn(0);
    } else if (game.player_mode == PLAY_RELAY) {
        if (input_current_controls() & CONTROL_MOUSE)
            fn(0);
    } else if (input_battle()) {
        // Both may run: pointer_setup_play lets only one follow the mouse,
        // but a click selects with each player's pointer that has it.
        if (game.controls[0] & CONTROL_MOUSE)
            fn(0);
        if (game.controls[1] & CONTROL_MOUSE)
            fn(1);
    }
}

void select_at(int p) { input_actions.select_at_pointer(p); }

} // namespace

void input_pointer_moved()
{
    if (pointer_visible)
        for_mouse_pointers(pointer_follow_mouse);
}

void input_play_click() { for_mouse_pointers(select_at); }
