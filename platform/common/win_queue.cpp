// The window, its message queue and the window timers, shared by both
// backends.  Messages may be posted and timers set from any thread (the
// tickers do both), so the queue and the timer table have a lock; the
// window procedure itself only ever runs on the window thread.
#include <climits>
#include <deque>
#include <mutex>
#include "../plat_win.h"
#include "backend.h"
#include "win_internal.h"

namespace {

// Merges posted messages, a quit request and expired timers into one stream that win_get_message
// takes from and win_dispatch_message passes to the window procedure. win_peek_message sets the
// order: queued messages first, then the quit, then one due timer; with none of these it lets the
// backend idle and looks again if that did something. The queue, the quit request and the timer
// table change under win.lock. The window procedure is called without the lock, because it may
// itself post messages or set timers.
struct WinTimer {
    uint32_t id;
    uint32_t period;
    uint64_t due;
    bool used;
};

constexpr int MAX_TIMERS = 64;

struct WinState {
    std::mutex lock;
    std::deque<WinMsg> queue;
    WinTimer timers[MAX_TIMERS];
    WinProc proc = nullptr;
    bool exists = false;
    bool quit_posted = false;
    int quit_code = 0;
};

WinState win;

// Turns the earliest due timer into a WM_TIMER message.  Windows makes timer
// messages only when nothing else waits; the next expiry counts from now.
bool take_due_timer(uint64_t now)
{
    // The caller holds win.lock. Among several due timers the one overdue longest wins, so at 100
    // a timer due at 80 goes before one due at 90.
    int best = -1;
    for (int i = 0; i < MAX_TIMERS; ++i) {
        const WinTimer &t = win.timers[i];
        if (t.used && t.due <= now && (best < 0 || t.due < win.timers[best].due))
            best = i;
    }
    if (best < 0)
        return false;
    WinTimer &t = win.timers[best];
    // Missed periods are dropped: with period 50, due 100 and now 230, one message is made and the
    // next is due at 280. A zero period counts as 1, which moves the timer past now.
    t.due = now + (t.period ? t.period : 1);
    win.queue.push_back({WM_TIMER, t.id, 0});
    return true;
}

// The caller holds win.lock; UINT64_MAX means that no timer runs.
uint64_t next_timer_due()
{
    uint64_t next = UINT64_MAX;
    for (const WinTimer &t : win.timers)
        if (t.used && t.due < next)
            next = t.due;
    return next;
}

} // namespace

// A null procedure leaves no window and returns false. An old quit request is forgotten, but
// queued messages and timers stay.
bool win_create(const char *, WinProc proc)
{
    std::lock_guard<std::mutex> g(win.lock);
    win.proc = proc;
    win.exists = proc != nullptr;
    win.quit_posted = false;
    return win.exists;
}

bool win_exists() { return win.exists; }

void win_destroy()
{
    if (!win.exists)
        return;
    // Cleared before the procedure is called, so a second win_destroy from inside WM_DESTROY
    // returns at once.
    win.exists = false;
    if (win.proc)
        win.proc(WM_DESTROY, 0, 0);
    be_window_destroyed();
}

bool win_peek_message()
{
    for (;;) {
        // The system's events are fetched once the queue is empty: a
        // message waiting already is answer enough.
        bool waiting;
        {
            std::lock_guard<std::mutex> g(win.lock);
            waiting = !win.queue.empty();
        }
        if (waiting)
            return true;
        be_pump();
        uint64_t next;
        {
            std::lock_guard<std::mutex> g(win.lock);
            if (!win.queue.empty())
                return true;
            if (win.quit_posted) {
                win.queue.push_back({WM_QUIT, uintptr_t(win.quit_code), 0});
                win.quit_posted = false;
                return true;
            }
            uint64_t now = be_now_ms();
            if (take_due_timer(now))
                return true;
            next = next_timer_due();
        }
        // Only the headless backend does something here; look again if it did.
        if (!be_idle(next))
            return false;
    }
}

