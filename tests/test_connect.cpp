// The board model and the connection finder: the matching rule, the
// shapes in their order with the markers they leave, and, on random boards,
// agreement with an independent search for lines of at most two turns.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include "../board/board.h"

namespace {

// Value initialisation zeroes all the cells, and the tests count on zero meaning an empty cell
// that a line may cross. Walls, tiles and markers are then written on top.
Board empty_board()
{
    Board b{};
    return b;
}

TileCode &at(Board &b, int x, int y) { return b.cell[cell_index(x, y)]; }

int marker_count(const Board &b)
{
    int n = 0;
    for (TileCode c : b.cell)
        n += is_line_marker(c) ? 1 : 0;
    return n;
}

// The pairs sit on the edges of the matching groups: 73 and 76 differ yet match, as do 77 and 80,
// while 72 against 73 and 76 against 77 cross an edge and fail. Each pair is asked in both orders,
// because the result must not depend on which tile comes first.
TEST(BoardModel, MatchingRule)
{
    struct Case {
        TileCode a, b;
        bool match;
    } cases[] = {{73, 76, true}, {78, 80, true}, {76, 77, false}, {69, 70, false}, {72, 73, false},
                 {5, 5, true},   {5, 6, false},  {73, 73, true},  {80, 77, true},  {68, 69, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(tiles_match(c.a, c.b), c.match) << c.a << " " << c.b;
        EXPECT_EQ(tiles_match(c.b, c.a), c.match) << c.b << " " << c.a;
    }
}

// Cells are stored column by column with 12 rows to a column, so (23, 11) is 23 * 12 + 11 = 287.
// Swapping x and y would still give a valid index for many cells, which is why (1, 0) is checked
// as well.
TEST(BoardModel, CellIndexAndCounts)
{
    EXPECT_EQ(cell_index(0, 0), 0);
    EXPECT_EQ(cell_index(1, 0), 12);
    EXPECT_EQ(cell_index(23, 11), 287);
    Board b = empty_board();
    at(b, 1, 1) = 1;
    at(b, 2, 1) = 80;
    at(b, 3, 1) = TILE_WALL;
    at(b, 4, 1) = TILE_FLOWER_LEFT;
    at(b, 0, 0) = TILE_LINE_HORIZONTAL;
    // 81 is one past the highest tile code used here, so it must not be counted. With the wall,
    // the flower and the marker also left out, codes 1 and 80 make the total of 2.
    at(b, 5, 5) = 81;
    EXPECT_EQ(count_tiles(b.cell), 2);
}

TEST(BoardModel, ClearLineMarkersTouchesOnlyMarkers)
{
    Board b = empty_board();
    const TileCode keep[] = {1, 69, 80, TILE_WALL, TILE_FLOWER_UP, TILE_FLOWER_LEFT};
    for (int i = 0; i < 6; ++i) {
        at(b, 2 + i, 3) = keep[i];
        at(b, i, 0) = TileCode(TILE_LINE_VERTICAL + i);     // frame
        at(b, 2 + i, 6) = TileCode(TILE_LINE_VERTICAL + i); // field
    }
    clear_line_markers(&b);
    EXPECT_EQ(marker_count(b), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(b, 2 + i, 3), keep[i]);
}

// Both functions take the horizontal step first and the vertical step second, whichever is
// travelled first; y grows downwards. A corner is named after its two open sides: moving right and
// then down enters from the west and leaves south, while moving down and then right enters from
// the north and leaves east.
TEST(BoardModel, CornerTables)
{
    EXPECT_EQ(corner_after_horizontal(1, 1), TILE_CORNER_WEST_SOUTH);
    EXPECT_EQ(corner_after_horizontal(1, -1), TILE_CORNER_WEST_NORTH);
    EXPECT_EQ(corner_after_horizontal(-1, 1), TILE_CORNER_EAST_SOUTH);
    EXPECT_EQ(corner_after_horizontal(-1, -1), TILE_CORNER_EAST_NORTH);
    EXPECT_EQ(corner_after_vertical(1, 1), TILE_CORNER_EAST_NORTH);
    EXPECT_EQ(corner_after_vertical(1, -1), TILE_CORNER_EAST_SOUTH);
    EXPECT_EQ(corner_after_vertical(-1, 1), TILE_CORNER_WEST_NORTH);
    EXPECT_EQ(corner_after_vertical(-1, -1), TILE_CORNER_WEST_SOUTH);
}

// The expected markers of one call: cells and codes; every other cell keeps
// what it had.
struct Mark {
    int x, y;
    TileCode code;
};

void expect_line(const Board &before, const Board &after, std::initializer_list<Mark> marks)
{
    // The marks are laid over a copy of the old board and the whole grid is compared, so a stray
    // marker or a lost tile fails too. An empty list therefore asserts that the call changed
    // nothing.
    Board want = before;
    for (const Mark &m : marks)
        want.cell[cell_index(m.x, m.y)] = m.code;
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y)
            EXPECT_EQ(after.cell[cell_index(x, y)], want.cell[cell_index(x, y)]) << "cell " << x << "," << y;
}

TEST(ConnectionFinder, AdjacentAndStraightLines)
{
    Board b = empty_board();
    at(b, 4, 3) = 7;
    at(b, 5, 3) = 7;
    Board before = b;
    EXPECT_TRUE(find_connection(&b, {4, 3}, {5, 3}));
    expect_line(before, b, {}); // side by side: no marker

    // A successful search leaves its markers in the board, so each case starts from a fresh one;
    // old markers would otherwise show up in the next comparison.
    b = empty_board();
    at(b, 4, 3) = 7;
    at(b, 4, 7) = 7;
    before = b;
    EXPECT_TRUE(find_connection(&b, {4, 3}, {4, 7}));
    expect_line(before, b, {{4, 4, 201}, {4, 5, 201}, {4, 6, 201}});

    b = empty_board();
    at(b, 2, 9) = 3;
    at(b, 6, 9) = 3;
    before = b;
    // The first tile is the right-hand one here, so the line is searched leftwards. Straight
    // pieces carry no direction, and the marks are the same 202 codes either way.
    EXPECT_TRUE(find_connection(&b, {6, 9}, {2, 9}));
    expect_line(before, b, {{3, 9, 202}, {4, 9, 202}, {5, 9, 202}});
}

TEST(ConnectionFinder, DifferentCodesAreRefusedUntouched)
{
    Board b = empty_board();
    at(b, 4, 3) = 7;
    at(b, 5, 3) = 8;
    at(b, 10, 3) = 73;
    at(b, 10, 4) = 77;
    Board before = b;
    EXPECT_FALSE(find_connection(&b, {4, 3}, {5, 3}));
    EXPECT_FALSE(find_connection(&b, {10, 3}, {10, 4})); // a bird is not a head
    expect_line(before, b, {});
}

TEST(ConnectionFinder, OneTurnPrefersLeavingTheFirstTileHorizontally)
{
    Board b = empty_board();
    at(b, 3, 5) = 9;
    at(b, 6, 7) = 9;
    Board before = b;
    EXPECT_TRUE(find_connection(&b, {3, 5}, {6, 7}));
    // The line runs right along row 5, turns at (6, 5) with 203, which is open to west and south,
    // and drops through (6, 6) to the second tile. The tiles themselves keep their codes.
    expect_line(before, b, {{4, 5, 202}, {5, 5, 202}, {6, 5, 203}, {6, 6, 201}});

    // With the first corner walled, the line turns at (3, 7) instead.
    b = empty_board();
    at(b, 3, 5) = 9;
    at(b, 6, 7) = 9;
    at(b, 6, 5) = TILE_WALL;
    before = b;
    EXPECT_TRUE(find_connection(&b, {3, 5}, {6, 7}));
    expect_line(before, b, {{3, 6, 201}, {3, 7, 206}, {4, 7, 202}, {5, 7, 202}});
}

TEST(ConnectionFinder, TwoTurnsBetweenTheTilesNearestRowToTheFirstWins)
{
    // a (2,2), b (6,8); rows 3..7 all open; columns between blocked so no
    // one-turn line: the crossing row nearest to a is row 3.
    Board b = empty_board();
    at(b, 2, 2) = 4;
    at(b, 6, 8) = 4;
    at(b, 6, 2) = TILE_WALL; // corner (6, 2) of the first one-turn line
    at(b, 2, 8) = TILE_WALL; // corner (2, 8) of the second
    Board before = b;
    EXPECT_TRUE(find_connection(&b, {2, 2}, {6, 8}));
    expect_line(before, b,
                {{2, 3, 206},
                 {3, 3, 202},
                 {4, 3, 202},
                 {5, 3, 202},
                 {6, 3, 203},
                 {6, 4, 201},
                 {6, 5, 201},
                 {6, 6, 201},
                 {6, 7, 201}});
}

TEST(ConnectionFinder, DetourThroughTheFrame)
{
    Board b = empty_board();
    for (int x = 1; x <= 22; ++x)
        at(b, x, 1) = 10 + (x % 5);
    // The loop above also filled both ends of the row, so the pair has to be written after it. The
    // walls below the two tiles then leave the frame row above as the way out.
    at(b, 1, 1) = 2;
    at(b, 22, 1) = 2;
    at(b, 1, 2) = TILE_WALL;
    at(b, 22, 2) = TILE_WALL;
    Board before = b;
    EXPECT_TRUE(find_connection(&b, {1, 1}, {22, 1}));
    std::vector<Mark> marks = {{1, 0, 205}, {22, 0, 203}};
    for (int x = 2; x <= 21; ++x)
        marks.push_back({x, 0, 202});
    // The marks are built in a loop, and a vector cannot be passed as the initializer_list that
    // expect_line takes, so the comparison is repeated here.
    Board want = before;
    for (const Mark &m : marks)
        want.cell[cell_index(m.x, m.y)] = m.code;
    for (int i = 0; i < BOARD_CELLS; ++i)
        EXPECT_EQ(b.cell[i], want.cell[i]) << "cell " << i / 12 << "," << i % 12;
}

TEST(ConnectionFinder, EqualDetoursInOneRowFollowTheSecondTileSide)
{
    // Tiles in one row, walls between them, both detours one row away.
    for (int dir : {+1, -1}) {
        Board b = empty_board();
        int xa = dir > 0 ? 5 : 9, xb = dir > 0 ? 9 : 5;
        at(b, xa, 5) = 11;
        at(b, xb, 5) = 11;
        for (int x = 6; x <= 8; ++x)
            at(b, x, 5) = TILE_WALL;
        EXPECT_TRUE(find_connection(&b, {xa, 5}, {xb, 5}));
        int row = dir > 0 ? 6 : 4; // below when b is to the right, above when left
        for (int x = 6; x <= 8; ++x)
            EXPECT_EQ(at(b, x, row), TILE_LINE_HORIZONTAL) << "dir " << dir;
        // Three horizontal pieces and a corner above or below each tile make five; a larger count
        // would mean that part of the other detour was drawn as well.
        EXPECT_EQ(marker_count(b), 5) << "dir " << dir;
    }
}

TEST(ConnectionFinder, ThreeTurnsAreNotAllowed)
{
    // b sits in a pocket that only a line with three turns could reach.
    Board b = empty_board();
    at(b, 2, 2) = 6;
    at(b, 10, 6) = 6;
    // The frame is walled along with the field, so no detour around the edge can offer a shorter
    // way than the corridor opened below.
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y)
            if (!(x == 2 && y == 2) && !(x == 10 && y == 6))
                at(b, x, y) = TILE_WALL;
    // Open an S-shaped corridor: down from a, right, up, right into b's row.
    for (int y = 3; y <= 8; ++y)
        at(b, 2, y) = TILE_EMPTY;
    for (int x = 3; x <= 6; ++x)
        at(b, x, 8) = TILE_EMPTY;
    for (int y = 6; y <= 7; ++y)
        at(b, 6, y) = TILE_EMPTY;
    // The corridor now turns at (2, 8), (6, 8) and (6, 6). That is four segments, one more than a
    // line may have.
    for (int x = 7; x <= 9; ++x)
        at(b, x, 6) = TILE_EMPTY;
    Board before = b;
    EXPECT_FALSE(find_connection(&b, {2, 2}, {10, 6}));
    expect_line(before, b, {});
}

