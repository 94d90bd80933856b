// The display device: the screen with its back buffer, the five sprite
// sheets, the palette in use, flips and the recovery of lost surfaces.
#pragma once
#include <cstdint>
#include "../platform/plat_vid.h"

struct Display {
    VidResult last_result;
    bool dd;  // the device is open
    bool dd2; // the second interface is open
    VidSurface *primary;
    VidSurface *back;
    VidSurface *panel_sheet;    // 683 x 132
    VidSurface *scene_sheet;    // 768 x 520
    VidSurface *backdrop_sheet; // 128 x 128
    VidSurface *pointer_sheet;  // 300 x 40
    VidSurface *big_font_sheet; // 752 x 83
    VidPalette *palette;        // attached to the primary, or none
    int32_t init_step;
};

extern Display display;

// What the display asks of the program above it: one frame of the current
// screen drawn and presented (false when none was), and the pointer and the
// gamepads taken back after a dialog.  app/ sets them at start-up; an unset
// hook does nothing.
struct DisplayHooks {
    bool (*render_frame)();
    void (*reacquire_input)();
};
extern DisplayHooks display_hooks;

bool display_open();
bool display_create_sheets();
int32_t display_init_step();
void display_close();
bool display_set_palette(VidPalette *p);
void display_reapply_palette();
VidPalette *display_palette();
bool display_frame_ready();
bool display_present();
// A renderer that redrew only some rectangles of the back buffer says so
// before its frame is presented: display_present then copies just them to
// the front and shows only them, instead of flipping the whole picture
// (no rectangles: the same picture again).  It holds for that one
// present.  The rest of the back buffer may be stale; the front keeps the
// picture of the frames before.
void display_present_only(const WinRect *rects, int count);
// A number that changes with every present and every other change of the
// front buffer (a clear, a palette, a recovery, a dialog): a renderer that
// finds it one past the value it saw when it drew knows that the front
// shows its own last frame.
uint32_t display_front_serial();
// How many presents were partial so far (tests, benchmarks).
uint32_t display_partial_presents();
bool display_clear_front();
bool display_clear_back();
VidSurface *display_back_buffer();
bool display_restore();
void display_begin_dialog();
void display_end_dialog();
