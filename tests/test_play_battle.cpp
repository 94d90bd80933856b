// Battle games: two pointers on one board, own scores, a shared stock of
// lives and curses, and a count that pays both players.
#include "play_fixture.h"

namespace {

using PlayBattle = PlayTest;

TEST_F(PlayBattle, ClickingTheOtherPlayersTileTakesItOver)
{
    // Pointer 0 and pointer 1 are players 1 and 2. A tile has one holder at a time, so the second
    // select on (2, 2) clears player 1's selection and lets player 2 finish the pair.
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, three_pairs());
    play_select(0, 2, 2);
    play_select(1, 2, 2);
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    EXPECT_EQ(game.pointers[1].selection.x, 2);
    play_select(1, 4, 2);
    EXPECT_TRUE(game.pair_shown);
    EXPECT_EQ(game.players[1].score, 10);
    EXPECT_EQ(game.players[0].score, 0);
    EXPECT_EQ(game.pointers[1].pairs_matched, 1);
    EXPECT_EQ(game.pointers[0].pairs_matched, 0);
    // Both at work: player 1's select finishes player 2's pair first.
    play_select(0, 2, 5);
    // The pair player 2 matched stayed in the count while it was showing. Player 1's select takes
    // it off first, 6 - 2 = 4, and then selects its own tile.
    EXPECT_EQ(game.tiles_left, 4);
    play_select(0, 4, 5);
    EXPECT_EQ(game.players[0].score, 10);
    EXPECT_EQ(game.pointers[0].pairs_matched, 1);
}

TEST_F(PlayBattle, BothPlayersDrawOnPlayerOnesCursesAndNobodyHasOwls)
{
    // The third number is the battle's time in seconds, which is why time_left reads 80 and not
    // 100; the fourth is the stock of curses.
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, three_pairs(100, 10, 80, 2));
    EXPECT_EQ(game.time_left, 80);
    EXPECT_EQ(game.players[0].owls, 0);
    EXPECT_EQ(game.players[1].owls, 0);
    // Arming is what costs a curse: player 2's goes from 2 to 1 in players[0], player 1's from 1
    // to 0. Casting later takes nothing more.
    play_arm_curse(1);
    EXPECT_TRUE(game.pointers[1].curse_armed);
    EXPECT_EQ(game.players[0].curses, 1);
    play_arm_curse(0);
    EXPECT_EQ(game.players[0].curses, 0);
    play_select(1, 2, 2); // player 2 casts
    EXPECT_FALSE(game.pointers[1].curse_armed);
    EXPECT_TRUE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 0);
    // With no owls to spend the call must leave the game in play.
    play_use_owl(0);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayBattle, ArmingFinishesAPairStillShowingAndACurseDropsSelectionsOnItsTile)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, three_pairs(100, 10, 80, 2));
    play_select(0, 2, 2);
    play_select(0, 4, 2);
    ASSERT_TRUE(game.pair_shown);
    play_arm_curse(1); // a gamepad's curse button comes straight here
    EXPECT_FALSE(game.pair_shown);
    // The shown pair leaves the board at once, 6 - 2 = 4, so the curse meets a settled board.
    EXPECT_EQ(game.tiles_left, 4);
    play_select(0, 2, 5);
    play_select(1, 2, 5); // player 2 curses the tile player 1 has selected
    EXPECT_TRUE(game.curse_running);
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    // A curse removes a single tile, not a pair: 4 - 1 = 3 once its 400 ms have run.
    test_run(400);
    EXPECT_EQ(game.tiles_left, 3);
}

TEST_F(PlayBattle, TimeBonusOfTwentyOneSecondsPaysBothPlayers)
{
    play_start_playing(GAME_EXTERNAL, PLAY_BATTLE, 2, one_pair(100, 10, 80, 0));
    play_select(1, 2, 2);
    play_select(1, 4, 2);
    // The clock is stopped before time_left is set by hand, otherwise it could tick during the 800
    // ms that lead to the count.
    clock_stop();
    game.time_left = 21;
    test_run(800);
    ASSERT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    // The first step comes after 500 ms and takes two seconds at 25 points each: 21 to 19, 50
    // points for both players.
    test_run(500);
    EXPECT_EQ(game.time_left, 19);
    EXPECT_EQ(game.players[0].score, 50);
    EXPECT_EQ(game.players[1].score, 10 + 50);
    test_run(40);
    EXPECT_EQ(game.players[0].score, 75);
    EXPECT_EQ(game.players[1].score, 10 + 75);
    test_run(119); // from 19 seconds down the steps come every 120 ms
    EXPECT_EQ(game.players[0].score, 75);
    test_run(1);
    EXPECT_EQ(game.players[0].score, 100);
    for (int t = 0; t < 20000 && game.time_left > 0; t += 10)
        test_run(10);
    // 21 seconds at 25 points are 525 = 50 + 19 * 25. Player 2 has 10 more for the pair it
    // matched.
    EXPECT_EQ(game.players[0].score, 50 + 19 * 25);
    EXPECT_EQ(game.players[1].score, 10 + 50 + 19 * 25);
}

