// The deadlock test, the owl's pair and partner searches, and the line test
// that screens pairs before the connection finder.
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "../board/analysis.h"
#include "../input/input.h"
#include "../play/play.h"
#include "../state/mode.h"
#include "board_fixture.h"
#include "support.h"

namespace {

class Analysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        screen_mode = MODE_PLAY;
        // The pointers may go anywhere on the board.
        for (Pointer &p : pointers) {
            p.clip = {0, 0, 768, 520};
            p.follows_mouse = false;
        }
    }
    void use(const Board &b) { game.board = b; }
    // The owl as play uses it: the partner first, then the next pair.
    bool owl(int p)
    {
        CellPos s = game.pointers[p].selection;
        game.pointers[p].selection = CELL_NONE;
        return owl_find_partner(p, s) || owl_find_next_pair(p);
    }
    void expect_shown(int p, CellPos a, CellPos b, const char *what)
    {
        EXPECT_TRUE(cell_same(game.pointers[p].selection, a))
            << what << ": selected " << game.pointers[p].selection.x << "," << game.pointers[p].selection.y;
        EXPECT_EQ(pointers[p].x, 32 * b.x + 20) << what;
        EXPECT_EQ(pointers[p].y, 40 * b.y + 20) << what;
        EXPECT_FALSE(has_markers(game.board)) << what;
    }
};

// Three pairs, found in this order: the 4s (a in column 2), the 6s (a in
// column 3, b in the row below), the 5s (a in column 9).
Board three_pairs() { return board_with({{9, 2, 5}, {12, 2, 5}, {2, 6, 4}, {2, 7, 4}, {3, 4, 6}, {3, 5, 6}}); }

} // namespace

TEST_F(Analysis, PairsComeInSearchOrder)
{
    // a runs column by column; b only over the cells after a in reading
    // order, so the 5s are found from (4, 1), which comes later than (1, 3).
    Board b = board_with({{1, 3, 5}, {4, 1, 5}, {2, 2, 6}, {3, 2, 6}});
    BoardPair pairs[4];
    ASSERT_EQ(board_list_pairs(&b, pairs, 4), 2);
    EXPECT_TRUE(cell_same(pairs[0].a, {2, 2}) && cell_same(pairs[0].b, {3, 2}));
    EXPECT_TRUE(cell_same(pairs[1].a, {4, 1}) && cell_same(pairs[1].b, {1, 3}));
    EXPECT_FALSE(has_markers(b));
}

TEST_F(Analysis, DeadlockCases)
{
    const struct {
        const char *what;
        Board board;
        bool deadlocked;
    } cases[] = {
        {"one removable pair", board_with({{3, 3, 8}, {9, 3, 8}, {5, 5, 9}}), false},
        {"two matching tiles walled off from each other",
         board_with({{3, 3, 8}, {9, 3, 8}, {2, 3, TILE_WALL}, {4, 3, TILE_WALL}, {3, 2, TILE_WALL}, {3, 4, TILE_WALL}}),
         true},
        {"one tile of each of two codes", board_with({{3, 3, 8}, {9, 3, 9}}), true},
        {"a bird and a head never match", board_with({{3, 3, 74}, {4, 3, 79}}), true},
        {"two different birds match", board_with({{3, 3, 74}, {12, 9, 76}}), false},
        {"an empty board", board_with({}), true},
        {"tiles joined only through the frame",
         board_with({{1, 1, 8}, {22, 1, 8}, {1, 2, TILE_WALL}, {22, 2, TILE_WALL}, {2, 1, 9}, {21, 1, 10}}), false},
    };
    for (const auto &c : cases) {
        use(c.board);
        EXPECT_EQ(board_is_deadlocked(), c.deadlocked) << c.what;
        EXPECT_FALSE(has_markers(game.board)) << c.what;
    }
}

TEST_F(Analysis, OwlShowsTheOnlyPairOnEveryUse)
{
    use(board_with({{3, 3, 8}, {9, 3, 8}, {5, 5, 9}}));
    for (int use_count = 0; use_count < 3; ++use_count) {
        ASSERT_TRUE(owl(0));
        expect_shown(0, {3, 3}, {9, 3}, "single pair");
    }
}

TEST_F(Analysis, OwlCyclesThroughThePairsUntilATileIsClicked)
{
    use(three_pairs());
    const CellPos expected[][2] = {{{2, 6}, {2, 7}}, {{3, 4}, {3, 5}}, {{9, 2}, {12, 2}}, {{2, 6}, {2, 7}}};
    for (const auto &e : expected) {
        ASSERT_TRUE(owl(0));
        expect_shown(0, e[0], e[1], "cycle");
    }
    // A click on a tile starts the cycle again (play sets owl_skip to 0).
    game.pointers[0].selection = CELL_NONE;
    game.owl_skip = 0;
    ASSERT_TRUE(owl(0));
    expect_shown(0, {2, 6}, {2, 7}, "after a click");
}

TEST_F(Analysis, OwlKeepsASelectedTileWithAPartner)
{
    use(three_pairs());
    game.pointers[0].selection = {12, 2};
    ASSERT_TRUE(owl(0));
    expect_shown(0, {12, 2}, {9, 2}, "partner first in column order");
    ASSERT_TRUE(owl(0));
    expect_shown(0, {3, 4}, {3, 5}, "then the second pair in search order");
}

TEST_F(Analysis, OwlWithoutAPartnerShowsTheSecondPair)
{
    Board b = three_pairs();
    b.cell[cell_index(15, 8)] = 30; // no partner anywhere
    use(b);
    game.pointers[0].selection = {15, 8};
    ASSERT_TRUE(owl(0));
    expect_shown(0, {3, 4}, {3, 5}, "second pair");

    use(board_with({{3, 3, 8}, {9, 3, 8}, {15, 8, 30}}));
    game.owl_skip = 0;
    game.pointers[0].selection = {15, 8};
    ASSERT_TRUE(owl(0));
    expect_shown(0, {3, 3}, {9, 3}, "only one pair: the first");
}

