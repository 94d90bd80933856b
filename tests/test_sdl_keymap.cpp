// The SDL backend's key map: SDL keys to the game's virtual keys and back.
// The test executable does not link SDL; the map only needs SDL's key
// constants, so its source is compiled in here.
#include <gtest/gtest.h>

#if __has_include(<SDL2/SDL_keycode.h>)
#include "platform/plat_keys.h"
#include "platform/sdl/sdl_keymap.cpp"

namespace {

// Checks the key map in both directions. A table of presses goes through sdl_vk_from_key, where
// the key, its place on the keyboard and the modifiers together decide the virtual key, and 0
// means none. The other way, sdl_keys_for_vk fills an array with the SDL keys to check for a held
// virtual key and returns how many. The second test joins the two by feeding those keys back in
// and expecting the same virtual key. Without SDL's headers a single skipped test takes their
// place.
struct KeyCase {
    const char *what;
    SDL_Keycode key;
    SDL_Scancode scancode;
    Uint16 mod;
    int vk;
};

// Letters go by key and digits by place: SDLK_a at the Q position still gives 'A', while an
// ampersand at the 1 position gives '1'. For the keypad the modifier decides, so SDLK_KP_8 is '8'
// with KMOD_NUM and VK_UP without.
const KeyCase key_cases[] = {
    {"letter", SDLK_a, SDL_SCANCODE_A, 0, 'A'},
    {"last letter", SDLK_z, SDL_SCANCODE_Z, 0, 'Z'},
    {"letter follows the layout (AZERTY A)", SDLK_a, SDL_SCANCODE_Q, 0, 'A'},
    {"letter with Shift", SDLK_w, SDL_SCANCODE_W, KMOD_LSHIFT, 'W'},
    {"digit by place", SDLK_1, SDL_SCANCODE_1, 0, '1'},
    {"digit on a layout that shifts them (AZERTY &)", SDLK_AMPERSAND, SDL_SCANCODE_1, 0, '1'},
    {"zero is last in SDL's row", SDLK_0, SDL_SCANCODE_0, 0, '0'},
    {"nine", SDLK_9, SDL_SCANCODE_9, 0, '9'},
    {"enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, VK_RETURN},
    {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, VK_RETURN},
    {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, VK_BACK},
    {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, VK_ESCAPE},
    {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, VK_SPACE},
    {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, VK_SHIFT},
    {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, VK_SHIFT},
    {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, VK_CONTROL},
    {"up", SDLK_UP, SDL_SCANCODE_UP, 0, VK_UP},
    {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, VK_LEFT},
    {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, VK_NEXT},
    {"help", SDLK_HELP, SDL_SCANCODE_HELP, 0, VK_HELP},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, VK_F1},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, VK_F10},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, VK_F12},
    {"keypad digit with Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, '8'},
    {"keypad arrow without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, VK_UP},
    {"keypad 4 without Num Lock", SDLK_KP_4, SDL_SCANCODE_KP_4, 0, VK_LEFT},
    {"keypad 5 without Num Lock is nothing", SDLK_KP_5, SDL_SCANCODE_KP_5, 0, 0},
    {"keypad point with Num Lock is nothing", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 0},
    {"keypad point without Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, VK_DELETE},
    {"a key the game has no number for", SDLK_F13, SDL_SCANCODE_F13, 0, 0},
    {"an accented letter", 0xF6 /* o with diaeresis */, SDL_SCANCODE_SEMICOLON, 0, 0},
};

TEST(SdlKeymap, KeysBecomeTheirVirtualKeys)
{
    for (const KeyCase &c : key_cases)
        EXPECT_EQ(sdl_vk_from_key(c.key, c.scancode, c.mod), c.vk) << c.what;
}

// Every SDL key that win_key_down checks for a virtual key is a key that
// reports that virtual key when pressed.
TEST(SdlKeymap, HeldKeysMatchPressedKeys)
{
    // clang-format off
    const int vks[] = {VK_BACK, VK_TAB, VK_RETURN, VK_SHIFT, VK_CONTROL, VK_MENU, VK_PAUSE, VK_ESCAPE,
                       VK_SPACE, VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
                       VK_INSERT, VK_DELETE, VK_HELP, VK_F1, VK_F10, VK_F12, 'A', 'M', 'Z', '0', '5', '9'};
    // clang-format on
    for (int vk : vks) {
        SdlKeyRef keys[4];
        int n = sdl_keys_for_vk(vk, keys);
        // With no keys the loop below would check nothing and pass, so an empty answer stops the
        // test here.
        ASSERT_GE(n, 1) << vk_name(vk);
        for (int i = 0; i < n; ++i) {
            // A key looked up by its code is fed back without a place, to show that the code alone
            // is enough.
            SDL_Scancode s = keys[i].by_scancode ? keys[i].scancode : SDL_SCANCODE_UNKNOWN;
            EXPECT_EQ(sdl_vk_from_key(keys[i].key, s, 0), vk) << vk_name(vk) << " key " << i;
        }
    }
}

TEST(SdlKeymap, ModifiersCountEitherSide)
{
    SdlKeyRef keys[4];
    ASSERT_EQ(sdl_keys_for_vk(VK_CONTROL, keys), 2);
    EXPECT_EQ(keys[0].key, SDLK_LCTRL);
    EXPECT_EQ(keys[1].key, SDLK_RCTRL);
    ASSERT_EQ(sdl_keys_for_vk(VK_SHIFT, keys), 2);
    ASSERT_EQ(sdl_keys_for_vk(VK_RETURN, keys), 2); // both Enter keys
}

TEST(SdlKeymap, DigitsAreHeldByPlace)
{
    SdlKeyRef keys[4];
    ASSERT_EQ(sdl_keys_for_vk('0', keys), 1);
    EXPECT_TRUE(keys[0].by_scancode);
    // SDL's digit scancodes run from 1 to 9 and then 0, so counting '0' as one before '1' would
    // land on SDL_SCANCODE_Z.
    EXPECT_EQ(keys[0].scancode, SDL_SCANCODE_0);
    ASSERT_EQ(sdl_keys_for_vk('1', keys), 1);
    EXPECT_EQ(keys[0].scancode, SDL_SCANCODE_1);
}

TEST(SdlKeymap, UnknownVirtualKeysHoldNothing)
{
    SdlKeyRef keys[4];
    // 0 is also the answer for a press with no virtual key, so asking for it must not match any
    // key.
    EXPECT_EQ(sdl_keys_for_vk(0, keys), 0);
    EXPECT_EQ(sdl_keys_for_vk(200, keys), 0);
    EXPECT_EQ(sdl_keys_for_vk('a', keys), 0); // virtual keys are capitals
}

} // namespace

#else
// Keeps the gap visible in the test report where the map cannot be compiled.
TEST(SdlKeymap, NeedsSdlHeaders) { GTEST_SKIP() << "libsdl2-dev is not installed"; }
#endif
