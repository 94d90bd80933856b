// The window's side of a dialog: the frozen last frame, letter-boxed, under
// whatever the dialog layer draws, and back to the game's own presenting
// afterwards.
#include "sdl_internal.h"
#include "sdl_dlg_draw.h"

namespace {

bool in_dialog;

} // namespace

SDL_Renderer *sdl_video_dialog_begin(SDL_Rect *picture)
{
    SDL_Renderer *r = sdl_win.renderer;
    if (!r)
        return nullptr;
    if (!in_dialog) {
        // The dialog draws in window pixels, not in the game's 800 x 600.
        SDL_RenderSetLogicalSize(r, 0, 0);
        SDL_RenderSetViewport(r, nullptr);
        SDL_RenderSetScale(r, 1, 1);
        in_dialog = true;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    *picture = dlgdraw_letterbox(w, h);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (sdl_win.texture)
        SDL_RenderCopy(r, sdl_win.texture, nullptr, picture);
    return r;
}

void sdl_video_dialog_present()
{
    if (sdl_win.renderer)
        SDL_RenderPresent(sdl_win.renderer);
}

void sdl_video_dialog_end()
{
    if (!in_dialog || !sdl_win.renderer)
        return;
    in_dialog = false;
    SDL_RenderSetLogicalSize(sdl_win.renderer, 800, 600);
    sdl_video_redraw(false);
}
