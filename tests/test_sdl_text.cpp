// Text handed to SDL's message boxes (plain code, compiled in here since
// the test executable does not link the SDL backend).
#include <gtest/gtest.h>
#include "platform/sdl/sdl_text.cpp"

namespace {

TEST(SdlText, LatinOneBecomesUtf8AndUtf8StaysAsItIs)
{
    struct Case {
        const char *what, *in, *want;
    } cases[] = {
        {"plain ASCII", "Error #005.", "Error #005."},
        {"Spanish from the catalogue", "\xA1No se puede abrir la pantalla!", "\xC2\xA1No se puede abrir la pantalla!"},
        {"German from the catalogue", "ge\xF6" "ffnet", "ge\xC3\xB6" "ffnet"},
        {"already UTF-8 (a file name)", "Pir\xC3\xA1mide.lev", "Pir\xC3\xA1mide.lev"},
        {"a cut UTF-8 sequence is Latin-1", "ab\xC3", "ab\xC3\x83"},
        {"the highest Latin-1 letter", "\xFF", "\xC3\xBF"},
        {"empty", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sdl_text_utf8(c.in), c.want) << c.what;
    EXPECT_EQ(sdl_text_utf8(nullptr), "");
}

} // namespace
