#include "gfx_fixture.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "support.h"

void gfx_start(int32_t mode)
{
    // Whatever an earlier test left open went with the platform's reset;
    // only forget it.
    test_reset();
    display = Display{};
    catalogue_init();
    pics::put_all();
    ASSERT_TRUE(display_open());
    ASSERT_TRUE(resources_load());
    ASSERT_TRUE(display_create_sheets());
    screen_mode = mode;
    set_backdrop_index(0);
    apply_backdrop_palette();
}

void gfx_stop()
{
    resources_release();
    display_close();
    display = Display{};
}

uint32_t atlas_rgb(int index) { return rgb(pics::atlas_colours()[size_t(index)]); }
uint32_t panel_rgb(int index) { return rgb(pics::panel_colours()[size_t(index)]); }
uint32_t pointer_rgb(int index) { return rgb(pics::pointer_colours()[size_t(index)]); }

uint32_t backdrop_rgb(int x, int y)
{
    // Meant for x from 16 and y from 40, since smaller values can give negative remainders. Screen
    // pixel (20, 41) is texture pixel (4, 1), so colour 4 + 3 * 1 = 7.
    return rgb(pics::texture_colour(0, pics::texture_pixel((x - 16) % 128, (y - 40) % 128)));
}

namespace {

uint32_t through_palette(uint8_t index)
{
    VidColour c = {};
    vid_palette_get(display_palette(), index, 1, &c);
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

uint8_t index_at(VidSurface *s, int x, int y)
{
    uint8_t *p = nullptr;
    int pitch = 0;
    // A failed lock reads as index 0, the same as a real 0.
    if (vid_lock(s, &p, &pitch) != VID_OK)
        return 0;
    uint8_t v = p[y * pitch + x];
    vid_unlock(s);
    return v;
}

} // namespace

uint8_t back_index(int x, int y) { return index_at(display.back, x, y); }
uint32_t back_pixel(int x, int y) { return through_palette(index_at(display.back, x, y)); }
uint32_t front_pixel(int x, int y) { return through_palette(index_at(display.primary, x, y)); }
uint32_t sheet_pixel(VidSurface *s, int x, int y) { return through_palette(index_at(s, x, y)); }
