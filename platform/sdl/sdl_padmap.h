// A gamepad's state in the game's terms and the capture filter that turns
// polls into messages.  No SDL here, so the tests compile it alone.
#pragma once
#include <cstdint>
#include <string>
#include "../plat_joy.h"

// What a controller reports, in SDL's ranges.
struct SdlPadState {
    int16_t stick_x, stick_y;   // left stick, -32768..32767, y down
    bool up, down, left, right; // d-pad
    bool a, b, x, y;
};

// The position the game reads: the stick mapped to 0..65535 (centre 32768),
// a pressed d-pad direction overriding it with the axis end; face buttons
// A, B, X, Y as the game's buttons A, B, C, D.
JoyPos sdl_pad_position(const SdlPadState &s);

// One captured pad's filter state.
struct SdlPadFilter {
    uint32_t threshold;
    bool changed_only;
    uint32_t last_x, last_y, last_buttons;
};

// What one poll sends.
struct SdlPadPoll {
    bool move;               // MM_JOYnMOVE
    intptr_t move_lparam;    // x | y << 16
    bool button;             // MM_JOYnBUTTONDOWN
    uintptr_t button_wparam; // held buttons | pressed buttons << 8
};

// Starts a filter from the pad's position now (no message for it).
void sdl_pad_filter_start(SdlPadFilter *f, const JoyPos &now, uint32_t threshold, bool changed_only);
// A move when x or y moved more than the threshold since the last move
// message (every poll when not changed_only); a button message when a
// button went down since the last poll.
SdlPadPoll sdl_pad_filter_poll(SdlPadFilter *f, const JoyPos &now);

// Reads a player's gamepad mapping file whole.  Only a regular file is
// read, opened without blocking: a FIFO or a device at that path would
// otherwise hold start-up in open() or read() for good.  False when there
// is no such file, it is not a regular file, or it is larger than any
// mapping file (1 MiB).
bool sdl_pad_read_mappings(const char *path, std::string *out);
