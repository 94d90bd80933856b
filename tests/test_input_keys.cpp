// The keyboard in play: the steps from cell centre to cell centre and into
// the button bar, which set moves which pointer, the select keys, the order
// of input_play_key, and held keys through the routing.
#include <gtest/gtest.h>
#include "../platform/headless/hl.h"
#include "../platform/plat_keys.h"
#include "input_fixture.h"

namespace {

using KeysTest = InputTest;

// Column centres lie at 48 + 32 * (column - 1) and row centres at 60 + 40 * (row - 1), so column
// 22 is at 720 and row 10 at 420. A step counts from the cell the pointer is in and not from its
// exact place: x = 100 is in column 3, so left goes to 80 and right to 144, the centres of columns
// 2 and 4.
TEST_F(KeysTest, StepsFromCentreToCentreAndIntoTheBar)
{
    // clang-format off
    struct Case {
        bool hand;
        int x, y, key, want_x, want_y;
    } cases[] = {
        {false, 48, 260, VK_LEFT, 48, 260},    // column 1: no further
        {false, 720, 260, VK_RIGHT, 720, 260}, // column 22: no further
        {false, 720, 260, VK_LEFT, 688, 260},
        {false, 48, 260, VK_RIGHT, 80, 260},
        {false, 751, 260, VK_LEFT, 720, 260},  // past column 22
        {false, 10, 260, VK_RIGHT, 48, 260},   // in the frame
        {false, 100, 260, VK_LEFT, 80, 260},   // off-centre
        {false, 100, 260, VK_RIGHT, 144, 260},
        {false, 48, 420, VK_DOWN, 48, 497},    // row 10 to the bar (arrow clamp)
        {true, 48, 420, VK_DOWN, 48, 500},     // the hand-key reaches 500
        {false, 48, 439, VK_DOWN, 48, 497},
        {false, 48, 497, VK_DOWN, 48, 497},
        {true, 48, 500, VK_DOWN, 48, 500},
        {false, 48, 497, VK_UP, 48, 420},      // back to row 10
        {true, 48, 504, VK_UP, 48, 500},
        {true, 48, 500, VK_UP, 48, 420},
        {false, 48, 10, VK_DOWN, 48, 60},
        {false, 48, 60, VK_DOWN, 48, 100},
        {false, 48, 60, VK_UP, 48, 60},        // row 1: no further
        {false, 48, 100, VK_UP, 48, 60},
        {false, 48, 399, VK_DOWN, 48, 420},
        {false, 300, 300, 'A', 272, 300},
        {false, 300, 300, 'D', 336, 300},
        {false, 300, 300, 'W', 300, 260},
        {false, 300, 300, 'S', 300, 340},
    };
    // clang-format on
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    for (const Case &c : cases) {
        // The set-up comes before the position, since the picture decides the clip that the
        // position is held to. The false keeps the pointer from following, so no mouse messages
        // mix in.
        if (c.hand)
            pointer_setup_curse(0, false);
        else
            pointer_setup_arrow(0, PICTURE_ARROW_ORANGE, false);
        pointer_set(0, c.x, c.y);
        input_play_key(c.key);
        EXPECT_EQ(pointer_x(0), c.want_x) << c.x << "," << c.y << " key " << c.key;
        EXPECT_EQ(pointer_y(0), c.want_y) << c.x << "," << c.y << " key " << c.key;
    }
    EXPECT_TRUE(input_calls().empty()); // movement keys finish nothing
}

TEST_F(KeysTest, KeyboardStepOfAFollowingPointerMovesTheMouse)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    // Only a following pointer has to take the mouse along. Left behind, the mouse would pull the
    // pointer back with its next message.
    ASSERT_TRUE(pointers[0].follows_mouse);
    input_play_key(VK_RIGHT);
    test_settle(); // the warp's mouse move comes back through the routing
    int mx, my;
    hl_mouse_pos(&mx, &my);
    // The mouse stands 16 right of and 40 below the pointer's position. The returning move
    // subtracts the same offsets, so the pointer stays at 208, 260 and does not drift.
    EXPECT_EQ(mx, 208 + 16);
    EXPECT_EQ(my, 260 + 40);
    EXPECT_EQ(pointer_x(0), 208);
    EXPECT_EQ(pointer_y(0), 260);
}

