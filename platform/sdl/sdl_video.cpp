// Presenting the 8-bit front buffer.  Only the rectangles that changed are
// converted through the palette and scaled, with our own nearest-neighbour
// table: on the light path straight into the window's surface, which is
// then updated rectangle by rectangle; on the GPU path into a streaming
// texture that the renderer scales.  Frames are paced to the display, and
// a still picture costs next to nothing: a frame equal to the one on
// screen is not uploaded or presented again, and once several such frames
// came in a row the loop is held in a wait that any event, a ticker's tick
// or a due window timer ends at once.
#include <algorithm>
#include <cstring>
#include <vector>
#include "../common/backend.h"
#include "../common/win_internal.h"
#include "sdl_internal.h"
#include "sdl_scale.h"

namespace {

constexpr int GAME_W = SCALE_PIC_W, GAME_H = SCALE_PIC_H;
constexpr int STILL_FRAMES = 3;         // unchanged flips in a row before holding
constexpr uint64_t STILL_HOLD_MS = 250; // one frame this often while still (all else ends the hold at once)
constexpr int MAX_RECTS = 16;
// Conversions this large use the palette's pairs (sdl_scale.h), which are
// dropped again once no such conversion came for a while.
constexpr long PAIRS_AREA = long(GAME_W) * GAME_H / 4;
constexpr uint64_t PAIRS_KEEP_MS = 2000;

struct SdlVideo {
    uint8_t frame[GAME_W * GAME_H];    // the picture on screen
    uint8_t incoming[GAME_W * GAME_H]; // a flipped frame with another pitch
    VidColour palette[256];            // and its palette
    bool shown;                        // frame and palette hold a picture
    bool whole;                        // the next frame goes up whole (window changed, dialog over it)
    int still;                         // flips in a row that changed nothing
    uint64_t last_flip;                // when the last frame was allowed
    ScaleMap map;
    int map_w, map_h;              // the window size the map is for
    SDL_Surface *surface;          // light path: the window surface last drawn into
    std::vector<uint32_t> staging; // GPU path: one converted rectangle
    // The palette as window pixels, for the palette and pixel format it was made for.
    ScaleLut lut;
    VidColour lut_palette[256];
    Uint32 lut_format;
    bool lut_valid;
    uint64_t pairs_used; // when the pairs last served
};

SdlVideo video;

void window_size(int *w, int *h)
{
    *w = *h = 0;
    if (sdl_win.path == SDL_PATH_GPU && sdl_win.renderer)
        SDL_GetRendererOutputSize(sdl_win.renderer, w, h);
    else if (sdl_win.window)
        SDL_GetWindowSize(sdl_win.window, w, h);
}

// The map for the window's present size; a new size sends the next frame whole.
void refresh_map()
{
    int w, h;
    window_size(&w, &h);
    if (w == video.map_w && h == video.map_h && !video.map.src_x.empty())
        return;
    scale_build(&video.map, std::max(w, 1), std::max(h, 1));
    video.map_w = w;
    video.map_h = h;
    video.whole = true;
}

// The palette shown as pixels of `format` (none: the GPU path's ARGB),
// made again only when the palette or the format changed; with the pairs
// for a conversion of `area` picture pixels or more of PAIRS_AREA.
const ScaleLut &lut_for(const SDL_PixelFormat *format, long area)
{
    Uint32 f = format ? format->format : Uint32(SDL_PIXELFORMAT_ARGB8888);
    bool changed = !video.lut_valid || f != video.lut_format ||
                   std::memcmp(video.palette, video.lut_palette, sizeof video.palette) != 0;
    if (changed) {
        for (int i = 0; i < 256; ++i) {
            const VidColour &c = video.palette[i];
            video.lut.one[i] = format ? SDL_MapRGB(format, c.r, c.g, c.b)
                                      : 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
        std::memcpy(video.lut_palette, video.palette, sizeof video.palette);
        video.lut_format = f;
        video.lut_valid = true;
        scale_lut_drop_pairs(&video.lut); // made from the old pixels
    }
    if (area >= PAIRS_AREA) {
        if (!video.lut.two)
            scale_lut_pairs(&video.lut);
        video.pairs_used = be_now_ms();
    }
    return video.lut;
}

long area_of(const ScaleRect *rects, int n)
{
    long a = 0;
    for (int i = 0; i < n; ++i)
        a += long(rects[i].w) * rects[i].h;
    return a;
}

// Light path: the rectangles into the window surface, then onto the screen.
// A new surface (the window changed) is painted whole, bars included.
bool light_upload(const ScaleRect *rects, int n, bool present)
{
    SDL_Surface *s = SDL_GetWindowSurface(sdl_win.window);
    if (!s)
        return false;
    refresh_map();
    bool whole = video.whole || s != video.surface || s->w != video.map_w || s->h != video.map_h;
    if (whole && (s->w != video.map_w || s->h != video.map_h)) {
        scale_build(&video.map, s->w, s->h);
        video.map_w = s->w;
        video.map_h = s->h;
    }
    ScaleRect all = {0, 0, GAME_W, GAME_H};
    if (whole) {
        rects = &all;
        n = 1;
    }
    const ScaleLut &lut = lut_for(s->format, area_of(rects, n));
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0)
        return false;
    if (whole)
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0)); // the bars
    for (int i = 0; i < n; ++i)
        scale_convert(video.map, video.frame, lut, rects[i], static_cast<uint8_t *>(s->pixels), s->pitch,
                      s->format->BytesPerPixel);
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    video.surface = s;
    video.whole = false;
    if (!present)
        return true;
    if (whole)
        return SDL_UpdateWindowSurface(sdl_win.window) == 0;
    SDL_Rect out[MAX_RECTS];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        ScaleRect w = scale_window_rect(video.map, rects[i]);
        if (w.w > 0 && w.h > 0)
            out[m++] = {w.x, w.y, w.w, w.h};
    }
    return m == 0 || SDL_UpdateWindowSurfaceRects(sdl_win.window, out, m) == 0;
}

