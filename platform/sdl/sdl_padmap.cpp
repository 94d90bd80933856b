// Gamepad mapping and capture filter (see sdl_padmap.h).
#include "sdl_padmap.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t AXIS_MAX = 65535;
constexpr off_t MAX_MAPPINGS = 1 << 20;

// Shifts the signed range up by half: -32768 becomes 0, 0 becomes 32768 and 32767 becomes
// AXIS_MAX.
uint32_t axis(int16_t v) { return uint32_t(int32_t(v) + 32768); }

// A d-pad direction wins over the stick; both directions at once leave it.
uint32_t steer(uint32_t stick, bool low, bool high)
{
    if (low && !high)
        return 0;
    if (high && !low)
        return AXIS_MAX;
    return stick;
}

// The values are unsigned, so the smaller is taken from the larger; a plain a - b could wrap to a
// huge distance.
uint32_t distance(uint32_t a, uint32_t b) { return a > b ? a - b : b - a; }

} // namespace

JoyPos sdl_pad_position(const SdlPadState &s)
{
    JoyPos p;
    p.x = steer(axis(s.stick_x), s.left, s.right);
    p.y = steer(axis(s.stick_y), s.up, s.down);
    p.buttons = (s.a ? JOY_BUTTON1 : 0u) | (s.b ? JOY_BUTTON2 : 0u) | (s.x ? JOY_BUTTON3 : 0u) |
                (s.y ? JOY_BUTTON4 : 0u);
    return p;
}

void sdl_pad_filter_start(SdlPadFilter *f, const JoyPos &now, uint32_t threshold, bool changed_only)
{
    f->threshold = threshold;
    f->changed_only = changed_only;
    f->last_x = now.x;
    f->last_y = now.y;
    // Buttons already down count as seen, so they give no message until released and pressed
    // again.
    f->last_buttons = now.buttons;
}

SdlPadPoll sdl_pad_filter_poll(SdlPadFilter *f, const JoyPos &now)
{
    SdlPadPoll out = {};
    // Measured from the last position sent, not the last poll, so slow drift adds up: with a
    // threshold of 100, steps of 60 send nothing at 60 and a move at 120.
    bool moved = distance(now.x, f->last_x) > f->threshold || distance(now.y, f->last_y) > f->threshold;
    if (moved || !f->changed_only) {
        f->last_x = now.x;
        f->last_y = now.y;
        out.move = true;
        out.move_lparam = intptr_t(now.x & 0xFFFF) | intptr_t(now.y & 0xFFFF) << 16;
    }
    // Down now but up at the last poll: held bits 1, then 3, give pressed 2 and button_wparam
    // 0x203.
    uint32_t pressed = now.buttons & ~f->last_buttons & 0xF;
    f->last_buttons = now.buttons;
    if (pressed) {
        out.button = true;
        out.button_wparam = uintptr_t(now.buttons | pressed << 8);
    }
    return out;
}

bool sdl_pad_read_mappings(const char *path, std::string *out)
{
    out->clear();
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    // Checked on the open descriptor, so the file tested is the one read, and before the resize,
    // so the limit bounds the allocation.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MAX_MAPPINGS;
    if (ok) {
        out->resize(size_t(st.st_size));
        size_t got = 0;
        while (got < out->size()) {
            ssize_t n = read(fd, out->data() + got, out->size() - got);
            if (n <= 0)
                break; // shorter than it said (it is being written): what came is used
            got += size_t(n);
        }
        out->resize(got);
    }
    close(fd);
    return ok;
}
