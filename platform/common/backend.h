// What the shared platform code asks of a backend.  Each backend (sdl/,
// headless/) defines these, besides the services that are wholly its own
// (tickers, pointer, keys, gamepads, sound device, message boxes).
#pragma once
#include <cstdint>
#include "../plat_vid.h"

// The backend's clock in milliseconds (virtual in the headless backend).
uint64_t be_now_ms();
// Moves the system's pending events into the message queue.
void be_pump();
// Called by win_peek_message when nothing is waiting and no timer is due;
// next_timer_ms is the earliest due time of a window timer (UINT64_MAX if
// none).  The headless backend advances its clock or runs what is due here
// and returns true when it did; the real backend returns false.
bool be_idle(uint64_t next_timer_ms);
// Sleeps until a system event arrives or the clock reaches until_ms.
void be_wait(uint64_t until_ms);
// A flip happened, or the shown palette changed: show the 800 x 600 front
// buffer through the palette.  same_frame: the pixels are those shown last.
void be_present(const uint8_t *pixels, int pitch, const VidColour *palette, bool palette_changed);
// A flip of part of the picture under the palette shown: only the
// rectangles (inside the 800 x 600 buffer) may differ from the picture
// shown last; none when nothing does.
void be_present_part(const uint8_t *pixels, int pitch, const VidColour *palette, const WinRect *rects, int count);
// Whether a new frame may be flipped now.
bool be_flip_ready();
// Calendar time in seconds.
int64_t be_calendar_time();
// Backend's choice of the configuration folder; nullptr for the default.
const char *be_config_dir();
// Whether the display device may be opened at the given step, 0..5 in the
// order of the vid_ calls (the headless backend can make a step fail for
// tests), and whether an off-screen surface of that size may be made.
bool be_video_step_ok(int step);
bool be_video_surface_ok(int width, int height);
// The window was destroyed.
void be_window_destroyed();
// True when the headless backend hides a resource for a failure test.
bool be_resource_hidden(const char *type, int number);