// GPU path: the rectangles into the texture, unscaled.
bool gpu_upload(const ScaleRect *rects, int n)
{
    if (!sdl_win.texture)
        return false;
    ScaleRect all = {0, 0, GAME_W, GAME_H};
    if (video.whole) {
        rects = &all;
        n = 1;
    }
    const ScaleLut &lut = lut_for(nullptr, area_of(rects, n));
    video.staging.resize(size_t(GAME_W) * GAME_H);
    for (int i = 0; i < n; ++i) {
        const ScaleRect &r = rects[i];
        for (int y = 0; y < r.h; ++y)
            scale_convert_span(video.staging.data() + size_t(y) * size_t(r.w),
                               video.frame + size_t(r.y + y) * GAME_W + size_t(r.x), r.w, lut);
        SDL_Rect sr = {r.x, r.y, r.w, r.h};
        if (SDL_UpdateTexture(sdl_win.texture, &sr, video.staging.data(), r.w * 4) != 0)
            return false;
    }
    video.whole = false;
    return true;
}

void gpu_draw(bool present)
{
    refresh_map();
    SDL_SetRenderDrawColor(sdl_win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl_win.renderer); // the letter-box bars
    if (video.shown && sdl_win.texture) {
        SDL_Rect place = sdl_video_picture();
        SDL_RenderCopy(sdl_win.renderer, sdl_win.texture, nullptr, &place);
    }
    if (present)
        SDL_RenderPresent(sdl_win.renderer);
}

bool upload(const ScaleRect *rects, int n)
{
    if (sdl_win.path == SDL_PATH_LIGHT)
        return light_upload(rects, n, true);
    if (!gpu_upload(rects, n))
        return false;
    gpu_draw(true);
    return true;
}

// Without vsync (Xvfb, the light path) the frames are capped at the
// display's rate.  With it, presenting already waits for the refresh; the
// cap is set a little shorter there so that it never makes a frame miss its
// refresh.
uint64_t frame_interval_ms()
{
    int hz = sdl_win.refresh_hz > 0 ? sdl_win.refresh_hz : 60;
    uint64_t ms = uint64_t(1000 / hz);
    return sdl_win.vsync && ms > 2 ? ms - 2 : ms;
}

