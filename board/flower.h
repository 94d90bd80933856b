// Flowers: after every removal each flower pulls the run of tiles beyond
// the gap in its reach one cell towards itself, one slide at a time.
//
// The search and the move are pure functions over a Board (the *_on
// operations), so that tools and the level solver use the very rules of
// play; play/ runs them on game.board and keeps the pull in progress in the
// game state.
#pragma once
#include <cstdint>
#include "board.h"

// One pull: the run from head to tail moves one cell along step.
struct FlowerPull {
    CellPos tail;           // the run's tile farthest from the flower
    CellPos head;           // the run's tile next to the gap
    int32_t gap;            // the gap's column (horizontal pull) or row (vertical)
    int32_t line;           // the run's row (horizontal pull) or column (vertical)
    int32_t step_x, step_y; // from tail to head
};

// After this many pulls in a row without a player's action the flowers
// are taken to be pulling for ever.
constexpr int FLOWER_PULL_LIMIT = 64;

// The pull of the flower at f looking along (dx, dy), if it has one.
bool flower_find_pull_at(const Board *board, CellPos f, int dx, int dy, FlowerPull *out);
// The first pull of the whole board: flowers looking left or right first,
// then those looking up or down, each kind column by column.
bool flower_find_pull_on(const Board *board, FlowerPull *out);
// Moves the run one cell; copies whatever the cells hold, so it also moves
// the entries of a board used as a map of tile identities.
void flower_apply_pull_on(Board *board, const FlowerPull *pull);
// Applies pulls until none is left, at most FLOWER_PULL_LIMIT; returns how
// many were applied (the limit itself: the flowers pull for ever).
int flower_settle_on(Board *board);
