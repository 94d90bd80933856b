// The flowers: which pull comes first, what a pull moves, the slide on its
// ticker, finishing every pull at once, and the endless pull of facing
// flowers.
#include <cstring>
#include <gtest/gtest.h>
#include "../board/flower.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../state/mode.h"
#include "board_fixture.h"
#include "support.h"

namespace {

// Puts the shared game into play with three lives, the number the deadlock test compares with at
// its end.
class Flowers : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        screen_mode = MODE_PLAY;
        game.players[0].lives = 3;
    }
};

bool same_cell(CellPos a, int x, int y) { return a.x == x && a.y == y; }

// The (5, 4) example: a flower looking right, a gap, two tiles, a wall.
Board example_board() { return board_with({{5, 4, TILE_FLOWER_RIGHT}, {7, 4, 11}, {8, 4, 12}, {9, 4, TILE_WALL}}); }

} // namespace

TEST_F(Flowers, ExamplePullMovesTheRunIntoTheGap)
{
    Board b = example_board();
    FlowerPull p;
    ASSERT_TRUE(flower_find_pull_on(&b, &p));
    // The tail is the end of the run farthest from the flower and the head the nearest. The gap is
    // a position along the pull, here a column, and the line is the row it runs in.
    EXPECT_TRUE(same_cell(p.tail, 8, 4));
    EXPECT_TRUE(same_cell(p.head, 7, 4));
    EXPECT_EQ(p.gap, 6);
    EXPECT_EQ(p.line, 4);
    EXPECT_EQ(p.step_x, -1);
    EXPECT_EQ(p.step_y, 0);
    flower_apply_pull_on(&b, &p);
    // One pull moves the run by a single cell: 11 goes from column 7 to 6, 12 from 8 to 7, and the
    // tail's old cell becomes empty.
    EXPECT_EQ(at(b, 6, 4), 11);
    EXPECT_EQ(at(b, 7, 4), 12);
    EXPECT_EQ(at(b, 8, 4), TILE_EMPTY);
    EXPECT_EQ(at(b, 9, 4), TILE_WALL);
    EXPECT_FALSE(flower_find_pull_on(&b, &p)) << "packed against the flower";
}

// Columns 0 and 23 and rows 0 and 11 form the frame. The board stores tiles there, but a flower's
// reach ends before it, and a flower standing in it pulls nothing.
TEST_F(Flowers, WhatAFlowerNeverPulls)
{
    const struct {
        const char *what;
        Board board;
    } cases[] = {
        {"tiles packed against the flower", board_with({{5, 4, TILE_FLOWER_RIGHT}, {6, 4, 3}, {7, 4, 3}})},
        {"a tile beyond a wall", board_with({{5, 4, TILE_FLOWER_RIGHT}, {7, 4, TILE_WALL}, {9, 4, 3}})},
        {"a tile beyond another flower", board_with({{5, 4, TILE_FLOWER_RIGHT}, {7, 4, TILE_FLOWER_UP}, {9, 4, 3}})},
        {"a tile in the frame to the right", board_with({{20, 4, TILE_FLOWER_RIGHT}, {23, 4, 3}})},
        {"a tile in the frame above", board_with({{5, 5, TILE_FLOWER_UP}, {5, 0, 3}})},
        {"a tile in the frame below", board_with({{5, 5, TILE_FLOWER_DOWN}, {5, 11, 3}})},
        {"a tile in the frame to the left", board_with({{3, 7, TILE_FLOWER_LEFT}, {0, 7, 3}})},
        {"a flower in the frame looking out", board_with({{0, 6, TILE_FLOWER_LEFT}, {23, 6, TILE_FLOWER_RIGHT}})},
        {"a flower on the frame's row looking along it", board_with({{4, 0, TILE_FLOWER_RIGHT}, {9, 0, 3}})},
        {"a tile across the row, not along it", board_with({{5, 4, TILE_FLOWER_RIGHT}, {8, 5, 3}})},
        {"no flower at all", board_with({{5, 4, 3}, {9, 4, 3}})},
    };
    for (const auto &c : cases) {
        FlowerPull p;
        EXPECT_FALSE(flower_find_pull_on(&c.board, &p)) << c.what;
    }
}