bool gpu_start()
{
    sdl_win.renderer = SDL_CreateRenderer(sdl_win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_win.renderer)
        return false;
    const char *hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool forced = SDL_getenv("SANDMERE_RENDERER") || (hint && *hint);
    if (!forced && sdl_render_is_software_gl()) {
        // OpenGL, but on the CPU: the light path is far cheaper.
        SDL_DestroyRenderer(sdl_win.renderer);
        sdl_win.renderer = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    sdl_win.vsync = SDL_GetRendererInfo(sdl_win.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    sdl_win.texture = SDL_CreateTexture(sdl_win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, GAME_W,
                                        GAME_H);
    if (!sdl_win.texture) {
        SDL_DestroyRenderer(sdl_win.renderer);
        sdl_win.renderer = nullptr;
        return false;
    }
    sdl_win.path = SDL_PATH_GPU;
    return true;
}

bool light_start()
{
    // The window surface of X11 is shared memory; without this SDL may test
    // OpenGL first to decide whether to back it with a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(sdl_win.window))
        return false;
    sdl_win.vsync = false;
    sdl_win.path = SDL_PATH_LIGHT;
    return true;
}

} // namespace

bool sdl_video_start()
{
    video.shown = false;
    video.whole = true;
    video.surface = nullptr;
    video.map_w = video.map_h = -1;
    sdl_win.path = SDL_PATH_NONE;
    if (sdl_render_wanted(sdl_win.window) == SDL_PATH_GPU && gpu_start())
        return true;
    return light_start();
}

void sdl_video_release()
{
    if (sdl_win.texture)
        SDL_DestroyTexture(sdl_win.texture);
    if (sdl_win.renderer)
        SDL_DestroyRenderer(sdl_win.renderer);
    sdl_win.texture = nullptr;
    sdl_win.renderer = nullptr;
    sdl_win.path = SDL_PATH_NONE;
    video.shown = false;
    video.still = 0;
    video.surface = nullptr;
    scale_lut_drop_pairs(&video.lut);
}

bool sdl_video_ready() { return sdl_win.window && sdl_win.path != SDL_PATH_NONE; }

SDL_Rect sdl_video_picture()
{
    refresh_map();
    const ScaleRect &p = video.map.place;
    return SDL_Rect{p.x, p.y, p.w, p.h};
}

void sdl_video_to_picture(int wx, int wy, int *x, int *y)
{
    refresh_map();
    scale_to_picture(video.map, wx, wy, x, y);
}

void sdl_video_to_window(int x, int y, int *wx, int *wy)
{
    refresh_map();
    scale_to_window(video.map, x, y, wx, wy);
}

void sdl_video_redraw(bool reupload)
{
    if (!sdl_video_ready())
        return;
    video.whole = true;
    if (sdl_win.path == SDL_PATH_LIGHT) {
        if (video.shown)
            light_upload(nullptr, 0, true);
        else if (SDL_Surface *s = SDL_GetWindowSurface(sdl_win.window)) {
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
            SDL_UpdateWindowSurface(sdl_win.window);
        }
        return;
    }
    if (reupload) {
        // After a device reset the texture is gone; build it again.
        if (sdl_win.texture)
            SDL_DestroyTexture(sdl_win.texture);
        sdl_win.texture = SDL_CreateTexture(sdl_win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            GAME_W, GAME_H);
    }
    if (video.shown && !gpu_upload(nullptr, 0))
        video.shown = false;
    gpu_draw(true);
}

void sdl_video_draw_frozen()
{
    if (!sdl_video_ready())
        return;
    video.whole = true;
    if (sdl_win.path == SDL_PATH_LIGHT) {
        // The window surface then holds the picture again, under whatever
        // the dialogs draw; they put back what they covered when they end.
        light_upload(nullptr, 0, false);
        return;
    }
    gpu_draw(false);
    video.whole = true; // the game's next frame goes up whole
}

bool sdl_video_window_current()
{
    if (!sdl_video_ready() || sdl_win.path != SDL_PATH_LIGHT || !video.shown || video.whole)
        return false;
    refresh_map();
    SDL_Surface *s = SDL_GetWindowSurface(sdl_win.window);
    return !video.whole && s && s == video.surface && s->w == video.map_w && s->h == video.map_h;
}

SDL_Rect sdl_video_restore(const SDL_Rect &wanted)
{
    SDL_Surface *s = video.surface;
    if (!s)
        return SDL_Rect{0, 0, 0, 0};
    SDL_Rect r = {std::max(wanted.x, 0), std::max(wanted.y, 0), 0, 0};
    r.w = std::min(wanted.x + wanted.w, s->w) - r.x;
    r.h = std::min(wanted.y + wanted.h, s->h) - r.y;
    if (r.w <= 0 || r.h <= 0)
        return SDL_Rect{0, 0, 0, 0};
    // The picture pixels the rectangle shows, and every window pixel that
    // shows them: the rectangle grows to whole picture pixels.
    const ScaleRect &place = video.map.place;
    int i0 = std::max(r.x, place.x) - place.x, i1 = std::min(r.x + r.w, place.x + place.w) - place.x;
    int j0 = std::max(r.y, place.y) - place.y, j1 = std::min(r.y + r.h, place.y + place.h) - place.y;
    ScaleRect pic = {0, 0, 0, 0};
    if (i1 > i0 && j1 > j0) {
        int x0 = video.map.src_x[size_t(i0)], x1 = video.map.src_x[size_t(i1 - 1)] + 1;
        int y0 = video.map.src_y[size_t(j0)], y1 = video.map.src_y[size_t(j1 - 1)] + 1;
        pic = {x0, y0, x1 - x0, y1 - y0};
        ScaleRect w = scale_window_rect(video.map, pic);
        int rx1 = std::max(r.x + r.w, w.x + w.w), ry1 = std::max(r.y + r.h, w.y + w.h);
        r.x = std::min(r.x, w.x);
        r.y = std::min(r.y, w.y);
        r.w = rx1 - r.x;
        r.h = ry1 - r.y;
    }
    const ScaleLut &lut = lut_for(s->format, long(pic.w) * pic.h);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0)
        return SDL_Rect{0, 0, 0, 0};
    // The bars inside it black, the picture converted.
    Uint32 black = SDL_MapRGB(s->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{r.x, r.y, r.w, place.y - r.y},
                              {r.x, place.y + place.h, r.w, r.y + r.h - (place.y + place.h)},
                              {r.x, r.y, place.x - r.x, r.h},
                              {place.x + place.w, r.y, r.x + r.w - (place.x + place.w), r.h}};
    for (const SDL_Rect &b : bars)
        if (b.w > 0 && b.h > 0)
            SDL_FillRect(s, &b, black);
    if (pic.w > 0)
        scale_convert(video.map, video.frame, lut, pic, static_cast<uint8_t *>(s->pixels), s->pitch,
                      s->format->BytesPerPixel);
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    return r;
}

