// A solver for scripted play: the order in which to take the pairs off a
// board so that it is cleared, the flowers pulling after every pair as
// they do in play.  It works on a copy of the board.
#pragma once
#include <vector>
#include "../../board/board.h"

struct SolverPair {
    CellPos a, b;
};

// Fills `plan` with pairs that clear the board; false when no way was found
// within `node_budget` board positions (the plan is then empty).
bool solver_plan(const Board &board, std::vector<SolverPair> *plan, long node_budget = 200000);

// Every removable pair of the board, in the order the owl walks them.
void solver_pairs(const Board &board, std::vector<SolverPair> *pairs);

// Takes the pair off the board and lets the flowers pull until they are
// done; false when they never stop (the game calls that a deadlock).
bool solver_remove(Board *board, SolverPair p);
