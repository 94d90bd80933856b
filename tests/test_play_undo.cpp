// Undo in the practice games: move sequences taken back one by one to the
// level's start, a move still being shown called off, what undo leaves
// alone (the clock, a completed level), the games without undo, and the
// key held down.
#include "play_fixture.h"
#include "sound_fixture.h"

namespace {

using PlayUndo = PlayTest;

// What a move may change and undo must give back.
struct Seen {
    Board board;
    int32_t tiles_left, score, owls, curses;
};

Seen seen()
{
    const PlayerState &p = game.players[0];
    return {game.board, game.tiles_left, p.score, p.owls, p.curses};
}

void expect_seen(const Seen &want)
{
    Seen now = seen();
    for (int i = 0; i < BOARD_CELLS; ++i)
        EXPECT_EQ(now.board.cell[i], want.board.cell[i]) << "cell " << i / BOARD_ROWS << "," << i % BOARD_ROWS;
    EXPECT_EQ(now.tiles_left, want.tiles_left);
    EXPECT_EQ(now.score, want.score);
    EXPECT_EQ(now.owls, want.owls);
    EXPECT_EQ(now.curses, want.curses);
}

bool move_running() { return game.pair_shown || game.curse_running || game.pull_moving || game.flower_phase; }

// Runs until the pair's line, the curse and every pull are over.
void settle_move()
{
    for (int t = 0; t < 10000 && move_running(); t += 10)
        test_run(10);
    ASSERT_FALSE(move_running());
}

enum MoveKind { PAIR, CURSE, OWL_PAIR };

struct Move {
    MoveKind kind;
    int ax, ay, bx, by;
};

// The help before a move: the owl selects a pair and points at its partner.
void before_move(const Move &m)
{
    if (m.kind == OWL_PAIR)
        play_use_owl(0);
}

// Makes the move and lets it run out.
void make_move(const Move &m)
{
    switch (m.kind) {
    case PAIR:
        play_select(0, m.ax, m.ay);
        play_select(0, m.bx, m.by);
        ASSERT_TRUE(game.pair_shown) << m.ax << "," << m.ay << " - " << m.bx << "," << m.by;
        break;
    case CURSE:
        play_arm_curse(0);
        play_select(0, m.ax, m.ay);
        ASSERT_TRUE(game.curse_running) << m.ax << "," << m.ay;
        break;
    case OWL_PAIR:
        play_select_at_pointer(0); // the pointer stands on the owl's partner
        ASSERT_TRUE(game.pair_shown);
        break;
    }
    settle_move();
}

// Board cells that only make the level go on: a pair that is never played.
constexpr PlayCell KEEP_A = {20, 9, 9}, KEEP_B = {21, 9, 9};

TEST_F(PlayUndo, MovesAreTakenBackOneByOneToTheLevelsStart)
{
    const struct {
        const char *name;
        int32_t kind;
        LevelRecord level;
        std::vector<Move> moves;
    } cases[] = {
        {"pairs pulled left by a flower looking right",
         GAME_SOLITAIRE,
         play_level({{1, 4, TILE_FLOWER_RIGHT},
                     {2, 4, 5},
                     {3, 4, 6},
                     {4, 4, 7},
                     {2, 2, 5},
                     {10, 8, 6},
                     {12, 8, 7},
                     KEEP_A,
                     KEEP_B}),
         {{PAIR, 2, 4, 2, 2}, {PAIR, 2, 4, 10, 8}, {PAIR, 2, 4, 12, 8}}},
        {"pairs pulled right by a flower looking left",
         GAME_SOLITAIRE,
         play_level({{22, 4, TILE_FLOWER_LEFT},
                     {21, 4, 5},
                     {20, 4, 6},
                     {19, 4, 7},
                     {21, 2, 5},
                     {13, 8, 6},
                     {11, 8, 7},
                     {2, 9, 9},
                     {3, 9, 9}}),
         {{PAIR, 21, 4, 21, 2}, {PAIR, 21, 4, 13, 8}, {PAIR, 21, 4, 11, 8}}},
        {"pairs pulled down by a flower looking up",
         GAME_SOLITAIRE,
         play_level({{5, 9, TILE_FLOWER_UP},
                     {5, 8, 5},
                     {5, 7, 6},
                     {5, 6, 7},
                     {7, 8, 5},
                     {12, 3, 6},
                     {14, 3, 7},
                     {20, 1, 9},
                     {21, 1, 9}}),
         {{PAIR, 5, 8, 7, 8}, {PAIR, 5, 8, 12, 3}, {PAIR, 5, 8, 14, 3}}},
        {"pairs pulled up by a flower looking down",
         GAME_SOLITAIRE,
         play_level({{5, 2, TILE_FLOWER_DOWN},
                     {5, 3, 5},
                     {5, 4, 6},
                     {5, 5, 7},
                     {7, 3, 5},
                     {12, 8, 6},
                     {14, 8, 7},
                     {20, 10, 9},
                     {21, 10, 9}}),
         {{PAIR, 5, 3, 7, 3}, {PAIR, 5, 3, 12, 8}, {PAIR, 5, 3, 14, 8}}},
        {"a curse whose gap a flower closes, then a pair",
         GAME_SOLITAIRE,
         play_level({{1, 6, TILE_FLOWER_RIGHT}, {2, 6, 5}, {3, 6, 6}, {4, 6, 6}, KEEP_A, KEEP_B}),
         {{CURSE, 2, 6, 0, 0}, {PAIR, 2, 6, 3, 6}}},
        {"pairs after curses, in the editor's test play",
         GAME_EDITOR_TEST,
         play_level({{3, 3, 5}, {6, 6, 7}, {8, 6, 7}, {10, 2, 8}, KEEP_A, KEEP_B}),
         {{CURSE, 3, 3, 0, 0}, {PAIR, 6, 6, 8, 6}, {CURSE, 10, 2, 0, 0}}},
        {"pairs the owl found",
         GAME_SOLITAIRE,
         play_level({{2, 2, 5}, {4, 2, 5}, {2, 5, 6}, {4, 5, 6}, {2, 8, 7}, {4, 8, 7}}),
         {{OWL_PAIR, 0, 0, 0, 0}, {OWL_PAIR, 0, 0, 0, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_reset();
        test_install_real_handlers();
        play_start_playing(c.kind, PLAY_SINGLE, 1, c.level);
        std::vector<Seen> before;
        for (const Move &m : c.moves) {
            before_move(m);
            before.push_back(seen());
            make_move(m);
            ASSERT_EQ(screen_mode, MODE_PLAY);
            EXPECT_NE(std::memcmp(&before.back().board, &game.board, sizeof game.board), 0)
                << "the move changed nothing";
        }
        EXPECT_EQ(undo_count(), int(c.moves.size()));
        for (size_t i = before.size(); i-- > 0;) {
            SCOPED_TRACE("undoing move " + std::to_string(i + 1));
            int32_t time_before = game.time_left;
            play_key(VK_BACK);
            expect_seen(before[i]);
            EXPECT_EQ(undo_count(), int(i));
            EXPECT_EQ(screen_mode, MODE_PLAY);
            EXPECT_TRUE(cell_is_none(game.pointers[0].selection));
            EXPECT_FALSE(game.pointers[0].curse_armed);
            EXPECT_LE(game.time_left, time_before); // the time spent stays spent
            EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
            test_run(500);
            EXPECT_FALSE(move_running()) << "undo leaves a settled board";
        }
        EXPECT_TRUE(board_is_record());
        // At the level's start there is nothing more to take back.
        play_key(VK_BACK);
        EXPECT_TRUE(board_is_record());
        EXPECT_EQ(game.tiles_left, game.tile_count);
        EXPECT_EQ(undo_count(), 0);
    }
}

TEST_F(PlayUndo, AMoveStillShownIsCalledOffNotFinished)
{
    // After the pair (2,4)-(2,2) the flower pulls (3,4) into the gap and no
    // pair is left: without a curse the board is deadlocked and a life lost.
    const struct {
        const char *name;
        bool curse;    // the move: a curse on (4, 6), else the pair
        uint64_t wait; // after the move, before the key
        bool sliding;  // a flower pull slides when the key comes
    } cases[] = {
        {"the pair's line", false, 300, false},
        {"the last moment of the line", false, 799, false},
        {"the flower's slide after the pair", false, 900, true},
        {"the cursed tile vanishing", true, 50, false},
        {"the cursed tile gone, its frames still running", true, 250, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_reset();
        test_install_real_handlers();
        LevelRecord r = play_level(
            {{1, 4, TILE_FLOWER_RIGHT}, {2, 4, 5}, {3, 4, 6}, {2, 2, 5}, {2, 8, 7}, {6, 8, 8}, {4, 6, 9}}, 100, 10, 80,
            c.curse ? 1 : 0);
        play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, r);
        Seen start = seen();
        if (c.curse) {
            play_arm_curse(0);
            play_select(0, 4, 6);
        } else {
            play_select(0, 2, 4);
            play_select(0, 2, 2);
        }
        test_run(c.wait);
        EXPECT_EQ(game.pull_moving.load(), c.sliding);
        play_key(VK_BACK);
        expect_seen(start);
        EXPECT_EQ(undo_count(), 0);
        for (uint32_t id : {TIMER_PAIR_LINE, TIMER_CURSE_VANISH, TIMER_FLOWER_DONE})
            EXPECT_FALSE(win_timer_running(id)) << id;
        EXPECT_EQ(game.pull_timer.load(), 0);
        EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
        // Nothing of the move comes back later: no removal, no deadlock.
        test_run(3000);
        expect_seen(start);
        EXPECT_EQ(screen_mode, MODE_PLAY);
        EXPECT_EQ(game.players[0].lives, 3);
    }
}

TEST_F(PlayUndo, UndoGivesNoTimeBack)
{
    // Play starts with the clock at a whole second; the pair takes 800 ms.
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, three_pairs(100));
    play_pair(0, 2, 2, 4, 2);
    test_run(500); // a second has gone
    int32_t t = game.time_left;
    play_key(VK_BACK);
    test_run(700); // the next second ends now, as if nothing had happened
    EXPECT_EQ(game.time_left, t - 1);
    // Undo upon undo at the level's start does not hold the clock either.
    for (int i = 0; i < 29; ++i) {
        play_key(VK_BACK);
        test_run(100);
    }
    EXPECT_EQ(game.time_left, t - 3);
}

TEST_F(PlayUndo, ACompletedLevelCannotBeUndone)
{
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, one_pair());
    play_pair(0, 2, 2, 4, 2);
    ASSERT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    play_key(VK_BACK); // as any key during the count: nothing yet
    EXPECT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
    EXPECT_EQ(game.tiles_left, 0);
    EXPECT_EQ(game.board.cell[cell_index(2, 2)], TILE_EMPTY);
    EXPECT_EQ(game.players[0].score, 10);
    // Once counted, the key goes on to the next level, which starts afresh.
    for (int t = 0; t < 20000 && !game.tally_done; t += 100)
        test_run(100);
    ASSERT_TRUE(game.tally_done);
    play_key(VK_BACK);
    EXPECT_EQ(game.level_number, 2);
    EXPECT_EQ(undo_count(), 0);
}

TEST_F(PlayUndo, AnArmedCurseGoesBackIntoTheCount)
{
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, three_pairs(100, 10, 80, 2));
    Seen start = seen();
    play_pair(0, 2, 2, 4, 2);
    play_arm_curse(0);
    EXPECT_EQ(game.players[0].curses, 1);
    play_key(VK_BACK);
    expect_seen(start);
    EXPECT_FALSE(game.pointers[0].curse_armed);
    EXPECT_NE(pointers[0].picture, PICTURE_HAND_KEY);
}

TEST_F(PlayUndo, ARestartForgetsTheMoves)
{
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    play_pair(0, 2, 5, 4, 5);
    EXPECT_EQ(undo_count(), 2);
    level_restart();
    EXPECT_EQ(undo_count(), 0);
    play_key(VK_BACK);
    EXPECT_TRUE(board_is_record());
}

// In every other game Backspace does what it did before undo existed, the
// same as a key that play does not use: it finishes a move still being
// shown and goes into the typed keys.
TEST_F(PlayUndo, OtherGamesHaveNoUndo)
{
    const struct {
        const char *name;
        int32_t kind, mode;
        int players;
    } cases[] = {
        {"campaign", GAME_CAMPAIGN, PLAY_SINGLE, 1},        {"campaign relay", GAME_CAMPAIGN, PLAY_RELAY, 2},
        {"campaign battle", GAME_CAMPAIGN, PLAY_BATTLE, 2}, {"external level", GAME_EXTERNAL, PLAY_SINGLE, 1},
        {"solitaire relay", GAME_SOLITAIRE, PLAY_RELAY, 3}, {"solitaire battle", GAME_SOLITAIRE, PLAY_BATTLE, 2},
    };
    struct After {
        Seen seen;
        int32_t mode, other_score;
        bool typed;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        After after[2];
        const int keys[2] = {VK_BACK, 'X'};
        for (int k = 0; k < 2; ++k) {
            test_reset();
            test_install_real_handlers();
            play_start(c.kind, c.mode, c.players, three_pairs(100, 30, 80, 2));
            ASSERT_TRUE(play_run_until_mode(MODE_PLAY)); // past the banner, and a relay's hand-over
            play_pair(0, 2, 2, 4, 2);
            ASSERT_TRUE(play_run_until_mode(MODE_PLAY)); // a relay turn passes
            play_select(0, 2, 5);
            play_select(0, 4, 5);
            ASSERT_TRUE(game.pair_shown);
            int32_t tiles = game.tiles_left;
            play_key(keys[k]);
            EXPECT_FALSE(game.pair_shown) << "the pair is finished, as before";
            EXPECT_EQ(game.tiles_left, tiles - 2);
            EXPECT_EQ(undo_count(), 0);
            after[k] = {seen(), screen_mode, game.players[1].score, game.typed_keys[0] == keys[k]};
        }
        expect_seen(after[0].seen);
        EXPECT_EQ(after[0].mode, after[1].mode);
        EXPECT_EQ(after[0].other_score, after[1].other_score);
        EXPECT_EQ(after[0].typed, after[1].typed);
    }
}

TEST_F(PlayUndo, AHeldBackspaceUndoesAgainAndAgain)
{
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1,
                       play_level({{2, 2, 5}, {4, 2, 5}, {2, 5, 6}, {4, 5, 6}, {2, 8, 7}, {4, 8, 7}, KEEP_A, KEEP_B}));
    for (int y : {2, 5, 8})
        play_pair(0, 2, y, 4, y);
    ASSERT_EQ(undo_count(), 3);
    hl_set_key_repeat(500, 33);
    hl_key_down(VK_BACK, true);
    test_run(1);
    EXPECT_EQ(undo_count(), 2); // the press
    test_run(499);
    EXPECT_EQ(undo_count(), 1); // the first repeat
    test_run(33);
    EXPECT_EQ(undo_count(), 0);
    test_run(200);
    hl_key_up(VK_BACK);
    test_settle();
    EXPECT_TRUE(board_is_record());
    EXPECT_EQ(game.players[0].score, 0);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

// An undo is heard as one short click and shows nothing but the board.
TEST_F(PlayUndo, OneShortSoundAndNothingElse)
{
    test_put_sounds();
    ASSERT_TRUE(sound_open());
    play_start_playing(GAME_SOLITAIRE, PLAY_SINGLE, 1, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    hl_clear_sound_log();
    play_key(VK_BACK);
    std::vector<int> played;
    for (const HlSoundEvent &e : hl_sound_log())
        if (e.what == "play" || e.what == "loop")
            played.push_back(test_sound_of(e));
    EXPECT_EQ(played, std::vector<int>{SOUND_CLICK});
    EXPECT_EQ(screen_mode, MODE_PLAY);
    // At the level's start the key has nothing to take back and is silent.
    hl_clear_sound_log();
    play_key(VK_BACK);
    EXPECT_TRUE(test_sound_events(SOUND_CLICK, "play").empty());
    sound_close();
}

} // namespace
