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
bool display_clear_front();
bool display_clear_back();
VidSurface *display_back_buffer();
bool display_restore();
void display_begin_dialog();
void display_end_dialog();
