// The game state: what each start operation sets up, the per-mode level
// defaults, the relay share of curses, and the derived values.
#include "../frontend/screens.h"
#include "../levels/random.h"
#include "../platform/plat_keys.h"
#include "play_fixture.h"

namespace {

using PlayState = PlayTest;

// One start operation and the state expected right after it. The owl and curse columns have a
// value for all four player slots, even those the mode leaves unused, while want_lives is one
// value that must hold in every slot.
struct StartCase {
    const char *name;
    int32_t kind, mode, players, start_level;
    int32_t want_count, want_lives, want_time;
    int32_t want_owls[4], want_curses[4];
    bool want_captions;
};

TEST_F(PlayState, StartOperationsSetUpPlayersAndLevel)
{
    // Level times 100 / 10 / 80, five curses.
    const LevelRecord r = three_pairs(100, 10, 80, 5);
    // The three level times are for single, relay and battle, in that order. Relay curses are
    // shared with rounding up: 5 among 3 players gives 2 each, and 5 among 4 also gives 2. In
    // battle the whole 5 stands in slot 0. The editor test asks for a relay of three but must come
    // out as a single game with one player. Captions are on just for a campaign that starts at
    // level 1.
    const StartCase cases[] = {
        {"campaign from level 1", GAME_CAMPAIGN, PLAY_SINGLE, 1, 1, 1, 3, 100, {5, 0, 0, 0}, {5, 0, 0, 0}, true},
        {"campaign from level 8", GAME_CAMPAIGN, PLAY_SINGLE, 1, 8, 1, 3, 100, {5, 0, 0, 0}, {5, 0, 0, 0}, false},
        {"relay of three", GAME_CAMPAIGN, PLAY_RELAY, 3, 1, 3, 4, 10, {3, 3, 3, 0}, {2, 2, 2, 0}, true},
        {"battle", GAME_CAMPAIGN, PLAY_BATTLE, 2, 1, 2, 3, 80, {0, 0, 0, 0}, {5, 0, 0, 0}, true},
        {"editor test", GAME_EDITOR_TEST, PLAY_RELAY, 3, 1, 1, 3, 100, {5, 0, 0, 0}, {5, 0, 0, 0}, false},
        {"external relay of four", GAME_EXTERNAL, PLAY_RELAY, 4, 1, 4, 4, 10, {3, 3, 3, 3}, {2, 2, 2, 2}, false},
        {"solitaire battle", GAME_SOLITAIRE, PLAY_BATTLE, 2, 1, 2, 3, 80, {0, 0, 0, 0}, {5, 0, 0, 0}, false},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh state, so nothing set by the row before can satisfy its
        // checks.
        test_reset();
        test_install_real_handlers();
        play_start(c.kind, c.mode, c.players, r, c.start_level);
        EXPECT_EQ(game.kind, c.kind);
        EXPECT_EQ(game.player_count, c.want_count);
        EXPECT_EQ(game.level_number, c.kind == GAME_CAMPAIGN ? c.start_level : 1);
        // The index counts from zero, so a campaign started at level 8 has index 7.
        EXPECT_EQ(game.start_index, c.kind == GAME_CAMPAIGN ? c.start_level - 1 : 0);
        EXPECT_EQ(game.time_left, c.want_time);
        EXPECT_EQ(game.captions_on, c.want_captions);
        EXPECT_EQ(game.current_player, 0);
        EXPECT_EQ(game.players_in_game, c.want_count);
        // Lives and in_game are set in all four slots whatever the player count.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game.players[i].score, 0) << i;
            EXPECT_EQ(game.players[i].lives, c.want_lives) << i;
            EXPECT_TRUE(game.players[i].in_game) << i;
            EXPECT_EQ(game.players[i].owls, c.want_owls[i]) << i;
            EXPECT_EQ(game.players[i].curses, c.want_curses[i]) << i;
        }
        EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
        EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
        // Tests the mode the game ended up with, not the one asked for, so the editor test row is
        // checked here too.
        if (game.player_mode == PLAY_SINGLE) {
            EXPECT_EQ(game.controls[0], CONTROL_ALL);
        }
    }
}

TEST_F(PlayState, CampaignShowsTheDynastyTitleBeforeItsFirstLevel)
{
    // A new campaign game shows the title whatever its first level; later
    // levels only at the first level of a dynasty.
    play_start(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(), 10);
    EXPECT_EQ(play_title_shown, 1);
    EXPECT_FALSE(game.dynasty_title_pending);
    // level_start_next moves on first and then looks for a new dynasty: 10 becomes 11 with no
    // title, 14 becomes 15 and opens dynasty index 2, 49 becomes 50 and opens index 7.
    const struct {
        int from, want_title; // -1: no title
    } next[] = {{10, -1}, {14, 2}, {49, 7}};
    for (const auto &n : next) {
        game.level_number = n.from;
        level_start_next();
        EXPECT_EQ(game.level_number, n.from + 1);
        if (n.want_title >= 0) {
            EXPECT_EQ(screen_mode, MODE_DYNASTY_TITLE) << n.from;
            EXPECT_EQ(dynasty.dynasty_index, n.want_title) << n.from;
            // Leaving the title leads to the level intro, so both kinds of row meet at the same
            // check below.
            dynasty_skip();
        }
        EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    }
    // After level 50 there is no level 51: the victory screen.
    frontend_clear_recorded();
    game.level_number = 50;
    level_start_next();
    EXPECT_EQ(game.level_number, 50);
    EXPECT_EQ(screen_mode, MODE_VICTORY);
}

