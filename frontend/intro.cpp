// The start-up logo: drawn once into both buffers, then faded in, held and
// faded out by changing the palette alone.
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "frontend.h"
#include "screens.h"

// Each tick of one of three timers rescales a saved copy of the palette, so the picture itself is
// never redrawn while it brightens and dims. Entry reads the palette back, draws the first dim
// picture and starts the fade-in timer; each timer then starts the next one, and the last hands
// over to the main menu. The current brightness lives in fade_level, which the entry code and the
// timer handler share.
IntroScreen intro;

namespace {

constexpr int FADE_STEP = 8, FADE_FULL = 256;
constexpr uint32_t FADE_MS = 40, HOLD_MS = 5000;

bool draw_logo()
{
    if (!display_clear_back() || !blit_opaque(140, 237, 530, 125, display.scene_sheet, 0, 0))
        return false;
    // The DC is held for the four fills alone; every path that obtained it reaches the release
    // below.
    VidSurface *back = display_back_buffer();
    if (vid_get_dc(back) != VID_OK)
        return false;
    // A grey frame around the logo.
    static const WinRect frame[4] = {
        {16, 187, 785, 238}, {16, 237, 141, 363}, {670, 237, 785, 363}, {16, 362, 785, 413}};
    for (const WinRect &r : frame)
        vid_dc_fill_rect(back, &r, vid_rgb(122, 122, 122));
    vid_release_dc(back);
    return true;
}

bool fade_step()
{
    // Scaling starts from the saved colours each time, so rounding does not build up: 200 at level
    // 8 gives 6, at 256 gives 200 again. The level must stay within 0..256, as 255 at 264 would
    // give 262 and wrap in a byte.
    for (int i = 0; i < 256; ++i) {
        const VidColour &s = intro.saved_palette[i];
        intro.faded_palette[i] = {uint8_t(s.r * intro.fade_level / 256), uint8_t(s.g * intro.fade_level / 256),
                                  uint8_t(s.b * intro.fade_level / 256), 0};
    }
    VidPalette *p = display_palette();
    return p && vid_palette_set(p, 0, 256, intro.faded_palette);
}

bool show_first_picture()
{
    for (int tries = 0; tries < INTRO_DRAW_TRIES; ++tries) {
        if (!draw_logo())
            continue;
        // A retry starts from black again, and the dim palette is set before the picture is
        // presented.
        intro.fade_level = 0;
        intro.fade_level += FADE_STEP; // the first picture shows at level 8
        fade_step();
        if (display_present() && copy_front_to_back())
            return true;
    }
    return false;
}

} // namespace

void intro_enter()
{
    screen_mode = MODE_INTRO_LOGO;
    pointer_none();
    display_set_palette(intro_palette);
    VidPalette *p = display_palette();
    // The order matters: fade_step scales saved_palette, so it must be filled before the first
    // picture. A failure goes to the menu before any timer runs.
    if (!p || !vid_palette_get(p, 0, 256, intro.saved_palette) || !show_first_picture()) {
        menu_enter();
        return;
    }
    sound_play(SOUND_LOGO);
    win_set_timer(TIMER_LOGO_FADE_IN, FADE_MS);
}

bool intro_on_timer(uint32_t id)
{
    switch (id) {
    case TIMER_LOGO_FADE_IN:
        intro.fade_level += FADE_STEP;
        // Level 256 is still shown; the next tick makes 264 and only starts the hold.
        if (intro.fade_level > FADE_FULL) {
            win_kill_timer(TIMER_LOGO_FADE_IN);
            win_set_timer(TIMER_LOGO_HOLD, HOLD_MS);
        } else {
            fade_step();
        }
        return true;
    case TIMER_LOGO_HOLD:
        win_kill_timer(TIMER_LOGO_HOLD);
        win_set_timer(TIMER_LOGO_FADE_OUT, FADE_MS);
        // Brings the overshot 264 back, so the fade-out's first tick shows 248.
        intro.fade_level = FADE_FULL;
        return true;
    case TIMER_LOGO_FADE_OUT:
        intro.fade_level -= FADE_STEP;
        if (intro.fade_level < 0) {
            // Both buffers are emptied while the palette is black, before menu_enter sets its own
            // colours.
            display_clear_front();
            display_clear_back();
            win_kill_timer(TIMER_LOGO_FADE_OUT);
            menu_enter();
        } else {
            fade_step();
        }
        return true;
    default:
        return false;
    }
}
