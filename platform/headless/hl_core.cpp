// Headless backend: the virtual clock, tickers, frames, the window's
// services, input injection and the backend hooks of the shared code.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unistd.h>
#include "../common/backend.h"
#include "../common/win_internal.h"
#include "../plat_fs.h"
#include "../plat_joy.h"
#include "../plat_win.h"
#include "hl.h"
#include "hl_internal.h"

namespace {

// Stands in for the system with a virtual clock and injected input. be_idle drives it: it runs
// what is due, stops when a frame may be drawn, and otherwise jumps the clock to the next event or
// the limit. The input controls store their state and, where a message is needed, post it to the
// shared queue; the program can also read the state through the win_ and joy_ calls. Everything
// lives in the hl object without a lock, and ticker functions run on the thread that calls
// be_idle.
struct HlTicker {
    bool used;
    uint32_t period;
    uint64_t due;
    TickFn fn;
    uintptr_t user;
};

struct HlPad {
    bool present;
    JoyCaps caps;
    uint32_t x, y, buttons;
    uint32_t threshold;
    bool captured;
    uint32_t period;
    uint64_t next_poll;
    // What was last reported to the program; poll_pad compares the current state with these.
    uint32_t last_x, last_y, last_buttons;
};

constexpr int MAX_TICKERS = 8;

// The initial values are the state at program load, since hl_core_reset simply assigns a fresh
// object.
struct HlState {
    uint64_t now = 0;
    uint64_t limit = UINT64_MAX;
    bool frames = false;
    uint32_t frame_interval = 40;
    uint64_t frame_due = 0;
    int presented = 0;
    bool active = false;
    bool priority_high = false;
    bool cursor_hidden = false;
    HlTicker tickers[MAX_TICKERS] = {};
    bool keys[256] = {};
    int repeat_key = 0;
    bool repeat_on = false;
    uint64_t repeat_due = 0;
    uint32_t repeat_delay = 500, repeat_interval = 33;
    int mouse_x = 400, mouse_y = 300;
    bool clip_on = false;
    WinRect clip = {0, 0, 800, 600};
    bool mouse_present = true;
    HlPad pads[2] = {};
    // Does not advance with the virtual clock; it changes only when it is set.
    int64_t calendar = 1700000000;
    std::string config_dir;
    bool default_config_dir = false;
    int fail_step = -1;
    int oom_w = 0, oom_h = 0;
    // A size of 0 x 0 matches no request, because vid_create_surface refuses such sizes before it
    // asks the backend.
    int fail_w = 0, fail_h = 0;
    std::vector<std::pair<std::string, int>> hidden;
};

HlState hl;

// Packs x into the low 16 bits and y into the next 16: (400, 300) becomes 0x012C0190.
intptr_t mouse_lparam() { return intptr_t(hl.mouse_x & 0xFFFF) | intptr_t(hl.mouse_y & 0xFFFF) << 16; }

void clamp_mouse()
{
    WinRect r = hl.clip_on ? hl.clip : WinRect{0, 0, 800, 600};
    if (hl.mouse_x < r.left)
        hl.mouse_x = r.left;
    // Right and bottom are exclusive, so on the full screen x stops at 799.
    if (hl.mouse_x > r.right - 1)
        hl.mouse_x = r.right - 1;
    if (hl.mouse_y < r.top)
        hl.mouse_y = r.top;
    if (hl.mouse_y > r.bottom - 1)
        hl.mouse_y = r.bottom - 1;
}

// Moves the mouse; a changed position sends WM_MOUSEMOVE, as the system does.
void place_mouse(int x, int y)
{
    int ox = hl.mouse_x, oy = hl.mouse_y;
    hl.mouse_x = x;
    hl.mouse_y = y;
    clamp_mouse();
    // Compared after clamping, so pushing against an edge sends nothing.
    if (hl.mouse_x != ox || hl.mouse_y != oy)
        win_post_message(WM_MOUSEMOVE, 0, mouse_lparam());
}

void poll_pad(int j)
{
    HlPad &p = hl.pads[j];
    if (!p.present || !p.captured)
        return;
    // The smaller value is taken from the larger, because an unsigned difference would wrap round.
    uint32_t dx = p.x > p.last_x ? p.x - p.last_x : p.last_x - p.x;
    uint32_t dy = p.y > p.last_y ? p.y - p.last_y : p.last_y - p.y;
    // Movement is measured from the last report, not the last poll, so a slow drift adds up: with
    // threshold 10, going from 100 to 106 is silent and going on to 112 is reported.
    if (dx > p.threshold || dy > p.threshold) {
        p.last_x = p.x;
        p.last_y = p.y;
        win_post_message(j == 0 ? MM_JOY1MOVE : MM_JOY2MOVE, 0, intptr_t(p.x & 0xFFFF) | intptr_t(p.y & 0xFFFF) << 16);
    }
    // Keeps only buttons newly down among the first four. With buttons 3 now and 1 before, pressed
    // is 2 and the message carries 0x0203. Letting go sends nothing.
    uint32_t pressed = p.buttons & ~p.last_buttons & 0xF;
    p.last_buttons = p.buttons;
    if (pressed)
        win_post_message(j == 0 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN, uintptr_t(p.buttons | pressed << 8), 0);
}

// Runs whatever is due now; true when something ran.
bool run_due()
{
    bool did = false;
    for (int i = 0; i < MAX_TICKERS; ++i) {
        HlTicker &t = hl.tickers[i];
        if (t.used && t.due <= hl.now) {
            // Counted from the old due time, so a ticker does not drift; one that is late runs
            // once per pass until it has caught up. This comes before the call because the
            // function may stop the ticker and start another in the same slot.
            t.due += t.period ? t.period : 1;
            t.fn(t.user); // may stop itself
            did = true;
        }
    }
    if (hl.repeat_on && hl.repeat_due <= hl.now) {
        if (hl.keys[hl.repeat_key & 0xFF])
            win_post_message(WM_KEYDOWN, uintptr_t(hl.repeat_key), 1 | KEY_REPEAT_BIT);
        // Repeats and pad polls count from now, unlike tickers, so they never catch up on missed
        // ones.
        hl.repeat_due = hl.now + hl.repeat_interval;
        did = true;
    }
    for (int j = 0; j < 2; ++j) {
        HlPad &p = hl.pads[j];
        if (p.present && p.captured && p.next_poll <= hl.now) {
            p.next_poll = hl.now + (p.period ? p.period : 40);
            poll_pad(j);
            did = true;
        }
    }
    return did;
}

// Finds the earliest time at which anything happens. Each source that run_due serves must be
// included, or the clock would jump past it. Frames count only while they are on and the program
// is active.
uint64_t next_event(uint64_t next_timer)
{
    uint64_t t = next_timer;
    for (const HlTicker &k : hl.tickers)
        if (k.used && k.due < t)
            t = k.due;
    if (hl.repeat_on && hl.repeat_due < t)
        t = hl.repeat_due;
    for (const HlPad &p : hl.pads)
        if (p.present && p.captured && p.next_poll < t)
            t = p.next_poll;
    if (hl.frames && hl.active && hl.frame_due < t)
        t = hl.frame_due;
    return t;
}

} // namespace

