// The play flow on the virtual clock: the banner, selecting, pairs and
// their line, the clock and the time-out, curses, the owl, the deadlock
// notices, and an inactive program.
#include "play_fixture.h"

namespace {

using PlayFlow = PlayTest;

// Adds up is_line_marker over every cell of the board, so a result of zero means that no piece of
// a pair's line was left behind.
int markers_on_board()
{
    int n = 0;
    for (TileCode c : game.board.cell)
        n += is_line_marker(c);
    return n;
}

TEST_F(PlayFlow, BannerShowsForTwoSecondsOrUntilAClick)
{
    // play_start leaves the banner up, which this test needs; play_start_playing, used by tests
    // that don't care about the banner, hands over a level already in play.
    play_start(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs());
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    // 1999 ms and then 1 ms more pin the change to exactly 2000 ms: the first check fails if the
    // banner ends early, the second if it ends late.
    test_run(1999);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    test_run(1);
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
    EXPECT_FALSE(win_timer_running(TIMER_LEVEL_INTRO));

    // The second half needs a fresh game with a new banner. The handlers are installed again after
    // the reset and before the start.
    test_reset();
    test_install_real_handlers();
    play_start(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs());
    test_run(300);
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_FALSE(win_timer_running(TIMER_LEVEL_INTRO));
}

TEST_F(PlayFlow, SelectingTiles)
{
    struct Click {
        int x, y;
        bool want_selected; // selection afterwards, at (x, y)
        int want_score;
    };
    const struct {
        const char *name;
        Click clicks[3];
    } cases[] = {
        {"select a tile", {{2, 2, true, 0}, {-1, 0, false, 0}, {-1, 0, false, 0}}},
        {"the selected tile again changes nothing", {{2, 2, true, 0}, {2, 2, true, 0}, {-1, 0, false, 0}}},
        {"an empty cell drops the selection", {{2, 2, true, 0}, {3, 3, false, 0}, {-1, 0, false, 0}}},
        {"a wall drops the selection", {{2, 5, true, 0}, {9, 9, false, 0}, {-1, 0, false, 0}}},
        {"a tile that does not match takes the selection", {{2, 2, true, 0}, {2, 5, true, 0}, {-1, 0, false, 0}}},
        {"a matching tile makes a pair", {{2, 2, true, 0}, {4, 2, false, 10}, {-1, 0, false, 0}}},
    };
    LevelRecord r = three_pairs();
    // The extra wall gives the wall case something to click; it is on the board in the other cases
    // too, where no click touches it.
    r.cells[cell_index(9, 9)] = TILE_WALL;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts a new game. Otherwise a selection or the 10 points of an earlier row
        // would carry over and spoil the expected values.
        test_reset();
        test_install_real_handlers();
        play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, r);
        for (const Click &k : c.clicks) {
            // A negative x ends the row: there is room for three clicks, but the rows use one or
            // two.
            if (k.x < 0)
                break;
            play_select(0, k.x, k.y);
            CellPos s = game.pointers[0].selection;
            if (k.want_selected) {
                EXPECT_TRUE(s.x == k.x && s.y == k.y) << s.x << "," << s.y;
            } else {
                EXPECT_TRUE(cell_is_none(s)) << s.x << "," << s.y;
            }
            EXPECT_EQ(game.players[0].score, k.want_score);
        }
    }
}

TEST_F(PlayFlow, PairLineShowsFor800MsThenThePairGoes)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs());
    play_select(0, 2, 2);
    play_select(0, 4, 2);
    EXPECT_TRUE(game.pair_shown);
    // The tiles at (2, 2) and (4, 2) share a row with one empty cell between them, so the line is
    // a single horizontal marker at (3, 2).
    EXPECT_EQ(game.board.cell[cell_index(3, 2)], TILE_LINE_HORIZONTAL);
    test_run(799);
    EXPECT_TRUE(game.pair_shown);
    // The two tiles still count while their line shows; only when it goes does the count fall from
    // 6 to 4.
    EXPECT_EQ(game.tiles_left, 6);
    test_run(1);
    EXPECT_FALSE(game.pair_shown);
    EXPECT_EQ(game.tiles_left, 4);
    EXPECT_EQ(game.board.cell[cell_index(2, 2)], TILE_EMPTY);
    EXPECT_EQ(game.board.cell[cell_index(4, 2)], TILE_EMPTY);
    EXPECT_EQ(markers_on_board(), 0);
    EXPECT_FALSE(win_timer_running(TIMER_PAIR_LINE));
}

