// The software pointers drawn over a frame: pointer 0 at the mouse, or the
// stored positions of one or both (input/ keeps the pointers themselves).
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "display.h"
#include "screen.h"
#include "sheets.h"

namespace {

// Play-area origin on the screen.
constexpr int ORIGIN_X = 16, ORIGIN_Y = 40;

bool draw_at(const Pointer &o, int x, int y)
{
    return blit_keyed(x - o.hot_x, y - o.hot_y, o.width, o.height, display.pointer_sheet, o.sheet_x, o.sheet_y);
}

bool draw_stored(const Pointer &o) { return draw_at(o, o.x + ORIGIN_X, o.y + ORIGIN_Y); }

} // namespace

bool pointer_draw()
{
    const Pointer &first = pointers[0];
    if (!pointer_visible || first.picture == PICTURE_NONE)
        return true;
    switch (pointer_display) {
    case 0: {
        int mx, my;
        win_cursor_pos(&mx, &my);
        return draw_at(first, mx, my);
    }
    case 2:
        return draw_stored(first) && draw_stored(pointers[1]);
    default:
        return draw_stored(first);
    }
}
