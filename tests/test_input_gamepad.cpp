// Gamepads: thresholds and limits of each capture, which pads play
// captures, the held-direction repeat on the virtual clock, the buttons,
// and the gamepad setting.
#include <gtest/gtest.h>
#include "../platform/headless/hl.h"
#include "../platform/plat_joy.h"
#include "../platform/plat_win.h"
#include "input_fixture.h"

namespace {

// Each axis runs from 0 to 65535, in the order x minimum, x maximum, y minimum, y maximum. A fifth
// of that range is exactly 13107, which puts the limits at 13107 and 52428.
constexpr JoyCaps FULL = {0, 65535, 0, 65535};
// With the FULL ranges, CENTRE lies between the two limits and counts as no direction, while HIGH
// and LOW lie beyond them.
constexpr uint32_t CENTRE = 32767, HIGH = 65535, LOW = 0;

// Packs a stick position as a move message carries it, x in the low 16 bits and y in the high 16.
// Both must fit in 16 bits, as a larger x would spill into y.
uint32_t position(uint32_t x, uint32_t y) { return x | y << 16; }

using GamepadTest = InputTest;

TEST_F(GamepadTest, ThresholdsAndLimitsFromTheAxes)
{
    // The caps hold the x range, then the y range. Uneven ranges such as 1000 to 3000 show that
    // the limits count from the axis minimum and not from zero.
    struct Case {
        JoyCaps caps;
        uint32_t threshold;
        int32_t right, left, down, up;
    } cases[] = {
        {FULL, 8191, 52428, 13107, 52428, 13107},
        {{1000, 3000, 0, 255}, 250, 2600, 1400, 204, 51},
        {{0, 7, 10, 14}, 0, 6, 1, 14, 10}, // tiny ranges: the divisions truncate
    };
    for (const Case &c : cases) {
        // Connecting pad 1 again replaces its ranges, and the capture made by the start of the
        // game then has to work out everything anew.
        hl_joy_connect(1, c.caps);
        input_start_game(PLAY_SINGLE, {CONTROL_ALL});
        // The threshold is an eighth of the x range: 2000 / 8 = 250 in the second case, and 7 / 8
        // truncates to 0 in the third.
        EXPECT_EQ(hl_joy_threshold(1), c.threshold);
        // The limits lie a fifth of the range inside each end. For 1000 to 3000 the fifth is 400,
        // giving 2600 and 1400; for 0 to 7 it truncates to 1, giving 6 and 1; for 10 to 14 it is
        // 0, so only the very ends count.
        EXPECT_EQ(joy_right[1], c.right);
        EXPECT_EQ(joy_left[1], c.left);
        EXPECT_EQ(joy_down[1], c.down);
        EXPECT_EQ(joy_up[1], c.up);

        // The menu and help captures keep limits of their own, apart from those of play, but
        // derive them by the same rule.
        gamepad_capture_menu();
        EXPECT_EQ(menu_joy_down[1], c.down);
        EXPECT_EQ(menu_joy_up[1], c.up);
        gamepad_capture_help();
        EXPECT_EQ(help_joy_right[1], c.right);
        EXPECT_EQ(help_joy_left[1], c.left);
        EXPECT_TRUE(hl_joy_captured(1));
    }
    // The plain capture takes a fixed threshold. The pad still has the tiny x range of the last
    // case, whose eighth would be 0.
    gamepad_capture_plain();
    EXPECT_EQ(hl_joy_threshold(1), 10000u);
    EXPECT_TRUE(hl_joy_captured(1));
    EXPECT_FALSE(hl_joy_captured(0)); // not there: nothing to capture
}

TEST_F(GamepadTest, PlayCapturesOnlyThePadsOfThosePlaying)
{
    // Controls are listed by player, and current is the player whose turn it is in a relay.
    // CONTROL_PAD1 belongs to pad index 0 and CONTROL_PAD2 to index 1.
    struct Case {
        const char *name;
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        bool question;
        bool pad0, pad1;
    } cases[] = {
        {"single", PLAY_SINGLE, {CONTROL_MOUSE}, 0, false, true, true},
        {"relay, first player's pad", PLAY_RELAY, {CONTROL_PAD1, CONTROL_PAD2}, 0, false, true, false},
        {"relay, next player's pad", PLAY_RELAY, {CONTROL_PAD1, CONTROL_PAD2}, 1, false, false, true},
        {"relay, no pad", PLAY_RELAY, {CONTROL_PAD1, CONTROL_ARROWS}, 1, false, false, false},
        {"relay, question", PLAY_RELAY, {CONTROL_PAD1, CONTROL_ARROWS}, 1, true, true, true},
        {"battle, player 1's pad", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_PAD2}, 0, false, false, true},
        {"battle, both", PLAY_BATTLE, {CONTROL_PAD2, CONTROL_PAD1}, 0, false, true, true},
    };
    hl_joy_connect(0, FULL);
    hl_joy_connect(1, FULL);
    // Nothing is released between the cases, so starting a game must also let go of pads it does
    // not want: the first case captures both, and the second expects pad 1 to be free again.
    for (const Case &c : cases) {
        input_start_game(c.mode, c.controls, c.current);
        // The flag is set after the start, because starting a game clears it. The second capture
        // then takes both pads, whoever's turn it is.
        if (c.question) {
            game.question_active = true;
            gamepad_capture_play();
        }
        EXPECT_EQ(hl_joy_captured(0), c.pad0) << c.name;
        EXPECT_EQ(hl_joy_captured(1), c.pad1) << c.name;
    }
}