TEST_F(PlayFlow, AClickDuringThePairLineRemovesThePairFirst)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs());
    play_select(0, 2, 2);
    play_select(0, 4, 2);
    test_run(300);
    // Only 300 of the 800 ms have passed. This one click must both finish the waiting removal and
    // select the tile at (2, 5), so it is not lost.
    play_select(0, 2, 5);
    EXPECT_FALSE(game.pair_shown);
    EXPECT_EQ(game.tiles_left, 4);
    EXPECT_EQ(markers_on_board(), 0);
    EXPECT_EQ(game.pointers[0].selection.x, 2);
    EXPECT_EQ(game.pointers[0].selection.y, 5);
    // Runs well past the 500 ms the first line had left; a timer still running for it would act
    // within this time.
    test_run(1000);
    EXPECT_EQ(game.tiles_left, 4); // nothing more happens when the line's time is up
    play_select(0, 4, 5);
    EXPECT_TRUE(game.pair_shown);
    // 10 points for each of the two pairs. The second pair's points count at once, although its
    // line is still showing.
    EXPECT_EQ(game.players[0].score, 20);
}

TEST_F(PlayFlow, ClockTimeOutCostsALifeAndTheLevelRestartsAsLoaded)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(3));
    play_pair(0, 2, 2, 4, 2);
    play_select(0, 2, 5);
    EXPECT_EQ(game.time_left, 3);
    // play_pair has already let the 800 ms of the pair's line pass, so 200 ms more complete the
    // first second and 3 becomes 2. The next 2000 ms bring it to 0.
    test_run(200);
    EXPECT_EQ(game.time_left, 2);
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    EXPECT_EQ(game.time_left, 0);
    EXPECT_EQ(game.players[0].lives, 2);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
    play_click();
    EXPECT_EQ(screen_mode, MODE_TIME_OUT); // held for two seconds
    // A click is tried at once, at 1999 ms and at 2000 ms; the first two are ignored and must not
    // be remembered and acted on later.
    test_run(1999);
    play_click();
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    test_run(1);
    EXPECT_TRUE(game.input_accepted);
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY); // no banner again
    EXPECT_TRUE(board_is_record());
    EXPECT_EQ(game.tiles_left, 6);
    EXPECT_EQ(game.time_left, 3);
    // The restart resets the board, the clock and the selection but not the score: the 10 points
    // of the pair removed before the time-out stay.
    EXPECT_EQ(game.players[0].score, 10);
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
}

TEST_F(PlayFlow, TheLastPairFoundInTheLastSecondCompletesTheLevel)
{
    // The clock runs out while the pair's line shows: the pair goes first,
    // and with it the last tiles, so there is no time-out.
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, one_pair(1));
    test_run(500);
    play_select(0, 2, 2);
    play_select(0, 4, 2);
    // The level has one second. This reaches its end when the line has shown for 500 of its 800
    // ms, so the pair is still on the board when the clock ticks.
    test_run(500);
    EXPECT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    EXPECT_EQ(game.players[0].lives, 3);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
}

TEST_F(PlayFlow, ClockWarningThresholds)
{
    const struct {
        int32_t mode, single, relay, battle, time_left;
        bool want;
    } cases[] = {
        {PLAY_SINGLE, 100, 10, 80, 10, true}, {PLAY_SINGLE, 100, 10, 80, 11, false},
        {PLAY_SINGLE, 300, 10, 80, 20, true}, {PLAY_SINGLE, 300, 10, 80, 21, false},
        {PLAY_SINGLE, 100, 10, 80, 0, false}, {PLAY_BATTLE, 100, 10, 80, 8, true},
        {PLAY_BATTLE, 100, 10, 80, 9, false}, {PLAY_RELAY, 100, 10, 80, 3, true},
        {PLAY_RELAY, 100, 10, 80, 4, false},  {PLAY_RELAY, 100, 40, 80, 10, true},
    };
    for (const auto &c : cases) {
        game.player_mode = c.mode;
        game.record = three_pairs(c.single, c.relay, c.battle);
        game.time_left = c.time_left;
        screen_mode = MODE_PLAY;
        EXPECT_EQ(time_is_short(), c.want) << c.mode << " " << c.time_left;
        screen_mode = MODE_PAUSED;
        EXPECT_FALSE(time_is_short());
    }
}

