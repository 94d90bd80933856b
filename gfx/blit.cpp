// The rectangle copies every screen is drawn with, and the tiling of the
// background texture.
#include "display.h"
#include "sheets.h"

namespace {

// Every copy goes to the back buffer through this one function, which turns a width and height
// into a source rectangle with exclusive right and bottom edges. When a surface is lost it runs
// display_restore, which redraws a whole frame itself, and still returns false, so the caller must
// drop the frame it was drawing. fill_backdrop builds on the same path, cutting the texture into
// clipped tiles.
bool blit(int x, int y, int w, int h, VidSurface *src, int sx, int sy, bool keyed)
{
    WinRect r = {sx, sy, sx + w, sy + h};
    VidResult res = vid_blt_fast(display.back, x, y, src, &r, keyed);
    display.last_result = res;
    if (res == VID_ERR_SURFACELOST) {
        display_restore();
        return false;
    }
    return res == VID_OK;
}

} // namespace

bool blit_keyed(int x, int y, int w, int h, VidSurface *sheet, int sx, int sy)
{
    return blit(x, y, w, h, sheet, sx, sy, true);
}

bool blit_opaque(int x, int y, int w, int h, VidSurface *sheet, int sx, int sy)
{
    return blit(x, y, w, h, sheet, sx, sy, false);
}

bool copy_front_to_back() { return blit(0, 0, 800, 600, display.primary, 0, 0, false); }

bool fill_backdrop(int x, int y, int w, int h, int ox, int oy)
{
    constexpr int T = 128; // the texture's size
    // The remainder of a negative number is negative in C++, so T is added and the remainder taken
    // again: -10 becomes 118, and 300 becomes 44.
    int px = (ox % T + T) % T, py = (oy % T + T) % T;
    if (w <= 0 || h <= 0)
        return true;
    // The extra column and row cover the gap left when the offset shifts the grid left and up;
    // tiles that turn out to lie wholly outside are skipped below.
    for (int c = 0; c <= w / T + 1; ++c) {
        for (int r = 0; r <= h / T + 1; ++r) {
            int tx = x + T * c - px, ty = y + T * r - py;
            int sx = 0, sy = 0, tw = T, th = T;
            // The first column starts inside the texture: with px = 44 it is drawn at x from
            // source column 44, 84 pixels wide.
            if (tx < x) {
                tx = x;
                sx = px;
                tw = T - px;
            }
            if (ty < y) {
                ty = y;
                sy = py;
                th = T - py;
            }
            if (tx >= x + w || ty >= y + h)
                continue;
            if (tx + tw > x + w)
                tw = x + w - tx;
            // A height of 520 with no offset takes four full rows, 512 pixels, and a fifth cut to
            // 8.
            if (ty + th > y + h)
                th = y + h - ty;
            if (!blit_opaque(tx, ty, tw, th, display.backdrop_sheet, sx, sy))
                return false;
        }
    }
    return true;
}
