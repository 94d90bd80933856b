// SDL events into window messages, the waits of the main loop, and the
// clock.
#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>
#include "../common/backend.h"
#include "../plat_win.h"
#include "sdl_internal.h"

namespace {

// A copy that is not in front may wait for a long time; it still looks at
// the single-instance socket this often.
constexpr uint64_t INSTANCE_POLL_MS = 250;

struct SdlEvents {
    std::atomic<Uint32> wake_type{0};      // our user event; 0 before SDL runs
    std::atomic<bool> wake_pending{false}; // one wake event in the queue is enough
};

SdlEvents ev;

void window_event(const SDL_WindowEvent &w)
{
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        sdl_set_active(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        sdl_set_active(false);
        break;
    case SDL_WINDOWEVENT_ENTER:
        sdl_reclaim_focus(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        win_post_message(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        sdl_video_redraw(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (sdl_keep_minimum_size())
            break; // a SIZE_CHANGED for the corrected size follows
        sdl_mouse_reconfine();
        sdl_video_redraw(false);
        break;
    default:
        break;
    }
}

void handle(const SDL_Event &e)
{
    Uint32 wake = ev.wake_type.load();
    if (wake && e.type == wake) {
        ev.wake_pending.store(false);
        return;
    }
    switch (e.type) {
    case SDL_QUIT: // also SIGINT and SIGTERM: a clean shutdown that saves the settings
        win_post_message(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        window_event(e.window);
        break;
    case SDL_KEYDOWN:
        sdl_key_event(e.key);
        break;
    case SDL_MOUSEMOTION:
        sdl_mouse_motion();
        break;
    case SDL_MOUSEBUTTONDOWN:
        sdl_reclaim_focus(true);
        sdl_mouse_motion();
        sdl_mouse_button(e.button.button);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        sdl_joy_added(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        sdl_joy_removed(e.cdevice.which);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        sdl_video_redraw(true);
        break;
    default:
        break;
    }
}

} // namespace

uint64_t be_now_ms() { return SDL_GetTicks64(); }
bool be_idle(uint64_t) { return false; }
int64_t be_calendar_time() { return int64_t(std::time(nullptr)); }

void sdl_events_init()
{
    Uint32 type = SDL_RegisterEvents(1);
    ev.wake_type.store(type == Uint32(-1) ? 0 : type);
}

void sdl_wake()
{
    Uint32 type = ev.wake_type.load();
    if (!type || ev.wake_pending.exchange(true))
        return;
    SDL_Event e = {};
    e.type = type;
    if (SDL_PushEvent(&e) != 1)
        ev.wake_pending.store(false);
}

void be_pump()
{
    if (!sdl_win.video_ready)
        return;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    if (sdl_instance_poll())
        sdl_raise_window();
    sdl_joy_poll(be_now_ms());
}

bool sdl_wait_until(uint64_t until_ms)
{
    uint64_t now = be_now_ms();
    uint64_t until = std::min({until_ms, sdl_joy_next_poll(), now + INSTANCE_POLL_MS});
    uint64_t wait = until > now ? until - now : 0;
    if (!sdl_win.video_ready) {
        SDL_Delay(Uint32(wait));
        return false;
    }
    return SDL_WaitEventTimeout(nullptr, int(std::min<uint64_t>(wait, INT_MAX))) == 1;
}

void be_wait(uint64_t until_ms)
{
    sdl_wait_until(until_ms);
    be_pump();
}
