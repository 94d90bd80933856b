// The level editor's board screen: the board with its grid, the chooser
// strip of half-size tiles with the chosen one pressed, the tile counts,
// the wall and flower tools, the page switch and the dialog icon.
#include "../input/input.h"
#include "../state/editor_state.h"
#include "display.h"
#include "screen.h"
#include "screen_internal.h"
#include "sheets.h"

namespace {

VidSurface *scene() { return display.scene_sheet; }

constexpr int STRIP_X = 96, STRIP_Y = 528;

int page() { return editor.page == 1 ? 1 : 0; }

// Index 0..39 of the chosen tile on the shown page, or -1.
int chosen_slot()
{
    int c = editor.chosen_code, first = page() * 40 + 1;
    return is_tile(c) && c >= first && c < first + 40 ? c - first : -1;
}

bool draw_strip(int slot)
{
    for (int k = 0; k < 5; ++k) {
        int sy = 21 + 20 * k + 100 * page();
        bool ok = slot == 0 ? blit_opaque(STRIP_X + 1 + 128 * k, STRIP_Y, 127, 20, scene(), 257, sy)
                            : blit_opaque(STRIP_X + 128 * k, STRIP_Y, 128, 20, scene(), 256, sy);
        if (!ok)
            return false;
    }
    return true;
}

// The chosen tile looks pressed: moved one pixel right and down, with a
// dark line on its left and the backdrop above it.
bool draw_pressed(int slot)
{
    int c = editor.chosen_code, x = STRIP_X + 16 * slot;
    if (!fill_backdrop(x, STRIP_Y, 16, 1, 80 + 16 * slot, 488))
        return false;
    if (!blit_opaque(x + 1, STRIP_Y + 1, 15, 19, scene(), 256 + 16 * ((c - 1) % 8), 21 + 20 * ((c - 1) / 8)))
        return false;
    return slot == 0 || blit_opaque(x, STRIP_Y + 1, 1, 19, scene(), 272, 1);
}

bool draw_tools()
{
    bool ok = editor.chosen_code == TILE_WALL
                  ? blit_opaque(743, 532, 11, 12, scene(), 259, 226) && blit_opaque(743, 532, 10, 11, scene(), 258, 225)
                  : blit_opaque(742, 531, 12, 13, scene(), 258, 225);
    if (!ok)
        return false;
    return is_flower(editor.chosen_code)
               ? blit_opaque(766, 532, 13, 13, scene(), 321, 1) && blit_opaque(766, 532, 12, 12, scene(), 320, 0)
               : blit_opaque(765, 531, 14, 14, scene(), 320, 0);
}

bool draw_buttons()
{
    VidSurface *p = display.panel_sheet;
    return blit_opaque(30, 527, 29, 26, p, 219, 104) && blit_opaque(73, 528, 17, 23, p, page() == 1 ? 185 : 202, 107);
}

// How many of each tile of the page lie on the board; two digits at most.
bool draw_counts()
{
    for (int i = 0; i < 40; ++i) {
        int n = editor.tile_counts[page() * 40 + i + 1];
        if (n <= 0)
            continue;
        if (n > 99)
            n = 99;
        int x = STRIP_X + 16 * i;
        bool ok = n < 10 ? screen_draw_tiny_digit(n, x + 5, 549)
                         : screen_draw_tiny_digit(n / 10, x + 2, 549) && screen_draw_tiny_digit(n % 10, x + 8, 549);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool draw_editor_screen()
{
    fill_backdrop(16, 40, 768, 520, 0, 0); // a bare background still lets the editor work
    int slot = chosen_slot();
    return screen_draw_editor_board() && draw_strip(slot) && (slot < 0 || draw_pressed(slot)) && draw_tools() &&
           draw_buttons() && draw_counts() && draw_frame_corners() && pointer_draw();
}
