// The connection finder on representative boards, and the whole-board walk
// over all pairs of a full field of one family (the worst case of the
// deadlock test).  A plain copy of a board is measured in the same run as
// the unit the others are compared against.
#include <benchmark/benchmark.h>
#include <cstring>
#include "../board/board.h"

namespace {

TileCode &at(Board &b, int x, int y) { return b.cell[cell_index(x, y)]; }

struct Shape {
    const char *name;
    Board board;
    CellPos a, b;
};

Board with_pair(CellPos a, CellPos b, TileCode code = 5)
{
    Board bd{};
    at(bd, a.x, a.y) = code;
    at(bd, b.x, b.y) = code;
    return bd;
}

Shape shapes[8];

void make_shapes()
{
    shapes[0] = {"adjacent", with_pair({5, 5}, {6, 5}), {5, 5}, {6, 5}};
    shapes[1] = {"straight", with_pair({2, 5}, {20, 5}), {2, 5}, {20, 5}};
    shapes[2] = {"one_turn", with_pair({3, 2}, {18, 9}), {3, 2}, {18, 9}};
    {
        Board b = with_pair({3, 2}, {18, 9});
        at(b, 18, 2) = TILE_WALL;
        shapes[3] = {"one_turn_second", b, {3, 2}, {18, 9}};
    }
    {
        Board b = with_pair({3, 2}, {18, 9});
        at(b, 18, 2) = TILE_WALL;
        at(b, 3, 9) = TILE_WALL;
        shapes[4] = {"two_turns_inside", b, {3, 2}, {18, 9}};
    }
    {
        Board b = with_pair({1, 1}, {22, 1});
        for (int x = 2; x <= 21; ++x)
            at(b, x, 1) = 9;
        at(b, 1, 2) = TILE_WALL;
        at(b, 22, 2) = TILE_WALL;
        shapes[5] = {"detour_frame", b, {1, 1}, {22, 1}};
    }
    {
        // A full field of one code: every try runs and fails.
        Board b{};
        for (int x = 1; x <= 22; ++x)
            for (int y = 1; y <= 10; ++y)
                at(b, x, y) = 5;
        shapes[6] = {"fail_all_tries", b, {3, 3}, {18, 8}};
    }
    {
        Board b = with_pair({4, 4}, {4, 8});
        for (int y = 5; y <= 7; ++y)
            at(b, 4, y) = 7;
        shapes[7] = {"two_turns_columns", b, {4, 4}, {4, 8}};
    }
}

void BM_board_copy(benchmark::State &state)
{
    Board a{}, b{};
    for (auto _ : state) {
        std::memcpy(&b, &a, sizeof b);
        benchmark::DoNotOptimize(b);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_board_copy);

void BM_find_connection(benchmark::State &state)
{
    static bool ready = false;
    if (!ready) {
        make_shapes();
        ready = true;
    }
    Shape &s = shapes[state.range(0)];
    state.SetLabel(s.name);
    Board work = s.board;
    for (auto _ : state) {
        bool ok = find_connection(&work, s.a, s.b);
        benchmark::DoNotOptimize(ok);
        if (ok)
            clear_line_markers(&work);
    }
}
BENCHMARK(BM_find_connection)->DenseRange(0, 7);

// Every pair of a full field of birds, in the deadlock test's order.
void BM_whole_board_walk(benchmark::State &state)
{
    Board b{};
    for (int x = 1; x <= 22; ++x)
        for (int y = 1; y <= 10; ++y)
            at(b, x, y) = 73 + (x + y) % 4;
    long pairs = 0;
    for (auto _ : state) {
        int found = 0;
        for (int xa = 1; xa <= 22; ++xa)
            for (int ya = 1; ya <= 10; ++ya) {
                for (int yb = ya; yb <= 10; ++yb)
                    for (int xb = (yb == ya ? xa + 1 : 1); xb <= 22; ++xb) {
                        if (find_connection(&b, {xa, ya}, {xb, yb})) {
                            clear_line_markers(&b);
                            ++found;
                        }
                        ++pairs;
                    }
            }
        benchmark::DoNotOptimize(found);
    }
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_whole_board_walk)->Unit(benchmark::kMillisecond);

} // namespace
