// What the SDL backend's files share.  Each service keeps its own record in
// its own file; these are the calls between them.
#pragma once
#include <SDL.h>
#include <cstdint>

// --- the window (sdl_window.cpp) ----------------------------------------------
// How frames reach the window: an accelerated renderer with a texture, or
// the light path, the window's own surface written by us.
enum SdlPath { SDL_PATH_NONE, SDL_PATH_GPU, SDL_PATH_LIGHT };

struct SdlWindow {
    SDL_Window *window;
    SdlPath path;
    SDL_Renderer *renderer; // the GPU path's; on the light path, made for dialogs
    SDL_Texture *texture;   // GPU path only
    bool video_ready;       // the video subsystem is up
    bool fullscreen;
    bool active;         // the last WM_ACTIVATEAPP we posted said active
    bool priority_high;  // what the game asked for (Linux cannot raise it)
    bool vsync;          // the renderer waits for the display's refresh
    bool window_manager; // one runs (on other systems than X: assumed)
    int refresh_hz;
    char instance_folder[512]; // the game's private runtime folder, once claimed; else empty
};
extern SdlWindow sdl_win;

// Starts SDL's video and events once (the gamepads follow the window);
// false without a display.
bool sdl_video_init();
// Ends SDL after the game has released everything (main.cpp).
void sdl_shutdown();
void sdl_toggle_fullscreen();
void sdl_raise_window();
// Posts WM_ACTIVATEAPP when the state changes.
void sdl_set_active(bool active);
// The pointer entered the inactive window, or clicked in it: active again
// where no window manager would do it.
void sdl_reclaim_focus(bool by_click);
// A window made smaller than the minimum (the window manager's hint is only
// a hint, and without one nobody keeps it) grows back; true when it did.
bool sdl_keep_minimum_size();

// --- events (sdl_events.cpp) ----------------------------------------------------
void sdl_events_init();
// Wakes the main loop from any thread (the tickers call it after each tick).
void sdl_wake();
// A loop of its own (a dialog's) that takes a wake out of SDL's queue hands
// it here, so that the next wake is sent again; true when it was one.
bool sdl_wake_taken(const SDL_Event &e);
// Blocks until an event arrives or `until_ms` passes, bounded by everything
// that wants a look in between (gamepad polls, the single-instance socket).
// True when an event is waiting.
bool sdl_wait_until(uint64_t until_ms);

// --- choosing the path (sdl_render_pick.cpp) -----------------------------------------
// The path this machine should get (forced by SANDMERE_RENDERER or SDL's
// render-driver hint, else by whether there is a GPU to use).
SdlPath sdl_render_wanted(SDL_Window *window);
// True when the GPU path's renderer turned out to be OpenGL on a software
// rasterizer.
bool sdl_render_is_software_gl();
// Whether a window manager runs on the window's X server (true elsewhere).
bool sdl_x11_window_manager(SDL_Window *window);

// --- presenting (sdl_video.cpp) ---------------------------------------------------
// Sets up presenting for the new window; false when no path works.
bool sdl_video_start();
void sdl_video_release();
// Shows the last frame again (window exposed or resized, renderer reset).
void sdl_video_redraw(bool reupload);
// True once the window can show frames.
bool sdl_video_ready();
// Window pixel to picture pixel (clamped into the picture) and back.
void sdl_video_to_picture(int wx, int wy, int *x, int *y);
void sdl_video_to_window(int x, int y, int *wx, int *wy);
// The picture's rectangle in window pixels.
SDL_Rect sdl_video_picture();
// The dialog layer draws over the frozen picture (sdl_dialog_frame.cpp):
// the whole picture into the window again (not yet shown), or on the light
// path only a rectangle of window pixels, grown to whole picture pixels
// (the rectangle painted comes back; empty when nothing could be).
void sdl_video_draw_frozen();
SDL_Rect sdl_video_restore(const SDL_Rect &window_rect);
// True on the light path while the window surface shows the game's picture
// as it was last presented.
bool sdl_video_window_current();

// Dialog frames over the frozen game picture.  Ready says whether dialogs can be drawn in
// the window at all (on the light path it makes their renderer the first time).  Begin
// returns the renderer ImGui draws with and the letter-boxed picture's rectangle in window
// pixels.  A frame that changed is painted in three steps: prepare puts the frozen picture
// back under what changed (`box`, window pixels) and tells where to draw (*clip; false:
// draw everything, the whole window was painted again), ImGui draws, show puts it on the
// screen.  End hands presenting back to the game and puts back what the dialogs covered.
// Open says that a dialog layer starts; false when the window does not show the game's
// picture as it was and the first frame must paint it whole.
bool sdl_video_dialog_ready();
bool sdl_video_dialog_open();
SDL_Renderer *sdl_video_dialog_begin(SDL_Rect *picture);
bool sdl_video_dialog_prepare(bool whole, const SDL_Rect &box, SDL_Rect *clip);
void sdl_video_dialog_show(const SDL_Rect *clip);
// True once the dialog layer has drawn on the window since it opened.
bool sdl_video_dialog_drawn();
void sdl_video_dialog_end();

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
// The socket such a request comes in on (-1: none), for the main loop's wait.
int sdl_instance_fd();
