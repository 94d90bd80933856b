// The two keyboard sets in play: arrows with Enter, Space and Insert, and
// the letters A, D, W, S with G and Tab; then the game's own keys.
#include "../platform/plat_keys.h"
#include "../state/mode.h"
#include "input.h"
#include "input_internal.h"

namespace {

using StepFn = void (*)(int p);

struct MoveKey {
    int vk;
    StepFn step;
};

const MoveKey arrow_keys[] = {
    {VK_LEFT, pointer_step_left},
    {VK_UP, pointer_step_up},
    {VK_RIGHT, pointer_step_right},
    {VK_DOWN, pointer_step_down},
};

const MoveKey letter_keys[] = {
    {'A', pointer_step_left},
    {'D', pointer_step_right},
    {'S', pointer_step_down},
    {'W', pointer_step_up},
};

template <size_t N>
bool try_move(const MoveKey (&keys)[N], int vk, int p)
{
    for (const MoveKey &k : keys)
        if (k.vk == vk) {
            k.step(p);
            return true;
        }
    return false;
}

// Moves pointer p with whichever of the two sets `controls` holds.
bool move_with(ControlSet controls, int vk, int p)
{
    if ((controls & CONTROL_ARROWS) && try_move(arrow_keys, vk, p))
        return true;
    return (controls & CONTROL_LETTERS) && try_move(letter_keys, vk, p);
}

bool is_arrow_select(int vk) { return vk == VK_RETURN || vk == VK_SPACE || vk == VK_INSERT; }
bool is_letter_select(int vk) { return vk == 'G' || vk == VK_TAB; }

// The two sets' select keys never overlap, so their order does not matter.
bool select_with(ControlSet controls, int vk, int p)
{
    bool letters = (controls & CONTROL_LETTERS) && is_letter_select(vk);
    bool arrows = (controls & CONTROL_ARROWS) && is_arrow_select(vk);
    if (!letters && !arrows)
        return false;
    input_actions.select_at_pointer(p);
    return true;
}

} // namespace

bool input_move_keys(int vk)
{
    if (input_single() || game.question_active)
        return move_with(CONTROL_ARROWS | CONTROL_LETTERS, vk, 0);
    if (game.player_mode == PLAY_RELAY)
        return move_with(input_current_controls(), vk, 0);
    if (input_battle()) {
        // Player 0's sets first, each only with the keys of that set.
        return move_with(game.controls[0], vk, 0) || move_with(game.controls[1], vk, 1);
    }
    return false;
}

bool input_select_keys(int vk)
{
    if (input_single() || game.player_mode == PLAY_RELAY)
        return select_with(input_current_controls(), vk, 0);
    if (input_battle())
        return select_with(game.controls[0], vk, 0) || select_with(game.controls[1], vk, 1);
    return false;
}

void input_play_key(int vk)
{
    if (input_move_keys(vk))
        return;
    // Backspace takes a move back in the games that have undo (a move still
    // being shown included); elsewhere it goes on as any other key.
    if (vk == VK_BACK && input_actions.undo && input_actions.undo())
        return;
    // An action never meets a half-finished removal; finishing it may end play.
    input_actions.finish_animations();
    if (screen_mode != MODE_PLAY)
        return;
    if (input_select_keys(vk))
        return;
    switch (vk) {
    case VK_PAUSE:
    case 'P':
        input_actions.pause();
        return;
    case VK_ESCAPE:
        input_actions.ask_end();
        return;
    case 'U':
        input_actions.ask_restart();
        return;
    default:
        break;
    }
    if (!input_battle()) {
        if (vk == 'I') {
            input_actions.arm_curse(0);
            return;
        }
        if (vk == 'O') {
            input_actions.use_owl(0);
            return;
        }
    }
    input_type_key(vk);
}

bool input_common_key(int vk)
{
    if (vk == VK_ESCAPE) {
        input_actions.ask_end();
        return true;
    }
    return input_move_keys(vk);
}
