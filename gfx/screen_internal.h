// Pieces shared by the game screen and the editor screen.
#pragma once
#include "../board/board.h"

// The board pass over 24 x 12 cells (column by column).  The game's pass
// also draws selections, the matched pair, line markers, the vanishing
// curse and the flower slide; the editor's draws the grid and its
// highlight instead.
bool screen_draw_game_board();
bool screen_draw_editor_board();

bool screen_draw_status_panel();
bool screen_draw_mode_overlay();

// Numbers in the panel pictures: k large digits written from the ones at
// ones_x leftwards, 18 pixels apart, leading zeros included; and one
// 6 x 9 tiny digit.
bool screen_draw_large_number(int value, int digits, int ones_x, int y, bool red);
bool screen_draw_tiny_digit(int digit, int x, int y);

// Where the picture of tile code c lies in the tile atlas.
void screen_tile_source(TileCode c, int *sx, int *sy);

// Writes ch into text[pos] only when pos lies inside the text, so that a
// catalogue row without its placeholder is never written past its end.
void screen_put_char(char *text, int pos, char ch);
