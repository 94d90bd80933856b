// The harness's solver: an adapter over the level solver (levels/solve.h),
// so scripted play and the level tools follow the very same rules.
#include "solver.h"
#include "../../board/analysis.h"
#include "../../levels/solve.h"

bool solver_plan(const Board &board, std::vector<SolverPair> *plan, long node_budget)
{
    plan->clear();
    std::vector<SolveMove> moves;
    // The budget was a count of positions; the level solver takes seconds.
    double seconds = node_budget <= 0 ? 1.0 : 2.0 + double(node_budget) / 100000.0;
    if (solve_level(&board, 0, seconds, &moves) != SOLVE_SOLVED)
        return false;
    for (const SolveMove &m : moves) {
        if (cell_is_none(m.b))
            return false; // the plan would need a curse
        plan->push_back({m.a, m.b});
    }
    return true;
}

void solver_pairs(const Board &board, std::vector<SolverPair> *pairs)
{
    Board work = board;
    BoardPair found[BOARD_CELLS * 4];
    int n = board_list_pairs(&work, found, int(sizeof found / sizeof found[0]));
    pairs->clear();
    for (int i = 0; i < n && i < int(sizeof found / sizeof found[0]); ++i)
        pairs->push_back({found[i].a, found[i].b});
}

bool solver_remove(Board *board, SolverPair p) { return solve_remove_pair(board, p.a, p.b); }
