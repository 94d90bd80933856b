// The constant texts of one language, as the catalogue copies them into
// its writable buffers at start-up.  Only the catalogue includes this.
#pragma once
#include <cstddef>
#include <string_view>
#include "catalogue.h"

struct LanguageTexts {
    std::string_view dialog[DIALOG_ROWS];
    std::string_view menu[MENU_ROWS];
    std::string_view screen[SCREEN_ROWS];
    std::string_view editor[EDITOR_ROWS];
    std::string_view caption[CAPTION_ROWS];
    std::string_view help[HELP_ROWS];
    char confirm_key;
    char editor_keys[EDITOR_KEYS + 1]; // letters of rows 0..9
};

// A text that holds NUL bytes of its own (the file dialog's filter list):
// the whole literal counts, not just the part before the first NUL.
template <size_t N>
constexpr std::string_view with_nuls(const char (&s)[N])
{
    return std::string_view(s, N - 1);
}

// The help pages' bar-and-centre mark (the pound sign, byte 0xA3), kept
// apart so that no letter after it can be read as part of the escape.
#define HELP_BAR "\xA3"
