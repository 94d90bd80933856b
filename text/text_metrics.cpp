// Glyph tables and text widths of the three bitmap fonts.
#include "text_metrics.h"

// clang-format off
const int big_glyph_x[47] = {
    0, 14, 28, 39, 53, 84, 114, 132, 165, 198, 231, 263, 294, 326, 358, 390,
    429, 465, 503, 541, 573, 605, 647, 682, 695, 717, 752, 784, 820, 855, 897, 931,
    973, 1008, 1043, 1076, 1112, 1147, 1196, 1230, 1267, 1301, 1384, 1454, 1465, 1484, 1486};
// clang-format on

// clang-format off
const int small_glyph_x[48] = {
    0, 9, 18, 27, 36, 55, 73, 85, 104, 124, 144, 164, 183, 202, 222, 242,
    265, 287, 310, 333, 353, 373, 398, 418, 427, 441, 462, 482, 504, 525, 550, 570,
    596, 617, 639, 658, 680, 703, 732, 753, 776, 796, 816, 840, 849, 869, 880, 890};
// clang-format on

int glyph_index(char c)
{
    // Compared as a signed byte: accented letters (bytes 128..255) are
    // negative and, like lower-case letters, show the question mark.
    signed char s = static_cast<signed char>(c);
    if (s >= '0' && s <= '9')
        return 5 + (s - '0');
    if (s >= 'A' && s <= 'Z')
        return 15 + (s - 'A');
    switch (s) {
    case '!':
    case '=':
        return 0;
    case '.':
        return 1;
    case ',':
        return 2;
    case ':':
        return 3;
    case '[':
        return 41;
    case ']':
        return 42;
    case '\'':
        return 43;
    case '-':
    case '_':
        return 44;
    case '>':
        return 45;
    default:
        return 4;
    }
}

namespace {

int big_advance(char c)
{
    if (c == ' ' || c == '$')
        return 16;
    if (c == '@')
        return 0;
    int g = glyph_index(c);
    return big_glyph_x[g + 1] - big_glyph_x[g] + 1;
}

int small_advance(char c)
{
    if (c == ' ' || c == '$')
        return 10;
    if (c == '@')
        return 0;
    int g = glyph_index(c);
    return small_glyph_x[g + 1] - small_glyph_x[g];
}

} // namespace

int big_text_width_n(const char *text, int n)
{
    int w = 0;
    for (int i = 0; i < n && text[i]; ++i)
        w += big_advance(text[i]);
    return w;
}

int big_text_width(const char *text) { return big_text_width_n(text, 1 << 30); }

int small_text_width_n(const char *text, int n)
{
    int w = 0;
    for (int i = 0; i < n && text[i]; ++i)
        w += small_advance(text[i]);
    return w;
}

int small_text_width(const char *text) { return small_text_width_n(text, 1 << 30); }

int small_char_width(char c)
{
    if (c == ' ')
        return 10;
    int g = glyph_index(c);
    return small_glyph_x[g + 1] - small_glyph_x[g];
}

int tiny_text_width(const char *text)
{
    int w = 0;
    for (int i = 0; text[i]; ++i) {
        char c = text[i];
        if (c == ' ')
            w += 4;
        else
            w += (c == 'I' || c == 'T') ? 5 : 6;
    }
    return w;
}
