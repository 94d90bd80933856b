// The main loop's one wait (see sdl_wait.h).
#include "sdl_wait.h"
#include <cerrno>
#include <climits>
#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The handlers in place before ours, one per signal we chain.
struct WaitSignals {
    int wake_fd = -1;
    struct sigaction previous[2];
    volatile sig_atomic_t came = 0; // a signal came since the loop last asked
};
constexpr int CHAINED[2] = {SIGTERM, SIGINT};

WaitSignals sig;

void on_signal(int signo);

void install(int slot)
{
    struct sigaction sa = {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(CHAINED[slot], &sa, nullptr);
}

void on_signal(int signo)
{
    int saved = errno;
    for (int i = 0; i < 2; ++i) {
        if (CHAINED[i] != signo)
            continue;
        // The handler that was there first (SDL's asks for SDL_QUIT at the
        // next pump), then the wake-up, so the loop pumps after the request.
        sig.previous[i].sa_handler(signo);
        // SDL's handler puts itself back with signal(); ours goes in front again.
        install(i);
    }
    sig.came = 1;
    sdl_wait_wake(sig.wake_fd);
    errno = saved;
}

} // namespace

void sdl_wait_reset(SdlWait *w)
{
    for (int i = 0; i < WAIT_SOURCES; ++i) {
        w->fd[i] = -1;
        w->ready[i] = false;
    }
    w->fresh = false;
}

bool sdl_wait_poll(SdlWait *w, int timeout_ms)
{
    pollfd fds[WAIT_SOURCES];
    int source[WAIT_SOURCES];
    nfds_t n = 0;
    for (int i = 0; i < WAIT_SOURCES; ++i) {
        w->ready[i] = false;
        if (w->fd[i] < 0)
            continue;
        fds[n] = {w->fd[i], POLLIN, 0};
        source[n++] = i;
    }
    int got = poll(fds, n, timeout_ms);
    if (got < 0 && errno == EINTR)
        got = poll(fds, n, 0); // a signal: its wake-up is written by now
    bool any = false;
    for (nfds_t k = 0; got > 0 && k < n; ++k)
        if (fds[k].revents) {
            // An error or a hang-up counts as ready: the reader finds out.
            w->ready[source[k]] = true;
            any = true;
        }
    w->fresh = true;
    return any;
}

void sdl_wait_take(SdlWait *w, bool ready[WAIT_SOURCES])
{
    if (!w->fresh)
        sdl_wait_poll(w, 0);
    for (int i = 0; i < WAIT_SOURCES; ++i) {
        ready[i] = w->ready[i];
        w->ready[i] = false;
    }
    w->fresh = false;
}

int sdl_wait_timeout(uint64_t now, uint64_t until)
{
    if (until <= now)
        return 0;
    uint64_t ms = until - now;
    return ms > uint64_t(INT_MAX) ? INT_MAX : int(ms);
}

int sdl_wait_wake_open() { return eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

void sdl_wait_wake(int fd)
{
    if (fd < 0)
        return;
    uint64_t one = 1;
    ssize_t n = write(fd, &one, sizeof one); // async-signal-safe
    (void)n;                                 // full: it is readable already
}

void sdl_wait_wake_drain(int fd)
{
    uint64_t count;
    while (fd >= 0 && read(fd, &count, sizeof count) == ssize_t(sizeof count)) {
    }
}

void sdl_wait_wake_on_signals(int fd)
{
    sig.wake_fd = fd;
    for (int i = 0; i < 2; ++i) {
        struct sigaction now = {};
        if (sigaction(CHAINED[i], nullptr, &now) != 0)
            continue;
        if (now.sa_handler == on_signal)
            continue; // ours already
        if ((now.sa_flags & SA_SIGINFO) || now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN)
            continue; // no plain handler of a program: the signal does what it did
        sig.previous[i] = now;
        install(i);
    }
}

bool sdl_wait_signal_came()
{
    bool came = sig.came != 0;
    sig.came = 0;
    return came;
}

int sdl_wait_devices_open()
{
    int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return -1;
    const uint32_t mask = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM;
    bool input = inotify_add_watch(fd, "/dev/input", mask) >= 0;
    bool dev = inotify_add_watch(fd, "/dev", IN_CREATE | IN_DELETE) >= 0;
    if (!input && !dev) {
        close(fd);
        return -1;
    }
    return fd;
}

void sdl_wait_devices_drain(int fd)
{
    alignas(inotify_event) char buf[4096];
    while (fd >= 0 && read(fd, buf, sizeof buf) > 0) {
    }
}
