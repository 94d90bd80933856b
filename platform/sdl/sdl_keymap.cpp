// SDL keys to virtual keys (see sdl_keymap.h).
#include "sdl_keymap.h"
#include "../plat_keys.h"

namespace {

struct KeyPair {
    SDL_Keycode key;
    int vk;
};

// Keys with one meaning on every layout.  A virtual key may appear more than
// once (both Shift keys are VK_SHIFT).
const KeyPair fixed_keys[] = {
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},  {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},      {SDLK_RALT, VK_MENU},     {SDLK_PAUSE, VK_PAUSE},   {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},    {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},      {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},         {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},      {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE}, {SDLK_HELP, VK_HELP},
    {SDLK_F1, VK_F1},          {SDLK_F2, VK_F2},         {SDLK_F3, VK_F3},         {SDLK_F4, VK_F4},
    {SDLK_F5, VK_F5},          {SDLK_F6, VK_F6},         {SDLK_F7, VK_F7},         {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},          {SDLK_F10, VK_F10},       {SDLK_F11, VK_F11},       {SDLK_F12, VK_F12},
};

// The keypad: digits with Num Lock on, the keys printed below them with it off.
struct PadKey {
    SDL_Keycode key;
    int digit_vk;
    int nav_vk; // 0: nothing without Num Lock
};

// clang-format off
const PadKey keypad[] = {
    {SDLK_KP_0, '0', VK_INSERT}, {SDLK_KP_1, '1', VK_END}, {SDLK_KP_2, '2', VK_DOWN},
    {SDLK_KP_3, '3', VK_NEXT}, {SDLK_KP_4, '4', VK_LEFT}, {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', VK_RIGHT}, {SDLK_KP_7, '7', VK_HOME}, {SDLK_KP_8, '8', VK_UP},
    {SDLK_KP_9, '9', VK_PRIOR}, {SDLK_KP_PERIOD, 0, VK_DELETE},
};
// clang-format on

// The top row's digits by place: SDL numbers them 1..9, then 0.
int digit_from_scancode(SDL_Scancode s)
{
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return '1' + (s - SDL_SCANCODE_1);
    if (s == SDL_SCANCODE_0)
        return '0';
    return 0;
}

SDL_Scancode scancode_for_digit(int vk)
{
    if (vk == '0')
        return SDL_SCANCODE_0;
    return SDL_Scancode(SDL_SCANCODE_1 + (vk - '1'));
}

} // namespace

int sdl_vk_from_key(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod)
{
    if (int d = digit_from_scancode(scancode))
        return d;
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    for (const KeyPair &k : fixed_keys)
        if (k.key == key)
            return k.vk;
    for (const PadKey &p : keypad)
        if (p.key == key)
            return (mod & KMOD_NUM) ? p.digit_vk : p.nav_vk;
    return 0;
}

int sdl_keys_for_vk(int vk, SdlKeyRef out[4])
{
    int n = 0;
    if (vk >= '0' && vk <= '9') {
        out[n++] = {true, SDLK_UNKNOWN, scancode_for_digit(vk)};
        return n;
    }
    if (vk >= 'A' && vk <= 'Z') {
        out[n++] = {false, SDL_Keycode(SDLK_a + (vk - 'A')), SDL_SCANCODE_UNKNOWN};
        return n;
    }
    for (const KeyPair &k : fixed_keys)
        if (k.vk == vk && n < 4)
            out[n++] = {false, k.key, SDL_SCANCODE_UNKNOWN};
    return n;
}
