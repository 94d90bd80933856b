// Presenting the 8-bit front buffer: converted through the palette into a
// streaming texture and drawn scaled into the window.  Frames are paced to
// the display, and a still picture costs next to nothing: a frame equal to
// the one on screen is not uploaded or presented again, and once several
// such frames came in a row the loop is held in a wait that any event, a
// ticker's tick or a due window timer ends at once.
#include <algorithm>
#include <cstring>
#include "../common/backend.h"
#include "../common/win_internal.h"
#include "sdl_internal.h"

namespace {

constexpr int GAME_W = 800, GAME_H = 600;
constexpr int STILL_FRAMES = 3;       // unchanged flips in a row before holding
constexpr uint64_t STILL_HOLD_MS = 100; // one frame this often while still

struct SdlVideo {
    uint8_t frame[GAME_W * GAME_H]; // the picture on screen
    VidColour palette[256];         // and its palette
    bool shown;                     // frame and palette hold a picture
    int still;                      // flips in a row that changed nothing
    uint64_t last_flip;             // when the last frame was allowed
};

SdlVideo video;

bool same_picture(const uint8_t *pixels, int pitch, const VidColour *palette)
{
    if (!video.shown || std::memcmp(palette, video.palette, sizeof video.palette) != 0)
        return false;
    for (int y = 0; y < GAME_H; ++y)
        if (std::memcmp(pixels + size_t(y) * size_t(pitch), video.frame + y * GAME_W, GAME_W) != 0)
            return false;
    return true;
}

bool upload()
{
    void *out;
    int out_pitch;
    if (!sdl_win.texture || SDL_LockTexture(sdl_win.texture, nullptr, &out, &out_pitch) != 0)
        return false;
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i) {
        const VidColour &c = video.palette[i];
        lut[i] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
    for (int y = 0; y < GAME_H; ++y) {
        const uint8_t *src = video.frame + y * GAME_W;
        uint32_t *dst = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(out) + size_t(y) * size_t(out_pitch));
        for (int x = 0; x < GAME_W; ++x)
            dst[x] = lut[src[x]];
    }
    SDL_UnlockTexture(sdl_win.texture);
    return true;
}

void draw()
{
    SDL_SetRenderDrawColor(sdl_win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl_win.renderer); // the letter-box bars
    if (video.shown && sdl_win.texture)
        SDL_RenderCopy(sdl_win.renderer, sdl_win.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl_win.renderer);
}

// Without vsync (Xvfb, some drivers) the frames are capped at the display's
// rate.  With it, presenting already waits for the refresh; the cap is set a
// little shorter there so that it never makes a frame miss its refresh.
uint64_t frame_interval_ms()
{
    int hz = sdl_win.refresh_hz > 0 ? sdl_win.refresh_hz : 60;
    uint64_t ms = uint64_t(1000 / hz);
    return sdl_win.vsync && ms > 2 ? ms - 2 : ms;
}

} // namespace

bool sdl_video_create_texture()
{
    sdl_win.texture = SDL_CreateTexture(sdl_win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, GAME_W, GAME_H);
    return sdl_win.texture != nullptr;
}

void sdl_video_release()
{
    if (sdl_win.texture)
        SDL_DestroyTexture(sdl_win.texture);
    sdl_win.texture = nullptr;
    video.shown = false;
    video.still = 0;
}

void sdl_video_redraw(bool reupload)
{
    if (!sdl_win.renderer)
        return;
    if (reupload) {
        // After a device reset the texture is gone; build it again.
        if (sdl_win.texture)
            SDL_DestroyTexture(sdl_win.texture);
        if (!sdl_video_create_texture() || !upload())
            video.shown = false;
    }
    draw();
}

void be_present(const uint8_t *pixels, int pitch, const VidColour *palette, bool)
{
    if (!sdl_win.renderer || !pixels || !palette)
        return;
    if (same_picture(pixels, pitch, palette)) {
        ++video.still;
        return;
    }
    video.still = 0;
    for (int y = 0; y < GAME_H; ++y)
        std::memcpy(video.frame + y * GAME_W, pixels + size_t(y) * size_t(pitch), GAME_W);
    std::memcpy(video.palette, palette, sizeof video.palette);
    video.shown = upload();
    draw();
}

bool be_flip_ready()
{
    if (!sdl_win.renderer)
        return false;
    uint64_t now = be_now_ms();
    bool holding = video.still >= STILL_FRAMES;
    uint64_t due = video.last_flip + (holding ? STILL_HOLD_MS : frame_interval_ms());
    if (now < due) {
        // Sleep until the frame is due; anything that happens first (an
        // event, a tick, a window timer) is handled first, and ends a hold.
        bool event = sdl_wait_until(std::min(due, win_internal_next_timer()));
        now = be_now_ms();
        // An event or a due timer may change the picture; a wake-up for a
        // gamepad poll alone keeps the hold.
        if (event || win_internal_next_timer() <= now)
            video.still = 0;
        if (event || now < due)
            return false;
    }
    video.last_flip = now;
    return true;
}