TEST_F(Flowers, EachDirectionPullsTowardsItsFlower)
{
    const struct {
        TileCode flower;
        int fx, fy, tx, ty; // the flower and a tile two cells away
        int ex, ey;         // where the tile ends
        int sx, sy;         // the step
    } cases[] = {
        {TILE_FLOWER_UP, 6, 8, 6, 5, 6, 7, 0, 1},
        {TILE_FLOWER_DOWN, 6, 2, 6, 5, 6, 3, 0, -1},
        {TILE_FLOWER_RIGHT, 3, 6, 7, 6, 4, 6, -1, 0},
        {TILE_FLOWER_LEFT, 20, 6, 15, 6, 19, 6, 1, 0},
    };
    for (const auto &c : cases) {
        Board b = board_with({{c.fx, c.fy, c.flower}, {c.tx, c.ty, 42}});
        FlowerPull p;
        ASSERT_TRUE(flower_find_pull_on(&b, &p)) << c.flower;
        EXPECT_EQ(p.step_x, c.sx) << c.flower;
        EXPECT_EQ(p.step_y, c.sy) << c.flower;
        int pulls = flower_settle_on(&b);
        EXPECT_GE(pulls, 1) << c.flower;
        EXPECT_EQ(at(b, c.ex, c.ey), 42) << c.flower << " after " << pulls << " pulls";
        EXPECT_EQ(count_tiles(b.cell), 1);
    }
}

