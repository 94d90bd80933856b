// Dialog frames over the frozen game picture.  The dialog layer draws with
// an SDL_Renderer in the game's window: the GPU path's own renderer, or on
// the light path SDL's software renderer over the same window surface the
// game's frames go into, made the first time a dialog asks for it.
//
// The picture under a dialog does not change while it is open.  On the
// light path a frame therefore puts back only the game's pixels under what
// changed, draws the dialogs inside that rectangle alone and updates just
// it on the screen; when the dialogs close, the rectangles they covered get
// the game's pixels back.  The GPU path draws every frame whole, as its
// double-buffered renderer needs, but also only the frames that changed.
#include "sdl_internal.h"

namespace {

struct DialogFrame {
    SDL_Rect touched; // light path: every window pixel a dialog drew on since the layer opened
    bool whole;       // the whole window was painted again meanwhile
};

DialogFrame frame;

SDL_Renderer *dialog_renderer()
{
    if (!sdl_video_ready())
        return nullptr;
    if (!sdl_win.renderer && sdl_win.path == SDL_PATH_LIGHT) {
        int index = -1;
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "software") == 0)
                index = i;
        }
        if (index < 0)
            return nullptr;
        sdl_win.renderer = SDL_CreateRenderer(sdl_win.window, index, SDL_RENDERER_SOFTWARE);
    }
    return sdl_win.renderer;
}

SDL_Rect unite(const SDL_Rect &a, const SDL_Rect &b)
{
    if (a.w <= 0 || a.h <= 0)
        return b;
    if (b.w <= 0 || b.h <= 0)
        return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

} // namespace

bool sdl_video_dialog_ready() { return dialog_renderer() != nullptr; }

bool sdl_video_dialog_open()
{
    frame = DialogFrame{};
    return sdl_video_window_current();
}

SDL_Renderer *sdl_video_dialog_begin(SDL_Rect *picture)
{
    SDL_Renderer *r = dialog_renderer();
    if (r && picture)
        *picture = sdl_video_picture();
    return r;
}

bool sdl_video_dialog_prepare(bool whole, const SDL_Rect &box, SDL_Rect *clip)
{
    if (whole || sdl_win.path != SDL_PATH_LIGHT || !sdl_video_window_current()) {
        sdl_video_draw_frozen();
        frame.whole = true;
        return false;
    }
    *clip = sdl_video_restore(box);
    frame.touched = unite(frame.touched, *clip);
    return true;
}

void sdl_video_dialog_show(const SDL_Rect *clip)
{
    SDL_Renderer *r = sdl_win.renderer;
    if (!r)
        return;
    if (sdl_win.path != SDL_PATH_LIGHT) {
        SDL_RenderPresent(r);
        return;
    }
    // The software renderer's present would put the whole window surface
    // on the screen; only the rectangle drawn goes up.
    SDL_RenderFlush(r);
    if (!clip)
        SDL_UpdateWindowSurface(sdl_win.window);
    else if (clip->w > 0 && clip->h > 0)
        SDL_UpdateWindowSurfaceRects(sdl_win.window, clip, 1);
}

bool sdl_video_dialog_drawn() { return frame.whole || frame.touched.w > 0; }

void sdl_video_dialog_end()
{
    if (frame.whole || sdl_win.path != SDL_PATH_LIGHT || !sdl_video_window_current()) {
        sdl_video_redraw(false);
    } else if (frame.touched.w > 0 && frame.touched.h > 0) {
        SDL_Rect r = sdl_video_restore(frame.touched);
        if (r.w > 0 && r.h > 0)
            SDL_UpdateWindowSurfaceRects(sdl_win.window, &r, 1);
    }
    frame = DialogFrame{};
}
