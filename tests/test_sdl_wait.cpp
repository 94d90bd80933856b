// The SDL backend's one wait (plain POSIX, compiled in here since the test
// executable does not link the SDL backend): it wakes for exactly the
// sources that are ready, hands each finding over once, sleeps until its
// time otherwise, and wakes for the tickers and for SIGTERM and SIGINT
// without taking the signals from the handler that was there.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "platform/sdl/sdl_wait.cpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Pipes {
    int read_end[WAIT_SOURCES];
    int write_end[WAIT_SOURCES];
    SdlWait w;
    Pipes()
    {
        sdl_wait_reset(&w);
        for (int i = 0; i < WAIT_SOURCES; ++i) {
            int p[2];
            EXPECT_EQ(pipe(p), 0);
            read_end[i] = p[0];
            write_end[i] = p[1];
            w.fd[i] = p[0];
        }
    }
    ~Pipes()
    {
        for (int i = 0; i < WAIT_SOURCES; ++i) {
            close(read_end[i]);
            close(write_end[i]);
        }
    }
    Pipes(const Pipes &) = delete;
    Pipes &operator=(const Pipes &) = delete;
    void send(int source) { EXPECT_EQ(write(write_end[source], "x", 1), 1); }
};

struct ReadyCase {
    const char *what;
    std::vector<int> written;
};

const ReadyCase ready_cases[] = {
    {"nothing", {}},
    {"the display alone", {WAIT_DISPLAY}},
    {"a second copy and a tick", {WAIT_INSTANCE, WAIT_WAKE}},
    {"a device", {WAIT_DEVICES}},
    {"everything", {WAIT_DISPLAY, WAIT_INSTANCE, WAIT_WAKE, WAIT_DEVICES}},
};

TEST(SdlWait, FindsExactlyTheSourcesThatAreReady)
{
    for (const ReadyCase &c : ready_cases) {
        Pipes p;
        for (int s : c.written)
            p.send(s);
        EXPECT_EQ(sdl_wait_poll(&p.w, 0), !c.written.empty()) << c.what;
        for (int i = 0; i < WAIT_SOURCES; ++i) {
            bool want = std::find(c.written.begin(), c.written.end(), i) != c.written.end();
            EXPECT_EQ(p.w.ready[i], want) << c.what << ", source " << i;
        }
    }
}

TEST(SdlWait, AFindingIsTakenOnceThenTheSourcesAreLookedAtAgain)
{
    Pipes p;
    p.send(WAIT_DISPLAY);
    ASSERT_TRUE(sdl_wait_poll(&p.w, 0));
    char c;
    ASSERT_EQ(read(p.read_end[WAIT_DISPLAY], &c, 1), 1); // read as the pump would
    bool ready[WAIT_SOURCES];
    sdl_wait_take(&p.w, ready);
    EXPECT_TRUE(ready[WAIT_DISPLAY]) << "the wait's finding";
    // No wait in between: the next take looks for itself.
    sdl_wait_take(&p.w, ready);
    EXPECT_FALSE(ready[WAIT_DISPLAY]);
    p.send(WAIT_INSTANCE);
    sdl_wait_take(&p.w, ready);
    EXPECT_TRUE(ready[WAIT_INSTANCE]) << "found by the take's own look";
    EXPECT_FALSE(ready[WAIT_DISPLAY]);
}

TEST(SdlWait, SleepsUntilItsTimeWhenNothingComes)
{
    Pipes p;
    auto t0 = Clock::now();
    EXPECT_FALSE(sdl_wait_poll(&p.w, 40));
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(35));
}

TEST(SdlWait, AClosedSourceIsLeftOut)
{
    Pipes p;
    p.send(WAIT_WAKE);
    p.w.fd[WAIT_WAKE] = -1;
    EXPECT_FALSE(sdl_wait_poll(&p.w, 0));
    EXPECT_FALSE(p.w.ready[WAIT_WAKE]);
}

TEST(SdlWait, TimeoutsForPoll)
{
    struct {
        uint64_t now, until;
        int ms;
    } cases[] = {{1000, 900, 0}, {1000, 1000, 0}, {1000, 1016, 16}, {5, UINT64_MAX, INT_MAX}};
    for (const auto &c : cases)
        EXPECT_EQ(sdl_wait_timeout(c.now, c.until), c.ms) << c.now << " to " << c.until;
}

TEST(SdlWait, ATickerOnItsThreadWakesTheWait)
{
    SdlWait w;
    sdl_wait_reset(&w);
    w.fd[WAIT_WAKE] = sdl_wait_wake_open();
    ASSERT_GE(w.fd[WAIT_WAKE], 0);
    std::thread ticker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sdl_wait_wake(w.fd[WAIT_WAKE]);
        sdl_wait_wake(w.fd[WAIT_WAKE]); // twice before the loop reads: one wake
    });
    auto t0 = Clock::now();
    EXPECT_TRUE(sdl_wait_poll(&w, 5000));
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(2000));
    EXPECT_TRUE(w.ready[WAIT_WAKE]);
    ticker.join();
    sdl_wait_wake_drain(w.fd[WAIT_WAKE]);
    EXPECT_FALSE(sdl_wait_poll(&w, 0)) << "emptied";
    close(w.fd[WAIT_WAKE]);
}

// Plays SDL's handler: counts, and puts itself back with signal().
int sdl_like_calls = 0;
void sdl_like_handler(int signo)
{
    ++sdl_like_calls;
    signal(signo, sdl_like_handler);
}

TEST(SdlWait, TerminationSignalsWakeTheWaitAndStillReachTheHandlerThatWasThere)
{
    struct sigaction before_term = {}, before_int = {};
    sigaction(SIGTERM, nullptr, &before_term);
    sigaction(SIGINT, nullptr, &before_int);
    signal(SIGTERM, sdl_like_handler);
    signal(SIGINT, SIG_DFL);
    int fd = sdl_wait_wake_open();
    ASSERT_GE(fd, 0);
    sdl_wait_wake_on_signals(fd);
    sdl_wait_wake_on_signals(fd); // twice: still one link in the chain
    struct sigaction now = {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "no handler of a program: the signal ends it as before";

    SdlWait w;
    sdl_wait_reset(&w);
    w.fd[WAIT_WAKE] = fd;
    sdl_like_calls = 0;
    EXPECT_FALSE(sdl_wait_signal_came());
    for (int round = 1; round <= 2; ++round) {
        raise(SIGTERM);
        EXPECT_EQ(sdl_like_calls, round) << "the first handler runs every time";
        EXPECT_TRUE(sdl_wait_signal_came());
        EXPECT_FALSE(sdl_wait_signal_came()) << "once";
        EXPECT_TRUE(sdl_wait_poll(&w, 0));
        EXPECT_TRUE(w.ready[WAIT_WAKE]);
        sdl_wait_wake_drain(fd);
    }
    sigaction(SIGTERM, &before_term, nullptr);
    sigaction(SIGINT, &before_int, nullptr);
    close(fd);
}

} // namespace
