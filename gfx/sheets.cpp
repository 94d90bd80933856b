// Filling the sprite sheets from the pictures under the current palette,
// and their colour keys.
#include "sheets.h"
#include "../state/mode.h"
#include "dib.h"
#include "display.h"

// Fills five sheets with their pictures and finds the colour keys that go with them. For each
// sheet the device context is taken, the picture drawn and the context released; only then is the
// key applied, because match_colour takes the context and the lock for itself. A key is an index
// read back from the surface, so the backdrop index and palette must be set before sheets_reload
// runs.
int32_t backdrop_index = 0;

namespace {

// A lock that stays busy this many requests is taken as broken.
constexpr int LOCK_TRIES = 1000;

enum KeyKind { KEY_NONE, KEY_BLACK, KEY_GREY };

// What the scene sheet holds in each screen mode; every mode not listed
// holds the tile atlas.
struct ScenePicture {
    int32_t mode;
    int resource; // 0: nothing is drawn
    KeyKind key;
};
const ScenePicture scene_pictures[] = {
    {MODE_MAIN_MENU, 103, KEY_NONE},     {MODE_EDITOR, 107, KEY_BLACK},  {MODE_CLOSING, 0, KEY_NONE},
    {MODE_HIGH_SCORES, 0, KEY_NONE},     {MODE_RESULTS, 0, KEY_NONE},    {MODE_INTRO_LOGO, 240, KEY_NONE},
    {MODE_DYNASTY_TITLE, 149, KEY_NONE}, {MODE_VICTORY, 155, KEY_BLACK},
};
const ScenePicture scene_default = {-1, 107, KEY_BLACK};

const ScenePicture &scene_for_mode(int32_t mode)
{
    for (const ScenePicture &s : scene_pictures)
        if (s.mode == mode)
            return s;
    return scene_default;
}

// A DIB stored top-down has a negative height, so -480 is returned as 480. On false, w and h are
// left untouched.
bool picture_size(int resource, int *w, int *h)
{
    uint32_t size = 0;
    const uint8_t *data = bitmap_resource(resource, &size);
    DibInfo info;
    if (!data || !dib_read_info(data, size, &info))
        return false;
    *w = info.width;
    *h = info.height < 0 ? -info.height : info.height;
    return true;
}

// The whole picture at (0, 0), cut to the sheet should it be larger.
void draw_whole(VidSurface *sheet, int resource)
{
    int w = 0, h = 0;
    if (!picture_size(resource, &w, &h))
        return;
    if (w > vid_width(sheet))
        w = vid_width(sheet);
    if (h > vid_height(sheet))
        h = vid_height(sheet);
    dib_to_dc(sheet, 0, 0, w, h, resource, 0, 0);
}

// KEY_NONE makes no call at all, so it does not clear a key set on the sheet earlier.
void apply_key(VidSurface *sheet, KeyKind key)
{
    if (key == KEY_BLACK)
        set_colour_key(sheet, 0, 0, 0);
    else if (key == KEY_GREY)
        set_colour_key(sheet, 128, 128, 128);
}

bool load_sheet(VidSurface *sheet, int resource, KeyKind key)
{
    if (vid_get_dc(sheet) != VID_OK)
        return false;
    if (resource)
        draw_whole(sheet, resource);
    vid_release_dc(sheet);
    apply_key(sheet, key);
    return true;
}

// Goes by screen_mode at the time of the call, so the mode must be set first. In the editor a 256
// by 483 area is drawn again as 128 by 241 from x 256, before the context is released.
bool load_scene_sheet()
{
    const ScenePicture &s = scene_for_mode(screen_mode);
    VidSurface *sheet = display.scene_sheet;
    if (vid_get_dc(sheet) != VID_OK)
        return false;
    if (s.resource)
        draw_whole(sheet, s.resource);
    // The editor's chooser strip shows the tiles at half size.
    if (s.mode == MODE_EDITOR)
        stretch_dib_to_dc(sheet, 256, 0, 128, 241, 107, 0, 0, 256, 483);
    vid_release_dc(sheet);
    apply_key(sheet, s.key);
    return true;
}

} // namespace

// Takes 0 to 9; -1 or 10 becomes 0, which keeps both ten-entry backdrop tables in range. The
// palette and sheet change only with the calls below.
void set_backdrop_index(int32_t i) { backdrop_index = i >= 0 && i < 10 ? i : 0; }

void apply_backdrop_palette() { display_set_palette(game_palettes[backdrop_index]); }

// Stops at the first sheet that fails, leaving those after it with their old contents.
bool sheets_reload()
{
    return load_sheet(display.panel_sheet, 116, KEY_BLACK) && load_sheet(display.big_font_sheet, 153, KEY_BLACK) &&
           load_sheet(display.pointer_sheet, 154, KEY_GREY) &&
           load_sheet(display.backdrop_sheet, backdrop_resources[backdrop_index], KEY_NONE) && load_scene_sheet();
}

// Finds the index for a colour by writing it to pixel (0, 0) through the device context and
// reading the raw byte back under a lock.
bool match_colour(VidSurface *sheet, uint8_t r, uint8_t g, uint8_t b, uint8_t *index)
{
    if (vid_get_dc(sheet) != VID_OK)
        return false;
    uint32_t kept = vid_dc_get_pixel(sheet, 0, 0);
    vid_dc_set_pixel(sheet, 0, 0, vid_rgb(r, g, b));
    vid_release_dc(sheet);
    uint8_t *pixels = nullptr;
    int pitch = 0;
    // Starting from the busy result lets the loop make its first request; any other result ends
    // it.
    VidResult lr = VID_ERR_WASSTILLDRAWING;
    for (int i = 0; i < LOCK_TRIES && lr == VID_ERR_WASSTILLDRAWING; ++i)
        lr = vid_lock(sheet, &pixels, &pitch);
    if (lr != VID_OK)
        return false;
    *index = uint8_t(pixels[0] & 0xFF); // the display is 8 bits deep
    vid_unlock(sheet);
    // Puts the borrowed corner pixel back, or the picture would keep a dot of the key colour.
    if (vid_get_dc(sheet) == VID_OK) {
        vid_dc_set_pixel(sheet, 0, 0, kept);
        vid_release_dc(sheet);
    }
    return true;
}

bool set_colour_key(VidSurface *sheet, uint8_t r, uint8_t g, uint8_t b)
{
    uint8_t index = 0;
    if (!match_colour(sheet, r, g, b, &index))
        return false;
    vid_set_colour_key(sheet, index);
    return true;
}

// The caller must already hold the sheet's device context, as draw_whole's callers do.
bool dib_to_dc(VidSurface *dc, int x, int y, int w, int h, int resource, int sx, int sy)
{
    uint32_t size = 0;
    const uint8_t *data = bitmap_resource(resource, &size);
    return data && vid_dc_draw_dib(dc, x, y, w, h, data, size, sx, sy);
}

bool stretch_dib_to_dc(VidSurface *dc, int x, int y, int w, int h, int resource, int sx, int sy, int sw, int sh)
{
    uint32_t size = 0;
    const uint8_t *data = bitmap_resource(resource, &size);
    return data && vid_dc_stretch_dib(dc, x, y, w, h, data, size, sx, sy, sw, sh);
}
