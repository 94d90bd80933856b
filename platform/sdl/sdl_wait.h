// The main loop's one wait.  It sleeps in a single poll() on everything
// that can bring work: the display connection, the single-instance socket,
// the wake-up that the tickers and the termination signals write, and the
// folder of input devices (a gamepad plugged in or out), until the next
// due time; afterwards each source is read only when it was ready.  Plain
// POSIX, no SDL, so the tests can drive it with their own descriptors.
#pragma once
#include <cstdint>

enum WaitSource {
    WAIT_DISPLAY,  // the display server's connection
    WAIT_INSTANCE, // the single-instance socket: a second copy asks
    WAIT_WAKE,     // a ticker ticked, or SIGTERM or SIGINT came
    WAIT_DEVICES,  // an input device came or went
    WAIT_SOURCES
};

struct SdlWait {
    int fd[WAIT_SOURCES];
    bool ready[WAIT_SOURCES]; // what the last poll found
    bool fresh;               // no look has taken `ready` yet
};

// No sources yet (every descriptor -1).
void sdl_wait_reset(SdlWait *w);
// Sleeps until a source is ready or `timeout_ms` passes (-1: no limit;
// 0: only looks).  True when a source was ready.
bool sdl_wait_poll(SdlWait *w, int timeout_ms);
// What is ready now: the last poll's findings when no look has used them
// yet, else a look without waiting.  Each finding is taken once.
void sdl_wait_take(SdlWait *w, bool ready[WAIT_SOURCES]);
// Milliseconds from `now` to `until` for poll(): 0 when due, capped so
// that a far or absent time (UINT64_MAX) still fits.
int sdl_wait_timeout(uint64_t now, uint64_t until);

// The wake-up: a non-blocking eventfd.  Written from any thread and from
// signal handlers; the loop empties it when it was ready.  -1 on failure.
int sdl_wait_wake_open();
void sdl_wait_wake(int fd);
void sdl_wait_wake_drain(int fd);

// Makes SIGTERM and SIGINT also write the wake-up, after calling the
// handler that is there (SDL's, which turns them into SDL_QUIT at the next
// pump).  Where no plain handler of a program is installed (the signal
// would just end it), nothing changes.
void sdl_wait_wake_on_signals(int fd);
// True once after one of those signals came.
bool sdl_wait_signal_came();

// An inotify descriptor on the folders where input devices appear
// (/dev/input, and /dev for hidraw nodes); -1 where there is none.
int sdl_wait_devices_open();
void sdl_wait_devices_drain(int fd);
