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
// Gamepads: presence with axis ranges, position and held buttons.  A pad
// connected into an empty slot posts WM_DEVICECHANGE, as a real one does.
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
// The real program's folder ($XDG_CONFIG_HOME, HOME, the password database)
// instead, for the tests of that choice; hl_reset turns it off.
void hl_use_default_config_dir(bool on);
void hl_hide_resource(const char *type, int number, bool hidden = true);
// A resource that tests put in place of (or beside) the program's own;
// nullptr data removes it.  hl_reset removes all.
void hl_set_resource(const char *type, int number, const uint8_t *data, uint32_t size);

// --- display ------------------------------------------------------------------
// Makes display step n fail (0..5), or an off-screen surface of that size.
void hl_video_fail_step(int step);                 // -1: none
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
// The answers given to the next message boxes, in order.  A box with no
// queued answer and no dialog command to answer it takes its default: OK,
// or YES for a yes/no box.
void hl_queue_answer(int button);

// --- dialogs and file choosers ------------------------------------------------------
// What a script (or a test) does in an open dialog or file chooser.
enum HlDlgActionKind {
    HLD_PRESS,       // press the control `id` (button, check box, radio button)
    HLD_SET,         // put `text` into the edit or number field `id`
    HLD_CHECK,       // tick (`on`) or clear the check box `id`, or choose radio `id`
    HLD_KEY,         // a key (DlgKey in `key`, letter in `ch`, `shift`, `alt`)
    HLD_TYPE,        // type `text` into the focused field
    HLD_FILE,        // answer the file chooser with the path `text`
    HLD_FILE_CANCEL, // cancel the file chooser
    HLD_FILE_CLICK,  // click the chooser's entry `text` once (it is selected)
    HLD_FILE_DOUBLE, // double-click the chooser's entry `text` (it is opened)
};
struct HlDlgAction {
    HlDlgActionKind kind;
    int id;
    std::string text;
    bool on;
    int key;
    char ch;
    bool shift, alt;
};
// Queues an action for the dialogs opened later, in order (tests).
void hl_dialog_queue(const HlDlgAction &a);
// Carries the action out on the dialog or chooser open now; false with the
// reason in *error when it cannot.
bool hl_dialog_apply(const HlDlgAction &a, std::string *error);
// The script harness's hook: while a dialog waits for an answer and no
// queued action is left, drive(false) runs the script's next line and says
// whether it could; drive(true) only says whether the next line is a dialog
// command (a message box runs as a dialog then, else takes its default).
void hl_set_dialog_driver(bool (*drive)(bool peek));
bool hl_dialog_open(); // a dialog, a message box or a file chooser waits
// The open dialog or chooser as "key value" lines for the state dump.
void hl_dialog_describe(std::string &out);
// Every dialog and chooser shown, "name result" in order; and the ones
// that were closed because nothing answered them.
const std::vector<std::string> &hl_dialog_log();
// The file chooser open now, nullptr if none.
struct DlgChooser *hl_dialog_chooser();
int hl_dialog_chooser_depth(); // the dialogs open under it
// Draws the open dialogs over the front buffer as 800 x 600 RGB for a
// screenshot; without a painter (or when it fails) a screenshot shows the
// front buffer alone.
void hl_set_dialog_painter(bool (*paint)(std::vector<uint8_t> *rgb));
const std::vector<std::string> &hl_dialog_unanswered();

// --- other services ------------------------------------------------------------
bool hl_priority_high();
bool hl_cursor_hidden();
