// The dynasty title before the first level of each dynasty: a curtain rises
// from the dynasty's panel of the picture, then the panel shows alone.
#include <cstring>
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

// Shows one of eight panels of a picture, first behind a rising curtain and then uncovered, before
// the level intro begins. dynasty_enter resets the shared state and starts a ticker;
// dynasty_reveal_tick advances the curtain on the ticker's thread, and dynasty_render reads the
// same state to draw it. When the curtain is up, a window timer holds the picture for three
// seconds and dynasty_on_timer moves on. dynasty_skip takes the same way out at once.
DynastyScreen dynasty;

namespace {

constexpr uint32_t REVEAL_MS = 30, REVEAL_RESOLUTION_MS = 2, HOLD_MS = 3000;
constexpr uintptr_t REVEAL_USER = 10020;

// The panels form two rows of four: k = 5 lies at x = 32 + 192 = 224, y = 80 + 240 = 320.
int panel_x(int k) { return 32 + 192 * (k % 4); }
int panel_y(int k) { return 80 + 240 * (k / 4); }

void stop_ticker()
{
    // The exchange hands the ticker's number to one caller, so it is stopped once even if two
    // threads come here together.
    int t = dynasty.ticker.exchange(0);
    if (t > 0)
        win_ticker_stop(t);
}

// The numeral of dynasty d + 1 in its place in "DYNASTY ***".
const char *second_line(int d)
{
    if (d >= 7)
        return screen_text(29);
    char *t = screen_text(28);
    int pos = layout().dynasty_pos;
    // The numeral is written into the catalogue's text itself, so the place must lie wholly before
    // its closing zero.
    if (pos >= 0 && size_t(pos) + 3 <= std::strlen(t))
        write_roman(t + pos, d + 1);
    return t;
}

bool draw_title()
{
    int d = dynasty.dynasty_index;
    const char *line1 = screen_text(27), *line2 = second_line(d);
    int w1 = small_text_width(line1), w2 = small_text_width(line2), col = d % 4, row = d / 4;
    int x1, x2;
    // The outer columns align the lines to the picture's edges, and the inner ones centre them on
    // the panel, 25 pixels to either side. In column 1 with w1 = 100, x1 is 46 + 192 - 25 = 213.
    if (col == 0) {
        x1 = 22;
        x2 = 32;
    } else if (col == 3) {
        x1 = 736 - w1;
        x2 = 746 - w2;
    } else {
        x1 = (192 - w1) / 2 + 192 * col - 25;
        x2 = (192 - w2) / 2 + 192 * col + 25;
    }
    // Bars take play-area coordinates and text takes screen coordinates, hence the extra 16 and 40
    // for the text.
    return draw_highlight_bar(x1, 111 + 240 * row, w1) && draw_highlight_bar(x2, 145 + 240 * row, w2) &&
           draw_small_text(x1 + 16, 151 + 240 * row, line1) && draw_small_text(x2 + 16, 185 + 240 * row, line2);
}

} // namespace

void dynasty_reveal_tick(uintptr_t)
{
    if (dynasty.reveal_done)
        return;
    int32_t r = dynasty.reveal + 2;
    dynasty.reveal = r;
    if (r > REVEAL_END) {
        stop_ticker();
        dynasty.reveal_done = true;
        sound_stop(SOUND_DYNASTY); // safe from the ticker's thread
        win_set_timer(TIMER_DYNASTY_HOLD, HOLD_MS);
    }
}

void dynasty_enter(int32_t d)
{
    screen_mode = MODE_DYNASTY_TITLE;
    dynasty.dynasty_index = d < 0 ? 0 : d > 7 ? 7 : d;
    pointer_none();
    gamepad_capture_plain();
    set_backdrop_index(8);
    display_set_palette(dynasty_palette);
    // The old ticker and timer end before the state is reset, and the state is reset before the
    // new ticker starts, because its ticks read and change it.
    stop_ticker();
    win_kill_timer(TIMER_DYNASTY_HOLD);
    dynasty.reveal_done = false;
    dynasty.reveal = 0;
    sound_loop(SOUND_DYNASTY);
    int t = win_ticker_start(REVEAL_MS, REVEAL_RESOLUTION_MS, dynasty_reveal_tick, REVEAL_USER);
    dynasty.ticker = t;
    if (t == 0) {
        // Without a ticker the curtain would never rise: show the panel.
        dynasty.reveal = REVEAL_END + 2;
        dynasty.reveal_done = true;
        sound_stop(SOUND_DYNASTY);
        win_set_timer(TIMER_DYNASTY_HOLD, HOLD_MS);
    }
}

bool dynasty_on_timer(uint32_t id)
{
    if (id != TIMER_DYNASTY_HOLD)
        return false;
    // A hold message that arrives while a curtain is still rising is swallowed, so it cannot cut
    // the reveal short.
    if (!dynasty.reveal_done)
        return true;
    win_kill_timer(TIMER_DYNASTY_HOLD);
    level_intro_begin();
    return true;
}

void dynasty_skip()
{
    stop_ticker();
    sound_stop(SOUND_DYNASTY);
    win_kill_timer(TIMER_DYNASTY_HOLD);
    level_intro_begin();
}

bool dynasty_render()
{
    if (!blit_opaque(16, 40, 768, 520, display.scene_sheet, 0, 0))
        return false;
    int d = dynasty.dynasty_index;
    bool done = dynasty.reveal_done;
    int reveal = dynasty.reveal;
    // The counter can run past the panel's 200 rows; without this limit the covered height would
    // turn negative.
    if (reveal > 200)
        reveal = 200;
    if (!done) {
        int px = panel_x(d), py = panel_y(d);
        // The cover shrinks from below: at reveal 50 it hides the upper 150 rows. Adding reveal to
        // the source row makes the backdrop pattern travel upwards with the edge.
        if (reveal < 200 && !fill_backdrop(px, py, 160, 200 - reveal, px - 16, py - 40 + reveal))
            return false;
    }
    // Panels of later dynasties stay covered, while those of earlier ones remain visible.
    for (int k = d + 1; k < 8; ++k)
        if (!fill_backdrop(panel_x(k), panel_y(k), 160, 200, panel_x(k) - 16, panel_y(k) - 40))
            return false;
    if (!done && !draw_title())
        return false;
    return draw_frame_corners() && pointer_draw();
}
