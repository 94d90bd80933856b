// Stand-in until the text renderer is built.
#include "text.h"

// Lets screens run without text: drawing calls report success and draw nothing, symbols measure 0
// wide and both hit tests miss. It cannot be linked together with text_draw.cpp, which defines
// some of the same functions.
ExampleBoard example_boards[6];

bool draw_big_text(int, int, const char *) { return true; }
bool draw_small_text(int, int, const char *) { return true; }
bool draw_small_run(int, int, const char *, int, int) { return true; }
bool draw_tiny_text(int, int, const char *) { return true; }
bool draw_inline_symbol(char, int, int) { return true; }
int inline_symbol_width(char) { return 0; }
bool draw_highlight_bar(int, int, int) { return true; }
bool draw_paragraphs(const char *) { return true; }
bool confirm_tick_hit(int, int) { return false; }
bool confirm_cross_hit(int, int) { return false; }
bool draw_example_board(int, int, int) { return true; }