// --- backend hooks -------------------------------------------------------------
uint64_t be_now_ms() { return hl.now; }
void be_pump() {}

// True means something ran or time moved, so the caller should look for messages again; false
// means there is nothing more to do for now.
bool be_idle(uint64_t next_timer)
{
    if (run_due())
        return true;
    // The clock stands still here until the program takes the frame through be_flip_ready, so no
    // frame is skipped.
    if (hl.frames && hl.active && hl.now >= hl.frame_due)
        return false; // a frame may be drawn now
    uint64_t t = next_event(next_timer);
    // At 100 with the next event at 140 and a limit of 120, the clock goes to 120; the next call
    // finds nothing ahead of it and returns false.
    if (t > hl.limit)
        t = hl.limit;
    if (t == UINT64_MAX || t <= hl.now)
        return false;
    hl.now = t;
    return true;
}

// Waiting takes no time here: win_get_message loops back to the peek, and be_idle moves the clock
// there.
void be_wait(uint64_t) {}

void be_present(const uint8_t *, int, const VidColour *, bool palette_changed)
{
    // A change of palette redraws the same picture and is not a frame.
    if (!palette_changed)
        ++hl.presented;
}

void be_present_part(const uint8_t *, int, const VidColour *, const WinRect *, int) { ++hl.presented; }

bool be_flip_ready()
{
    if (!hl.frames || hl.now < hl.frame_due)
        return false;
    // Saying yes takes the slot: at 200 with an interval of 40 the next yes comes at 240 at the
    // earliest.
    hl.frame_due = hl.now + hl.frame_interval;
    return true;
}

int64_t be_calendar_time() { return hl.calendar; }

const char *be_config_dir()
{
    // This setting wins over any folder that was set; null leaves the choice to the caller.
    if (hl.default_config_dir)
        return nullptr;
    if (hl.config_dir.empty()) {
        // Never the player's own settings: without a private folder the
        // store's writes fail instead.
        const char *own = hl_private_config_dir();
        return own ? own : "/dev/null/sandmere-headless";
    }
    return hl.config_dir.c_str();
}

bool be_video_step_ok(int step) { return step != hl.fail_step; }
bool be_video_surface_ok(int w, int h)
{
    // Running out of memory has to arrive as an exception, unlike the plain refusal below.
    if (w == hl.oom_w && h == hl.oom_h)
        throw std::bad_alloc(); // as the surface's memory would
    return !(w == hl.fail_w && h == hl.fail_h);
}
void be_window_destroyed() {}

