// The glyph tables of the three bitmap fonts and the widths of texts drawn
// with them: data, so that the catalogue can measure its own texts and the
// renderer draws them where they were measured.
#pragma once

// Left edges on the virtual strip of a font's two glyph rows side by side;
// glyph g spans edge g to edge g + 1.
extern const int big_glyph_x[47];
extern const int small_glyph_x[48];

// The glyph of a character in the big and small fonts (the question mark
// for characters they lack).
int glyph_index(char c);
int big_text_width(const char *text);
int big_text_width_n(const char *text, int n);
int small_text_width(const char *text);
int small_text_width_n(const char *text, int n);
int small_char_width(char c);
int tiny_text_width(const char *text);
