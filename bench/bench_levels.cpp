// The board analysis and the solver on the heaviest built-in levels, each
// beside a plain version of the same work in the same run.
//
//   deadlock test   board_is_deadlocked on a level's start (stops at the
//                   first pair) and a full walk of every removable pair;
//                   plain: the finder asked about every pair in search order
//   owl             owl_find_next_pair cycling through the pairs; plain: the
//                   finder walked to the same pair
//   solver          solve_level on the hardest level; plain: random games
//                   until one clears the board
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "../board/analysis.h"
#include "../input/input.h"
#include "../levels/level.h"
#include "../levels/solve.h"
#include "../platform/plat_res.h"
#include "../play/play.h"
#include "../state/mode.h"

namespace {

Board level_board(int n)
{
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    LevelRecord r = {};
    Board b = {};
    if (res_find("LEVEL", campaign_level_ids[n - 1], &data, &size) && level_read_record(data, size, &r, false))
        std::memcpy(b.cell, r.cells, sizeof b.cell);
    return b;
}

// The plain walk: every pair of tiles in search order goes to the finder.
int plain_walk(Board *b, int stop_after)
{
    int found = 0;
    for (int xa = 1; xa <= 22; ++xa)
        for (int ya = 1; ya <= 10; ++ya) {
            if (!is_tile(b->cell[cell_index(xa, ya)]))
                continue;
            for (int yb = ya; yb <= 10; ++yb)
                for (int xb = yb == ya ? xa + 1 : 1; xb <= 22; ++xb) {
                    if (!find_connection(b, {xa, ya}, {xb, yb}))
                        continue;
                    clear_line_markers(b);
                    if (++found == stop_after)
                        return found;
                }
        }
    return found;
}

// The board halfway through a stored solution: many tiles, many pairs, so
// that a walk finds pairs all along the way.
Board midgame(int n)
{
    Board b = level_board(n);
    std::vector<SolveMove> moves;
    if (solve_level(&b, 0, 20, &moves) == SOLVE_SOLVED)
        for (size_t i = 0; i < moves.size() / 2; ++i)
            solve_remove_pair(&b, moves[i].a, moves[i].b);
    return b;
}

void BM_DeadlockAtStart(benchmark::State &state)
{
    game.board = level_board(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(board_is_deadlocked());
}

void BM_DeadlockAtStartPlain(benchmark::State &state)
{
    Board b = level_board(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_walk(&b, 1));
}

void BM_AllPairs(benchmark::State &state)
{
    Board b = midgame(int(state.range(0)));
    std::vector<BoardPair> pairs(4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(board_list_pairs(&b, pairs.data(), int(pairs.size())));
    state.counters["pairs"] = board_list_pairs(&b, pairs.data(), int(pairs.size()));
}

void BM_AllPairsPlain(benchmark::State &state)
{
    Board b = midgame(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_walk(&b, -1));
}

void BM_OwlCycle(benchmark::State &state)
{
    game.board = midgame(int(state.range(0)));
    game.owl_skip = 0;
    screen_mode = MODE_PLAY;
    pointers[0].clip = {0, 0, 768, 520};
    for (auto _ : state)
        benchmark::DoNotOptimize(owl_find_next_pair(0));
}

void BM_OwlCyclePlain(benchmark::State &state)
{
    Board b = midgame(int(state.range(0)));
    int total = plain_walk(&b, -1), next = 0;
    for (auto _ : state) {
        next = next % total + 1;
        benchmark::DoNotOptimize(plain_walk(&b, next));
    }
}

void BM_Solver(benchmark::State &state)
{
    Board b = level_board(int(state.range(0)));
    std::vector<SolveMove> moves;
    for (auto _ : state)
        if (solve_level(&b, 0, 60, &moves) != SOLVE_SOLVED)
            state.SkipWithError("not solved");
}

void BM_SolverPlainRandomGames(benchmark::State &state)
{
    Board b = level_board(int(state.range(0)));
    uint64_t seed = 1;
    for (auto _ : state) {
        int games = 0;
        while (solve_random_share(&b, 1, seed++) == 0.0 && ++games < 100000) {
        }
        benchmark::DoNotOptimize(games);
    }
}

} // namespace

// The heaviest levels: 44 and 45 hold 196 tiles; 50 is the hardest.
BENCHMARK(BM_DeadlockAtStart)->Arg(44)->Arg(45);
BENCHMARK(BM_DeadlockAtStartPlain)->Arg(44)->Arg(45);
BENCHMARK(BM_AllPairs)->Arg(44)->Arg(45);
BENCHMARK(BM_AllPairsPlain)->Arg(44)->Arg(45);
BENCHMARK(BM_OwlCycle)->Arg(44)->Arg(45);
BENCHMARK(BM_OwlCyclePlain)->Arg(44)->Arg(45);
BENCHMARK(BM_Solver)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SolverPlainRandomGames)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);
