// Names of the virtual keys, for scripts and logs.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "../plat_keys.h"

namespace {

// Converts between key codes and their names in both directions, sharing key_names for the special
// keys and computing letters, digits and F1 to F12. A code without a name gives "?", and a name
// that is not recognised gives 0.
struct KeyName {
    int vk;
    const char *name;
};

// clang-format off
const KeyName key_names[] = {
    {VK_BACK, "BACKSPACE"}, {VK_TAB, "TAB"}, {VK_RETURN, "ENTER"}, {VK_SHIFT, "SHIFT"},
    {VK_CONTROL, "CTRL"}, {VK_MENU, "ALT"}, {VK_PAUSE, "PAUSE"}, {VK_ESCAPE, "ESC"},
    {VK_SPACE, "SPACE"}, {VK_PRIOR, "PAGEUP"}, {VK_NEXT, "PAGEDOWN"}, {VK_END, "END"},
    {VK_HOME, "HOME"}, {VK_LEFT, "LEFT"}, {VK_UP, "UP"}, {VK_RIGHT, "RIGHT"},
    {VK_DOWN, "DOWN"}, {VK_INSERT, "INSERT"}, {VK_DELETE, "DELETE"}, {VK_HELP, "HELP"},
};
// clang-format on

} // namespace

const char *vk_name(int vk)
{
    // Shared by all calls: the name of a letter, digit or F key must be used or copied before the
    // next call.
    static char buf[8];
    for (const KeyName &k : key_names)
        if (k.vk == vk)
            return k.name;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        buf[0] = char(vk);
        buf[1] = 0;
        return buf;
    }
    if (vk >= VK_F1 && vk <= VK_F12) {
        std::snprintf(buf, sizeof buf, "F%d", vk - VK_F1 + 1);
        return buf;
    }
    return "?";
}

int vk_from_name(const char *name)
{
    if (!name || !*name)
        return 0;
    char up[16];
    size_t n = std::strlen(name);
    // Longer names are refused so that the copy, with its NUL, fits in up.
    if (n >= sizeof up)
        return 0;
    for (size_t i = 0; i <= n; ++i)
        up[i] = char(std::toupper(static_cast<unsigned char>(name[i])));
    if (n == 1 && ((up[0] >= 'A' && up[0] <= 'Z') || (up[0] >= '0' && up[0] <= '9')))
        return up[0];
    for (const KeyName &k : key_names)
        if (std::strcmp(k.name, up) == 0)
            return k.vk;
    if (up[0] == 'F' && n <= 3) {
        int f = std::atoi(up + 1);
        // atoi gives 0 for text that is no number, so "FX" is refused here, while "F12" gives
        // VK_F1 + 11.
        if (f >= 1 && f <= 12)
            return VK_F1 + f - 1;
    }
    return 0;
}