TEST_F(GamepadTest, RelayPadOfAnotherPlayerSendsNothing)
{
    hl_joy_connect(0, FULL);
    hl_joy_connect(1, FULL);
    input_start_game(PLAY_RELAY, {CONTROL_PAD1, CONTROL_PAD2});
    // Pad 1 is connected but not captured during the first player's turn, so neither its stick nor
    // its button may reach the game.
    hl_joy_set(1, HIGH, CENTRE, JOY_BUTTON1);
    test_run(200);
    EXPECT_EQ(pointer_x(0), 184);
    EXPECT_TRUE(actions().empty());
    // The next player's set-up captures it.
    hl_joy_set(1, CENTRE, CENTRE, 0);
    // The set-up reads the current player to choose the pads, so the player has to change before
    // it is called.
    game.current_player = 1;
    pointer_setup_play();
    EXPECT_FALSE(hl_joy_captured(0));
    hl_joy_set(1, HIGH, CENTRE, JOY_BUTTON1);
    test_run(200);
    // Relay players share pointer 0, whoever has the turn. The 200 ms leave time for the first
    // step, from 184 to the next column centre at 208, but not for the repeat 300 ms later.
    EXPECT_EQ(pointer_x(0), 208);
    EXPECT_EQ(actions(), std::vector<std::string>{"select 0"});
}

TEST_F(GamepadTest, ControlsPresent)
{
    // Both keyboard sets are there without any device, while the mouse and each pad add their bit
    // only when present. No game is started, so this does not depend on a capture.
    EXPECT_EQ(gamepad_controls_present(), CONTROL_MOUSE | CONTROL_ARROWS | CONTROL_LETTERS);
    hl_joy_connect(1, FULL);
    EXPECT_EQ(gamepad_controls_present(), CONTROL_MOUSE | CONTROL_ARROWS | CONTROL_LETTERS | CONTROL_PAD2);
    hl_joy_connect(0, FULL);
    hl_set_mouse_present(false);
    EXPECT_EQ(gamepad_controls_present(), CONTROL_ARROWS | CONTROL_LETTERS | CONTROL_PAD1 | CONTROL_PAD2);
}

// One step at once, one after 300 ms, then one every 100 ms; the stick's
// return stops the steps and the timer.
TEST_F(GamepadTest, HeldDirectionRepeatsOnTheClock)
{
    hl_joy_connect(0, FULL);
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    // Column 1 leaves room for the steps to the right. This pointer follows the mouse, so the move
    // also warps the mouse, and the settling lets that message pass before the timing starts.
    pointer_set(0, 48, 260);
    test_settle();
    hl_joy_set(0, HIGH, CENTRE, 0); // polled at 40 ms
    struct Check {
        uint64_t at;
        int32_t x;
    } checks[] = {
        {39, 48}, {40, 80}, {339, 80}, {340, 112}, {439, 112}, {440, 144}, {540, 176},
    };
    // test_run takes a duration, so the present time is subtracted from each absolute time. The
    // times must ascend, since the unsigned difference would otherwise wrap round.
    for (const Check &c : checks) {
        test_run(c.at - hl_now());
        EXPECT_EQ(pointer_x(0), c.x) << "at " << c.at;
    }
    hl_joy_set(0, CENTRE, CENTRE, 0); // the poll at 560 sends the move back
    // Without the return to the centre, the next repeat would be due at 640 and would move the
    // pointer on to 208.
    test_run(1000);
    EXPECT_EQ(pointer_x(0), 176);
    EXPECT_FALSE(win_timer_running(TIMER_JOY1_REPEAT));

    // A diagonal steps both ways, and a new direction starts over with 300 ms.
    ASSERT_EQ(hl_now(), 1540u);
    hl_joy_set(0, LOW, HIGH, 0); // polled at 1560
    struct Check2 {
        uint64_t at;
        int32_t x, y;
    } diagonal[] = {{1559, 176, 260}, {1560, 144, 300}, {1859, 144, 300}, {1860, 112, 340}};
    for (const Check2 &c : diagonal) {
        test_run(c.at - hl_now());
        EXPECT_EQ(pointer_x(0), c.x) << "at " << c.at;
        EXPECT_EQ(pointer_y(0), c.y) << "at " << c.at;
    }
}

