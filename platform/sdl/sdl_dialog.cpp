// Message boxes with SDL's own message box, over the game's window.
#include <cstdio>
#include <string>
#include "../plat_dlg.h"
#include "sdl_internal.h"

namespace {

Uint32 box_kind(uint32_t flags)
{
    switch (flags & 0xF0) {
    case DLG_ICON_ERROR:
        return SDL_MESSAGEBOX_ERROR;
    case DLG_ICON_WARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

bool valid_utf8(const std::string &s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
        if (n > 3)
            return false;
        for (size_t k = 1; k <= n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// The catalogue's texts are Latin-1 (the bitmap fonts' code page); SDL
// wants UTF-8.  Text that already is UTF-8 (a file name) is left alone.
std::string to_utf8(const char *text)
{
    std::string in = text ? text : "";
    if (valid_utf8(in))
        return in;
    std::string out;
    for (unsigned char c : in) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

int dlg_message_box(const char *text, const char *caption, uint32_t flags)
{
    bool yes_no = (flags & 0x0F) == DLG_YESNO;
    // Enter answers the first button, Escape the safe one.
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, DLG_ID_OK, "OK"},
    };
    const SDL_MessageBoxButtonData yes_no_buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, DLG_ID_YES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, DLG_ID_NO, "No"},
    };
    SDL_MessageBoxData box = {};
    box.flags = box_kind(flags);
    box.window = sdl_win.window;
    std::string title = to_utf8(caption), message = to_utf8(text);
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = yes_no ? 2 : 1;
    box.buttons = yes_no ? yes_no_buttons : ok;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
        // No display to show it on (or closed without a button): say it
        // where it can be read, and answer with the safe choice.
        std::fprintf(stderr, "%s: %s\n(no message box: %s)\n", box.title, box.message, SDL_GetError());
        return yes_no ? DLG_ID_NO : DLG_ID_OK;
    }
    return pressed;
}
