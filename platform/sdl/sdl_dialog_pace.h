// When the dialog layer draws a frame: only when something asks for one.
// An open dialog that nobody touches draws nothing and sleeps; an input
// asks for a frame at the next refresh (several inputs between two refreshes
// share it) and for a few more after it, since ImGui sees a click on the
// frame after its press and settles hovering a frame late; a frame that
// still changed asks for one more; a text field's blinking caret asks for a
// frame now and then.  Plain code, no SDL, so the tests compile it alone.
#pragma once
#include <cstdint>

constexpr uint64_t DLGPACE_FRAME_MS = 16; // at most one frame per refresh (60 Hz)
constexpr int DLGPACE_SETTLE = 2;         // frames drawn after the last input
constexpr uint64_t DLGPACE_BLINK_MS = 100;
constexpr uint64_t DLGPACE_NEVER = UINT64_MAX;

struct DlgPace {
    uint64_t last_frame; // when the last frame was drawn (0: none yet)
    uint64_t due;        // when the next frame is wanted; DLGPACE_NEVER for none
    int settle;          // frames still to draw after the last input
    bool whole;          // the next frame draws the whole window again
};

// A dialog layer opens: a frame at once, then the settling frames.  `whole`
// when the window does not show the game's picture as it is.
void dlgpace_start(DlgPace *p, uint64_t now, bool whole);
// An input arrived (key, text, mouse, gamepad).
void dlgpace_input(DlgPace *p, uint64_t now);
// The window was exposed or changed size: everything again.
void dlgpace_expose(DlgPace *p, uint64_t now);
// Whether a frame is to be drawn now.
bool dlgpace_due(const DlgPace &p, uint64_t now);
// A frame was drawn; `changed` when it differed from the one before,
// `caret` while a text field with a blinking caret has the focus.
void dlgpace_drawn(DlgPace *p, uint64_t now, bool changed, bool caret);
// How long the loop may wait for an event before a frame is due, at most `cap`.
uint64_t dlgpace_wait_ms(const DlgPace &p, uint64_t now, uint64_t cap);
