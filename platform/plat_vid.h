// The display device: an 800 x 600 screen of 8-bit pixels with a primary
// surface and one back buffer, off-screen 8-bit surfaces, 256-entry palettes,
// fast rectangle copies with and without a source colour key, flips, and the
// few device-context operations the game uses to fill surfaces (solid
// rectangles, single pixels and copies of packed bitmaps).
//
// Rules the game relies on:
//  - surfaces can be lost (the headless backend can simulate it); every
//    operation on a lost surface answers VID_ERR_SURFACELOST until
//    vid_restore is called on it; a restored surface's pixels are undefined;
//  - device-context operations map every RGB colour to the nearest entry of
//    the palette attached to the primary surface at that moment (exact
//    colours find their first exact entry);
//  - changing the entries of the attached palette, or attaching another one,
//    shows on screen at once, without a flip;
//  - blits are not clipped: a rectangle outside a surface fails with
//    VID_ERR_GENERIC and copies nothing.
#pragma once
#include <cstdint>
#include "plat_win.h"

struct VidColour {
    uint8_t r, g, b, flags;
};

struct VidSurface;
struct VidPalette;

enum VidResult : int32_t {
    VID_OK = 0,
    VID_ERR_GENERIC = 1,
    VID_ERR_SURFACELOST = 2,
    VID_ERR_WASSTILLDRAWING = 3,
};

// Colours for device-context operations: an RGB colour, or a palette index.
constexpr uint32_t vid_rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
constexpr uint32_t vid_palette_index(uint8_t i) { return 0x01000000u | i; }

// --- the device, in the order it is opened ---------------------------------
bool vid_device_create();
bool vid_set_cooperative(); // exclusive, full screen
bool vid_set_mode(int width, int height, int bits);
bool vid_query_second();          // the interface surfaces are made with
VidSurface *vid_create_primary(); // primary with one back buffer
VidSurface *vid_get_back(VidSurface *primary);
VidSurface *vid_create_surface(int width, int height);
// Releasing the primary releases its back buffer too.
void vid_release_surface(VidSurface *s);
void vid_release_second();
void vid_release_device();

int vid_width(const VidSurface *s);
int vid_height(const VidSurface *s);

// --- palettes ----------------------------------------------------------------
VidPalette *vid_create_palette(const VidColour entries[256]);
void vid_release_palette(VidPalette *p);
VidResult vid_attach_palette(VidSurface *primary, VidPalette *p);
bool vid_palette_get(const VidPalette *p, int first, int count, VidColour *out);
bool vid_palette_set(VidPalette *p, int first, int count, const VidColour *in);

// --- copies and flips -----------------------------------------------------------
VidResult vid_blt_fast(VidSurface *dst, int x, int y, VidSurface *src, const WinRect *src_rect, bool keyed);
void vid_set_colour_key(VidSurface *s, uint8_t index);
VidResult vid_flip(VidSurface *primary);
// A flip of part of the picture: the rectangles are copied from the back
// buffer to the front (clipped to the screen) and only they are shown anew;
// the rest of the front stays as it is, and the back buffer keeps its
// picture.  No rectangles: the same picture again.
VidResult vid_flip_rects(VidSurface *primary, const WinRect *rects, int count);
// VID_OK once the last flip has finished, VID_ERR_WASSTILLDRAWING before.
VidResult vid_flip_status(VidSurface *back);
VidResult vid_restore(VidSurface *s);
bool vid_is_lost(const VidSurface *s);
VidResult vid_lock(VidSurface *s, uint8_t **pixels, int *pitch);
void vid_unlock(VidSurface *s);
// Gives the screen to the system for a dialog (shows the primary's picture).
bool vid_flip_to_gdi();

// --- device contexts ---------------------------------------------------------------
VidResult vid_get_dc(VidSurface *s);
void vid_release_dc(VidSurface *s);
void vid_dc_fill_rect(VidSurface *s, const WinRect *r, uint32_t colour);
void vid_dc_set_pixel(VidSurface *s, int x, int y, uint32_t colour);
uint32_t vid_dc_get_pixel(VidSurface *s, int x, int y); // as vid_rgb
// Copies the rectangle (sx, sy, w, h) of a packed bitmap (40-byte header,
// colour table, bottom-up rows; 4 or 8 bits; sy measured from the top) to
// (x, y).  False when the bitmap is malformed or a rectangle is outside.
bool vid_dc_draw_dib(VidSurface *s, int x, int y, int w, int h, const uint8_t *dib, uint32_t dib_size, int sx, int sy);
// The same with scaling by pixel deletion (colour-on-colour stretching).
bool vid_dc_stretch_dib(VidSurface *s, int x, int y, int w, int h, const uint8_t *dib, uint32_t dib_size, int sx,
                        int sy, int sw, int sh);

// The layout of a packed bitmap as the copies above read it: false unless
// it is a whole uncompressed 1, 4 or 8-bit bitmap (header, colour table and
// every row inside size).  height > 0: rows stored bottom-up.
struct VidDibInfo {
    int width, height, bits, colours;
    const uint8_t *table; // blue, green, red, reserved per entry
};
bool vid_dib_info(const uint8_t *dib, uint32_t dib_size, VidDibInfo *out);

// --- the screen as shown ---------------------------------------------------------
// 800 x 600 RGB triplets of the front buffer through the attached palette.
bool vid_screen_rgb(uint8_t *rgb);
