// The help pages: eleven pages of text with pictures and example boards,
// paged with the buttons under them, the arrow keys or a gamepad.
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "screens.h"

// Shows the help text a page at a time, with help_page_index as the state that input changes and
// help_render draws. Keys and gamepad moves go through step, while clicks use the buttons table;
// both end in previous_page or next_page, which keep the index within the pages. The last page is
// found from the texts themselves, so languages may differ in page count. Leaving by any device
// goes through menu_enter, and help_enter starts again at the first page.
HelpScreen help;

namespace {

// The middles of the outer two buttons: 308 lies halfway between 290 and 326, 460 between 442 and
// 478.
constexpr int PREV_X = 308, NEXT_X = 460, BUTTON_Y = 496;

// The three buttons under the text, in play-area coordinates.
struct HelpButton {
    int left, right; // x range, right exclusive
    int sound;
    void (*action)();
};

void previous_page()
{
    if (help.help_page_index > 0)
        --help.help_page_index;
}

void next_page()
{
    if (!help_on_last_page())
        ++help.help_page_index;
}

// These ranges must match the pictures drawn in help_render, which stand 16 further right in
// screen coordinates: 290 here is 306 there.
const HelpButton buttons[] = {
    {290, 326, SOUND_CLICK, previous_page},
    {366, 402, SOUND_QUESTION, menu_enter},
    {442, 478, SOUND_CLICK, next_page},
};

void step(bool next, bool warp)
{
    // The click sounds and the pointer moves even at the first or last page, where the index stays
    // put.
    sound_play(SOUND_CLICK);
    if (warp)
        pointer_warp(next ? NEXT_X : PREV_X, BUTTON_Y);
    if (next)
        next_page();
    else
        previous_page();
}

bool draw_page_number()
{
    int n = help.help_page_index + 1;
    auto digit = [](int d, int x) { return blit_keyed(x, 545, 6, 9, display.panel_sheet, 449 + 6 * d, 113); };
    // The tens digit is fixed at 1, which serves pages 10 to 19: page 11 draws a 1 at 767 and
    // another at 773.
    if (n >= 10 && !digit(1, 767))
        return false;
    return digit(n % 10, 773);
}

} // namespace

bool help_on_last_page()
{
    int next = help.help_page_index + 1;
    // The bound is tested before help_page is asked for the next row.
    if (next >= HELP_ROWS)
        return true;
    const char *t = help_page(next);
    // A missing text, an empty one or one starting with '@' marks the end of the pages.
    return !t || t[0] == '@' || t[0] == '\0';
}

void help_enter()
{
    help.help_page_index = 0;
    screen_mode = MODE_HOW_TO_PLAY;
    set_backdrop_index(8);
    pointer_reset();
    gamepad_capture_help();
    apply_backdrop_palette();
    pointer_warp(NEXT_X, BUTTON_Y);
}

void help_on_key(int vk)
{
    switch (vk) {
    case VK_ESCAPE:
        sound_play(SOUND_QUESTION);
        menu_enter();
        break;
    case VK_LEFT:
        step(false, true);
        break;
    case VK_RIGHT:
        step(true, true);
        break;
    default:
        break;
    }
}

void help_on_click()
{
    int x = pointer_mouse_x(), y = pointer_mouse_y();
    // The 23 rows from 485 to 507 are those of the button pictures, drawn 40 lower in screen
    // coordinates.
    if (y < 485 || y >= 508)
        return;
    for (const HelpButton &b : buttons)
        if (x >= b.left && x < b.right) {
            sound_play(b.sound);
            b.action();
            return;
        }
}

void help_on_gamepad_move(int joystick, uint32_t position)
{
    // Joystick numbers are folded to 0 or 1 to index the two sets of thresholds; the horizontal
    // position is the low half of the word. Just pad 0 takes the pointer along.
    int pad = joystick & 1;
    int32_t x = int32_t(position & 0xFFFF);
    if (x > help_joy_right[pad])
        step(true, pad == 0);
    else if (x < help_joy_left[pad])
        step(false, pad == 0);
}

void help_on_gamepad_button(int, uint32_t)
{
    sound_play(SOUND_QUESTION);
    menu_enter();
}

bool help_render()
{
    if (!fill_backdrop(16, 40, 768, 520, 0, 0))
        return false;
    const char *title = menu_text(4);
    // Up to four leading '$' are skipped, so they are neither measured nor drawn.
    for (int i = 0; i < 4 && *title == '$'; ++i)
        ++title;
    // Everything in the heading follows from the title's width. With w = 200, x0 is 284, the left
    // picture covers 218 to 260 and the right one starts at 540, both 140 pixels from the centre
    // at 400.
    int w = small_text_width(title), x0 = (768 - w) / 2;
    if (!draw_highlight_bar(x0, 30, w) || !draw_small_text(x0 + 16, 70, title) ||
        !blit_keyed((w + 768) / 2 + 56, 53, 42, 58, display.panel_sheet, 169, 48) ||
        !blit_keyed(x0 - 66, 53, 42, 58, display.panel_sheet, 38, 48))
        return false;
    VidSurface *panel = display.panel_sheet;
    // The outer buttons have a second picture for when there is no page to turn to on that side.
    bool first = help.help_page_index == 0, last = help_on_last_page();
    if (!blit_opaque(306, 525, 36, 23, panel, first ? 111 : 0, 107) || !blit_opaque(382, 525, 36, 23, panel, 74, 107) ||
        !blit_opaque(458, 525, 36, 23, panel, last ? 148 : 37, 107))
        return false;
    return draw_paragraphs(help_page(help.help_page_index)) && draw_page_number() && draw_frame_corners() &&
           pointer_draw();
}
