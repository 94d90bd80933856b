// Relay games: turns that end with one removal, the hand-over card, curses
// that change the turn time, players running out, the last player alone,
// and the count of every player at the end of a level.
#include <vector>
#include "play_fixture.h"

namespace {

using PlayRelay = PlayTest;

// Runs through the hand-over card to the next player's play.
void next_player_up()
{
    ASSERT_EQ(screen_mode, MODE_NEXT_PLAYER);
    test_run(799);
    ASSERT_EQ(screen_mode, MODE_NEXT_PLAYER);
    test_run(1);
    ASSERT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayRelay, ARemovalEndsTheTurnAndEverySecondLeftScores)
{
    // Three players, ten seconds a turn: the pair goes with nine left.
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 3, three_pairs(100, 10, 80, 3));
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.time_left, 10);
    test_run(1000);
    EXPECT_EQ(game.time_left, 9);
    play_pair(0, 2, 2, 4, 2);
    EXPECT_EQ(game.players[0].score, 10 + 9);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_EQ(game.time_left, 10);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK)); // the card stops the clock
    next_player_up();
    EXPECT_EQ(game.time_left, 10);
    test_run(1000);
    EXPECT_EQ(game.time_left, 9);
}

TEST_F(PlayRelay, TheHandOverCardCannotBeClickedAway)
{
    play_start(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs());
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    play_click();
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    test_run(800);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayRelay, ArmingACurseAddsFifteenSecondsAndDisarmingTakesThemBack)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs(100, 10, 80, 4));
    EXPECT_EQ(game.players[0].curses, 2);
    play_arm_curse(0);
    EXPECT_EQ(game.time_left, 25);
    play_arm_curse(0);
    EXPECT_EQ(game.time_left, 10);
    EXPECT_EQ(game.players[0].curses, 2);
    play_arm_curse(0);
    game.time_left = 3;
    play_arm_curse(0);
    EXPECT_EQ(game.time_left, 1); // never below one second
    // A cast keeps the fifteen seconds and ends the turn when the tile is gone.
    play_arm_curse(0);
    EXPECT_EQ(game.time_left, 16);
    play_select(0, 2, 2);
    EXPECT_EQ(game.time_left, 16);
    EXPECT_EQ(game.players[0].curses, 1);
    test_run(400);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
}

TEST_F(PlayRelay, APlayerOutOfLivesIsSkippedAndGetsNoBonus)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 3, three_pairs(100, 10, 80, 0));
    play_pair(0, 2, 2, 4, 2); // player 1
    next_player_up();
    // Player 2 has one life left and runs out of time.
    game.players[1].lives = 1;
    game.time_left = 1;
    test_run(1000);
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    EXPECT_EQ(game.players[1].lives, 0);
    test_run(2000); // continues by itself
    EXPECT_EQ(screen_mode, MODE_GAME_OVER);
    EXPECT_FALSE(win_timer_running(TIMER_GAME_OVER_HINT)); // no hint while others play on
    test_run(2000);                                        // and so does the game-over screen
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    EXPECT_EQ(game.current_player, 2);
    EXPECT_FALSE(game.players[1].in_game);
    EXPECT_EQ(game.players_in_game, 2);
    next_player_up();
    play_pair(0, 2, 5, 4, 5);          // player 3
    EXPECT_EQ(game.current_player, 0); // player 2 is skipped
    next_player_up();
    int32_t out_score = game.players[1].score;
    play_pair(0, 2, 8, 4, 8); // player 1 clears the board
    ASSERT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    for (int t = 0; t < 60000 && !game.tally_done; t += 10)
        test_run(10);
    ASSERT_TRUE(game.tally_done);
    EXPECT_EQ(game.players[1].score, out_score);
    EXPECT_EQ(game.players[1].owls, 3); // never counted
    EXPECT_EQ(game.players[0].owls, 0);
    EXPECT_EQ(game.players[2].owls, 0);
}

TEST_F(PlayRelay, TheLastPlayerLeftPlaysOnAloneWithoutCards)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs());
    game.players[1].in_game = false;
    game.players_in_game = 1;
    test_run(3000);
    EXPECT_EQ(game.time_left, 7);
    play_pair(0, 2, 2, 4, 2);
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.time_left, 10); // a fresh turn at once
    EXPECT_EQ(game.players[0].score, 10 + 7);
    EXPECT_FALSE(win_timer_running(TIMER_NEXT_PLAYER));
    EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
}