TEST_F(PlayFlow, ArmedCurseClickedOnAnEmptyCellIsGivenBack)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs(100, 10, 80, 2));
    play_select(0, 2, 2);
    // Arming takes the curse out of the stock at once, 2 to 1, and drops the selection, so the
    // next click is a target and not half of a pair.
    play_arm_curse(0);
    EXPECT_TRUE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 1);
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    // There is no tile at (3, 3) to curse, so the click disarms and the stock goes back from 1 to
    // 2.
    play_select(0, 3, 3);
    EXPECT_FALSE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 2);
    // The key toggles as well.
    play_arm_curse(0);
    play_arm_curse(0);
    EXPECT_FALSE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 2);
}

TEST_F(PlayFlow, CursedTileVanishesInFourSteps)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(100, 10, 80, 2));
    play_arm_curse(0);
    play_select(0, 2, 2);
    EXPECT_TRUE(game.curse_running);
    EXPECT_FALSE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 1); // spent
    EXPECT_FALSE(game.captions_on);
    // The cell still holds 5 at the first step and is 0 from the second on, while tiles_left stays
    // at 6 until the fourth. Code that reads the count during a curse therefore sees a tile that
    // has already left the board.
    const int want_cell[] = {5, 0, 0};
    for (int frame = 1; frame <= 3; ++frame) {
        test_run(100);
        EXPECT_EQ(game.curse_frame, frame);
        EXPECT_EQ(game.board.cell[cell_index(2, 2)], want_cell[frame - 1]) << frame;
        EXPECT_EQ(game.tiles_left, 6);
    }
    // The fourth step, 400 ms after the cast, ends the curse. It takes one tile and not a pair, so
    // 6 becomes 5.
    test_run(100);
    EXPECT_FALSE(game.curse_running);
    EXPECT_EQ(game.tiles_left, 5);
    EXPECT_FALSE(win_timer_running(TIMER_CURSE_VANISH));
}

TEST_F(PlayFlow, CurseNoticeLastsASecondAndCostsNothing)
{
    // No pair on the board and a curse in hand: the notice, not a lost life.
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, stuck(1));
    int time_before = game.time_left;
    // Looking for a pair and finding none is what brings up the notice here.
    play_use_owl(0);
    EXPECT_EQ(screen_mode, MODE_CURSE_NOTICE);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
    EXPECT_EQ(game.players[0].owls, 5); // the owl found nothing: none spent
    test_run(999);
    EXPECT_EQ(screen_mode, MODE_CURSE_NOTICE);
    test_run(1);
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_EQ(game.players[0].lives, 3);
    EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
    // The clock was stopped for the notice; a full second of play shows that it really counts
    // again and is not merely marked as running.
    test_run(1000);
    EXPECT_LT(game.time_left, time_before);
}

TEST_F(PlayFlow, DeadlockWithACurseLeftShowsTheNotice)
{
    play_start(GAME_EXTERNAL, PLAY_SINGLE, 1, stuck(1));
    // Nobody clicks: the board is checked for a pair when the banner ends at 2000 ms, and the
    // notice comes up straight away.
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_CURSE_NOTICE);
    test_run(1000);
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_EQ(game.players[0].lives, 3);
}

TEST_F(PlayFlow, DeadlockWithoutACurseCostsALifeAndRestartsTheLevel)
{
    // A pair and two tiles that never match: removing the pair deadlocks.
    LevelRecord r = play_level({{2, 2, 5}, {4, 2, 5}, {2, 7, 6}, {6, 7, 7}}, 100, 10, 80, 0);
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, r);
    play_pair(0, 2, 2, 4, 2);
    EXPECT_EQ(screen_mode, MODE_DEADLOCKED);
    EXPECT_EQ(game.players[0].lives, 2);
    // The notice ignores clicks for its first 2500 ms, so the wait must come before the click.
    test_run(2500);
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_TRUE(board_is_record());
}

