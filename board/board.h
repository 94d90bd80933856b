// The board rules over the cells: the matching rule, the tile count, the
// line markers and the connection finder that decides whether two cells
// form a pair.
#pragma once
#include "../state/cells.h"

bool tiles_match(TileCode a, TileCode b);
int count_tiles(const TileCode *cells); // over all 288 cells
void clear_line_markers(Board *board);

TileCode corner_after_horizontal(int h, int v);
TileCode corner_after_vertical(int h, int v);

// True when the cells match and can be joined by a line of at most three
// segments through empty cells; the line's markers are then in the board.
// On false no marker is left anywhere.  Preconditions: a != b, the board
// holds no line markers.
bool find_connection(Board *board, CellPos a, CellPos b);