TEST_F(PlayState, CampaignStartedAfterTheLastLevelGoesToTheVictoryScreen)
{
    // The start value counts from zero here, so 50 would be level 51, one past the last.
    game_start_campaign(PLAY_SINGLE, 1, 50, play_controls(PLAY_SINGLE));
    EXPECT_EQ(screen_mode, MODE_VICTORY);
}

TEST_F(PlayState, StartRefusesPlayerCountsThatDoNotFitTheMode)
{
    // A relay holds 2 to 4 players, so 9 becomes 4 and 1 becomes 2. Single and battle have fixed
    // counts, and an unknown mode falls back to a single game.
    const struct {
        int32_t mode, players, want_mode, want_players;
    } cases[] = {
        {PLAY_SINGLE, 4, PLAY_SINGLE, 1}, {PLAY_BATTLE, 3, PLAY_BATTLE, 2}, {PLAY_RELAY, 9, PLAY_RELAY, 4},
        {PLAY_RELAY, 1, PLAY_RELAY, 2},   {999, 3, PLAY_SINGLE, 1},
    };
    for (const auto &c : cases) {
        test_reset();
        play_start(GAME_EXTERNAL, c.mode, c.players, three_pairs());
        EXPECT_EQ(game.player_mode, c.want_mode) << c.mode << " " << c.players;
        EXPECT_EQ(game.player_count, c.want_players) << c.mode << " " << c.players;
    }
}

TEST_F(PlayState, RelayCursesAreSharedAmongThePlayersLeft)
{
    play_start(GAME_CAMPAIGN, PLAY_RELAY, 3, three_pairs(100, 10, 80, 5));
    // The flag and the count describe the same fact and must change together. Five curses among
    // the two players left round up to 3 each, so the team holds 6, more than the level gave.
    game.players[1].in_game = false;
    game.players_in_game = 2;
    level_set_curses();
    EXPECT_EQ(game.players[0].curses, 3);
    EXPECT_EQ(game.players[1].curses, 0);
    EXPECT_EQ(game.players[2].curses, 3);
    EXPECT_EQ(team_curses(), 6);
    game.players[2].curses = 1;
    EXPECT_EQ(team_curses(), 4);
}

TEST_F(PlayState, LevelValuesFromAFileAreKeptInRange)
{
    // A level file is not checked when it is read: times and curses that
    // the panel cannot show must not overflow the counts.
    play_start(GAME_EXTERNAL, PLAY_RELAY, 2, three_pairs(2000000000, 2000000000, -5, 2000000000));
    EXPECT_EQ(game.time_left, 999);
    EXPECT_EQ(game.players[0].curses, 50);
    // Switching the mode and setting the values again picks the battle time, -5, from the same
    // record, which shows the lower limit.
    game.player_mode = PLAY_BATTLE;
    level_set_time_and_owls();
    EXPECT_EQ(game.time_left, 0);
}

TEST_F(PlayState, SolitaireDrawsItsOffsetFromTheCalendar)
{
    hl_set_calendar(1234567);
    play_start(GAME_SOLITAIRE, PLAY_SINGLE, 1, three_pairs());
    // Seeding again with the calendar value replays the sequence, so this holds just as long as
    // the offset is the first number drawn after seeding.
    random_seed(1234567);
    EXPECT_EQ(game.solitaire_offset, random_next() % 50);
    EXPECT_GE(game.solitaire_offset, 0);
    EXPECT_LT(game.solitaire_offset, 50);
}

TEST_F(PlayState, FirstLevelHintAndCaptions)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    EXPECT_TRUE(first_level_hint());
    EXPECT_TRUE(captions_visible());
    play_pair(0, 2, 2, 4, 2);
    EXPECT_FALSE(first_level_hint()); // a pair is gone
    EXPECT_FALSE(game.captions_on);   // the first pair clears them
    EXPECT_FALSE(captions_visible());
    // Holding F1 shows the captions even though captions_on is false. The key stays down through
    // the pause and the deadlock, so the mode alone hides them at the end.
    hl_key_down(VK_F1, false);
    EXPECT_TRUE(captions_visible());
    play_pause();
    EXPECT_TRUE(captions_visible());
    play_resume();
    play_enter_deadlock(false);
    EXPECT_FALSE(captions_visible()); // only while playing or paused
    hl_key_up(VK_F1);
}

TEST_F(PlayState, LevelRestartSetsTheLevelAgainButKeepsScoresAndLives)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    // Leaves a tile selected, so that the restart has a selection to clear.
    play_select(0, 2, 5);
    // These values differ from what a start gives (3 lives, 5 owls, 100 seconds), so a kept value
    // can be told from one set again.
    game.players[0].lives = 2;
    game.players[0].owls = 1;
    game.clock_frozen = true;
    game.time_left = 7;
    level_restart();
    EXPECT_TRUE(board_is_record());
    EXPECT_EQ(game.tiles_left, 6);
    // The 10 points come from the pair taken before the restart.
    EXPECT_EQ(game.players[0].score, 10);
    EXPECT_EQ(game.players[0].lives, 2);
    EXPECT_EQ(game.players[0].owls, 5);
    EXPECT_EQ(game.time_left, 100);
    EXPECT_FALSE(game.clock_frozen);
    EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
    // A restart goes straight back to play, without the level intro.
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

} // namespace
