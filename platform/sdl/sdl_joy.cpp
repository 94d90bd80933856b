// Gamepads 1 and 2 through SDL's GameController API, whose mapping database
// gives every known controller the same layout.  Controllers come and go at
// any time: a new one takes the first empty slot, a removed one empties its
// slot.  A captured pad is polled in be_pump every `period` ms.
#include <cstdio>
#include <string>
#include "../plat_fs.h"
#include "../plat_joy.h"
#include "../plat_win.h"
#include "sdl_internal.h"
#include "sdl_padmap.h"

namespace {

// Keeps a small table of pad slots, which device events fill and empty and which the joy_ calls
// address by number. Capturing a pad gives its slot a filter and a due time; sdl_joy_poll then
// reads the pads that are due, passes each position through the filter and posts window messages
// for what comes out. sdl_joy_next_poll tells the main loop how long it may sleep. A direct
// position query reads the controller without touching the filter.
constexpr int PADS = 2;
constexpr uint32_t AXIS_MAX = 65535;

struct SdlPad {
    SDL_GameController *ctl; // nullptr: the slot is empty
    SDL_JoystickID id;
    // Kept beside the filter's own copy because starting a capture hands it to the filter again.
    uint32_t threshold;
    bool captured;
    uint32_t period;
    // On the SDL_GetTicks64 clock; it counts only while the pad is captured.
    uint64_t next_poll;
    SdlPadFilter filter;
};

struct SdlJoy {
    SdlPad pads[PADS];
};

SdlJoy joy;

// Gives nullptr for a number out of range as well as for an empty slot, so callers need one test.
SdlPad *present(int pad)
{
    if (pad < 0 || pad >= PADS || !joy.pads[pad].ctl)
        return nullptr;
    return &joy.pads[pad];
}

JoyPos read_pad(SDL_GameController *c)
{
    SdlPadState s;
    s.stick_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.stick_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    s.up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.a = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A);
    s.b = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B);
    s.x = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_X);
    s.y = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_Y);
    return sdl_pad_position(s);
}

void open_device(int index)
{
    if (!SDL_IsGameController(index))
        return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (const SdlPad &p : joy.pads)
        if (p.ctl && p.id == id)
            return; // already ours (SDL announces the ones found at start too)
    for (SdlPad &p : joy.pads) {
        if (p.ctl)
            continue;
        SDL_GameController *c = SDL_GameControllerOpen(index);
        if (!c)
            return;
        p = SdlPad{};
        p.ctl = c;
        p.id = id;
        // The screen showing captures the new pad at once.
        win_post_message(WM_DEVICECHANGE, uintptr_t(&p - joy.pads), 0);
        return;
    }
}

void open_every_device()
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        open_device(i);
}

} // namespace

void sdl_joy_open_all()
{
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    // A player's own mappings, for a controller SDL does not know yet.
    if (const char *dir = fs_config_dir(); dir && *dir) {
        char path[1024];
        std::string text;
        // snprintf returns the length it needed, so a path cut short fails this test and the
        // mappings are skipped.
        if (std::snprintf(path, sizeof path, "%s/gamecontrollerdb.txt", dir) < int(sizeof path) &&
            sdl_pad_read_mappings(path, &text) && !text.empty())
            SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), int(text.size())), 1);
    }
    // Comes after the mappings, since open_device passes over a device SDL has no mapping for.
    open_every_device();
}

void sdl_joy_added(int device_index) { open_device(device_index); }

void sdl_joy_removed(SDL_JoystickID instance)
{
    for (SdlPad &p : joy.pads)
        if (p.ctl && p.id == instance) {
            SDL_GameControllerClose(p.ctl);
            p = SdlPad{};
        }
    open_every_device(); // a controller that found no slot may take this one
}

void sdl_joy_poll(uint64_t now)
{
    for (int j = 0; j < PADS; ++j) {
        SdlPad &p = joy.pads[j];
        if (!p.ctl || !p.captured || now < p.next_poll)
            continue;
        // Counted from now, not from the missed due time: with period 20, a pad due at 100 but
        // polled at 130 is next due at 150, without a burst to catch up.
        p.next_poll = now + p.period;
        SdlPadPoll out = sdl_pad_filter_poll(&p.filter, read_pad(p.ctl));
        if (out.move)
            win_post_message(j == 0 ? MM_JOY1MOVE : MM_JOY2MOVE, 0, out.move_lparam);
        if (out.button)
            win_post_message(j == 0 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN, out.button_wparam, 0);
    }
}

uint64_t sdl_joy_next_poll()
{
    // Stays at the maximum when no pad is captured, so it never shortens the wait in
    // sdl_wait_until.
    uint64_t next = UINT64_MAX;
    for (const SdlPad &p : joy.pads)
        if (p.ctl && p.captured && p.next_poll < next)
            next = p.next_poll;
    return next;
}

bool joy_get_caps(int pad, JoyCaps *caps)
{
    if (!present(pad) || !caps)
        return false;
    *caps = {0, AXIS_MAX, 0, AXIS_MAX};
    return true;
}

bool joy_get_pos(int pad, JoyPos *pos)
{
    SdlPad *p = present(pad);
    if (!p || !pos)
        return false;
    *pos = read_pad(p->ctl);
    return true;
}

bool joy_set_threshold(int pad, uint32_t threshold)
{
    SdlPad *p = present(pad);
    if (!p)
        return false;
    p->threshold = threshold;
    // Reaches a capture already running, which would otherwise keep the old threshold.
    p->filter.threshold = threshold;
    return true;
}

bool joy_set_capture(int pad, uint32_t period_ms, bool changed_only)
{
    SdlPad *p = present(pad);
    if (!p)
        return false;
    // Only a new capture starts the filter from the present position; a repeated call changes the
    // period and mode but keeps the filter's state.
    if (!p->captured)
        sdl_pad_filter_start(&p->filter, read_pad(p->ctl), p->threshold, changed_only);
    p->filter.changed_only = changed_only;
    p->captured = true;
    // A period of 0 would leave the pad due at once after every poll, and the main loop would
    // never sleep.
    p->period = period_ms ? period_ms : 1;
    p->next_poll = SDL_GetTicks64() + p->period;
    return true;
}

void joy_release_capture(int pad)
{
    // Checks the range only, as clearing the flag on an empty slot does no harm.
    if (pad >= 0 && pad < PADS)
        joy.pads[pad].captured = false;
}
