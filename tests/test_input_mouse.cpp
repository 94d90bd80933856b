// The mouse in play, through the routing: which pointer follows it and
// which pointers its left button selects with.
#include <gtest/gtest.h>
#include "../platform/headless/hl.h"
#include "input_fixture.h"

namespace {

using MouseTest = InputTest;

TEST_F(MouseTest, BattleWithTheMouseInBothSets)
{
    // The system has one mouse position, so two pointers cannot both follow it. When both sets
    // have the mouse, pointer 1 gets it.
    input_start_game(PLAY_BATTLE, {CONTROL_MOUSE | CONTROL_ARROWS, CONTROL_MOUSE | CONTROL_LETTERS});
    // The offsets turn a pointer position into the mouse position that produces it: 316, 140 gives
    // 300, 100.
    hl_mouse_move(300 + 16, 100 + 40);
    test_settle();
    EXPECT_EQ(pointer_x(1), 300); // only pointer 1 follows
    EXPECT_EQ(pointer_y(1), 100);
    EXPECT_EQ(pointer_x(0), 184);
    EXPECT_EQ(pointer_y(0), 260);
    hl_mouse_left();
    test_settle();
    // The button is not bound to the pointer that follows: each player with the mouse in the set
    // selects where their own pointer stands, player 0 first.
    EXPECT_EQ(actions(), (std::vector<std::string>{"select 0", "select 1"}));
}

TEST_F(MouseTest, WhoseMouseItIs)
{
    // clang-format off
    struct Case {
        const char *name;
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        bool question;
        bool follows0, follows1;
        std::vector<std::string> clicks;
    } cases[] = {
        {"single", PLAY_SINGLE, {CONTROL_ALL}, 0, false, true, false, {"select 0"}},
        {"relay, current player has it", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_MOUSE}, 1, false, true, false, {"select 0"}},
        {"relay, current player has not", PLAY_RELAY, {CONTROL_MOUSE, CONTROL_ARROWS}, 1, false, false, false, {}},
        {"relay, question", PLAY_RELAY, {CONTROL_MOUSE, CONTROL_ARROWS}, 1, true, true, false, {"select 0"}},
        {"battle, player 0 only", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_ARROWS}, 0, false, true, false, {"select 0"}},
        {"battle, player 1 only", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_MOUSE}, 0, false, false, true, {"select 1"}},
        {"battle, nobody", PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS}, 0, false, false, false, {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        game_state_clear();
        input_state_clear();
        input_calls().clear();
        input_start_game(c.mode, c.controls, c.current);
        if (c.question) {
            // The question's pointer follows the mouse whatever the sets say. Settling lets the
            // mouse message of its set-up pass before the test moves the mouse itself.
            pointer_show_question();
            game.question_active = true;
            test_settle();
        }
        hl_mouse_move(400 + 16, 300 + 40);
        test_settle();
        // No pointer starts at 400, 300, so being there shows that it followed the mouse.
        EXPECT_EQ(pointer_x(0) == 400 && pointer_y(0) == 300, c.follows0) << c.name;
        EXPECT_EQ(pointer_x(1) == 400 && pointer_y(1) == 300, c.follows1) << c.name;
        input_play_click();
        EXPECT_EQ(actions(), c.clicks) << c.name;
    }
}

// A hidden pointer (during an announcement) does not follow the mouse, but
// a click still selects where it is.
TEST_F(MouseTest, HiddenPointerStaysButClickSelects)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    pointer_hide();
    hl_mouse_move(500, 300);
    test_settle();
    // A visible pointer would have gone to 484, which is 500 less the offset of 16.
    EXPECT_EQ(pointer_x(0), 184);
    hl_mouse_left();
    test_settle();
    EXPECT_EQ(actions(), std::vector<std::string>{"select 0"});
}

TEST_F(MouseTest, FollowingPointerKeepsToItsClip)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    hl_mouse_move(799, 599);
    test_settle();
    // The far corner would give 783, 559 and the near one -16, -40. Both are held to the arrow's
    // range, 1 to 751 across and 1 to 497 down.
    EXPECT_EQ(pointer_x(0), 751);
    EXPECT_EQ(pointer_y(0), 497);
    hl_mouse_move(0, 0);
    test_settle();
    EXPECT_EQ(pointer_x(0), 1);
    EXPECT_EQ(pointer_y(0), 1);
}

} // namespace
