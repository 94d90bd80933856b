// The handler slots of the screens around play that show information:
// high scores, results, help, logo, dynasty title, victory and closing.
#include "../state/mode.h"
#include "frontend.h"
#include "screens.h"

void info_install_handlers()
{
    ModeSlots &scores = mode_slots[MODE_HIGH_SCORES];
    scores.timer = scores_on_timer;
    scores.key = scores_on_key;
    scores.move = scores_on_move;
    scores.click = scores_on_click;
    scores.render = scores_render;

    ModeSlots &results = mode_slots[MODE_RESULTS];
    results.timer = results_on_timer;
    results.cont = results_on_input;
    results.render = results_render;

    ModeSlots &help_slots = mode_slots[MODE_HOW_TO_PLAY];
    help_slots.key = help_on_key;
    help_slots.click = help_on_click;
    help_slots.axis = help_on_gamepad_move;
    help_slots.button = help_on_gamepad_button;
    help_slots.render = help_render;

    mode_slots[MODE_INTRO_LOGO].timer = intro_on_timer;

    ModeSlots &title = mode_slots[MODE_DYNASTY_TITLE];
    title.timer = dynasty_on_timer;
    title.cont = dynasty_skip;
    title.render = dynasty_render;

    ModeSlots &won = mode_slots[MODE_VICTORY];
    won.timer = victory_on_timer;
    won.cont = victory_continue;
    won.render = victory_render;

    ModeSlots &closing = mode_slots[MODE_CLOSING];
    closing.timer = closing_on_timer;
    closing.render = closing_render;
}
