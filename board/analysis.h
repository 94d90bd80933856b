// Searches over a whole board: the walk over its removable pairs in the
// owl's order, the pair test and the list of pairs.  They take any board, so
// that play (the deadlock test and the owl), the tools and the level solver
// use the very same order and rules.
#pragma once
#include "board.h"

struct BoardPair {
    CellPos a, b;
};

// Called with the pair's line drawn in the board.  Returning true stops the
// walk and leaves the line there; returning false clears it and goes on.
using PairVisit = bool (*)(Board *board, CellPos a, CellPos b, void *user);

// Walks the removable pairs in search order: a over the playing field
// column by column, b over the cells after a in reading order.  True when a
// visit stopped the walk.
bool board_walk_pairs(Board *board, PairVisit visit, void *user);
// True when the cell has an empty neighbour: a tile without one can only
// pair with a tile it touches.
bool board_cell_open(const Board *board, CellPos c);
// True when a line of at most three segments through empty cells joins the
// two cells, whatever they hold; the connection finder joins a matching
// pair exactly then.  Writes nothing, so it is a cheap first test before
// the finder itself.
bool board_line_exists(const Board *board, CellPos a, CellPos b);
// True when some pair can be removed; leaves no marker behind.
bool board_has_pair(Board *board);
// Every removable pair in search order, at most max of them written to out;
// returns how many there are.  Leaves no marker behind.
int board_list_pairs(Board *board, BoardPair *out, int max);
