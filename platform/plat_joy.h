// Gamepads 1 and 2 (index 0 and 1).
//
// A captured pad sends its messages to the window: it is polled every
// `period` ms and MM_JOY1MOVE / MM_JOY2MOVE is posted when x or y changed by
// more than the pad's threshold since the last message (x in the low 16 bits
// of lparam, y in the high 16 bits, both unsigned); MM_JOY1BUTTONDOWN /
// MM_JOY2BUTTONDOWN is posted when a button goes down, with the held
// buttons and the changed buttons in wparam.
//
// Pads come and go while the program runs: a pad that fills an empty slot
// posts WM_DEVICECHANGE (wparam: the slot), so that the screen showing can
// capture it at once; a pad that goes simply sends nothing any more.
#pragma once
#include <cstdint>

enum : uint32_t {
    JOY_BUTTON1 = 0x0001, // A
    JOY_BUTTON2 = 0x0002, // B
    JOY_BUTTON3 = 0x0004, // C
    JOY_BUTTON4 = 0x0008, // D
    JOY_BUTTON1CHG = 0x0100,
    JOY_BUTTON2CHG = 0x0200,
    JOY_BUTTON3CHG = 0x0400,
    JOY_BUTTON4CHG = 0x0800,
};

struct JoyCaps {
    uint32_t xmin, xmax, ymin, ymax;
};

struct JoyPos {
    uint32_t x, y;
    uint32_t buttons; // JOY_BUTTON1..4 held
};

// Axis ranges; false when the pad is absent.
bool joy_get_caps(int pad, JoyCaps *caps);
// Current position; false when the pad is absent.
bool joy_get_pos(int pad, JoyPos *pos);
bool joy_set_threshold(int pad, uint32_t threshold);
// Starts sending messages; false when the pad is absent.
bool joy_set_capture(int pad, uint32_t period_ms, bool changed_only);
void joy_release_capture(int pad);