// The peek leaves its message at the front of the queue; it is removed here. False for WM_QUIT
// ends the caller's message loop.
bool win_get_message(WinMsg *msg)
{
    while (!win_peek_message())
        win_wait_message();
    std::lock_guard<std::mutex> g(win.lock);
    *msg = win.queue.front();
    win.queue.pop_front();
    return msg->message != WM_QUIT;
}

void win_translate_message(const WinMsg *) {}

intptr_t win_dispatch_message(const WinMsg *msg)
{
    if (!win.proc || msg->message == WM_QUIT)
        return 0;
    return win.proc(msg->message, msg->wparam, msg->lparam);
}

void win_wait_message()
{
    uint64_t until;
    {
        std::lock_guard<std::mutex> g(win.lock);
        if (!win.queue.empty() || win.quit_posted)
            return;
        until = next_timer_due();
    }
    be_wait(until);
}

void win_post_message(uint32_t message, uintptr_t wparam, intptr_t lparam)
{
    std::lock_guard<std::mutex> g(win.lock);
    win.queue.push_back({message, wparam, lparam});
}

void win_post_quit(int exit_code)
{
    std::lock_guard<std::mutex> g(win.lock);
    win.quit_posted = true;
    win.quit_code = exit_code;
}

// Calls the procedure directly on the caller's thread, ahead of everything queued.
intptr_t win_send_message(uint32_t message, uintptr_t wparam, intptr_t lparam)
{
    if (!win.proc)
        return 0;
    return win.proc(message, wparam, lparam);
}

intptr_t win_default_proc(uint32_t message, uintptr_t, intptr_t)
{
    if (message == WM_CLOSE)
        win_destroy();
    return 0;
}

uint64_t win_ticks_ms() { return be_now_ms(); }

bool win_set_timer(uint32_t id, uint32_t period_ms)
{
    std::lock_guard<std::mutex> g(win.lock);
    uint64_t due = be_now_ms() + (period_ms ? period_ms : 1);
    // The free slot is only remembered, since the same id may still sit further on; setting a
    // running timer again restarts it instead of adding a second one.
    int free_slot = -1;
    for (int i = 0; i < MAX_TIMERS; ++i) {
        WinTimer &t = win.timers[i];
        if (t.used && t.id == id) {
            t.period = period_ms;
            t.due = due;
            return true;
        }
        if (!t.used && free_slot < 0)
            free_slot = i;
    }
    if (free_slot < 0)
        return false;
    win.timers[free_slot] = {id, period_ms, due, true};
    return true;
}

bool win_kill_timer(uint32_t id)
{
    std::lock_guard<std::mutex> g(win.lock);
    for (WinTimer &t : win.timers) {
        if (t.used && t.id == id) {
            t.used = false;
            // A WM_TIMER of this id still queued is dropped as well.
            for (auto it = win.queue.begin(); it != win.queue.end();) {
                if (it->message == WM_TIMER && it->wparam == id)
                    it = win.queue.erase(it);
                else
                    ++it;
            }
            // An id occupies at most one slot, so the search can end here.
            return true;
        }
    }
    return false;
}

bool win_timer_running(uint32_t id)
{
    std::lock_guard<std::mutex> g(win.lock);
    for (const WinTimer &t : win.timers)
        if (t.used && t.id == id)
            return true;
    return false;
}

// Drops the window without sending WM_DESTROY.
void win_internal_reset()
{
    std::lock_guard<std::mutex> g(win.lock);
    win.queue.clear();
    for (WinTimer &t : win.timers)
        t.used = false;
    win.proc = nullptr;
    win.exists = false;
    win.quit_posted = false;
    win.quit_code = 0;
}

uint64_t win_internal_next_timer()
{
    std::lock_guard<std::mutex> g(win.lock);
    return next_timer_due();
}

size_t win_internal_queue_length()
{
    std::lock_guard<std::mutex> g(win.lock);
    return win.queue.size();
}
