// The board model: tile codes and the matching rule.
#include "board.h"

bool tiles_match(TileCode a, TileCode b)
{
    if (a == b)
        return true;
    bool birds = a >= 73 && a <= 76 && b >= 73 && b <= 76;
    bool heads = a >= 77 && a <= 80 && b >= 77 && b <= 80;
    return birds || heads;
}

int count_tiles(const TileCode *cells)
{
    int n = 0;
    for (int i = 0; i < BOARD_CELLS; ++i)
        n += is_tile(cells[i]) ? 1 : 0;
    return n;
}

void clear_line_markers(Board *board)
{
    for (TileCode &c : board->cell)
        if (is_line_marker(c))
            c = TILE_EMPTY;
}

// Corner pieces by the direction of the horizontal segment (h) and of the
// vertical one (v), in the order the line is walked.
TileCode corner_after_horizontal(int h, int v)
{
    if (h > 0)
        return v > 0 ? TILE_CORNER_WEST_SOUTH : TILE_CORNER_WEST_NORTH;
    return v > 0 ? TILE_CORNER_EAST_SOUTH : TILE_CORNER_EAST_NORTH;
}

TileCode corner_after_vertical(int h, int v)
{
    if (h > 0)
        return v > 0 ? TILE_CORNER_EAST_NORTH : TILE_CORNER_EAST_SOUTH;
    return v > 0 ? TILE_CORNER_WEST_NORTH : TILE_CORNER_WEST_SOUTH;
}
