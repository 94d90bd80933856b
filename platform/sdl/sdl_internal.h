// What the SDL backend's files share.  Each service keeps its own record in
// its own file; these are the calls between them.
#pragma once
#include <SDL.h>
#include <cstdint>

// --- the window (sdl_window.cpp) ----------------------------------------------
struct SdlWindow {
    SDL_Window *window;
    SDL_Renderer *renderer;
    SDL_Texture *texture;
    bool video_ready;   // the video subsystem is up
    bool fullscreen;
    bool active;        // the last WM_ACTIVATEAPP we posted said active
    bool priority_high; // what the game asked for (Linux cannot raise it)
    bool vsync;         // the renderer waits for the display's refresh
    int refresh_hz;
};
extern SdlWindow sdl_win;

// Starts SDL's video, events and gamepads once; false without a display.
bool sdl_video_init();
// Ends SDL after the game has released everything (main.cpp).
void sdl_shutdown();
void sdl_toggle_fullscreen();
void sdl_raise_window();
// Posts WM_ACTIVATEAPP when the state changes.
void sdl_set_active(bool active);

// --- events (sdl_events.cpp) ----------------------------------------------------
void sdl_events_init();
// Wakes the main loop from any thread (the tickers call it after each tick).
void sdl_wake();
// Blocks until an event arrives or `until_ms` passes, bounded by everything
// that wants a look in between (gamepad polls, the single-instance socket).
// True when an event is waiting.
bool sdl_wait_until(uint64_t until_ms);

// --- presenting (sdl_video.cpp) ---------------------------------------------------
bool sdl_video_create_texture();
void sdl_video_release();
// Shows the last frame again (window exposed or resized, renderer reset).
void sdl_video_redraw(bool reupload);

// --- keys (sdl_keys.cpp) ----------------------------------------------------------
void sdl_key_event(const SDL_KeyboardEvent &key);

// --- mouse (sdl_mouse.cpp) -----------------------------------------------------------
// The mouse moved or a button went down: reads SDL's mouse state.
void sdl_mouse_motion();
void sdl_mouse_button(uint8_t button);
// Confines the real mouse again after the window changed size or mode.
void sdl_mouse_reconfine();

// --- gamepads (sdl_joy.cpp) -------------------------------------------------------------
void sdl_joy_open_all();
void sdl_joy_added(int device_index);
void sdl_joy_removed(SDL_JoystickID instance);
// Polls the captured pads that are due, and tells when the next one is.
void sdl_joy_poll(uint64_t now);
uint64_t sdl_joy_next_poll();

// --- single instance (sdl_window.cpp) ----------------------------------------------------
// True when another copy asked us to come to the front.
bool sdl_instance_poll();

// --- dialogs over the game's picture (sdl_dialog_frame.cpp) ----------------------------
// Draws the frozen last frame letter-boxed and gives the renderer to draw
// the dialog on; picture: the frame's rectangle in window pixels.
SDL_Renderer *sdl_video_dialog_begin(SDL_Rect *picture);
void sdl_video_dialog_present();
// The game presents again; its next frame is shown whole.
void sdl_video_dialog_end();
