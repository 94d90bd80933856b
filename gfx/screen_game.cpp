// The game screen in every play mode, and where the renderers are hooked
// into the screen modes.
#include "../input/input.h"
#include "../state/game.h"
#include "../state/mode.h"
#include "display.h"
#include "screen.h"
#include "screen_internal.h"
#include "sheets.h"

namespace {

// The modes drawn by the game screen.
// clang-format off
const int32_t game_screen_modes[] = {
    MODE_PLAY,         MODE_LEVEL_COMPLETE, MODE_DEADLOCKED, MODE_TIME_OUT,      MODE_LEVEL_INTRO,
    MODE_GAME_OVER,    MODE_PAUSED,         MODE_CONFIRM_END, MODE_CURSE_NOTICE, MODE_ATTRACT,
    MODE_NEXT_PLAYER,  MODE_CONFIRM_RESTART,
};
// clang-format on

} // namespace

bool draw_frame_corners()
{
    VidSurface *s = display.pointer_sheet;
    return blit_keyed(16, 40, 6, 6, s, 163, 31) && blit_keyed(778, 40, 6, 6, s, 170, 31) &&
           blit_keyed(16, 554, 6, 6, s, 177, 31) && blit_keyed(778, 554, 6, 6, s, 184, 31);
}

bool draw_game_screen()
{
    return fill_backdrop(16, 40, 768, 520, 0, 0) && screen_draw_game_board() && screen_draw_status_panel() &&
           screen_draw_mode_overlay() && (!captions_visible() || draw_captions()) && draw_frame_corners() &&
           pointer_draw();
}

void screen_install_handlers()
{
    mode_default_renderer = draw_game_screen;
    for (int32_t m : game_screen_modes)
        mode_slots[m].render = draw_game_screen;
    mode_slots[MODE_EDITOR].render = draw_editor_screen;
}
