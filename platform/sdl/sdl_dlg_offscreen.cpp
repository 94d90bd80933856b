// The open dialogs drawn over the front buffer into an off-screen software
// renderer, for the headless backend's screenshots: the same drawing as in
// the window, at the picture's own size.
#include <cstring>
#include <string>
#include <vector>
#include "../common/dlg_core.h"
#include "../common/win_internal.h"
#include "../headless/hl.h"
#include "sdl_dlg_draw.h"

namespace {

// Turns the game's palettised front buffer and the open dialogs into plain RGB bytes. The headless
// backend gets paint as a callback; each call fills a streaming texture, renders it with the
// dialogs into a memory surface and unpacks that surface. The SDL objects are made on first use
// and kept in one shared record for later calls.
struct Offscreen {
    SDL_Surface *surface = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *picture = nullptr;
};

Offscreen off;

bool ready()
{
    if (off.renderer)
        return true;
    off.surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!off.surface)
        return false;
    off.renderer = SDL_CreateSoftwareRenderer(off.surface);
    if (off.renderer)
        off.picture = SDL_CreateTexture(off.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    return off.renderer && off.picture;
}

bool paint(std::vector<uint8_t> *rgb)
{
    int pitch = 0;
    const uint8_t *front = vid_internal_front(&pitch);
    const VidColour *pal = vid_internal_palette();
    if (!front || !pal || !ready())
        return false;
    void *px;
    int tp;
    if (SDL_LockTexture(off.picture, nullptr, &px, &tp) != 0)
        return false;
    for (int y = 0; y < 600; ++y) {
        // Rows are stepped by the pitch SDL returned, which may be more than 800 * 4 bytes.
        uint32_t *d = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(px) + y * tp);
        for (int x = 0; x < 800; ++x) {
            const VidColour &c = pal[front[y * pitch + x]];
            // Alpha is forced opaque; r 1, g 2, b 3 becomes 0xFF010203.
            d[x] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    SDL_UnlockTexture(off.picture);
    const SDL_Rect whole = {0, 0, 800, 600};
    // Twice: ImGui settles its windows in the first frame.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass lays down the picture again, covering what the first pass drew of the dialogs.
        SDL_RenderCopy(off.renderer, off.picture, nullptr, nullptr);
        if (!dlgdraw_begin_frame(off.renderer, whole, 800, 600, 1.0f / 60))
            return false;
        std::string typed;
        DlgDrawChooser answer;
        dlgdraw_all(pal, hl_dialog_chooser(), hl_dialog_chooser_depth(), &typed, &answer, false);
        dlgdraw_end_frame(off.renderer);
    }
    // SDL queues its drawing; this carries it out, so it must come before the surface's pixels are
    // read.
    SDL_RenderPresent(off.renderer);
    rgb->resize(800 * 600 * 3);
    const uint8_t *base = static_cast<const uint8_t *>(off.surface->pixels);
    for (int y = 0; y < 600; ++y) {
        const uint32_t *s = reinterpret_cast<const uint32_t *>(base + y * off.surface->pitch);
        for (int x = 0; x < 800; ++x) {
            // Output rows have no padding: pixel x 2, y 1 starts at byte (800 + 2) * 3 = 2406.
            uint8_t *o = rgb->data() + (y * 800 + x) * 3;
            o[0] = uint8_t(s[x] >> 16);
            o[1] = uint8_t(s[x] >> 8);
            o[2] = uint8_t(s[x]);
        }
    }
    return true;
}

} // namespace

void dlgdraw_install_headless_painter() { hl_set_dialog_painter(paint); }

bool dlgdraw_headless_misfits(std::vector<std::string> *out)
{
    // At the picture's own size, and as on a full-HD screen (1920 x 1080
    // letter-boxes the picture 1.8 times), where the dialog font's size
    // rounds up the most among the usual screens.
    static const float scales[] = {1.0f, 1.8f};
    out->clear();
    if (!ready())
        return false;
    for (float s : scales) {
        int w = int(800 * s), h = int(600 * s);
        const SDL_Rect picture = {0, 0, w, h};
        if (!dlgdraw_begin_frame(off.renderer, picture, w, h, 1.0f / 60))
            return false;
        for (const std::string &m : dlgdraw_misfits())
            out->push_back(s == 1.0f ? m : "at " + std::to_string(w) + "x" + std::to_string(h) + " " + m);
        dlgdraw_end_frame(off.renderer);
    }
    return true;
}