void be_present(const uint8_t *pixels, int pitch, const VidColour *palette, bool)
{
    if (!sdl_video_ready() || !pixels || !palette)
        return;
    if (pitch != GAME_W) {
        for (int y = 0; y < GAME_H; ++y)
            std::memcpy(video.incoming + y * GAME_W, pixels + size_t(y) * size_t(pitch), GAME_W);
        pixels = video.incoming;
    }
    ScaleRect rects[MAX_RECTS];
    int n;
    if (!video.shown || video.whole || std::memcmp(palette, video.palette, sizeof video.palette) != 0) {
        rects[0] = {0, 0, GAME_W, GAME_H};
        n = 1;
        video.whole = true;
    } else {
        n = scale_changed(video.frame, pixels, rects, MAX_RECTS);
    }
    if (n == 0) {
        ++video.still;
        return;
    }
    video.still = 0;
    for (int i = 0; i < n; ++i)
        for (int y = rects[i].y; y < rects[i].y + rects[i].h; ++y)
            std::memcpy(video.frame + y * GAME_W + rects[i].x, pixels + y * GAME_W + rects[i].x, size_t(rects[i].w));
    std::memcpy(video.palette, palette, sizeof video.palette);
    video.shown = upload(rects, n);
    if (!video.shown)
        video.whole = true;
}

void be_present_part(const uint8_t *pixels, int pitch, const VidColour *palette, const WinRect *rects, int count)
{
    if (!sdl_video_ready() || !pixels || !palette)
        return;
    if (!video.shown || video.whole || pitch != GAME_W ||
        std::memcmp(palette, video.palette, sizeof video.palette) != 0) {
        be_present(pixels, pitch, palette, false);
        return;
    }
    // Only the rectangles may have changed: the rest is neither compared
    // nor converted, and what in them is the same as on screen is left out.
    ScaleRect changed[MAX_RECTS];
    int n = 0;
    for (int i = 0; i < count && n < MAX_RECTS; ++i) {
        const WinRect &r = rects[i];
        int top = r.bottom, bottom = r.top, left = r.right, right = r.left;
        for (int y = r.top; y < r.bottom; ++y) {
            const uint8_t *a = video.frame + y * GAME_W, *b = pixels + y * GAME_W;
            int l = r.left, e = r.right;
            while (l < e && a[l] == b[l])
                ++l;
            if (l == e)
                continue;
            while (a[e - 1] == b[e - 1])
                --e;
            top = std::min(top, y);
            bottom = y + 1;
            left = std::min(left, l);
            right = std::max(right, e);
        }
        if (top < bottom)
            changed[n++] = {left, top, right - left, bottom - top};
    }
    for (int i = 0; i < n; ++i)
        for (int y = changed[i].y; y < changed[i].y + changed[i].h; ++y)
            std::memcpy(video.frame + y * GAME_W + changed[i].x, pixels + y * GAME_W + changed[i].x,
                        size_t(changed[i].w));
    if (n > 0) {
        video.shown = upload(changed, n);
        if (!video.shown)
            video.whole = true;
    }
    // The program said what changed: nothing else needs looking for, so the
    // loop may hold the picture at once.
    video.still = STILL_FRAMES;
}

bool be_flip_ready()
{
    if (!sdl_video_ready())
        return false;
    uint64_t now = be_now_ms();
    if (video.lut.two && now > video.pairs_used + PAIRS_KEEP_MS)
        scale_lut_drop_pairs(&video.lut); // no whole frames for a while: the 512 KiB go back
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
