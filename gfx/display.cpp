// The display device: opening the screen, the five sheets, the palette in
// use, flips, and the recovery of lost surfaces.
#include "display.h"
#include <algorithm>
#include <chrono>
#include <thread>
#include "../input/input.h"
#include "sheets.h"

Display display;
DisplayHooks display_hooks = {};

namespace {

bool render_frame() { return display_hooks.render_frame && display_hooks.render_frame(); }

// A device context that stays busy this many requests is taken as broken,
// so a clear can never spin for ever.
constexpr int DC_TRIES = 1000;
// How many times (about a millisecond apart) a dialog tries to draw its
// still picture before it gives up waiting for the last flip.
constexpr int DIALOG_FRAME_TRIES = 25;

// Set while display_restore redraws, so that a surface lost again during
// the redraw does not start a second recovery inside the first.
bool restoring = false;

// What the next display_present shows: everything (a flip), or only the
// rectangles a renderer redrew (copied to the front, the rest left as it
// is).  The serial counts every change of the front buffer, so that a
// renderer can tell that the front still shows its own last frame.
constexpr int PART_RECTS = 4;
struct Presenting {
    bool part;
    int count;
    WinRect rects[PART_RECTS];
    uint32_t serial;
    uint32_t part_frames; // partial presents, for the tests and the benchmarks
};
Presenting presenting = {};

// The front buffer changed by other means than a frame: no renderer may
// build on what it showed.
void front_changed()
{
    presenting.part = false;
    ++presenting.serial;
}

struct SheetPlan {
    VidSurface **slot;
    int w, h;
    int step;
};

// Creation order and the start-up step number reported for each sheet.
// clang-format off
const SheetPlan sheet_plans[] = {
    {&display.panel_sheet, 683, 132, 5},   {&display.big_font_sheet, 752, 83, 6},
    {&display.backdrop_sheet, 128, 128, 6}, {&display.scene_sheet, 768, 520, 7},
    {&display.pointer_sheet, 300, 40, 8},
};
// clang-format on

bool clear_surface(VidSurface *s)
{
    if (!s)
        return false;
    VidResult r = VID_ERR_WASSTILLDRAWING;
    for (int i = 0; i < DC_TRIES && r == VID_ERR_WASSTILLDRAWING; ++i)
        r = vid_get_dc(s);
    display.last_result = r;
    if (r == VID_ERR_SURFACELOST) {
        display_restore();
        return false;
    }
    if (r != VID_OK)
        return false;
    if (s == display.primary)
        front_changed();
    WinRect all = {0, 0, 800, 600};
    vid_dc_fill_rect(s, &all, vid_rgb(0, 0, 0));
    vid_release_dc(s);
    return true;
}

} // namespace

bool display_open()
{
    display.init_step = 0;
    if (!vid_device_create())
        return false;
    display.dd = true;
    display.init_step = 1;
    if (!vid_set_cooperative())
        return false;
    display.init_step = 2;
    if (!vid_set_mode(800, 600, 8))
        return false;
    display.init_step = 3;
    if (!vid_query_second())
        return false;
    display.dd2 = true;
    display.init_step = 4;
    display.primary = vid_create_primary();
    if (!display.primary)
        return false;
    display.init_step = 5;
    display.back = vid_get_back(display.primary);
    if (!display.back)
        return false;
    display_clear_front();
    display_clear_back();
    return true;
}

bool display_create_sheets()
{
    for (const SheetPlan &s : sheet_plans) {
        display.init_step = s.step;
        *s.slot = vid_create_surface(s.w, s.h);
        if (!*s.slot)
            return false;
    }
    return true;
}

int32_t display_init_step() { return display.init_step; }

void display_close()
{
    if (display.dd2) {
        if (display.primary)
            vid_release_surface(display.primary); // takes the back buffer with it
        display.primary = display.back = nullptr;
        VidSurface **order[] = {&display.panel_sheet, &display.scene_sheet, &display.backdrop_sheet,
                                &display.pointer_sheet, &display.big_font_sheet};
        for (VidSurface **s : order) {
            if (*s)
                vid_release_surface(*s);
            *s = nullptr;
        }
        vid_release_second();
        display.dd2 = false;
    }
    if (display.dd) {
        vid_release_device();
        display.dd = false;
    }
    display.palette = nullptr;
}

