// The three bitmap fonts, the special characters of the catalogue's texts,
// inline pictures and the justified paragraphs of the help pages.
#pragma once
#include <cstdint>

extern const int big_glyph_x[47];
extern const int small_glyph_x[48];

int glyph_index(char c);
bool draw_big_text(int x, int y, const char *text);
bool draw_small_text(int x, int y, const char *text);
bool draw_small_run(int x, int y, const char *text, int n, int space_width);
int big_text_width(const char *text);
int big_text_width_n(const char *text, int n);
int small_text_width(const char *text);
int small_text_width_n(const char *text, int n);
int small_char_width(char c);
bool draw_tiny_text(int x, int y, const char *text);
int tiny_text_width(const char *text);
bool draw_inline_symbol(char letter, int x, int y);
int inline_symbol_width(char letter);
bool draw_highlight_bar(int x, int y, int w);
bool draw_paragraphs(const char *text);
bool confirm_tick_hit(int px, int py);
bool confirm_cross_hit(int px, int py);

// The example boards of the help pages (cells column by column, three per
// column).
struct ExampleBoard {
    int columns, rows;
    int32_t cells[54];
};
extern ExampleBoard example_boards[6];
bool draw_example_board(int board, int x, int y);