TEST_F(PlayRelay, ATimeOutPassesTheTurnWithoutAClick)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    next_player_up();
    test_run(10000);
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    EXPECT_EQ(game.players[1].lives, 3);
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.tiles_left, 4);       // the board stays as it was
    EXPECT_EQ(game.players[1].score, 0); // no time left to score
}

TEST_F(PlayRelay, TheLastPlayerOutEndsTheGameAfterAClick)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs());
    game.players[1].in_game = false;
    game.players_in_game = 1;
    game.players[0].lives = 1;
    game.time_left = 1;
    test_run(1000);
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_GAME_OVER);
    EXPECT_TRUE(win_timer_running(TIMER_GAME_OVER_HINT));
    test_run(5000);
    EXPECT_EQ(screen_mode, MODE_GAME_OVER); // waits for a click
    play_click();
    EXPECT_EQ(screen_mode, MODE_RESULTS);
    EXPECT_EQ(scores_screen.results_count, 2);
}

TEST_F(PlayRelay, EveryPlayerIsCountedAndTheFinisherStartsTheNextLevel)
{
    // Level 2 of a new campaign: an extra life for every player; three
    // curses shared as two each.
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, one_pair(100, 10, 80, 3));
    game.level_number = 2;
    play_arm_curse(0);
    play_arm_curse(0); // player 1 keeps both curses
    ASSERT_EQ(game.time_left, 10);
    game.time_left = 1; // player 1 times out: player 2 finishes the level
    test_run(1000);
    test_run(2000);
    next_player_up();
    play_pair(0, 2, 2, 4, 2);
    ASSERT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    EXPECT_EQ(game.current_player, 0); // the count starts with player 1
    std::vector<int> lines;
    std::vector<int> counted;
    int last_step = game.tally_step;
    for (int t = 0; t < 60000 && !game.tally_done; t += 10) {
        test_run(10);
        ASSERT_GE(game.current_player, 0);
        ASSERT_LT(game.current_player, game.player_count);
        if (game.tally_step != last_step) {
            lines.push_back(game.tally_step);
            counted.push_back(game.current_player);
        }
        last_step = game.tally_step;
    }
    ASSERT_TRUE(game.tally_done);
    // Player 1: the empty line, three owls, two curses, a life; player 2
    // the same; then the level code.
    const std::vector<int> want_lines = {7, 8, 9, 0, 7, 8, 9, 6};
    EXPECT_EQ(lines, want_lines);
    const std::vector<int> want_counted = {0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(counted, want_counted);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(game.players[p].owls, 0) << p;
        EXPECT_EQ(game.players[p].curses, 0) << p;
    }
    EXPECT_EQ(game.players[0].lives, 4 - 1 + 1);
    EXPECT_EQ(game.players[1].lives, 4 + 1);
    EXPECT_EQ(game.players[0].score, 3 * 250 + 2 * 400);
    EXPECT_EQ(game.players[1].score, 10 + 3 * 250 + 2 * 400); // the last pair ends the level, not the turn
    EXPECT_EQ(game.current_player, 1);
    EXPECT_EQ(game.time_left, 0);
    play_click();
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    test_run(2000);
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    EXPECT_EQ(game.current_player, 1);
}

TEST_F(PlayRelay, RestartAnsweredYesStartsOverWithPlayerOne)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 3, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    next_player_up();
    game.players[2].in_game = false;
    game.players_in_game = 2;
    game.players[1].lives = 2;
    play_ask_restart();
    play_key('Y');
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.players_in_game, 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(game.players[p].score, 0) << p;
        EXPECT_EQ(game.players[p].lives, 4) << p;
        EXPECT_TRUE(game.players[p].in_game) << p;
    }
    EXPECT_TRUE(board_is_record());
    EXPECT_FALSE(game.question_active);
}

TEST_F(PlayRelay, ADeadlockWithTeamCursesPassesTheTurn)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs(100, 10, 80, 2));
    game.players[0].curses = 0;
    play_enter_deadlock(true);
    EXPECT_EQ(game.players[0].lives, 3);
    test_run(2500);
    play_click();
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER); // player 2 still has a curse
    EXPECT_EQ(game.current_player, 1);
    next_player_up();
    game.players[1].curses = 0;
    play_enter_deadlock(true);
    test_run(2500);
    play_click(); // nobody can curse: the level starts again, player 1 is up
    EXPECT_EQ(screen_mode, MODE_NEXT_PLAYER);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_TRUE(board_is_record());
}

} // namespace