bool be_resource_hidden(const char *type, int number)
{
    for (const auto &h : hl.hidden)
        if (h.second == number && h.first == type)
            return true;
    return false;
}

// --- window services -----------------------------------------------------------
void win_show() { hl_activate(true); }
int win_screen_width() { return 800; }
int win_screen_height() { return 600; }
void win_set_priority(bool high) { hl.priority_high = high; }
bool win_raise_existing() { return false; }

// Ids are the slot number plus one, which leaves 0 for failure: no function, a zero period or all
// slots taken. The first call comes one full period from now.
int win_ticker_start(uint32_t period_ms, uint32_t, TickFn fn, uintptr_t user)
{
    if (!fn || period_ms == 0)
        return 0;
    for (int i = 0; i < MAX_TICKERS; ++i)
        if (!hl.tickers[i].used) {
            hl.tickers[i] = {true, period_ms, hl.now + period_ms, fn, user};
            return i + 1;
        }
    return 0;
}

void win_ticker_stop(int id)
{
    // Safe to call from the ticker's own function, as run_due does not use the slot after the
    // call.
    if (id >= 1 && id <= MAX_TICKERS)
        hl.tickers[id - 1].used = false;
}

void win_cursor_pos(int *x, int *y)
{
    *x = hl.mouse_x;
    *y = hl.mouse_y;
}

void win_cursor_set(int x, int y) { place_mouse(x, y); }

void win_cursor_clip(const WinRect *rect)
{
    hl.clip_on = rect != nullptr;
    if (rect)
        hl.clip = *rect;
    // Setting the same position again pulls the pointer into the new rectangle, and posts a move
    // only if that shifted it.
    place_mouse(hl.mouse_x, hl.mouse_y);
}

void win_cursor_hide() { hl.cursor_hidden = true; }
bool win_mouse_present() { return hl.mouse_present; }
bool win_key_down(int vk) { return vk >= 0 && vk < 256 && hl.keys[vk]; }

// --- gamepads -------------------------------------------------------------------
bool joy_get_caps(int pad, JoyCaps *caps)
{
    if (pad < 0 || pad > 1 || !hl.pads[pad].present)
        return false;
    *caps = hl.pads[pad].caps;
    return true;
}

bool joy_get_pos(int pad, JoyPos *pos)
{
    if (pad < 0 || pad > 1 || !hl.pads[pad].present)
        return false;
    *pos = {hl.pads[pad].x, hl.pads[pad].y, hl.pads[pad].buttons};
    return true;
}

bool joy_set_threshold(int pad, uint32_t threshold)
{
    if (pad < 0 || pad > 1 || !hl.pads[pad].present)
        return false;
    hl.pads[pad].threshold = threshold;
    return true;
}

bool joy_set_capture(int pad, uint32_t period_ms, bool)
{
    if (pad < 0 || pad > 1 || !hl.pads[pad].present)
        return false;
    HlPad &p = hl.pads[pad];
    // Only a fresh capture takes the current state as its starting point, so buttons already held
    // do not count as new presses. Capturing again just changes the period and restarts the wait.
    if (!p.captured) {
        p.last_x = p.x;
        p.last_y = p.y;
        p.last_buttons = p.buttons;
    }
    p.captured = true;
    p.period = period_ms ? period_ms : 40;
    p.next_poll = hl.now + p.period;
    return true;
}

void joy_release_capture(int pad)
{
    if (pad >= 0 && pad <= 1)
        hl.pads[pad].captured = false;
}

// --- controls -------------------------------------------------------------------
void hl_core_reset() { hl = HlState{}; }

uint64_t hl_now() { return hl.now; }
void hl_set_limit(uint64_t ms) { hl.limit = ms; }
uint64_t hl_limit() { return hl.limit; }

void hl_set_frames(bool on, uint32_t interval_ms)
{
    hl.frames = on;
    hl.frame_interval = interval_ms ? interval_ms : 40;
    // The first frame is due at once, not after one interval.
    hl.frame_due = hl.now;
}

int hl_frames_presented() { return hl.presented; }

void hl_key_down(int vk, bool repeat)
{
    if (vk <= 0 || vk > 255)
        return;
    bool was = hl.keys[vk];
    hl.keys[vk] = true;
    // A key pressed again without being released is marked as a repeat, like the ones run_due
    // makes.
    win_post_message(WM_KEYDOWN, uintptr_t(vk), was ? (1 | KEY_REPEAT_BIT) : 1);
    // There is one repeating key: a new press takes over from the one before, even if that is
    // still held.
    hl.repeat_key = vk;
    hl.repeat_on = repeat;
    hl.repeat_due = hl.now + hl.repeat_delay;
}

