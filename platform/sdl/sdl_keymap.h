// SDL keys to the game's virtual-key numbers and back.  Only SDL's key
// constants are used here, no SDL calls, so the tests compile it alone.
//
// Letters follow the keyboard layout (SDL's key code, as Windows does for
// its letter keys); the digits of the top row follow the key's place
// (scancode), so they are digits on layouts that need Shift for them.
#pragma once
#include <SDL2/SDL_keycode.h> // with its folder: the tests have no SDL include path

// The virtual key of a pressed key, 0 when the game has none for it.
// `mod`: SDL's modifier state (Num Lock decides the keypad's meaning).
int sdl_vk_from_key(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod);

// One SDL key that holds a virtual key down: by code or by place.
struct SdlKeyRef {
    bool by_scancode;
    SDL_Keycode key;
    SDL_Scancode scancode;
};
// The SDL keys that count as `vk` held down (at most four); returns how many.
int sdl_keys_for_vk(int vk, SdlKeyRef out[4]);
