// Stand-in until the display, the sheets, the text renderer and the screens
// are built: a black screen that flips.
#include "../app/app.h"
#include "display.h"
#include "screen.h"
#include "sheets.h"

// Opens the screen and its flip chain, and keeps the back buffer filled with one palette entry.
// display_open stores the primary and back surfaces that the clearing, flipping and closing
// functions work on, and screen_install_handlers makes draw_game_screen the default renderer,
// which only clears. Most other functions report success without doing anything, so callers that
// check results carry on. Several names are also defined in display.cpp, resources.cpp and
// blit.cpp, so linking this file together with those would give duplicate definitions.
Display display;
const VidColour static_colours[20] = {};
const int backdrop_resources[10] = {136, 132, 128, 215, 129, 137, 127, 126, 135, 134};
int32_t backdrop_index = 0;
VidPalette *intro_palette, *menu_palette, *dynasty_palette, *victory_palette, *game_palettes[10];

bool display_open()
{
    int step = 0;
    // Each ++step is nonzero, so it never ends the chain; it only counts the calls that have
    // succeeded. If vid_set_mode fails, step stays at 2. A missing back buffer and full success
    // both leave 5, so the return value has to tell them apart.
    bool ok = vid_device_create() && ++step && vid_set_cooperative() && ++step && vid_set_mode(800, 600, 8) && ++step &&
              vid_query_second() && ++step && (display.primary = vid_create_primary()) != nullptr && ++step &&
              (display.back = vid_get_back(display.primary)) != nullptr;
    display.init_step = step;
    return ok;
}
bool display_create_sheets() { return true; }
int32_t display_init_step() { return display.init_step; }
void display_close()
{
    if (display.primary)
        vid_release_surface(display.primary);
    // The back buffer belongs to the primary's flip chain and goes with it, so its pointer is only
    // cleared.
    display.primary = display.back = nullptr;
    vid_release_second();
    vid_release_device();
}
// The palette is not recorded, so this call leaves display_palette's answer unchanged.
bool display_set_palette(VidPalette *) { return true; }
void display_reapply_palette() {}
VidPalette *display_palette() { return display.palette; }
// Any status but VID_OK holds the frame back, a lost surface as well as a flip in progress.
bool display_frame_ready() { return display.back && vid_flip_status(display.back) == VID_OK; }
bool display_present() { return display.primary && vid_flip(display.primary) == VID_OK; }
bool display_clear_front() { return true; }
bool display_clear_back()
{
    WinRect r = {0, 0, 800, 600};
    // This return is taken only when no device context was obtained, so there is none to release.
    if (!display.back || vid_get_dc(display.back) != VID_OK)
        return false;
    vid_dc_fill_rect(display.back, &r, vid_palette_index(0));
    vid_release_dc(display.back);
    return true;
}
VidSurface *display_back_buffer() { return display.back; }
bool display_restore() { return true; }
void display_begin_dialog() {}
void display_end_dialog() {}

bool resources_load() { return true; }
int32_t resources_init_step() { return 0; }
void resources_release() {}
// The size is left unwritten, so a caller must test the pointer before reading it.
const uint8_t *bitmap_resource(int, uint32_t *) { return nullptr; }
// An index outside 0 to 9 becomes 0, which keeps it valid for the ten-entry backdrop_resources and
// game_palettes: 9 stays, 10 and -1 both give 0.
void set_backdrop_index(int32_t i) { backdrop_index = i >= 0 && i < 10 ? i : 0; }
void apply_backdrop_palette() {}
bool sheets_reload() { return true; }
bool blit_keyed(int, int, int, int, VidSurface *, int, int) { return true; }
bool blit_opaque(int, int, int, int, VidSurface *, int, int) { return true; }
bool copy_front_to_back() { return true; }
bool fill_backdrop(int, int, int, int, int, int) { return true; }
bool set_colour_key(VidSurface *, uint8_t, uint8_t, uint8_t) { return true; }
// Index 0 is written so that a caller relying on the true result does not read an unset value; the
// pointer must not be null.
bool match_colour(VidSurface *, uint8_t, uint8_t, uint8_t, uint8_t *index) { *index = 0; return true; }
bool dib_to_dc(VidSurface *, int, int, int, int, int, int, int) { return true; }
bool stretch_dib_to_dc(VidSurface *, int, int, int, int, int, int, int, int, int) { return true; }
int dib_colour_count(int) { return 0; }

bool draw_game_screen() { return display_clear_back(); }
bool draw_editor_screen() { return display_clear_back(); }
bool draw_frame_corners() { return true; }
bool draw_banner(const char *) { return true; }
bool draw_two_lines(const char *, const char *) { return true; }
bool draw_question(const char *) { return true; }
bool draw_player_banner(bool) { return true; }
bool draw_level_intro() { return true; }
bool draw_tally() { return true; }
bool draw_captions() { return true; }
void screen_install_handlers() { app_default_renderer = draw_game_screen; }