TEST(ConnectionFinder, BlockersStopTheLine)
{
    for (TileCode blocker : {TileCode(TILE_WALL), TileCode(TILE_FLOWER_DOWN), TileCode(30)}) {
        Board b = empty_board();
        at(b, 5, 5) = 1;
        at(b, 9, 5) = 1;
        at(b, 7, 5) = blocker;
        // Close the detours above and below.
        for (int x = 4; x <= 10; ++x) {
            at(b, x, 4) = TILE_WALL;
            at(b, x, 6) = TILE_WALL;
        }
        // These two cells close the ring around the row, so the blocker at (7, 5) is all that
        // separates the pair.
        at(b, 4, 5) = TILE_WALL;
        at(b, 10, 5) = TILE_WALL;
        Board before = b;
        EXPECT_FALSE(find_connection(&b, {5, 5}, {9, 5})) << blocker;
        expect_line(before, b, {});
    }
}

// --- random boards against an independent search ---------------------------------

// Fewest segments of a line from a to b through empty cells (0 if adjacent
// counts as one segment), or 99.
int fewest_segments(const Board &b, CellPos a, CellPos t)
{
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    // The best count is kept per cell and heading, because a cell reached with the same number of
    // segments but another heading can need a different number of turns from there on.
    int best[BOARD_CELLS][4];
    for (auto &row : best)
        for (int &v : row)
            v = 99;
    std::deque<std::pair<int, int>> q; // (cell, dir)
    for (int d = 0; d < 4; ++d) {
        int x = a.x + dx[d], y = a.y + dy[d];
        if (x < 0 || y < 0 || x >= BOARD_COLUMNS || y >= BOARD_ROWS)
            continue;
        if (x == t.x && y == t.y)
            return 1;
        if (b.cell[cell_index(x, y)] != TILE_EMPTY)
            continue;
        best[cell_index(x, y)][d] = 1;
        q.push_back({cell_index(x, y), d});
    }
    int result = 99;
    while (!q.empty()) {
        auto [c, d] = q.front();
        q.pop_front();
        int segs = best[c][d];
        int x0 = c / BOARD_ROWS, y0 = c % BOARD_ROWS;
        for (int nd = 0; nd < 4; ++nd) {
            int ns = segs + (nd == d ? 0 : 1);
            // Two turns mean three segments, so longer lines are dropped at once. A result of 99
            // thus means no line within the limit, not that no path exists.
            if (ns > 3)
                continue;
            int x = x0 + dx[nd], y = y0 + dy[nd];
            if (x < 0 || y < 0 || x >= BOARD_COLUMNS || y >= BOARD_ROWS)
                continue;
            // The target is tested before the empty-cell check below, since it normally holds a
            // tile and would be rejected there as an obstacle.
            if (x == t.x && y == t.y) {
                result = std::min(result, ns);
                continue;
            }
            int n = cell_index(x, y);
            if (b.cell[n] != TILE_EMPTY || best[n][nd] <= ns)
                continue;
            best[n][nd] = ns;
            // Going straight on costs nothing and a turn costs one segment, so straight steps go
            // to the front. This keeps the queue ordered by segment count.
            if (nd == d)
                q.push_front({n, nd});
            else
                q.push_back({n, nd});
        }
    }
    return result;
}