// Posts no message; the release shows only through win_key_down. Releasing another key leaves the
// current repeat running.
void hl_key_up(int vk)
{
    if (vk <= 0 || vk > 255)
        return;
    hl.keys[vk] = false;
    if (hl.repeat_key == vk)
        hl.repeat_on = false;
}

void hl_set_key_repeat(uint32_t delay_ms, uint32_t interval_ms)
{
    hl.repeat_delay = delay_ms;
    // With an interval of zero the repeat would stay due at the same moment and the clock could
    // never move on.
    hl.repeat_interval = interval_ms ? interval_ms : 1;
}

void hl_mouse_move(int x, int y) { place_mouse(x, y); }

// A click is a single message at the current position; no held state is kept.
void hl_mouse_left() { win_post_message(WM_LBUTTONDOWN, 1, mouse_lparam()); }
void hl_mouse_right() { win_post_message(WM_RBUTTONDOWN, 2, mouse_lparam()); }
void hl_set_mouse_present(bool present) { hl.mouse_present = present; }

void hl_mouse_pos(int *x, int *y)
{
    *x = hl.mouse_x;
    *y = hl.mouse_y;
}

bool hl_mouse_clip(int *left, int *top, int *right, int *bottom)
{
    if (!hl.clip_on)
        return false;
    *left = hl.clip.left;
    *top = hl.clip.top;
    *right = hl.clip.right;
    *bottom = hl.clip.bottom;
    return true;
}

void hl_joy_connect(int pad, const JoyCaps &caps)
{
    if (pad < 0 || pad > 1)
        return;
    HlPad &p = hl.pads[pad];
    bool arrived = !p.present;
    p = HlPad{};
    p.present = true;
    p.caps = caps;
    p.x = (caps.xmin + caps.xmax) / 2;
    p.y = (caps.ymin + caps.ymax) / 2;
    if (arrived) // as a real pad plugged in announces itself
        win_post_message(WM_DEVICECHANGE, uintptr_t(pad), 0);
}

void hl_joy_disconnect(int pad)
{
    if (pad >= 0 && pad <= 1)
        hl.pads[pad] = HlPad{};
}

// Only stores the state. A captured pad reports it at its next poll, so a press that is undone
// before then goes unseen.
void hl_joy_set(int pad, uint32_t x, uint32_t y, uint32_t buttons)
{
    if (pad < 0 || pad > 1 || !hl.pads[pad].present)
        return;
    hl.pads[pad].x = x;
    hl.pads[pad].y = y;
    hl.pads[pad].buttons = buttons;
}

bool hl_joy_captured(int pad) { return pad >= 0 && pad <= 1 && hl.pads[pad].captured; }
uint32_t hl_joy_threshold(int pad) { return pad >= 0 && pad <= 1 ? hl.pads[pad].threshold : 0; }

void hl_activate(bool active)
{
    hl.active = active;
    win_post_message(WM_ACTIVATEAPP, active ? 1 : 0, 0);
    // A program that becomes active may draw at once, however long it was inactive.
    if (active)
        hl.frame_due = hl.now;
}

bool hl_active() { return hl.active; }
void hl_set_calendar(int64_t seconds) { hl.calendar = seconds; }

void hl_use_default_config_dir(bool on) { hl.default_config_dir = on; }

void hl_set_config_dir(const char *dir) { hl.config_dir = dir ? dir : ""; }

// A resource is listed at most once, so hiding it twice changes nothing and showing it needs one
// removal.
void hl_hide_resource(const char *type, int number, bool hidden)
{
    for (size_t i = 0; i < hl.hidden.size(); ++i)
        if (hl.hidden[i].first == type && hl.hidden[i].second == number) {
            if (!hidden)
                hl.hidden.erase(hl.hidden.begin() + long(i));
            return;
        }
    if (hidden)
        hl.hidden.emplace_back(type, number);
}

void hl_set_resource(const char *type, int number, const uint8_t *data, uint32_t size)
{
    res_internal_override(type, number, data, size);
}

void hl_video_fail_step(int step) { hl.fail_step = step; }

void hl_video_out_of_memory(int width, int height)
{
    hl.oom_w = width;
    hl.oom_h = height;
}

void hl_video_fail_surface(int width, int height)
{
    hl.fail_w = width;
    hl.fail_h = height;
}

bool hl_priority_high() { return hl.priority_high; }
bool hl_cursor_hidden() { return hl.cursor_hidden; }

void hl_reset()
{
    fs_internal_reset();
    reg_internal_reset();
    win_internal_reset();
    vid_internal_reset();
    res_internal_reset();
    hl_core_reset();
    hl_sound_reset();
    hl_dlg_reset();
}
