// Text handed to SDL.  No SDL here, so the tests compile it alone.
#pragma once
#include <string>

// The catalogue's texts are Latin-1 (the bitmap fonts' code page); SDL wants
// UTF-8.  Text that already is valid UTF-8 (a file name) is left alone.
std::string sdl_text_utf8(const char *text);
