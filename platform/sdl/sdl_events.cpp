// SDL events into window messages, the waits of the main loop, and the
// clock.  On X11 the loop sleeps in one poll() on the display connection,
// the single-instance socket, the wake-up of the tickers and signals and
// the input devices' folder (sdl_wait.h), and each is read only when it
// was ready; elsewhere (Wayland, KMS) SDL's own wait stands in.
#include <SDL_syswm.h>
#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>
#include <dlfcn.h>
#include "../common/backend.h"
#include "../plat_win.h"
#include "sdl_internal.h"
#include "sdl_wait.h"

namespace {

// Without a display connection to poll, a copy that is not in front may
// wait in SDL for a long time; it still looks at the single-instance
// socket this often.
constexpr uint64_t INSTANCE_POLL_MS = 250;
// After an input device came or went, how long and how often SDL is asked
// for gamepads (its own device list may follow the folder a little later);
// and how often without a watch on the folder.
constexpr uint64_t PAD_LOOK_MS = 3000, PAD_LOOK_EVERY_MS = 100, PAD_LOOK_UNWATCHED_MS = 1000;
// SDL does a little housekeeping of its own when it pumps (the screen
// saver); it pumps at least this often while the loop is awake.
constexpr uint64_t PUMP_AT_LEAST_MS = 1000;

struct SdlEvents {
    std::atomic<Uint32> wake_type{0};      // our user event; 0 before SDL runs
    std::atomic<bool> wake_pending{false}; // one wake in flight is enough
    std::atomic<bool> polling{false};      // the loop sleeps in poll(), not in SDL
    SdlWait wait;
    bool attached = false;     // the display connection was looked for
    void *x_display = nullptr; // Xlib's, for the events it holds already
    int (*x_queued)(void *, int) = nullptr;
    uint64_t last_pump = 0;
    uint64_t pad_look_until = 0, pad_next_look = 0;
};

SdlEvents ev;

// The X connection behind the window, with Xlib borrowed from SDL as the
// renderer pick does.  Without one the loop keeps to SDL's own wait.
void attach_display()
{
    ev.attached = true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl_win.window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    using ConnectionNumber = int (*)(void *);
    auto number = reinterpret_cast<ConnectionNumber>(dlsym(xlib, "XConnectionNumber"));
    auto queued = reinterpret_cast<int (*)(void *, int)>(dlsym(xlib, "XEventsQueued"));
    // SDL holds libX11 loaded; the reference taken here is given back.
    dlclose(xlib);
    if (!number || !queued)
        return;
    ev.x_display = info.info.x11.display;
    ev.x_queued = queued;
    ev.wait.fd[WAIT_DISPLAY] = number(ev.x_display);
    ev.wait.fd[WAIT_INSTANCE] = sdl_instance_fd();
    ev.polling.store(ev.wait.fd[WAIT_DISPLAY] >= 0);
#endif
}

bool polling()
{
    if (!ev.attached && sdl_win.window)
        attach_display();
    return ev.polling.load();
}

// Events that arrived while SDL or Xlib waited for something else: they
// are in a queue already, and the connection may never become readable
// for them.
bool events_held()
{
    constexpr int QUEUED_ALREADY = 0;
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
           (ev.x_queued && ev.x_queued(ev.x_display, QUEUED_ALREADY) > 0);
}

// When SDL should next be asked for gamepads (UINT64_MAX: not before
// something happens).
uint64_t next_pad_look(uint64_t now)
{
    if (now < ev.pad_look_until)
        return ev.pad_next_look;
    if (ev.wait.fd[WAIT_DEVICES] < 0)
        return ev.pad_next_look;
    return UINT64_MAX;
}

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
    sdl_wait_reset(&ev.wait);
    ev.wait.fd[WAIT_WAKE] = sdl_wait_wake_open();
    ev.wait.fd[WAIT_DEVICES] = sdl_wait_devices_open();
    sdl_wait_wake_on_signals(ev.wait.fd[WAIT_WAKE]);
}

void sdl_wake()
{
    if (ev.wake_pending.exchange(true))
        return;
    if (ev.polling.load()) {
        sdl_wait_wake(ev.wait.fd[WAIT_WAKE]);
        return;
    }
    Uint32 type = ev.wake_type.load();
    SDL_Event e = {};
    e.type = type;
    if (!type || SDL_PushEvent(&e) != 1)
        ev.wake_pending.store(false);
}

bool sdl_wake_taken(const SDL_Event &e)
{
    Uint32 wake = ev.wake_type.load();
    if (!wake || e.type != wake)
        return false;
    ev.wake_pending.store(false);
    return true;
}

void be_pump()
{
    if (!sdl_win.video_ready)
        return;
    uint64_t now = be_now_ms();
    bool ready[WAIT_SOURCES] = {};
    bool poll_mode = polling();
    if (poll_mode)
        sdl_wait_take(&ev.wait, ready);
    bool signalled = sdl_wait_signal_came();
    if (ready[WAIT_WAKE]) {
        ev.wake_pending.store(false); // before emptying it: a tick after this wakes again
        sdl_wait_wake_drain(ev.wait.fd[WAIT_WAKE]);
    }
    if (ready[WAIT_DEVICES]) {
        sdl_wait_devices_drain(ev.wait.fd[WAIT_DEVICES]);
        ev.pad_look_until = now + PAD_LOOK_MS;
        ev.pad_next_look = now;
    }
    // Gamepads: while one is connected at every pump, as SDL reads them
    // only then; otherwise when a device came or went, or now and then
    // where the devices' folder cannot be watched.
    if (!poll_mode || SDL_NumJoysticks() > 0 || sdl_joy_next_poll() <= now || next_pad_look(now) <= now) {
        SDL_GameControllerUpdate();
        if (next_pad_look(now) <= now)
            ev.pad_next_look = now + (now < ev.pad_look_until ? PAD_LOOK_EVERY_MS : PAD_LOOK_UNWATCHED_MS);
    }
    if (!poll_mode || ready[WAIT_DISPLAY] || signalled || events_held() || now - ev.last_pump >= PUMP_AT_LEAST_MS) {
        SDL_PumpEvents();
        ev.last_pump = now;
    }
    SDL_Event e[16];
    int n;
    while ((n = SDL_PeepEvents(e, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < n; ++i)
            handle(e[i]);
    if ((!poll_mode || ready[WAIT_INSTANCE]) && sdl_instance_poll())
        sdl_raise_window();
    sdl_joy_poll(now);
}

bool sdl_wait_until(uint64_t until_ms)
{
    uint64_t now = be_now_ms();
    uint64_t until = std::min({until_ms, sdl_joy_next_poll(), next_pad_look(now)});
    if (!sdl_win.video_ready) {
        SDL_Delay(Uint32(std::min<uint64_t>(until > now ? until - now : 0, INSTANCE_POLL_MS)));
        return false;
    }
    if (!polling()) {
        until = std::min(until, now + INSTANCE_POLL_MS);
        return SDL_WaitEventTimeout(nullptr, sdl_wait_timeout(now, until)) == 1;
    }
    if (events_held())
        return true;
    return sdl_wait_poll(&ev.wait, sdl_wait_timeout(now, until));
}

void be_wait(uint64_t until_ms)
{
    sdl_wait_until(until_ms);
    be_pump();
}