// Follows the markers from a and checks they make one line to b with at
// most two corners.
bool markers_join(const Board &b, CellPos a, CellPos t, std::string *why)
{
    // Openings of each marker: north, east, south, west.
    auto opens = [](TileCode c, int dir) {
        static const bool table[6][4] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                         {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}};
        return table[c - TILE_LINE_VERTICAL][dir];
    };
    const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    int markers = 0, corners = 0;
    for (TileCode c : b.cell)
        if (is_line_marker(c)) {
            ++markers;
            corners += c >= TILE_CORNER_WEST_SOUTH ? 1 : 0;
        }
    if (corners > 2) {
        *why = "more than two corners";
        return false;
    }
    if (markers == 0) {
        bool adjacent = std::abs(a.x - t.x) + std::abs(a.y - t.y) == 1;
        if (!adjacent)
            *why = "no markers between cells that are not adjacent";
        return adjacent;
    }
    // Find the marker next to a that opens towards a.
    int x = -1, y = -1, from = -1;
    for (int d = 0; d < 4; ++d) {
        int nx = a.x + dx[d], ny = a.y + dy[d];
        if (nx < 0 || ny < 0 || nx >= BOARD_COLUMNS || ny >= BOARD_ROWS)
            continue;
        TileCode c = b.cell[cell_index(nx, ny)];
        if (is_line_marker(c) && opens(c, (d + 2) % 4)) {
            x = nx;
            y = ny;
            from = (d + 2) % 4;
            break;
        }
    }
    if (x < 0) {
        *why = "no marker leaves the first tile";
        return false;
    }
    for (int steps = 0; steps < markers; ++steps) {
        TileCode c = b.cell[cell_index(x, y)];
        if (!is_line_marker(c)) {
            *why = "the line is broken";
            return false;
        }
        int out = -1;
        for (int d = 0; d < 4; ++d)
            if (d != from && opens(c, d))
                out = d;
        x += dx[out];
        y += dy[out];
        from = (out + 2) % 4;
        if (x == t.x && y == t.y)
            return steps == markers - 1 || (*why = "stray markers", false);
        if (x < 0 || y < 0 || x >= BOARD_COLUMNS || y >= BOARD_ROWS) {
            *why = "the line leaves the grid";
            return false;
        }
    }
    *why = "the line does not reach the second tile";
    return false;
}