TEST_F(Analysis, PartnerSearchRunsOnlyOnTheFirstUseAfterAClick)
{
    use(three_pairs());
    game.owl_skip = 1;
    EXPECT_FALSE(owl_find_partner(0, {12, 2}));
    game.owl_skip = 0;
    EXPECT_FALSE(owl_find_partner(0, {15, 8}));
    EXPECT_EQ(game.owl_skip, 0) << "no tile selected: the pair search starts at the first pair";
    game.board.cell[cell_index(15, 8)] = 30;
    EXPECT_FALSE(owl_find_partner(0, {15, 8}));
    EXPECT_EQ(game.owl_skip, 1) << "a tile without a partner counts as the first use";
    game.owl_skip = 0;
    EXPECT_FALSE(owl_find_partner(0, CELL_NONE));
    EXPECT_FALSE(owl_find_partner(0, {40, 3})) << "a cell off the board is refused";
    EXPECT_EQ(game.owl_skip, 0);
}

TEST_F(Analysis, OwlFindsNothingOnADeadlockedBoard)
{
    use(board_with({{3, 3, 8}, {9, 3, 9}}));
    EXPECT_FALSE(owl(0));
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    EXPECT_FALSE(has_markers(game.board));
}

TEST_F(Analysis, OwlMovesTheSecondPointerInBattle)
{
    use(board_with({{3, 3, 8}, {9, 3, 8}}));
    ASSERT_TRUE(owl(1));
    expect_shown(1, {3, 3}, {9, 3}, "pointer 1");
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
}

TEST_F(Analysis, GameOverHintLeavesTheLineDrawn)
{
    screen_mode = MODE_GAME_OVER;
    use(three_pairs());
    ASSERT_TRUE(owl_find_next_pair(0));
    EXPECT_TRUE(game.pair_shown);
    EXPECT_TRUE(cell_same(game.pair_a, {2, 6}));
    EXPECT_TRUE(cell_same(game.pair_b, {2, 7}));
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection)) << "nothing is selected";
    // The next hint: the caller clears the line first.
    clear_line_markers(&game.board);
    ASSERT_TRUE(owl_find_next_pair(0));
    EXPECT_TRUE(cell_same(game.pair_a, {3, 4}));
    // A pair with a line between its tiles keeps its markers.
    clear_line_markers(&game.board);
    ASSERT_TRUE(owl_find_next_pair(0));
    EXPECT_TRUE(cell_same(game.pair_a, {9, 2}));
    EXPECT_TRUE(has_markers(game.board));
}

TEST_F(Analysis, LineTestAgreesWithTheConnectionFinder)
{
    // Random boards of every density, walls among the tiles, every kind of
    // pair position; the finder's answer decides.
    std::mt19937 rng(20240611);
    int positives = 0, checks = 0;
    for (int round = 0; round < 3000; ++round) {
        Board b = {};
        int density = int(rng() % 100);
        for (TileCode &c : b.cell) {
            int r = int(rng() % 100);
            c = r < density ? (rng() % 6 == 0 ? TILE_WALL : 1) : TILE_EMPTY;
        }
        for (int k = 0; k < 20; ++k) {
            CellPos a = {int(rng() % 24), int(rng() % 12)}, c = {int(rng() % 24), int(rng() % 12)};
            if (k % 4 == 0)
                c.y = a.y; // same row
            if (k % 4 == 1)
                c.x = a.x; // same column
            if (cell_same(a, c))
                continue;
            b.cell[cell_index(a.x, a.y)] = b.cell[cell_index(c.x, c.y)] = 1;
            Board work = b;
            bool finder = find_connection(&work, a, c);
            ASSERT_EQ(board_line_exists(&b, a, c), finder)
                << "round " << round << " " << a.x << "," << a.y << " - " << c.x << "," << c.y;
            positives += finder;
            ++checks;
        }
    }
    EXPECT_GT(positives, checks / 10) << "both answers were tried often";
    EXPECT_LT(positives, checks - checks / 10);
}

TEST_F(Analysis, WalkMatchesAPlainWalkOverEveryPair)
{
    // The screened walk finds exactly the pairs of a walk that asks the
    // finder about every pair, in the same order.
    std::mt19937 rng(77);
    for (int round = 0; round < 200; ++round) {
        Board b = {};
        for (int x = 1; x <= 22; ++x)
            for (int y = 1; y <= 10; ++y) {
                int r = int(rng() % 10);
                b.cell[cell_index(x, y)] = r < 6 ? TileCode(1 + rng() % 12) : r < 7 ? TILE_WALL : TILE_EMPTY;
            }
        std::vector<BoardPair> plain;
        for (int xa = 1; xa <= 22; ++xa)
            for (int ya = 1; ya <= 10; ++ya) {
                if (!is_tile(b.cell[cell_index(xa, ya)]))
                    continue;
                for (int yb = ya; yb <= 10; ++yb)
                    for (int xb = yb == ya ? xa + 1 : 1; xb <= 22; ++xb) {
                        Board w = b;
                        if (find_connection(&w, {xa, ya}, {xb, yb}))
                            plain.push_back({{xa, ya}, {xb, yb}});
                    }
            }
        std::vector<BoardPair> walked(plain.size() + 1);
        ASSERT_EQ(board_list_pairs(&b, walked.data(), int(walked.size())), int(plain.size())) << round;
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_TRUE(cell_same(walked[i].a, plain[i].a) && cell_same(walked[i].b, plain[i].b)) << round << " " << i;
    }
}
