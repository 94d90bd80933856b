// The window, its message queue, window timers, periodic tickers, the
// mouse pointer and the keyboard state.  One window per program.
//
// Semantics the game relies on:
//  - one message at a time on the window thread, through the window
//    procedure given to win_create;
//  - a window timer repeats every period until killed; setting a running
//    timer again restarts it with the new period; its expiry arrives as
//    WM_TIMER with the id in wparam;
//  - a ticker calls its function on another thread (the real backend) or
//    on the virtual clock (headless) every period until stopped; the
//    function may stop its own ticker;
//  - WM_KEYDOWN carries a virtual-key code in wparam and bit 30 of lparam
//    set when the key was already down (auto-repeat).
#pragma once
#include <cstdint>

// Message numbers.  The values are our own; the names are the ones the game
// code uses everywhere.
enum : uint32_t {
    WM_NULL = 0x0000,
    WM_DESTROY = 0x0002,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ACTIVATEAPP = 0x001C,
    WM_SETCURSOR = 0x0020,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_RBUTTONDOWN = 0x0204,
    WM_DEVICECHANGE = 0x0219, // a gamepad came into slot wparam (0 or 1)
    MM_JOY1MOVE = 0x03A0,
    MM_JOY2MOVE = 0x03A1,
    MM_JOY1BUTTONDOWN = 0x03B5,
    MM_JOY2BUTTONDOWN = 0x03B6,
};

// Hit-test code of WM_SETCURSOR (low 16 bits of lparam): the client area.
constexpr intptr_t HTCLIENT = 1;

// Bit 30 of a WM_KEYDOWN lparam: the key was already down.
constexpr intptr_t KEY_REPEAT_BIT = intptr_t(1) << 30;

struct WinMsg {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};

struct WinRect {
    int left, top, right, bottom; // right and bottom exclusive
};

using WinProc = intptr_t (*)(uint32_t message, uintptr_t wparam, intptr_t lparam);

// --- window ---------------------------------------------------------------
bool win_create(const char *title, WinProc proc);
bool win_exists();
// Shows the window (full screen); the backend reports the activation.
void win_show();
// Sends WM_DESTROY to the window procedure and forgets the window.
void win_destroy();
// Screen size as the system reports it (the window covers it).
int win_screen_width();
int win_screen_height();
// Process priority: high while the game is in front, normal otherwise.
void win_set_priority(bool high);
// Single instance: true when another copy of the game already runs; that
// copy is asked to come to the front.  Takes the lock otherwise.
bool win_raise_existing();

// --- messages ---------------------------------------------------------------
// True when a message is waiting (it is not removed).
bool win_peek_message();
// Removes the next message; false when it is WM_QUIT.  Waits if none.
bool win_get_message(WinMsg *msg);
void win_translate_message(const WinMsg *msg);
intptr_t win_dispatch_message(const WinMsg *msg);
// Sleeps until a message (or a timer expiry) is waiting.
void win_wait_message();
// Queues a message; safe from any thread.
void win_post_message(uint32_t message, uintptr_t wparam, intptr_t lparam);
void win_post_quit(int exit_code);
// Calls the window procedure at once (like SendMessage).
intptr_t win_send_message(uint32_t message, uintptr_t wparam, intptr_t lparam);
// What the system does with a message the game does not handle:
// WM_CLOSE destroys the window, everything else returns 0.
intptr_t win_default_proc(uint32_t message, uintptr_t wparam, intptr_t lparam);

// --- time -------------------------------------------------------------------
// Milliseconds of a monotonic clock (virtual in the headless backend).
uint64_t win_ticks_ms();

// --- window timers (safe from any thread) -------------------------------------
bool win_set_timer(uint32_t id, uint32_t period_ms);
bool win_kill_timer(uint32_t id);
bool win_timer_running(uint32_t id);

// --- periodic tickers ---------------------------------------------------------
using TickFn = void (*)(uintptr_t user);
// Returns a ticker id >= 1, or 0 when no ticker could be started.
int win_ticker_start(uint32_t period_ms, uint32_t resolution_ms, TickFn fn, uintptr_t user);
// Stops a ticker; may be called from the ticker's own function.  Once it
// returns (on the window thread), the function is not called again.
void win_ticker_stop(int id);

// --- pointer and keys -----------------------------------------------------------
// Mouse position on the 800 x 600 screen.
void win_cursor_pos(int *x, int *y);
void win_cursor_set(int x, int y);
// Keeps the mouse inside the rectangle (screen pixels); nullptr frees it.
void win_cursor_clip(const WinRect *rect);
// Hides the system pointer over the window (the game draws its own).
void win_cursor_hide();
bool win_mouse_present();
// True while the key is held down (virtual-key code).
bool win_key_down(int vk);
