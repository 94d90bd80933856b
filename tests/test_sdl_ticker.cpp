// The SDL backend's ticker slots: the handshake between SDL's timer thread
// and a stop.  Plain atomics, compiled in here and driven by a thread of
// our own that plays the timer thread.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include "platform/sdl/sdl_ticker_slots.cpp"

namespace {

struct Probe {
    std::atomic<int> calls{0};
    std::atomic<bool> inside{false};
    std::atomic<bool> late{false}; // a call began after the stop returned
    std::atomic<bool> stopped{false};
};

void slow_tick(uintptr_t user)
{
    Probe *p = reinterpret_cast<Probe *>(user);
    if (p->stopped.load())
        p->late.store(true);
    p->inside.store(true);
    std::this_thread::sleep_for(std::chrono::microseconds(20)); // widen the race
    p->calls.fetch_add(1);
    p->inside.store(false);
}

void stop(TickTable *t, int id)
{
    tick_mark_stopped(t, id);
    tick_wait_idle(t, id);
}

// The timer thread keeps calling while the window thread stops: once the
// stop returns, no call is running and none begins.
TEST(SdlTicker, NoCallAfterStopReturns)
{
    for (int round = 0; round < 200; ++round) {
        TickTable table;
        Probe probe;
        int id = tick_claim(&table, slow_tick, reinterpret_cast<uintptr_t>(&probe));
        ASSERT_NE(id, 0);
        std::atomic<bool> quit{false};
        std::thread timer([&] {
            bool ran;
            while (!quit.load())
                tick_call(&table, id, &ran);
        });
        while (probe.calls.load() < 1 + round % 3)
            std::this_thread::yield();
        stop(&table, id);
        probe.stopped.store(true);
        EXPECT_FALSE(probe.inside.load()) << "round " << round;
        int calls = probe.calls.load();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        quit.store(true);
        timer.join();
        EXPECT_EQ(probe.calls.load(), calls) << "round " << round;
        EXPECT_FALSE(probe.late.load()) << "round " << round;
    }
}

TickTable self_table;
int self_id = 0;
int self_calls = 0;

void stops_itself(uintptr_t)
{
    ++self_calls;
    EXPECT_TRUE(tick_in_own_call(self_id));
    stop(&self_table, self_id); // must not wait for itself
}

TEST(SdlTicker, StopsItselfFromItsOwnCall)
{
    self_id = tick_claim(&self_table, stops_itself, 0);
    ASSERT_NE(self_id, 0);
    bool ran = false;
    EXPECT_FALSE(tick_call(&self_table, self_id, &ran)) << "the timer is told to end";
    EXPECT_TRUE(ran);
    EXPECT_FALSE(tick_call(&self_table, self_id, &ran));
    EXPECT_FALSE(ran);
    EXPECT_EQ(self_calls, 1);
    EXPECT_FALSE(tick_in_own_call(self_id));
}

void count(uintptr_t user) { ++*reinterpret_cast<int *>(user); }

// A slot is used again with a new id; the old id (and a late expiry of the
// old timer) reaches nothing.
TEST(SdlTicker, StaleIdsReachNothing)
{
    TickTable table;
    int first_calls = 0, second_calls = 0;
    int first = tick_claim(&table, count, reinterpret_cast<uintptr_t>(&first_calls));
    stop(&table, first);
    int second = tick_claim(&table, count, reinterpret_cast<uintptr_t>(&second_calls));
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ((second - 1) % TICK_SLOTS, (first - 1) % TICK_SLOTS) << "the same slot";
    bool ran;
    EXPECT_FALSE(tick_call(&table, first, &ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(tick_mark_stopped(&table, first)) << "the old id does not stop the new ticker";
    EXPECT_TRUE(tick_call(&table, second, &ran));
    EXPECT_TRUE(ran);
    EXPECT_EQ(first_calls, 0);
    EXPECT_EQ(second_calls, 1);
}

TEST(SdlTicker, TableFullAndFreedAgain)
{
    TickTable table;
    int calls = 0;
    int ids[TICK_SLOTS];
    for (int &id : ids) {
        id = tick_claim(&table, count, reinterpret_cast<uintptr_t>(&calls));
        EXPECT_GE(id, 1);
    }
    EXPECT_EQ(tick_claim(&table, count, 0), 0);
    stop(&table, ids[3]);
    EXPECT_GE(tick_claim(&table, count, 0), 1);
    EXPECT_EQ(tick_claim(&table, nullptr, 0), 0) << "no function, no ticker";
}

TEST(SdlTicker, BadIdsAreHarmless)
{
    TickTable table;
    bool ran = true;
    EXPECT_FALSE(tick_call(&table, 0, &ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(tick_call(&table, -5, &ran));
    EXPECT_FALSE(tick_mark_stopped(&table, 0));
    tick_wait_idle(&table, -1);
    EXPECT_FALSE(tick_call(&table, 3, &ran)) << "a slot never claimed";
}

} // namespace
