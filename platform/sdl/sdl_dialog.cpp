// Message boxes with SDL's own message box, over the game's window.
#include <cstdio>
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
    box.title = caption ? caption : "";
    box.message = text ? text : "";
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

int dlg_run(const DlgTemplate *, DlgProc) { return -1; }
bool dlg_file_open(char *, int, const char *, const char *, const char *) { return false; }
bool dlg_file_save(char *, int, const char *, const char *, const char *) { return false; }
