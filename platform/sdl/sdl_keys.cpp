// Key presses into WM_KEYDOWN, the held-key state, and the two system keys
// the backend handles itself: Alt+Enter (full screen or window) and Alt+F4
// (close, which window managers usually do for us, but not every one).
#include "../plat_keys.h"
#include "../plat_win.h"
#include "sdl_internal.h"
#include "sdl_keymap.h"

namespace {

bool is_enter(SDL_Keycode k) { return k == SDLK_RETURN || k == SDLK_KP_ENTER; }

} // namespace

void sdl_key_event(const SDL_KeyboardEvent &key)
{
    const SDL_Keysym &k = key.keysym;
    bool alt = (k.mod & KMOD_ALT) != 0;
    if (alt && is_enter(k.sym)) {
        if (!key.repeat)
            sdl_toggle_fullscreen();
        return;
    }
    if (alt && k.sym == SDLK_F4) {
        if (!key.repeat)
            win_post_message(WM_CLOSE, 0, 0);
        return;
    }
    // Keys pressed with the left Alt held, and F10, are system keys that
    // reach no handler (the right Alt is AltGr on many layouts).
    if ((k.mod & KMOD_LALT) || k.sym == SDLK_F10)
        return;
    int vk = sdl_vk_from_key(k.sym, k.scancode, k.mod);
    if (!vk)
        return;
    win_post_message(WM_KEYDOWN, uintptr_t(vk), 1 | (key.repeat ? KEY_REPEAT_BIT : 0));
}

bool win_key_down(int vk)
{
    if (!sdl_win.video_ready)
        return false;
    int count = 0;
    const Uint8 *state = SDL_GetKeyboardState(&count);
    SdlKeyRef keys[4];
    int n = sdl_keys_for_vk(vk, keys);
    for (int i = 0; i < n; ++i) {
        SDL_Scancode s = keys[i].by_scancode ? keys[i].scancode : SDL_GetScancodeFromKey(keys[i].key);
        if (s > SDL_SCANCODE_UNKNOWN && int(s) < count && state[s])
            return true;
    }
    return false;
}
