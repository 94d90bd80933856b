// The cheap tests that screen pairs before the connection finder: they
// write nothing into the board and never reject a pair the finder would
// join.
#include <algorithm>
#include "analysis.h"

// A line leaves a tile through an empty neighbour, unless the two tiles
// touch: a tile without one can only pair with a neighbour.
bool board_cell_open(const Board *board, CellPos c)
{
    auto empty = [&](int x, int y) {
        return x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS && board->cell[cell_index(x, y)] == TILE_EMPTY;
    };
    return empty(c.x - 1, c.y) || empty(c.x + 1, c.y) || empty(c.x, c.y - 1) || empty(c.x, c.y + 1);
}

namespace {

inline bool empty_at(const Board *b, int x, int y) { return b->cell[cell_index(x, y)] == TILE_EMPTY; }

bool column_clear(const Board *b, int x, int y0, int y1)
{
    if (y0 > y1)
        std::swap(y0, y1);
    for (int y = y0 + 1; y < y1; ++y)
        if (!empty_at(b, x, y))
            return false;
    return true;
}

bool row_clear(const Board *b, int y, int x0, int x1)
{
    if (x0 > x1)
        std::swap(x0, x1);
    for (int x = x0 + 1; x < x1; ++x)
        if (!empty_at(b, x, y))
            return false;
    return true;
}

// The run of empty cells through a tile along its row or its column, the
// tile's own cell included.
void span_row(const Board *b, CellPos c, int *lo, int *hi)
{
    *lo = c.x;
    while (*lo > 0 && empty_at(b, *lo - 1, c.y))
        --*lo;
    *hi = c.x;
    while (*hi < BOARD_COLUMNS - 1 && empty_at(b, *hi + 1, c.y))
        ++*hi;
}

void span_column(const Board *b, CellPos c, int *lo, int *hi)
{
    *lo = c.y;
    while (*lo > 0 && empty_at(b, c.x, *lo - 1))
        --*lo;
    *hi = c.y;
    while (*hi < BOARD_ROWS - 1 && empty_at(b, c.x, *hi + 1))
        ++*hi;
}

} // namespace

bool board_line_exists(const Board *board, CellPos a, CellPos b)
{
    if (a.y == b.y && row_clear(board, a.y, a.x, b.x))
        return true;
    if (a.x == b.x && column_clear(board, a.x, a.y, b.y))
        return true;
    // Every other line of at most three segments leaves one tile along its
    // row, crosses in some column and reaches the other along its row, or
    // the same with rows and columns exchanged.
    int la, ha, lb, hb;
    span_row(board, a, &la, &ha);
    span_row(board, b, &lb, &hb);
    for (int x = std::max(la, lb), end = std::min(ha, hb); x <= end; ++x)
        if (column_clear(board, x, a.y, b.y))
            return true;
    span_column(board, a, &la, &ha);
    span_column(board, b, &lb, &hb);
    for (int y = std::max(la, lb), end = std::min(ha, hb); y <= end; ++y)
        if (row_clear(board, y, a.x, b.x))
            return true;
    return false;
}
