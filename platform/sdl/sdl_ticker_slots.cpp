// The tickers' slot table (see sdl_ticker_slots.h).
#include "sdl_ticker_slots.h"
#include <thread>

namespace {

// A slot's state is one atomic word: these two flags in the low bits, the generation above them,
// so one compare-exchange can test and change them together.
constexpr uint32_t STOPPED = 1, BUSY = 2;
constexpr uint32_t GEN_MASK = 0xFFFFF; // ids stay well inside an int

uint32_t gen_of(uint32_t state) { return (state >> 2) & GEN_MASK; }

// The ticker whose function runs on this thread, 0 for none; per thread, so other threads stopping
// it still wait.
thread_local int running_id = 0;

// Id = generation * slots + slot + 1.
bool decode(int id, int *slot, uint32_t *gen)
{
    if (id < 1)
        return false;
    *slot = (id - 1) % TICK_SLOTS;
    *gen = uint32_t((id - 1) / TICK_SLOTS) & GEN_MASK;
    return true;
}

int encode(int slot, uint32_t gen) { return int(gen) * TICK_SLOTS + slot + 1; }

// Finds the slot only; whether the id's generation is still the current one is left to the caller.
TickSlot *slot_of(TickTable *t, int id, uint32_t *gen)
{
    int slot;
    if (!t || !decode(id, &slot, gen))
        return nullptr;
    return &t->slots[slot];
}

} // namespace

int tick_claim(TickTable *t, TickFn fn, uintptr_t user)
{
    if (!t || !fn)
        return 0;
    for (int i = 0; i < TICK_SLOTS; ++i) {
        TickSlot &s = t->slots[i];
        uint32_t state = s.state.load();
        // A stopped slot whose last call is still running is not free yet.
        if (!(state & STOPPED) || (state & BUSY))
            continue;
        // A new generation, still stopped: calls of the old one now fail,
        // and none of the new one can start before the function is set.
        uint32_t gen = (gen_of(state) + 1) & GEN_MASK;
        if (!s.state.compare_exchange_strong(state, gen << 2 | STOPPED))
            continue;
        s.fn = fn;
        s.user = user;
        s.timer.store(0);
        // Clearing STOPPED comes last: it opens the slot to tick_call with fn and user already in
        // place.
        s.state.store(gen << 2);
        return encode(i, gen);
    }
    return 0;
}

void tick_set_timer(TickTable *t, int id, int timer)
{
    uint32_t gen;
    if (TickSlot *s = slot_of(t, id, &gen))
        s->timer.store(timer);
}

int tick_timer(TickTable *t, int id)
{
    uint32_t gen;
    TickSlot *s = slot_of(t, id, &gen);
    return s ? s->timer.load() : 0;
}

bool tick_call(TickTable *t, int id, bool *ran)
{
    *ran = false;
    uint32_t gen;
    TickSlot *s = slot_of(t, id, &gen);
    if (!s)
        return false;
    uint32_t state = s->state.load();
    // A failed exchange reloads state, so the generation and both flags are tested again before
    // BUSY is set.
    do {
        if (gen_of(state) != gen || (state & (STOPPED | BUSY)))
            return false;
    } while (!s->state.compare_exchange_weak(state, state | BUSY));
    // Kept so that a ticker called from inside another's function restores the outer id.
    int outer = running_id;
    running_id = id;
    s->fn(s->user); // may stop this very ticker
    running_id = outer;
    *ran = true;
    // The value from before the clearing shows a stop made during the call, which must end the
    // timer.
    state = s->state.fetch_and(~BUSY);
    return !(state & STOPPED);
}

// True only for the call that sets the flag, so a repeated stop or an old id does not remove a
// timer again.
bool tick_mark_stopped(TickTable *t, int id)
{
    uint32_t gen;
    TickSlot *s = slot_of(t, id, &gen);
    if (!s)
        return false;
    uint32_t state = s->state.load();
    do {
        if (gen_of(state) != gen || (state & STOPPED))
            return false;
    } while (!s->state.compare_exchange_weak(state, state | STOPPED));
    return true;
}

void tick_wait_idle(TickTable *t, int id)
{
    uint32_t gen;
    TickSlot *s = slot_of(t, id, &gen);
    // Waiting inside the ticker's own call would never end, since BUSY clears only after its
    // function returns.
    if (!s || tick_in_own_call(id))
        return;
    for (;;) {
        uint32_t state = s->state.load();
        // A new generation also means the old call is over, as tick_claim passes over busy slots.
        if (gen_of(state) != gen || !(state & BUSY))
            return;
        std::this_thread::yield(); // the call only advances a few values
    }
}

bool tick_in_own_call(int id) { return id != 0 && running_id == id; }
