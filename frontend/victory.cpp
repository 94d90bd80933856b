// The victory screen after the last level of the main game, and the black
// closing screen shown for one tick before the window closes.
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "screens.h"

// Each of the two screens here is driven by a timer. Entering the victory screen starts one and
// sets a lock, and victory_continue does nothing until victory_on_timer clears that lock, so the
// picture stays for at least six seconds. The closing screen's timer posts the message that closes
// the window. Both timer handlers return false for an id that is not theirs, and both render
// functions stop at the first drawing step that fails.
VictoryScreen victory;

namespace {
constexpr uint32_t VICTORY_LOCK_MS = 6000, CLOSE_MS = 20;
constexpr int victory_line_y[5] = {70, 150, 200, 270, 320};
} // namespace

void victory_enter()
{
    screen_mode = MODE_VICTORY;
    pointer_none();
    gamepad_capture_plain();
    // Entry 6 of backdrop_resources is picture 127, whose colours also come first in
    // victory_palette, so the index and the palette have to change together.
    set_backdrop_index(6);
    display_set_palette(victory_palette);
    sound_play(SOUND_FANFARE);
    victory.victory_locked = true;
    win_set_timer(TIMER_VICTORY_LOCK, VICTORY_LOCK_MS);
}

bool victory_on_timer(uint32_t id)
{
    if (id != TIMER_VICTORY_LOCK)
        return false;
    // A window timer repeats until it is killed, so the handler stops it on its first tick.
    win_kill_timer(TIMER_VICTORY_LOCK);
    victory.victory_locked = false;
    pointer_reset();
    return true;
}

void victory_continue()
{
    if (victory.victory_locked)
        return;
    game_after_victory();
}

bool victory_render()
{
    if (!fill_backdrop(16, 40, 768, 520, 0, 0))
        return false;
    for (int i = 0; i < 5; ++i) {
        const char *line = screen_text(30 + i);
        if (!draw_big_text((768 - big_text_width(line)) / 2 + 16, victory_line_y[i], line))
            return false;
    }
    return blit_keyed(229, 350, 341, 196, display.scene_sheet, 0, 0) && draw_frame_corners() && pointer_draw();
}

void closing_enter()
{
    screen_mode = MODE_CLOSING;
    pointer_none();
    win_set_timer(TIMER_CLOSE, CLOSE_MS);
}

bool closing_on_timer(uint32_t id)
{
    if (id != TIMER_CLOSE)
        return false;
    win_kill_timer(TIMER_CLOSE);
    win_post_message(WM_CLOSE, 0, 0);
    return true;
}

bool closing_render() { return display_clear_back() && display_clear_front(); }
