// Latin-1 to UTF-8 for what SDL shows (see sdl_text.h).
#include "sdl_text.h"

namespace {

bool valid_utf8(const std::string &s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is how many continuation bytes the lead byte calls for; 4 marks a byte that cannot
        // lead, such as a stray 0x80.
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

} // namespace

std::string sdl_text_utf8(const char *text)
{
    std::string in = text ? text : "";
    // Plain ASCII passes here too, and a null text comes back empty.
    if (valid_utf8(in))
        return in;
    std::string out;
    for (unsigned char c : in) {
        if (c < 0x80) {
            out += char(c);
        } else {
            // The top two bits go into the lead byte, the low six into the second: 0xE9 becomes
            // 0xC3 0xA9.
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}
