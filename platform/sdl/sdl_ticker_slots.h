// The tickers' slot table and the handshake between the timer thread and
// the thread that stops a ticker.  Plain atomics, no SDL, so the tests can
// drive it with their own threads.
//
// Each slot's state word holds a generation, a STOPPED flag and a BUSY flag
// (a call is in progress).  A call sets BUSY only while the generation is
// its own and STOPPED is clear, in one compare-and-swap, and a stop sets
// STOPPED and then waits for BUSY to clear: so once a stop has returned, no
// call of that ticker is running and none can begin.  Ticker ids carry the
// generation, so a stale id never stops the slot's next ticker.
#pragma once
#include <atomic>
#include <cstdint>
#include "../plat_win.h"

constexpr int TICK_SLOTS = 8;

struct TickSlot {
    std::atomic<uint32_t> state{1}; // generation << 2 | BUSY 2 | STOPPED 1
    std::atomic<int> timer{0};      // the system timer behind the slot
    TickFn fn = nullptr;            // written only while the slot is stopped
    uintptr_t user = 0;
};

struct TickTable {
    TickSlot slots[TICK_SLOTS];
};

// Claims a free slot for fn and arms it; the ticker id (>= 1), or 0 when
// every slot is in use.
int tick_claim(TickTable *t, TickFn fn, uintptr_t user);
void tick_set_timer(TickTable *t, int id, int timer);
int tick_timer(TickTable *t, int id);
// One timer expiry: calls the function unless the ticker was stopped.
// *ran tells whether it was called; returns whether the ticker still runs.
bool tick_call(TickTable *t, int id, bool *ran);
// Sets STOPPED; true when this call stopped a running ticker.
bool tick_mark_stopped(TickTable *t, int id);
// Returns once no call of this ticker is in progress.  Inside the ticker's
// own call it returns at once (that call ends when the function returns).
void tick_wait_idle(TickTable *t, int id);
// True while this thread runs ticker `id`'s function.
bool tick_in_own_call(int id);