bool display_set_palette(VidPalette *p)
{
    if (p == display.palette)
        return true;
    front_changed(); // and the sheets' pictures change with it
    display_clear_front();
    if (p)
        vid_attach_palette(display.primary, p);
    // Both buffers of the flip chain are blanked in the new palette: black
    // is a different index in each palette, and the screens leave the
    // border around the play area as they find it.  A back buffer still
    // black in the old palette would make every flip swap two pictures
    // that differ there, so that a still screen never counts as still.
    display_clear_front();
    display_clear_back();
    // Recorded even when the attach met a lost surface: the recovery
    // attaches the current palette again.
    display.palette = p;
    return sheets_reload();
}

void display_reapply_palette()
{
    if (display.palette)
        vid_attach_palette(display.primary, display.palette);
}

VidPalette *display_palette() { return display.palette; }

bool display_frame_ready()
{
    // Only a flip in progress holds a frame back; any other answer (a lost
    // surface included) lets the renderer run, whose first blit then
    // finds the loss and recovers.
    return display.back && vid_flip_status(display.back) != VID_ERR_WASSTILLDRAWING;
}

bool display_present()
{
    bool part = presenting.part;
    presenting.part = false;
    ++presenting.serial;
    VidResult r = part ? vid_flip_rects(display.primary, presenting.rects, presenting.count)
                       : vid_flip(display.primary);
    if (part && r == VID_OK)
        ++presenting.part_frames;
    display.last_result = r;
    if (r == VID_ERR_SURFACELOST) {
        display_restore();
        return false;
    }
    return r == VID_OK;
}

void display_present_only(const WinRect *rects, int count)
{
    presenting.part = true;
    presenting.count = 0;
    for (int i = 0; i < count; ++i) {
        if (presenting.count < PART_RECTS) {
            presenting.rects[presenting.count++] = rects[i];
            continue;
        }
        WinRect &l = presenting.rects[PART_RECTS - 1];
        l = {std::min(l.left, rects[i].left), std::min(l.top, rects[i].top), std::max(l.right, rects[i].right),
             std::max(l.bottom, rects[i].bottom)};
    }
}

uint32_t display_front_serial() { return presenting.serial; }
uint32_t display_partial_presents() { return presenting.part_frames; }

bool display_clear_front() { return clear_surface(display.primary); }
bool display_clear_back() { return clear_surface(display.back); }
VidSurface *display_back_buffer() { return display.back; }

bool display_restore()
{
    if (restoring || !display.primary)
        return false;
    VidSurface *order[] = {display.primary,        display.panel_sheet,   display.scene_sheet,
                           display.backdrop_sheet, display.pointer_sheet, display.big_font_sheet};
    for (VidSurface *s : order)
        if (s && vid_restore(s) != VID_OK)
            return false;
    restoring = true;
    front_changed();
    display_reapply_palette();
    sheets_reload();
    display_clear_back();
    render_frame();
    display_clear_back();
    restoring = false;
    return true;
}

void display_begin_dialog()
{
    pointer_hide();
    // Wait for the last flip and draw one frame.  The frame asks
    // for the flip itself (a backend that paces frames counts each
    // question), so the wait is a bounded retry of the whole frame: a
    // display whose flips never finish cannot hang the dialog, and the
    // front buffer then still shows the last frame.
    for (int i = 0; i < DIALOG_FRAME_TRIES; ++i) {
        if (render_frame())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    copy_front_to_back();
    vid_flip_to_gdi();
    front_changed();
}

void display_end_dialog()
{
    front_changed(); // a dialog may have changed what any screen shows
    if (display_hooks.reacquire_input)
        display_hooks.reacquire_input();
    pointer_show();
    render_frame();
}