TEST_F(KeysTest, WhichSetMovesWhichPointer)
{
    // The keys here all step left or right, and neither start position, 184 or 584, is a column
    // centre or near an edge, so a pointer that took the key has a changed x.
    struct Case {
        const char *name;
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        bool question;
        int key;
        int moved; // pointer that moved left or right, -1 none (the key is typed)
    } cases[] = {
        {"single: any set", PLAY_SINGLE, {0}, 0, false, 'A', 0},
        {"single: arrows", PLAY_SINGLE, {0}, 0, false, VK_RIGHT, 0},
        {"relay: letters only", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_LETTERS}, 1, false, 'D', 0},
        {"relay: not the current set", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_LETTERS}, 1, false, VK_RIGHT, -1},
        {"relay: question", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_LETTERS}, 1, true, VK_RIGHT, 0},
        {"battle: player 0 arrows", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS}, 0, false, VK_LEFT, 0},
        {"battle: player 1 letters", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS}, 0, false, 'A', 1},
        {"battle: player 1 arrows", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_ARROWS}, 0, false, VK_RIGHT, 1},
        {"battle: player 0 first", PLAY_BATTLE, {CONTROL_LETTERS, CONTROL_LETTERS}, 0, false, 'D', 0},
        {"battle: nobody", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_PAD1}, 0, false, 'D', -1},
        {"battle: question", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_LETTERS}, 0, true, 'A', 0},
    };
    for (const Case &c : cases) {
        // The cases share one fixture, so the typed history and the question flag of the case
        // before must go, or the checks would see old keys.
        input_state_clear();
        input_calls().clear();
        game_state_clear();
        input_start_game(c.mode, c.controls, c.current);
        // Set after the start, which clears it. During a question each set moves pointer 0: in the
        // last case the letters are player 1's, yet pointer 0 moves.
        game.question_active = c.question;
        input_play_key(c.key);
        EXPECT_EQ(pointer_x(0) != 184, c.moved == 0) << c.name;
        // A key moves one pointer at most. When both battle players have the letters, player 0
        // takes the key and pointer 1 stays, unlike a shared gamepad, which steers both.
        EXPECT_EQ(pointer_x(1) != 584, c.moved == 1) << c.name;
        // A key that no set claims falls through to the typed history, where the newest key is at
        // index 0. A key that moved a pointer must not be there.
        EXPECT_EQ(game.typed_keys[0] == c.key, c.moved < 0) << c.name;
    }
}