TEST_F(GamepadTest, PadInBothBattleSetsSteersBothPointers)
{
    hl_joy_connect(1, FULL);
    input_start_game(PLAY_BATTLE, {CONTROL_PAD2, CONTROL_PAD2});
    // Up is the low end of the y axis, so both pointers go from 260 to 220. The call stands in for
    // the message and leaves the simulated stick where it was.
    input_gamepad_move(position(CENTRE, LOW), 1);
    EXPECT_EQ(pointer_y(0), 220);
    EXPECT_EQ(pointer_y(1), 220);
    EXPECT_EQ(joy_repeat_dirs[1], DIR_UP);
    // Puts the simulated stick where the message said it was, so that the two agree when the
    // repeat runs.
    hl_joy_set(1, CENTRE, LOW, 0);
    EXPECT_TRUE(input_gamepad_repeat(TIMER_JOY2_REPEAT));
    EXPECT_EQ(pointer_y(0), 180);
    EXPECT_EQ(pointer_y(1), 180);
    // A timer that is not a pad's repeat is refused, which leaves it for another handler.
    EXPECT_FALSE(input_gamepad_repeat(TIMER_CLOCK));
}

TEST_F(GamepadTest, ButtonsByPlayer)
{
    // The number in the wanted action is the pointer's. In a relay it stays 0 even for the second
    // player, while in a battle it is the player whose set holds the pad.
    struct Case {
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        int pad;
        uint32_t buttons;
        std::vector<std::string> want;
    } cases[] = {
        {PLAY_SINGLE, {CONTROL_ALL}, 0, 0, JOY_BUTTON1, {"select 0"}},
        {PLAY_SINGLE, {CONTROL_ALL}, 0, 1, JOY_BUTTON4, {"select 0"}},
        {PLAY_SINGLE, {CONTROL_ALL}, 0, 0, JOY_BUTTON2, {"curse 0"}},
        {PLAY_SINGLE, {CONTROL_ALL}, 0, 0, JOY_BUTTON3, {"owl 0"}},
        {PLAY_SINGLE, {CONTROL_ALL}, 0, 0, JOY_BUTTON1 | JOY_BUTTON2, {"select 0"}},
        {PLAY_RELAY, {CONTROL_PAD1, CONTROL_PAD2}, 1, 1, JOY_BUTTON3, {"owl 0"}},
        {PLAY_RELAY, {CONTROL_PAD1, CONTROL_PAD2}, 1, 0, JOY_BUTTON1, {}},
        {PLAY_BATTLE, {CONTROL_PAD1, CONTROL_PAD2}, 0, 1, JOY_BUTTON1, {"select 1"}},
        {PLAY_BATTLE, {CONTROL_PAD1, CONTROL_PAD2}, 0, 1, JOY_BUTTON2, {"curse 1"}},
        {PLAY_BATTLE, {CONTROL_PAD1, CONTROL_PAD2}, 0, 0, JOY_BUTTON2, {"curse 0"}},
        {PLAY_BATTLE, {CONTROL_PAD1, CONTROL_PAD2}, 0, 0, JOY_BUTTON3, {}}, // no owls in battles
        {PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_ARROWS}, 0, 0, JOY_BUTTON1, {}},
    };
    for (const Case &c : cases) {
        game_state_clear();
        input_calls().clear();
        input_start_game(c.mode, c.controls, c.current);
        // The message carries the held buttons in the low byte and the changed ones eight bits
        // higher, so this says that the same buttons have just gone down. With buttons 1 and 2
        // together only the select is carried out.
        input_gamepad_button(c.buttons | c.buttons << 8, c.pad);
        EXPECT_EQ(actions(), c.want) << "pad " << c.pad << " buttons " << c.buttons;
    }
}

// With the setting off no gamepad message changes anything in play.
TEST_F(GamepadTest, SettingOffIgnoresEveryPadMessage)
{
    hl_joy_connect(0, FULL);
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    // The setting goes off after the start, when the pad is already captured, so the handlers
    // themselves have to check it.
    settings.gamepad_enabled = false;
    hl_joy_set(0, HIGH, HIGH, JOY_BUTTON1);
    test_run(1000);
    input_gamepad_move(position(HIGH, HIGH), 0);
    input_gamepad_button(JOY_BUTTON1 | JOY_BUTTON1CHG, 0);
    EXPECT_EQ(pointer_x(0), 184);
    EXPECT_EQ(pointer_y(0), 260);
    // The log is wholly empty, so a refused button does not even finish pending animations.
    EXPECT_TRUE(input_calls().empty());
    EXPECT_FALSE(win_timer_running(TIMER_JOY1_REPEAT));

    // A repeat still running when the setting goes off ends quietly.
    settings.gamepad_enabled = true;
    // With y at the centre this is a step to the right only, from 184 to 208, and it starts the
    // repeat. In the 1000 ms that follow several more steps would fall due.
    input_gamepad_move(position(HIGH, CENTRE), 0);
    settings.gamepad_enabled = false;
    test_run(1000);
    EXPECT_EQ(pointer_x(0), 208);
    EXPECT_FALSE(win_timer_running(TIMER_JOY1_REPEAT));
}

} // namespace
