// Dialog frames over the frozen game picture.  The dialog layer draws with
// an SDL_Renderer in the game's window: the GPU path's own renderer, or on
// the light path SDL's software renderer over the same window surface the
// game's frames go into, made the first time a dialog asks for it.
#include "sdl_internal.h"

namespace {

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

} // namespace

bool sdl_video_dialog_ready() { return dialog_renderer() != nullptr; }

SDL_Renderer *sdl_video_dialog_begin(SDL_Rect *picture)
{
    SDL_Renderer *r = dialog_renderer();
    if (!r)
        return nullptr;
    sdl_video_draw_frozen();
    if (picture)
        *picture = sdl_video_picture();
    return r;
}

void sdl_video_dialog_present()
{
    if (sdl_win.renderer)
        SDL_RenderPresent(sdl_win.renderer);
}

void sdl_video_dialog_end() { sdl_video_redraw(false); }