TEST_F(KeysTest, SelectKeysBelongToTheirSets)
{
    // Enter, Space and Insert go with the arrows, G and Tab with the letters. The number in the
    // result is the pointer's, so the second relay player still gives "select 0".
    struct Case {
        const char *name;
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        int key;
        const char *want; // nullptr: not a select (typed)
    } cases[] = {
        {"single: Enter", PLAY_SINGLE, {CONTROL_ALL}, 0, VK_RETURN, "select 0"},
        {"single: Space", PLAY_SINGLE, {CONTROL_ALL}, 0, VK_SPACE, "select 0"},
        {"single: Insert", PLAY_SINGLE, {CONTROL_ALL}, 0, VK_INSERT, "select 0"},
        {"single: G", PLAY_SINGLE, {CONTROL_ALL}, 0, 'G', "select 0"},
        {"single: Tab", PLAY_SINGLE, {CONTROL_ALL}, 0, VK_TAB, "select 0"},
        {"relay: arrows' Enter", PLAY_RELAY, {CONTROL_LETTERS, CONTROL_ARROWS}, 1, VK_RETURN, "select 0"},
        {"relay: letters' G, not this player's", PLAY_RELAY, {CONTROL_LETTERS, CONTROL_ARROWS}, 1, 'G', nullptr},
        {"battle: player 0 Space", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS}, 0, VK_SPACE, "select 0"},
        {"battle: player 1 Tab", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS}, 0, VK_TAB, "select 1"},
        {"battle: player 1 Insert", PLAY_BATTLE, {CONTROL_LETTERS, CONTROL_ARROWS}, 0, VK_INSERT, "select 1"},
        {"battle: nobody's G", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_MOUSE}, 0, 'G', nullptr},
    };
    for (const Case &c : cases) {
        input_state_clear();
        input_calls().clear();
        game_state_clear();
        input_start_game(c.mode, c.controls, c.current);
        input_play_key(c.key);
        std::vector<std::string> got = actions();
        if (c.want) {
            // This has to stop the test on failure, as the next line would read the first element
            // of an empty list.
            ASSERT_EQ(got.size(), 1u) << c.name;
            EXPECT_EQ(got[0], c.want) << c.name;
            EXPECT_EQ(input_calls()[0], "finish") << c.name; // animations first
        } else {
            EXPECT_TRUE(got.empty()) << c.name;
            // A select key of a set that nobody playing has is an ordinary key and lands in the
            // history.
            EXPECT_EQ(game.typed_keys[0], c.key) << c.name;
        }
    }
}

TEST_F(KeysTest, PlayKeysReachTheirActions)
{
    // clang-format off
    struct Case {
        int32_t mode;
        int key;
        const char *want; // nullptr: typed
    } cases[] = {
        {PLAY_SINGLE, 'P', "pause"},
        {PLAY_SINGLE, VK_PAUSE, "pause"},
        {PLAY_SINGLE, VK_ESCAPE, "end"},
        {PLAY_SINGLE, 'U', "restart"},
        {PLAY_SINGLE, 'I', "curse 0"},
        {PLAY_SINGLE, 'O', "owl 0"},
        {PLAY_RELAY, 'I', "curse 0"},
        {PLAY_RELAY, 'O', "owl 0"},
        {PLAY_BATTLE, 'P', "pause"},
        {PLAY_BATTLE, 'I', nullptr}, // battles have no key for curses or owls
        {PLAY_BATTLE, 'O', nullptr},
        {PLAY_SINGLE, VK_F1, nullptr},
    };
    // clang-format on
    for (const Case &c : cases) {
        input_calls().clear();
        game_state_clear();
        // With only the mouse in both sets, no key of a relay or battle case can be taken as a
        // move or a select.
        input_start_game(c.mode, {CONTROL_MOUSE, CONTROL_MOUSE});
        input_play_key(c.key);
        std::vector<std::string> got = actions();
        ASSERT_FALSE(input_calls().empty());
        // Pending animations are finished even for a key that turns out to be merely typed, such
        // as F1. The finish is in the full log but not among the actions.
        EXPECT_EQ(input_calls()[0], "finish");
        if (c.want) {
            ASSERT_EQ(got.size(), 1u) << c.key;
            EXPECT_EQ(got[0], c.want) << c.key;
            // A key that has an action is used up by it and leaves no trace in the history.
            EXPECT_EQ(game.typed_keys[0], 0) << c.key;
        } else {
            EXPECT_TRUE(got.empty()) << c.key;
            EXPECT_EQ(game.typed_keys[0], c.key) << c.key;
        }
    }
}

