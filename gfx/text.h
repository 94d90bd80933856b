// Drawing with the three bitmap fonts (their glyph tables and widths are in
// text/text_metrics.h), the special characters of the catalogue's texts,
// inline pictures and the justified paragraphs of the help pages.
#pragma once
#include <cstdint>
#include "../text/text_metrics.h"

bool draw_big_text(int x, int y, const char *text);
bool draw_small_text(int x, int y, const char *text);
bool draw_small_run(int x, int y, const char *text, int n, int space_width);
bool draw_tiny_text(int x, int y, const char *text);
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

// The line layout of a help text, worked out without drawing: what
// draw_paragraphs draws.  The text area starts at x 100 and is 600 wide;
// lines are laid out while their bar position is above 440.
struct ParagraphLine {
    int start;       // offset of the line's first character in the text
    int length;      // characters drawn (a ~ and its letter count as two)
    int width;       // the scanned width (spaces at 10)
    int space_width; // spaces are drawn this wide (justified lines)
    int x, text_y;   // where draw_small_run starts
    int bar_y;       // the line's bar position
    bool bar;        // a title line: centred on a highlight bar
};
// Every line moves the bar position down by at least 23 pixels.
constexpr int PARAGRAPH_MAX_LINES = 16;
struct ParagraphLayout {
    int count;
    ParagraphLine lines[PARAGRAPH_MAX_LINES];
    bool complete; // every character of the text was laid out
};
void layout_paragraphs(const char *text, ParagraphLayout *out);
