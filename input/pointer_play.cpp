// The pointers of a running game: one per player in a battle, otherwise
// one in the colour of the player whose turn it is.
#include "input.h"
#include "input_internal.h"

void pointer_setup_play()
{
    game.question_active = false;
    gamepad_capture_play();
    if (input_battle()) {
        pointer_set_display(2);
        pointer_setup_arrow(0, PICTURE_ARROW_ORANGE, (game.controls[0] & CONTROL_MOUSE) != 0);
        // Set up last, so pointer 1 keeps the mouse when both players have it.
        pointer_setup_arrow(1, PICTURE_ARROW_GREEN, (game.controls[1] & CONTROL_MOUSE) != 0);
        return;
    }
    pointer_set_display(1);
    pointer_setup_arrow(0, game.current_player, (input_current_controls() & CONTROL_MOUSE) != 0);
}

// A question is answered with pointer 0 and the mouse, whatever the sets.
void pointer_show_question()
{
    pointer_set_display(1);
    pointer_setup_arrow(0, PICTURE_ARROW_ORANGE, true);
}
