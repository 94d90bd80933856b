// When the dialog layer draws a frame (see sdl_dialog_pace.h).
#include "sdl_dialog_pace.h"
#include <algorithm>

namespace {

// The first refresh from now that is a frame's time after the last frame.
uint64_t next_refresh(const DlgPace &p, uint64_t now)
{
    return p.last_frame == 0 ? now : std::max(now, p.last_frame + DLGPACE_FRAME_MS);
}

} // namespace

void dlgpace_start(DlgPace *p, uint64_t now, bool whole)
{
    p->last_frame = 0;
    p->due = now;
    p->settle = DLGPACE_SETTLE;
    p->whole = whole;
}

void dlgpace_input(DlgPace *p, uint64_t now)
{
    p->settle = DLGPACE_SETTLE;
    p->due = std::min(p->due, next_refresh(*p, now));
}

void dlgpace_expose(DlgPace *p, uint64_t now)
{
    p->whole = true;
    p->due = std::min(p->due, next_refresh(*p, now));
}

bool dlgpace_due(const DlgPace &p, uint64_t now) { return p.due != DLGPACE_NEVER && now >= p.due; }

void dlgpace_drawn(DlgPace *p, uint64_t now, bool changed, bool caret)
{
    p->last_frame = now;
    p->whole = false;
    if (p->settle > 0)
        --p->settle;
    p->due = DLGPACE_NEVER;
    // A frame that still changed may not be the last of its change: one
    // more shows whether the picture has settled.
    if (p->settle > 0 || changed)
        p->due = now + DLGPACE_FRAME_MS;
    if (caret)
        p->due = std::min(p->due, now + DLGPACE_BLINK_MS);
}

uint64_t dlgpace_wait_ms(const DlgPace &p, uint64_t now, uint64_t cap)
{
    if (p.due == DLGPACE_NEVER)
        return cap;
    return p.due <= now ? 0 : std::min(p.due - now, cap);
}
