// The headless backend's controls, for the script harness and the tests.
//
// Time is virtual: it only moves when the program has nothing to do
// (win_peek_message finds no message and no due timer), and then jumps to the
// next thing that happens: a window timer, a ticker, a key repeat, a gamepad
// poll, a frame, or the limit set with hl_set_limit.  Everything is
// deterministic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "../plat_joy.h"
#include "../plat_vid.h"

// Back to the state at program load: clock 0, no window, no timers, no
// tickers, no input held, no surfaces, default answers.  Game globals are
// not touched.
void hl_reset();

uint64_t hl_now();
// The clock never runs past the limit; win_peek_message returns false once
// it is reached and nothing else is due.  UINT64_MAX: no limit.
void hl_set_limit(uint64_t ms);
uint64_t hl_limit();

// Frames: when on, an active program may flip one frame every interval ms
// of virtual time; when off, flips are never ready and nothing is drawn.
void hl_set_frames(bool on, uint32_t interval_ms = 40);
int hl_frames_presented();

// --- input ----------------------------------------------------------------
// Key down (WM_KEYDOWN) and held.  With repeat, further WM_KEYDOWN messages
// with bit 30 follow after repeat_delay and then every repeat_interval ms
// until hl_key_up.
void hl_key_down(int vk, bool repeat = true);
void hl_key_up(int vk);
void hl_set_key_repeat(uint32_t delay_ms, uint32_t interval_ms);
// Mouse position on the 800 x 600 screen (kept inside the clip rectangle).
void hl_mouse_move(int x, int y);
void hl_mouse_left();
void hl_mouse_right();
void hl_set_mouse_present(bool present);
void hl_mouse_pos(int *x, int *y);
bool hl_mouse_clip(int *left, int *top, int *right, int *bottom); // false: none
// Gamepads: presence with axis ranges, position and held buttons.
void hl_joy_connect(int pad, const JoyCaps &caps);
void hl_joy_disconnect(int pad);
void hl_joy_set(int pad, uint32_t x, uint32_t y, uint32_t buttons);
bool hl_joy_captured(int pad);
uint32_t hl_joy_threshold(int pad);
// Activation: posts WM_ACTIVATEAPP.
void hl_activate(bool active);
bool hl_active();

// --- calendar, folders, resources -------------------------------------------
void hl_set_calendar(int64_t seconds);
void hl_set_config_dir(const char *dir); // nullptr: a private folder in /tmp
void hl_hide_resource(const char *type, int number, bool hidden = true);
// A resource that tests put in place of (or beside) the program's own;
// nullptr data removes it.  hl_reset removes all.
void hl_set_resource(const char *type, int number, const uint8_t *data, uint32_t size);

// --- display ------------------------------------------------------------------
// Makes display step n fail (0..5), or an off-screen surface of that size.
void hl_video_fail_step(int step);             // -1: none
void hl_video_fail_surface(int width, int height); // 0, 0: none
// Making a surface of that size runs out of memory (0, 0: never).
void hl_video_out_of_memory(int width, int height);
void hl_video_lose_surfaces();
// The front buffer through the palette as an indexed PNG.
bool hl_write_png(const char *path);
bool hl_screen_rgb(std::vector<uint8_t> *rgb);

// --- sound --------------------------------------------------------------------
struct HlSoundEvent {
    uint64_t time;
    int buffer;       // buffer serial number
    std::string what; // "create", "play", "loop", "stop", "release"
    uint32_t bytes;   // sample bytes of the buffer
};
void hl_set_sound_device(bool present);
const std::vector<HlSoundEvent> &hl_sound_log();
void hl_clear_sound_log();
void hl_sound_lose_buffers();

// --- message boxes ---------------------------------------------------------------
struct HlMessageBox {
    uint64_t time;
    std::string text, caption;
    uint32_t flags;
};
const std::vector<HlMessageBox> &hl_message_boxes();
// The answers given to the next message boxes, in order (default: OK, or
// YES for a yes/no box).
void hl_queue_answer(int button);

// --- other services ------------------------------------------------------------
bool hl_priority_high();
bool hl_cursor_hidden();