TEST_F(Flowers, GapsCloseFromTheFarEnd)
{
    // Reach c1..c9 of a flower at (2, 3) looking right: tiles at c1, c2, c4,
    // c5, c7, gaps at c3 and c6.
    Board b = board_with({{2, 3, TILE_FLOWER_RIGHT}, {3, 3, 1}, {4, 3, 2}, {6, 3, 3}, {7, 3, 4}, {9, 3, 5}});
    FlowerPull p;
    ASSERT_TRUE(flower_find_pull_on(&b, &p));
    // Cell c1 is column 3, so c7 is column 9. That tile stands alone, which makes head and tail
    // the same cell, and the gap before it is c6, column 8.
    EXPECT_TRUE(same_cell(p.tail, 9, 3));
    EXPECT_TRUE(same_cell(p.head, 9, 3));
    EXPECT_EQ(p.gap, 8);
    flower_apply_pull_on(&b, &p);
    ASSERT_TRUE(flower_find_pull_on(&b, &p));
    // Tile 5 has closed up to 3 and 4, so columns 6 to 8 are now one run and move together into
    // column 5.
    EXPECT_TRUE(same_cell(p.tail, 8, 3)) << "c4..c6 move next";
    EXPECT_TRUE(same_cell(p.head, 6, 3));
    EXPECT_EQ(p.gap, 5);
    flower_apply_pull_on(&b, &p);
    EXPECT_FALSE(flower_find_pull_on(&b, &p));
    const TileCode packed[] = {1, 2, 3, 4, 5, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(at(b, 3 + k, 3), packed[k]) << "c" << k + 1;
}

TEST_F(Flowers, SidewaysFlowersAreServedBeforeUprightOnes)
{
    // The flower looking up stands in column 1, far before the one looking
    // right in column 20; the one looking right still pulls first.
    Board b = board_with({{1, 9, TILE_FLOWER_UP}, {1, 4, 7}, {20, 2, TILE_FLOWER_RIGHT}, {22, 2, 8}});
    FlowerPull p;
    ASSERT_TRUE(flower_find_pull_on(&b, &p));
    EXPECT_EQ(p.step_y, 0);
    EXPECT_TRUE(same_cell(p.tail, 22, 2));
    // This single pull brings tile 8 from column 22 to 21, right beside its flower. Nothing is
    // left for that flower to do, and the upright one gets its turn.
    flower_apply_pull_on(&b, &p);
    ASSERT_TRUE(flower_find_pull_on(&b, &p));
    EXPECT_EQ(p.step_y, 1);
    // Within one kind, column by column.
    Board c = board_with({{9, 5, TILE_FLOWER_LEFT}, {4, 5, 7}, {12, 7, TILE_FLOWER_RIGHT}, {15, 7, 8}});
    ASSERT_TRUE(flower_find_pull_on(&c, &p));
    // Left and right count as one kind: the flower in column 9 comes before the one in column 12,
    // although they look different ways.
    EXPECT_TRUE(same_cell(p.tail, 4, 5));
}

TEST_F(Flowers, SlideRunsOnItsTickerAndHandsBackToPlay)
{
    game.board = example_board();
    ASSERT_TRUE(flower_check_and_start());
    EXPECT_TRUE(game.flower_phase);
    EXPECT_TRUE(game.pull_moving);
    EXPECT_FALSE(game.pull_ended);
    // A non-zero value is the handle of a running ticker, and 0 means there is none.
    EXPECT_NE(game.pull_timer.load(), 0);
    test_run(300); // 15 ticks of 2 pixels
    // A tick comes every 20 ms, so 300 ms make 15 ticks, and 15 times -2 is -30. The offset is
    // negative because the run slides left.
    EXPECT_EQ(game.pull_offset_x.load(), -30);
    EXPECT_FALSE(game.pull_ended);
    EXPECT_EQ(at(game.board, 7, 4), 11) << "the board keeps the run in its old cells during the slide";
    test_run(20); // the 16th tick: a whole cell
    EXPECT_TRUE(game.pull_ended);
    // The 16th tick would reach 32 pixels, the width of a cell. It ends the slide and does not
    // store that offset.
    EXPECT_EQ(game.pull_offset_x.load(), -30) << "the last drawn offset stays";
    EXPECT_EQ(game.pull_timer.load(), 0) << "the tick released its ticker";
    // The last tick leaves the board alone and only starts this timer. The cells change in
    // flower_step_done.
    EXPECT_TRUE(win_timer_running(TIMER_FLOWER_DONE));
    test_run(100);
    EXPECT_EQ(game.pull_offset_x.load(), -30) << "no tick after the end";

    flower_step_done(); // what TIMER_FLOWER_DONE does in play
    EXPECT_FALSE(win_timer_running(TIMER_FLOWER_DONE));
    EXPECT_FALSE(game.pull_moving);
    EXPECT_FALSE(game.pull_ended);
    EXPECT_EQ(at(game.board, 6, 4), 11);
    EXPECT_EQ(at(game.board, 7, 4), 12);
    EXPECT_EQ(at(game.board, 8, 4), TILE_EMPTY);
}

TEST_F(Flowers, VerticalSlideTakesTwentyTicks)
{
    game.board = board_with({{6, 8, TILE_FLOWER_UP}, {6, 6, 4}});
    ASSERT_TRUE(flower_check_and_start());
    // 380 ms are 19 ticks, or 38 pixels downwards. The 20th would reach 40, the height of a cell,
    // and ends the slide with 38 still stored.
    test_run(380);
    EXPECT_FALSE(game.pull_ended);
    EXPECT_EQ(game.pull_offset_y.load(), 38);
    test_run(20);
    EXPECT_TRUE(game.pull_ended);
    EXPECT_EQ(game.pull_offset_y.load(), 38);
}

TEST_F(Flowers, NoPullMeansNoPhase)
{
    game.board = board_with({{5, 4, TILE_FLOWER_RIGHT}, {6, 4, 3}});
    // The tile already lies against its flower, so the check finds no pull and must leave the
    // phase, the slide and the ticker untouched.
    EXPECT_FALSE(flower_check_and_start());
    EXPECT_FALSE(game.flower_phase);
    EXPECT_FALSE(game.pull_moving);
    EXPECT_EQ(game.pull_timer.load(), 0);
}

TEST_F(Flowers, LateTimerExpiryIsKilledAndIgnored)
{
    game.board = example_board();
    Board before = game.board;
    // Stands for an expiry that arrives when no slide is under way. flower_step_done has to stop
    // the timer even then, and must not apply a pull.
    win_set_timer(TIMER_FLOWER_DONE, 1);
    flower_step_done();
    EXPECT_FALSE(win_timer_running(TIMER_FLOWER_DONE)) << "a repeating 1 ms timer must not stay behind";
    EXPECT_EQ(at(game.board, 7, 4), at(before, 7, 4)) << "nothing was sliding, nothing moves";
}

TEST_F(Flowers, SlideWithoutATickerDoesNotHangPlay)
{
    // Every ticker the backend has is taken.
    int taken[16];
    int n = 0;
    while (n < 16 && (taken[n] = win_ticker_start(
                          1000, 1, [](uintptr_t) {}, 0)) != 0)
        ++n;
    game.board = example_board();
    ASSERT_TRUE(flower_check_and_start());
    EXPECT_TRUE(game.pull_ended) << "the slide ends at once";
    EXPECT_TRUE(win_timer_running(TIMER_FLOWER_DONE));
    flower_step_done();
    EXPECT_EQ(at(game.board, 6, 4), 11);
    for (int i = 0; i < n; ++i)
        win_ticker_stop(taken[i]);
}

TEST_F(Flowers, ClickDuringASlideFinishesEveryPull)
{
    // Three gaps in one reach and a second flower below: several pulls.
    // A pair far away keeps the board playable once the pulls are done.
    game.board = board_with({{2, 3, TILE_FLOWER_RIGHT},
                             {4, 3, 1},
                             {6, 3, 2},
                             {9, 3, 3},
                             {12, 9, TILE_FLOWER_UP},
                             {12, 4, 5},
                             {12, 5, 6},
                             {18, 8, 7},
                             {19, 8, 7}});
    game.tiles_left = game.tile_count = count_tiles(game.board.cell);
    Board settled = game.board;
    int expected_pulls = flower_settle_on(&settled);
    ASSERT_GE(expected_pulls, 4);
    ASSERT_TRUE(flower_check_and_start());
    test_run(100); // mid-slide
    ASSERT_TRUE(game.pull_moving);
    flower_finish_all(); // as play_finish_animations does before the click
    EXPECT_EQ(std::memcmp(game.board.cell, settled.cell, sizeof settled.cell), 0);
    EXPECT_FALSE(game.pull_moving);
    EXPECT_FALSE(game.flower_phase);
    EXPECT_EQ(game.pull_timer.load(), 0);
    EXPECT_FALSE(win_timer_running(TIMER_FLOWER_DONE));
    EXPECT_EQ(screen_mode, MODE_PLAY);
    int offset = game.pull_offset_x.load();
    test_run(200);
    EXPECT_EQ(game.pull_offset_x.load(), offset) << "the ticker is gone";
}

TEST_F(Flowers, FacingFlowersPullUntilThePlayerActsThenDeadlockWithoutALostLife)
{
    // Tile 9 never comes to rest: the flower in column 3 pulls it from column 5 to 4, where it is
    // packed, and then the one in column 8 pulls it back to 5.
    game.board = board_with({{3, 5, TILE_FLOWER_RIGHT}, {8, 5, TILE_FLOWER_LEFT}, {5, 5, 9}, {15, 2, 4}, {18, 2, 4}});
    game.tiles_left = game.tile_count = count_tiles(game.board.cell);
    ASSERT_TRUE(flower_check_and_start());
    // While nobody acts the slides follow one another: the end of each goes
    // on through play_after_removal, which starts the next pull.
    for (int slide = 0; slide < 6; ++slide) {
        // A sideways slide takes 16 ticks of 20 ms, 320 ms in all, so 400 ms are enough for each
        // one to end.
        test_run(400);
        ASSERT_TRUE(win_timer_running(TIMER_FLOWER_DONE)) << "slide " << slide;
        flower_step_done();
        ASSERT_TRUE(game.pull_moving) << "slide " << slide << ": the tile is pulled again";
    }
    EXPECT_EQ(screen_mode, MODE_PLAY);
    flower_finish_all(); // the player acts
    // Facing flowers leave no board at rest to play on, so finishing all pulls at once ends in the
    // deadlock screen.
    EXPECT_EQ(screen_mode, MODE_DEADLOCKED);
    EXPECT_TRUE(game.deadlock_text_visible);
    EXPECT_FALSE(game.input_accepted);
    EXPECT_TRUE(win_timer_running(TIMER_DEADLOCK_BLINK));
    EXPECT_EQ(game.players[0].lives, 3) << "no life is taken";
    EXPECT_FALSE(game.flower_phase);
    EXPECT_EQ(game.pull_timer.load(), 0);
    // Tile 9 and the two 4s are still there: however often a tile is pulled, none disappears.
    EXPECT_EQ(count_tiles(game.board.cell), 3);
}

TEST_F(Flowers, SettlingStopsAtTheLimit)
{
    Board endless = board_with({{3, 5, TILE_FLOWER_RIGHT}, {8, 5, TILE_FLOWER_LEFT}, {5, 5, 9}});
    // The result is the number of pulls made. For facing flowers it reaches the limit, which is
    // what ends the loop.
    EXPECT_EQ(flower_settle_on(&endless), FLOWER_PULL_LIMIT);
    Board calm = board_with({{3, 5, TILE_FLOWER_RIGHT}, {8, 5, TILE_WALL}, {6, 5, 9}});
    // With a wall in place of the second flower, the tile goes from column 6 through 5 to 4 and
    // stays, which makes two pulls.
    EXPECT_EQ(flower_settle_on(&calm), 2);
    EXPECT_EQ(at(calm, 4, 5), 9);
}

TEST_F(Flowers, PullMovesWhateverTheCellsHold)
{
    // The generator moves a map of tile identities with the same pull.
    Board ids = {};
    ids.cell[cell_index(7, 4)] = 150;
    ids.cell[cell_index(8, 4)] = 151;
    // Filled in by hand in the order tail, head, gap, line, step. There is no flower on this
    // board, so applying a pull must go by these values alone and copy 150 and 151 as they are.
    FlowerPull p = {{8, 4}, {7, 4}, 6, 4, -1, 0};
    flower_apply_pull_on(&ids, &p);
    EXPECT_EQ(at(ids, 6, 4), 150);
    EXPECT_EQ(at(ids, 7, 4), 151);
    EXPECT_EQ(at(ids, 8, 4), 0);
}