TEST_F(PlayFlow, DeadlockNoticeHoldsThenBlinks)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    play_enter_deadlock(true);
    EXPECT_EQ(screen_mode, MODE_DEADLOCKED);
    EXPECT_EQ(game.players[0].lives, 2);
    EXPECT_TRUE(game.deadlock_text_visible);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
    test_run(1000);
    play_click();
    EXPECT_EQ(screen_mode, MODE_DEADLOCKED); // held for 2.5 seconds
    // Shown until 2500, then hidden 2500, shown 1000, hidden 6000, shown 1000 ...
    const struct {
        uint64_t run;
        bool visible_before, visible_after;
    } blink[] = {
        {1500, true, false}, {2500, false, true}, {1000, true, false}, {6000, false, true}, {1000, true, false}};
    for (const auto &b : blink) {
        test_run(b.run - 1);
        EXPECT_EQ(game.deadlock_text_visible, b.visible_before) << hl_now();
        test_run(1);
        EXPECT_EQ(game.deadlock_text_visible, b.visible_after) << hl_now();
    }
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_FALSE(win_timer_running(TIMER_DEADLOCK_BLINK));
    EXPECT_TRUE(board_is_record());
    EXPECT_EQ(game.tiles_left, 6);
}

TEST_F(PlayFlow, EditorTestNeverLosesALife)
{
    play_start_playing(GAME_EDITOR_TEST, PLAY_SINGLE, 1, three_pairs(2));
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    EXPECT_EQ(game.players[0].lives, 3);
    test_run(2000);
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY);
    // The second way to lose a life, after the time-out above, is free in an editor test as well.
    play_enter_deadlock(true);
    EXPECT_EQ(game.players[0].lives, 3);
}

TEST_F(PlayFlow, EditorTestNeverRunsOutOfOwls)
{
    play_start_playing(GAME_EDITOR_TEST, PLAY_SINGLE, 1, three_pairs());
    // Twelve uses are more than a stock of five could serve without a refill.
    for (int i = 0; i < 12; ++i) {
        play_use_owl(0);
        // An owl may find no pair; the notice is run out so that the next use happens in play
        // again.
        if (screen_mode == MODE_CURSE_NOTICE)
            test_run(1000);
        EXPECT_GE(game.players[0].owls, 1) << i;
    }
    // Sets the stock to its last owl, so that the next use has to meet the refill.
    game.players[0].owls = 1;
    play_use_owl(0);
    EXPECT_GE(game.players[0].owls, 4); // refilled to 5, then maybe one used
}

TEST_F(PlayFlow, OwlSelectsAPairAndCostsAnOwl)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    play_use_owl(0);
    EXPECT_EQ(game.players[0].owls, 4);
    EXPECT_FALSE(game.captions_on);
    EXPECT_FALSE(cell_is_none(game.pointers[0].selection));
    // The owl selects one tile and moves the pointer to the other, so a plain select where the
    // pointer stands completes the pair.
    play_select_at_pointer(0); // the pointer stands on the partner
    EXPECT_TRUE(game.pair_shown);
}

TEST_F(PlayFlow, InactiveProgramKeepsTheBannerAndTheClockWaiting)
{
    play_start(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs());
    test_run(500);
    hl_activate(false);
    // 1500 ms of the banner were left, so 5000 ms would have ended it long ago had the program
    // been active.
    test_run(5000);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    hl_activate(true);
    test_settle();
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO); // not at once: at the banner timer's next tick
    ASSERT_TRUE(play_run_until_mode(MODE_PLAY, 2000));
    int t = game.time_left;
    hl_activate(false);
    test_run(5000);
    EXPECT_EQ(game.time_left, t);
    hl_activate(true);
    // One active second takes off exactly one; the five seconds spent inactive are not made up for
    // afterwards.
    test_run(1000);
    EXPECT_EQ(game.time_left, t - 1);
}

} // namespace
