// The sound switch: one key, the same on every screen and in every
// language, turns all sound and music off and on again for the rest of the
// run (it is not stored), and a short caption at the top of the screen
// says which way it went.
#include "../gfx/text.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "menu.h"

namespace {

constexpr uint64_t CAPTION_MS = 1500;
// ScreenText rows of the two captions.
constexpr int ROW_SOUND_OFF = 38, ROW_SOUND_ON = 39;
// The caption's line in play-area coordinates: centred, its bar in the
// board's top frame row, where a level has no tiles.
constexpr int CAPTION_Y = 8;

struct SwitchCaption {
    bool shown;     // a caption was asked for ...
    uint64_t until; // ... and shows until this time
    bool on;        // what it says
};

SwitchCaption caption;

} // namespace

void sound_switch_toggle()
{
    sound_set_on(!sound_is_on());
    caption = {true, win_ticks_ms() + CAPTION_MS, sound_is_on()};
    // A key on the menu is the player at work: the attract display waits.
    if (screen_mode == MODE_MAIN_MENU)
        menu_restart_idle();
}

const char *sound_switch_caption()
{
    if (!caption.shown || win_ticks_ms() >= caption.until)
        return nullptr;
    return screen_text(caption.on ? ROW_SOUND_ON : ROW_SOUND_OFF);
}

bool sound_switch_draw()
{
    const char *text = sound_switch_caption();
    if (!text)
        return true;
    int w = small_text_width(text);
    int x = (768 - w) / 2;
    return draw_highlight_bar(x, CAPTION_Y, w) && draw_small_text(x + 16, CAPTION_Y + 40, text);
}

void sound_switch_reset() { caption = SwitchCaption{}; }
