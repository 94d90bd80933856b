// The mouse in the 800 x 600 picture's coordinates.  The position the game
// reads is kept here: moves of the real mouse update it, clamped to the clip
// rectangle, and the game's own moves (win_cursor_set) take effect at once
// and move the real mouse after them.  In full screen the real mouse is
// confined to the clip rectangle too; in a window it is left free, so the
// player can leave the window, and only the position the game reads is
// clamped.
#include "../plat_win.h"
#include "sdl_internal.h"

namespace {

constexpr int GAME_W = 800, GAME_H = 600;

struct SdlMouse {
    int x = GAME_W / 2, y = GAME_H / 2;
    bool clip_on = false;
    WinRect clip = {0, 0, GAME_W, GAME_H};
};

SdlMouse mouse;

int clamp(int v, int lo, int hi_exclusive) { return v < lo ? lo : (v >= hi_exclusive ? hi_exclusive - 1 : v); }

void clamp_to_clip(int *x, int *y)
{
    WinRect r = mouse.clip_on ? mouse.clip : WinRect{0, 0, GAME_W, GAME_H};
    *x = clamp(*x, r.left, r.right);
    *y = clamp(*y, r.top, r.bottom);
}

intptr_t position_lparam() { return intptr_t(mouse.x & 0xFFFF) | intptr_t(mouse.y & 0xFFFF) << 16; }

// A changed position sends WM_MOUSEMOVE, as the system does.
void place(int x, int y)
{
    clamp_to_clip(&x, &y);
    if (x == mouse.x && y == mouse.y)
        return;
    mouse.x = x;
    mouse.y = y;
    win_post_message(WM_MOUSEMOVE, 0, position_lparam());
}

// Window pixel to picture pixel, the one conversion every path uses: the
// same table that scales the picture.
void to_logical(int wx, int wy, int *x, int *y) { sdl_video_to_picture(wx, wy, x, y); }

// A window pixel that shows picture pixel (x, y).
void to_window(int x, int y, int *wx, int *wy) { sdl_video_to_window(x, y, wx, wy); }

void confine()
{
    if (!sdl_video_ready())
        return;
    if (!mouse.clip_on || !sdl_win.fullscreen) {
        SDL_SetWindowMouseRect(sdl_win.window, nullptr);
        return;
    }
    int l, t, r, b;
    to_window(mouse.clip.left, mouse.clip.top, &l, &t);
    to_window(mouse.clip.right - 1, mouse.clip.bottom - 1, &r, &b);
    SDL_Rect rect = {l, t, r - l + 1, b - t + 1};
    SDL_SetWindowMouseRect(sdl_win.window, &rect);
}

} // namespace

void sdl_mouse_motion()
{
    if (!sdl_video_ready())
        return;
    int wx, wy, x, y;
    SDL_GetMouseState(&wx, &wy);
    to_logical(wx, wy, &x, &y);
    place(x, y);
}

void sdl_mouse_button(uint8_t button)
{
    if (button == SDL_BUTTON_LEFT)
        win_post_message(WM_LBUTTONDOWN, 1, position_lparam());
    else if (button == SDL_BUTTON_RIGHT)
        win_post_message(WM_RBUTTONDOWN, 2, position_lparam());
}

void sdl_mouse_reconfine() { confine(); }

void win_cursor_pos(int *x, int *y)
{
    *x = mouse.x;
    *y = mouse.y;
}

void win_cursor_set(int x, int y)
{
    place(x, y);
    // Only the program in front moves the player's mouse.
    if (!sdl_video_ready() || !sdl_win.active)
        return;
    int wx, wy;
    to_window(mouse.x, mouse.y, &wx, &wy);
    // SDL on X11 does not warp while the mouse is confined (its pointer
    // barriers are up), so the confinement steps aside for the warp.
    bool confined = mouse.clip_on && sdl_win.fullscreen;
    if (confined)
        SDL_SetWindowMouseRect(sdl_win.window, nullptr);
    SDL_WarpMouseInWindow(sdl_win.window, wx, wy);
    if (confined)
        confine();
}

void win_cursor_clip(const WinRect *rect)
{
    mouse.clip_on = rect != nullptr && rect->left < rect->right && rect->top < rect->bottom;
    if (mouse.clip_on)
        mouse.clip = *rect;
    confine();
    // A position outside comes inside, as on the real system.
    int x = mouse.x, y = mouse.y;
    clamp_to_clip(&x, &y);
    if (x != mouse.x || y != mouse.y)
        win_cursor_set(x, y);
}

void win_cursor_hide()
{
    if (sdl_win.video_ready)
        SDL_ShowCursor(SDL_DISABLE);
}

bool win_mouse_present() { return true; }