TEST(ConnectionFinder, AgreesWithAnIndependentSearchOnRandomBoards)
{
    // A fixed seed gives the same boards on each run, so a failure can be reproduced from the
    // round number in its message.
    std::mt19937 rng(1234);
    int found = 0, refused = 0;
    for (int round = 0; round < 1500; ++round) {
        Board b = empty_board();
        int density = 30 + int(rng() % 50);
        for (int x = 0; x < BOARD_COLUMNS; ++x)
            for (int y = 0; y < BOARD_ROWS; ++y) {
                bool field = x >= 1 && x <= 22 && y >= 1 && y <= 10;
                int r = int(rng() % 100);
                // With just four codes, matching pairs are common. A field cell that misses this
                // branch has r >= density, so it can never satisfy r < density / 6 below: walls
                // appear in the frame alone, at 5 to 13 percent.
                if (field && r < density)
                    b.cell[cell_index(x, y)] = 1 + TileCode(rng() % 4);
                else if (r < density / 6)
                    b.cell[cell_index(x, y)] = TILE_WALL;
            }
        for (int k = 0; k < 40; ++k) {
            CellPos a{1 + int(rng() % 22), 1 + int(rng() % 10)}, t{1 + int(rng() % 22), 1 + int(rng() % 10)};
            // Often the second cell is a tile near the first, where lines
            // are likely; otherwise anywhere.
            if (k % 2)
                t = CellPos{std::clamp(a.x + int(rng() % 7) - 3, 1, 22), std::clamp(a.y + int(rng() % 5) - 2, 1, 10)};
            if (cell_same(a, t) || !is_tile(b.cell[cell_index(a.x, a.y)]))
                continue;
            bool match = tiles_match(b.cell[cell_index(a.x, a.y)], b.cell[cell_index(t.x, t.y)]);
            bool expect = match && fewest_segments(b, a, t) <= 3;
            // The search runs on a copy, because its markers would block the lines of later pairs
            // on the same board.
            Board work = b;
            bool got = find_connection(&work, a, t);
            ASSERT_EQ(got, expect) << "round " << round << " from " << a.x << "," << a.y << " to " << t.x << "," << t.y;
            if (got) {
                std::string why;
                EXPECT_TRUE(markers_join(work, a, t, &why)) << why;
                // Markers are cleared after a success but not after a refusal, so the comparison
                // below also proves that a refused search left none behind.
                clear_line_markers(&work);
                ++found;
            } else {
                ++refused;
            }
            for (int i = 0; i < BOARD_CELLS; ++i)
                ASSERT_EQ(work.cell[i], b.cell[i]) << "the board changed besides its markers";
        }
    }
    // Both outcomes must have been exercised for the comparison to mean much.
    EXPECT_GT(found, 500);
    EXPECT_GT(refused, 500);
}

} // namespace
