// The question and the goodbye: SDL's message boxes on the desktop, the
// terminal where there is no display to show them on.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "uninstall.h"

namespace {

bool display_available()
{
    const char *x = std::getenv("DISPLAY");
    const char *w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

enum BoxAnswer { BOX_FAILED, BOX_YES, BOX_NO };

BoxAnswer box(const char *text, bool question)
{
    if (!display_available())
        return BOX_FAILED;
    const UninstallTexts &t = uninstall_text();
    // No is the default button: Enter and Escape both keep the game, and only
    // a click on Yes removes it.
    const SDL_MessageBoxButtonData yes_no[] = {
        {0, BOX_YES, t.yes},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, BOX_NO, t.no},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, BOX_YES, "OK"},
    };
    SDL_MessageBoxData data = {};
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.title = t.title;
    data.message = text;
    data.numbuttons = question ? 2 : 1;
    data.buttons = question ? yes_no : ok;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
        return BOX_FAILED;
    // Closing the box without a button is no answer, which is not a yes.
    return pressed == BOX_YES ? BOX_YES : BOX_NO;
}

} // namespace

bool uninstall_ask()
{
    const UninstallTexts &t = uninstall_text();
    BoxAnswer a = box(t.question, true);
    if (a != BOX_FAILED)
        return a == BOX_YES;
    std::printf("%s\n\n%s\n(%s/%s) ", t.title, t.question, t.yes, t.no);
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin)) {
        std::printf("\n");
        return false;
    }
    size_t start = std::strspn(line, " \t");
    return line[start] && std::strchr(t.yes_letters, line[start]) != nullptr;
}

void uninstall_tell()
{
    const UninstallTexts &t = uninstall_text();
    if (box(t.goodbye, false) == BOX_FAILED)
        std::printf("\n%s\n", t.goodbye);
    std::fflush(stdout);
}