// Backspace asks play for an undo before anything else: a game with undo
// takes the key (a move still shown is not finished first); in any other
// game the key goes on as before, finishing the move and being typed.
TEST_F(KeysTest, BackspaceIsUndoWhereTheGameHasIt)
{
    const struct {
        int32_t mode;
        bool available;
        std::vector<std::string> calls;
        uint8_t typed;
    } cases[] = {
        {PLAY_SINGLE, true, {"undo"}, 0},
        {PLAY_SINGLE, false, {"undo", "finish"}, VK_BACK},
        {PLAY_RELAY, false, {"undo", "finish"}, VK_BACK},
        {PLAY_BATTLE, false, {"undo", "finish"}, VK_BACK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.available ? " with undo" : " without"));
        game_state_clear();
        input_start_game(c.mode, {CONTROL_ALL, CONTROL_ALL});
        input_calls().clear();
        input_undo_available() = c.available;
        input_play_key(VK_BACK);
        EXPECT_EQ(input_calls(), c.calls);
        EXPECT_EQ(game.typed_keys[0], c.typed);
    }
}

// Finishing a pending removal can end play (level complete, deadlock):
// the key then does nothing more.
TEST_F(KeysTest, KeyStopsWhenFinishingEndsPlay)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    // Makes the finishing step change the screen mode, as it would when the removal completes the
    // level.
    input_mode_after_finish() = MODE_LEVEL_COMPLETE;
    // N has no action and would only be typed, so it covers the last step of input_play_key as
    // well as the earlier ones.
    for (int key : {int(VK_RETURN), int('P'), int(VK_ESCAPE), int('I'), int('N')}) {
        // Finishing for the key before has left the mode at level complete, so play has to be
        // restored for each key.
        screen_mode = MODE_PLAY;
        input_calls().clear();
        input_play_key(key);
        EXPECT_TRUE(actions().empty()) << key;
    }
    EXPECT_EQ(game.typed_keys[0], 0);
}

TEST_F(KeysTest, CommonKeyEscAndMovement)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    // The common keys work outside play too: the pointer still steps, here from 260 to 300, and
    // Esc still ends the game.
    screen_mode = MODE_LEVEL_COMPLETE;
    EXPECT_TRUE(input_common_key(VK_ESCAPE));
    EXPECT_TRUE(input_common_key(VK_DOWN));
    EXPECT_EQ(pointer_y(0), 300);
    // A false result means that the key was not handled and is left to the caller, so nothing was
    // logged for Enter or P.
    EXPECT_FALSE(input_common_key(VK_RETURN));
    EXPECT_FALSE(input_common_key('P'));
    EXPECT_EQ(actions(), std::vector<std::string>{"end"});
}

// Only some keys may auto-repeat: a held arrow keeps stepping, a held D
// steps once, a held Enter selects once.
TEST_F(KeysTest, HeldKeysThroughTheRouting)
{
    // The first repeat comes after 500 ms and the next ones every 100 ms. The runs below end
    // halfway between two repeats, so the counts do not hang on a message due at the very end.
    hl_set_key_repeat(500, 100);
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    pointer_set(0, 48, 260);
    test_settle();

    hl_key_down(VK_RIGHT);
    test_run(950); // at 0, then 500, 600, 700, 800, 900
    hl_key_up(VK_RIGHT);
    EXPECT_EQ(pointer_x(0), 48 + 6 * 32);

    hl_key_down('D');
    test_run(950);
    hl_key_up('D');
    // The same 950 ms would give six steps if D repeated. One step only takes the pointer from 240
    // to 272.
    EXPECT_EQ(pointer_x(0), 48 + 7 * 32);

    hl_key_down('S');
    test_run(650); // A, S, W and Z repeat like the arrows
    hl_key_up('S');
    // Within 650 ms the key arrives at 0, 500 and 600, which makes three rows, from 260 to 380.
    EXPECT_EQ(pointer_y(0), 260 + 3 * 40);

    hl_key_down(VK_RETURN);
    test_run(950);
    hl_key_up(VK_RETURN);
    // The five repeats of Enter are dropped; otherwise holding it would select six times.
    EXPECT_EQ(actions(), std::vector<std::string>{"select 0"});
}

} // namespace
