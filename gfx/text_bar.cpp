// The rounded highlight bar behind a line of small text: two filled
// rectangles (a light rim around a dark middle) and two end caps.
#include "display.h"
#include "sheets.h"
#include "text.h"

bool draw_highlight_bar(int x, int y, int w)
{
    int l = x - 5, t = y - 7, wide = w + 11;
    VidSurface *back = display_back_buffer();
    if (vid_get_dc(back) != VID_OK)
        return false;
    WinRect rim = {l + 16, t + 40, l + wide + 16, t + 78};
    WinRect middle = {l + 16, t + 43, l + wide + 16, t + 75};
    vid_dc_fill_rect(back, &rim, vid_rgb(108, 108, 221));
    vid_dc_fill_rect(back, &middle, vid_rgb(29, 29, 114));
    vid_release_dc(back);
    return blit_keyed(l, t + 40, 16, 37, display.pointer_sheet, 268, 0) &&
           blit_keyed(l + wide + 15, t + 40, 16, 37, display.pointer_sheet, 284, 0);
}