TEST_F(PlayBattle, CountPaysCursesAndExtraLivesToBoth)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, one_pair(100, 10, 80, 2));
    // The game started at level 1, and an extra life needs a level beyond the starting one.
    game.level_number = 2;
    play_select(0, 2, 2);
    play_select(0, 4, 2);
    clock_stop();
    game.time_left = 0;
    test_run(800);
    for (int t = 0; t < 30000 && !game.tally_done; t += 10)
        test_run(10);
    ASSERT_TRUE(game.tally_done);
    // Two curses at 400 each and the level bonus of 500 make 1300. With time_left at 0 and no owls
    // nothing else is paid.
    const int32_t bonus = 2 * 400 + 500;
    EXPECT_EQ(game.players[0].score, 10 + bonus);
    EXPECT_EQ(game.players[1].score, bonus);
    EXPECT_EQ(game.players[0].lives, 4);
    EXPECT_EQ(game.players[1].lives, 4);
}

TEST_F(PlayBattle, LostLivesComeFromTheSharedStockAndTheResultsRankBoth)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, three_pairs(100, 10, 2));
    play_pair(1, 2, 2, 4, 2);
    test_run(1200);
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    // Player 2 loses no life of its own: the stock is players[0].lives, 3 - 1 = 2.
    EXPECT_EQ(game.players[0].lives, 2);
    EXPECT_EQ(game.players[1].lives, 3);
    test_run(2000);
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY); // the level starts again
    // One life left in the stock means the next time-out ends the game, although players[1].lives
    // still says 3.
    game.players[0].lives = 1;
    test_run(2000);
    test_run(2000);
    play_click();
    ASSERT_EQ(screen_mode, MODE_GAME_OVER);
    test_run(2000);
    play_click();
    EXPECT_EQ(screen_mode, MODE_RESULTS);
    ASSERT_EQ(scores_screen.results_count, 2);
    // Ranks hold player indices, so 1 is player 2. Its 10 points from the first try outlived the
    // restart after the time-out.
    EXPECT_EQ(scores_screen.ranked_player[0], 1);
    EXPECT_EQ(scores_screen.ranked_score[0], 10);
    EXPECT_EQ(scores_screen.ranked_score[1], 0);
}

TEST_F(PlayBattle, RestartAnsweredYesKeepsPlayerOnesStock)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, three_pairs(100, 10, 80, 2));
    play_pair(0, 2, 2, 4, 2);
    // Set away from the starting 3 so that the restart has something to restore. The 10 points of
    // the pair are lost with it.
    game.players[0].lives = 1;
    play_ask_restart();
    play_key('Y');
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.players[0].lives, 3);
    EXPECT_EQ(game.players[0].curses, 2);
    EXPECT_EQ(game.players[0].score, 0);
    play_arm_curse(1);
    EXPECT_TRUE(game.pointers[1].curse_armed); // still drawn from player 1's stock
}

TEST_F(PlayBattle, ACurseHeldByThePartnerCountsWhenTheBoardLocks)
{
    // One pair and two tiles that never match, one curse: player 2 arms it,
    // player 1 takes the pair.  The curse is still in hand: no life lost.
    LevelRecord r = play_level({{2, 2, 5}, {4, 2, 5}, {2, 7, 6}, {6, 7, 7}}, 100, 10, 80, 1);
    play_start_playing(GAME_CAMPAIGN, PLAY_BATTLE, 2, r);
    play_arm_curse(1);
    play_pair(0, 2, 2, 4, 2);
    // The stock reads 0 here because player 2's curse was paid for on arming. The lock check has
    // to count the armed one too, or this would be a deadlock.
    EXPECT_EQ(screen_mode, MODE_CURSE_NOTICE);
    EXPECT_EQ(game.players[0].lives, 3);
    test_run(1000);
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_TRUE(game.pointers[1].curse_armed);
    play_select(1, 2, 7);
    test_run(400);
    EXPECT_EQ(game.tiles_left, 1);
}

} // namespace
