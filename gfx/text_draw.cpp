// Drawing strings in the three bitmap fonts, glyph by glyph.
#include "display.h"
#include "sheets.h"
#include "text.h"

namespace {

// One of the two proportional fonts: its sheet, its glyph edges on the
// strip of its two rows side by side, and its rows.
struct Font {
    VidSurface *Display::*sheet;
    const int *edges;
    int row_length;
    int second_row_y;
    int height;
};

const Font big_font = {&Display::big_font_sheet, big_glyph_x, 752, 42, 41};
const Font small_font = {&Display::panel_sheet, small_glyph_x, 680, 24, 23};

// Draws the glyph of c and returns its width through `width`.
bool draw_glyph(const Font &f, int x, int y, char c, int *width)
{
    int g = glyph_index(c);
    int left = f.edges[g];
    *width = f.edges[g + 1] - left;
    int sx = left, sy = 0;
    if (left >= f.row_length) {
        sx = left - f.row_length;
        sy = f.second_row_y;
    }
    return blit_keyed(x, y, *width, f.height, display.*f.sheet, sx, sy);
}

// Tiny font: capitals, brackets, hyphen, colon and the digits 1 and 2;
// anything else shows the A.
int tiny_glyph(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    switch (c) {
    case '(':
        return 26;
    case ')':
        return 27;
    case '-':
        return 28;
    case ':':
        return 29;
    case '1':
        return 30;
    case '2':
        return 31;
    default:
        return 0;
    }
}

// The first n characters in a proportional font: spaces and $ advance
// `space`, @ nothing, a glyph its width plus `gap`; with `symbols`, a ~
// draws the inline picture its letter names.
bool draw_run(const Font &f, int x, int y, const char *text, int n, int space, int gap, bool symbols)
{
    for (int i = 0; i < n && text[i]; ++i) {
        char c = text[i];
        if (c == ' ' || c == '$') {
            x += space;
            continue;
        }
        if (c == '@')
            continue;
        if (symbols && c == '~') {
            char letter = text[i + 1];
            if (!draw_inline_symbol(letter, x, y))
                return false;
            x += inline_symbol_width(letter);
            if (letter)
                ++i; // the letter names the picture and is not drawn
            continue;
        }
        int w;
        if (!draw_glyph(f, x, y, c, &w))
            return false;
        x += w + gap;
    }
    return true;
}

} // namespace

bool draw_big_text(int x, int y, const char *text) { return draw_run(big_font, x, y, text, 1 << 30, 16, 1, false); }

bool draw_small_text(int x, int y, const char *text) { return draw_run(small_font, x, y, text, 1 << 30, 10, 0, false); }

bool draw_small_run(int x, int y, const char *text, int n, int space_width)
{
    return draw_run(small_font, x, y, text, n, space_width, 0, true);
}

bool draw_tiny_text(int x, int y, const char *text)
{
    for (int i = 0; text[i]; ++i) {
        char c = text[i];
        if (c == ' ') {
            x += 4;
            continue;
        }
        if (!blit_keyed(x, y, 6, 9, display.panel_sheet, 449 + 6 * tiny_glyph(c), 123))
            return false;
        x += (c == 'I' || c == 'T') ? 5 : 6;
    }
    return true;
}
