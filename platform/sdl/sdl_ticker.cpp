// Periodic tickers on SDL timers, which run on SDL's own timer thread.  The
// slot table makes stopping safe against a call in progress; after every
// call the main loop is woken so that what the ticker moved shows at once.
#include "../plat_win.h"
#include "sdl_internal.h"
#include "sdl_ticker_slots.h"

namespace {

TickTable ticks;

Uint32 on_timer(Uint32 interval, void *param)
{
    bool ran = false;
    bool again = tick_call(&ticks, int(reinterpret_cast<uintptr_t>(param)), &ran);
    if (ran)
        sdl_wake();
    return again ? interval : 0; // 0 ends the SDL timer
}

} // namespace

int win_ticker_start(uint32_t period_ms, uint32_t, TickFn fn, uintptr_t user)
{
    if (!fn || period_ms == 0)
        return 0;
    if (!SDL_WasInit(SDL_INIT_TIMER) && SDL_InitSubSystem(SDL_INIT_TIMER) != 0)
        return 0;
    int id = tick_claim(&ticks, fn, user);
    if (!id)
        return 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the slot's number rides in SDL's user pointer
    SDL_TimerID timer = SDL_AddTimer(period_ms, on_timer, reinterpret_cast<void *>(uintptr_t(id)));
    if (!timer) {
        tick_mark_stopped(&ticks, id);
        return 0;
    }
    tick_set_timer(&ticks, id, timer);
    return id;
}

void win_ticker_stop(int id)
{
    // Inside its own call the ticker only flags itself: the callback then
    // returns 0, which ends the SDL timer.
    if (tick_mark_stopped(&ticks, id) && !tick_in_own_call(id))
        SDL_RemoveTimer(tick_timer(&ticks, id));
    // SDL may have taken the timer's expiry just before the removal; a call
    // that got past the flags finishes before we return.
    tick_wait_idle(&ticks, id);
}
