// The window procedure's routing: which handler each message reaches in
// each screen mode, and the filters in front of the routing.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_joy.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../state/game.h"
#include "../state/settings.h"
#include "../text/catalogue.h"
#include "support.h"

namespace {

// Every test handler appends what it got here.
std::vector<std::string> calls;
bool common_key_uses = false;

void note(const std::string &s) { calls.push_back(s); }

bool t_timer(uint32_t id)
{
    note("T " + std::to_string(id));
    return id == TIMER_CLOCK; // the mode owns only the clock
}
void t_key(int vk) { note("K " + std::to_string(vk)); }
void t_cont() { note("G"); }
void t_click() { note("Y"); }
void t_move() { note("M"); }
void t_axis(int pad, uint32_t pos) { note("axis " + std::to_string(pad) + " " + std::to_string(pos)); }
void t_button(int pad, uint32_t b) { note("button " + std::to_string(pad) + " " + std::to_string(b)); }
void t_rclick() { note("R-click"); }
void i_moved() { note("F"); }
void i_click() { note("S"); }
void i_play_key(int vk) { note("PK " + std::to_string(vk)); }
bool i_common_key(int vk)
{
    note("CK " + std::to_string(vk));
    return common_key_uses;
}
void i_pad_move(uint32_t pos, int pad) { note("A " + std::to_string(pad) + " " + std::to_string(pos)); }
void i_pad_button(uint32_t b, int pad) { note("B " + std::to_string(pad) + " " + std::to_string(b)); }
bool i_repeat(uint32_t id)
{
    note("R " + std::to_string(id));
    return id == TIMER_JOY1_REPEAT || id == TIMER_JOY2_REPEAT;
}

class Routing : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        calls.clear();
        common_key_uses = false;
        for (ModeSlots &s : mode_slots)
            s = ModeSlots{t_timer, t_key, t_cont, t_click, t_move, t_axis, t_button, t_rclick, nullptr};
        mode_input_slots = InputSlots{i_moved, i_click, i_play_key, i_common_key, i_pad_move, i_pad_button, i_repeat};
        settings.gamepad_enabled = true;
    }

    // Sends one message through the window procedure in a mode.
    std::vector<std::string> route(int32_t mode, uint32_t msg, uintptr_t w = 0, intptr_t l = 0)
    {
        calls.clear();
        screen_mode = mode;
        app_window_proc(msg, w, l);
        return calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(Routing, PlayModeRoutesToThePlayInputHandlers)
{
    EXPECT_EQ(route(MODE_PLAY, WM_KEYDOWN, 'P', 1), Calls{"PK 80"});
    EXPECT_EQ(route(MODE_PLAY, WM_MOUSEMOVE), Calls{"F"});
    EXPECT_EQ(route(MODE_PLAY, WM_LBUTTONDOWN), Calls{"S"});
    EXPECT_EQ(route(MODE_PLAY, MM_JOY2MOVE, 0, 0x00050007), Calls{"A 1 327687"});
    EXPECT_EQ(route(MODE_PLAY, MM_JOY1BUTTONDOWN, JOY_BUTTON1 | JOY_BUTTON1CHG), Calls{"B 0 257"});
}

TEST_F(Routing, TimerOwnershipDecidesWhetherTheGamepadRepeatSeesIt)
{
    // T+R: the mode's handler first; ids it does not own go on to the repeat.
    EXPECT_EQ(route(MODE_PLAY, WM_TIMER, TIMER_CLOCK), Calls{"T 10002"});
    EXPECT_EQ(route(MODE_PLAY, WM_TIMER, TIMER_JOY1_REPEAT), (Calls{"T 10026", "R 10026"}));
    // R alone in the paused and question modes, T alone in the menu.
    EXPECT_EQ(route(MODE_PAUSED, WM_TIMER, TIMER_JOY2_REPEAT), Calls{"R 10027"});
    EXPECT_EQ(route(MODE_CONFIRM_END, WM_TIMER, TIMER_CLOCK), Calls{"R 10002"});
    EXPECT_EQ(route(MODE_MAIN_MENU, WM_TIMER, TIMER_JOY1_REPEAT), Calls{"T 10026"});
    // The editor has no timers at all.
    EXPECT_EQ(route(MODE_EDITOR, WM_TIMER, TIMER_CLOCK), Calls{});
}

TEST_F(Routing, CommonKeyComesFirstInTheNoticeAndQuestionModes)
{
    // A key the common handler does not use continues (G) or reaches the
    // question's key handler (K); a used key stops there.
    EXPECT_EQ(route(MODE_LEVEL_COMPLETE, WM_KEYDOWN, VK_RETURN, 1), (Calls{"CK 13", "G"}));
    EXPECT_EQ(route(MODE_CONFIRM_RESTART, WM_KEYDOWN, 'N', 1), (Calls{"CK 78", "K 78"}));
    common_key_uses = true;
    EXPECT_EQ(route(MODE_DEADLOCKED, WM_KEYDOWN, VK_ESCAPE, 1), Calls{"CK 27"});
    EXPECT_EQ(route(MODE_CONFIRM_END, WM_KEYDOWN, VK_LEFT, 1), Calls{"CK 37"});
    // The curse notice and the hand-over card only take the common keys.
    common_key_uses = false;
    EXPECT_EQ(route(MODE_CURSE_NOTICE, WM_KEYDOWN, VK_RETURN, 1), Calls{"CK 13"});
    EXPECT_EQ(route(MODE_NEXT_PLAYER, WM_LBUTTONDOWN), Calls{});
}

TEST_F(Routing, OnAQuestionTheLanguagesYesKeyGoesStraightToTheQuestion)
{
    // The yes key skips the common keys (which would take Spanish S as the
    // letter set's down key); in another language S is a common key again.
    common_key_uses = true;
    const struct {
        int32_t language;
        int vk;
        Calls want;
    } cases[] = {
        {LANG_ENGLISH, 'Y', {"K 89"}}, {LANG_SPANISH, 'S', {"K 83"}},  {LANG_GERMAN, 'J', {"K 74"}},
        {LANG_FRENCH, 'O', {"K 79"}},  {LANG_ENGLISH, 'S', {"CK 83"}}, {LANG_SPANISH, 'W', {"CK 87"}},
    };
    for (int32_t mode : {MODE_CONFIRM_END, MODE_CONFIRM_RESTART})
        for (const auto &c : cases) {
            catalogue_set_language(c.language);
            EXPECT_EQ(route(mode, WM_KEYDOWN, uintptr_t(c.vk), 1), c.want) << mode << " " << char(c.vk);
        }
    // Elsewhere the yes key has no such way round: in play S moves.
    catalogue_set_language(LANG_SPANISH);
    EXPECT_EQ(route(MODE_PAUSED, WM_KEYDOWN, 'S', 1), Calls{"CK 83"});
    catalogue_set_language(LANG_ENGLISH);
}

TEST_F(Routing, HeldKeysRepeatOnlyForMovementAndBackspace)
{
    struct Case {
        int vk;
        bool passes;
    } cases[] = {{VK_UP, true},      {VK_DOWN, true}, {VK_LEFT, true},   {VK_RIGHT, true},  {VK_BACK, true},
                 {'A', true},        {'S', true},     {'W', true},       {'Z', true},       {'D', false},
                 {VK_RETURN, false}, {'G', false},    {VK_SPACE, false}, {VK_ESCAPE, false}};
    for (const Case &c : cases) {
        Calls got = route(MODE_PLAY, WM_KEYDOWN, uintptr_t(c.vk), 1 | KEY_REPEAT_BIT);
        EXPECT_EQ(got.size(), c.passes ? 1u : 0u) << "key " << c.vk;
        // A first press always passes.
        EXPECT_EQ(route(MODE_PLAY, WM_KEYDOWN, uintptr_t(c.vk), 1).size(), 1u) << "key " << c.vk;
    }
}

TEST_F(Routing, HeldArrowKeepsMovingAndHeldDMovesOnce)
{
    screen_mode = MODE_PLAY;
    hl_set_key_repeat(500, 33);
    calls.clear();
    hl_key_down(VK_RIGHT);
    test_run(1000);
    hl_key_up(VK_RIGHT);
    size_t arrow = calls.size();
    calls.clear();
    hl_key_down('D');
    test_run(1000);
    hl_key_up('D');
    EXPECT_GT(arrow, 10u); // the first press, then repeats from 500 ms on
    EXPECT_EQ(calls, Calls{"PK 68"});
}

TEST_F(Routing, InactiveProgramDropsEverythingAndTimersFireAgainLater)
{
    screen_mode = MODE_LEVEL_INTRO;
    win_set_timer(TIMER_LEVEL_INTRO, 2000);
    hl_activate(false);
    test_run(5000);
    EXPECT_TRUE(calls.empty());
    hl_key_down(VK_RETURN, false);
    test_run(10);
    EXPECT_TRUE(calls.empty());
    // Back in front (at 5010 ms), the one-shot timer that was due is still
    // running: it fires at its next tick, 6000 ms.
    hl_activate(true);
    test_run(5999 - hl_now());
    EXPECT_TRUE(calls.empty());
    test_run(1);
    EXPECT_EQ(calls, (Calls{"T 10003", "R 10003"}));
}

TEST_F(Routing, GamepadMessagesVanishWhileTheSettingIsOff)
{
    settings.gamepad_enabled = false;
    // Gated routes are swallowed by the procedure itself ...
    EXPECT_EQ(route(MODE_MAIN_MENU, MM_JOY1MOVE, 0, 123), Calls{});
    EXPECT_EQ(route(MODE_MAIN_MENU, MM_JOY1BUTTONDOWN, 1), Calls{});
    EXPECT_EQ(route(MODE_ATTRACT, MM_JOY2MOVE, 0, 5), Calls{});
    EXPECT_EQ(route(MODE_LEVEL_COMPLETE, MM_JOY1BUTTONDOWN, 1), Calls{});
    EXPECT_EQ(route(MODE_HOW_TO_PLAY, MM_JOY1BUTTONDOWN, 1), Calls{});
    // ... while the play handlers get theirs and test the setting themselves.
    EXPECT_EQ(route(MODE_PLAY, MM_JOY1MOVE, 0, 9), Calls{"A 0 9"});
    settings.gamepad_enabled = true;
    EXPECT_EQ(route(MODE_MAIN_MENU, MM_JOY1MOVE, 0, 123), Calls{"axis 0 123"});
    EXPECT_EQ(route(MODE_HIGH_SCORES, MM_JOY2MOVE, 0, 1), Calls{"M"});
    EXPECT_EQ(route(MODE_HOW_TO_PLAY, MM_JOY2BUTTONDOWN, 2), Calls{"button 1 2"});
    EXPECT_EQ(route(MODE_VICTORY, MM_JOY1BUTTONDOWN, 1), Calls{"G"});
    EXPECT_EQ(route(MODE_VICTORY, MM_JOY1MOVE, 0, 1), Calls{});
}

TEST_F(Routing, RightClickReachesOnlyTheEditor)
{
    for (int32_t m = 0; m < MODE_COUNT; ++m)
        EXPECT_EQ(route(m, WM_RBUTTONDOWN).size(), m == MODE_EDITOR ? 1u : 0u) << app_mode_name(m);
}

TEST_F(Routing, AttractDisplayEndsOnAnyInputIncludingAMouseMove)
{
    EXPECT_EQ(route(MODE_ATTRACT, WM_MOUSEMOVE), Calls{"G"});
    EXPECT_EQ(route(MODE_ATTRACT, WM_KEYDOWN, 'X', 1), Calls{"G"});
    EXPECT_EQ(route(MODE_ATTRACT, WM_LBUTTONDOWN), Calls{"G"});
}

TEST_F(Routing, MouseMovesAreSwallowedWhereTheyMeanNothing)
{
    for (int32_t m : {MODE_EDITOR, MODE_HOW_TO_PLAY, MODE_RESULTS, MODE_VICTORY})
        EXPECT_EQ(route(m, WM_MOUSEMOVE), Calls{}) << app_mode_name(m);
    EXPECT_EQ(route(MODE_MAIN_MENU, WM_MOUSEMOVE), Calls{"M"});
    EXPECT_EQ(route(MODE_GAME_OVER, WM_MOUSEMOVE), Calls{"F"});
}

TEST_F(Routing, NeverAssignedModesGetDefaultProcessingOnly)
{
    for (int32_t m : {6, 11, 14}) {
        EXPECT_EQ(route(m, WM_KEYDOWN, 'A', 1), Calls{});
        EXPECT_EQ(route(m, WM_TIMER, TIMER_CLOCK), Calls{});
        EXPECT_EQ(route(m, WM_LBUTTONDOWN), Calls{});
    }
}

TEST_F(Routing, FrameMessagesAreHandledBeforeTheMode)
{
    // The set-cursor message hides the system pointer over the client area.
    EXPECT_EQ(app_window_proc(WM_SETCURSOR, 0, HTCLIENT), 1);
    EXPECT_TRUE(hl_cursor_hidden());
    EXPECT_EQ(app_window_proc(WM_SETCURSOR, 0, 2), 0);
    // Activation switches the priority; it reaches no handler.
    screen_mode = MODE_PLAY;
    calls.clear();
    app_window_proc(WM_ACTIVATEAPP, 0, 0);
    EXPECT_FALSE(app_active);
    EXPECT_FALSE(hl_priority_high());
    app_window_proc(WM_ACTIVATEAPP, 1, 0);
    EXPECT_TRUE(app_active);
    EXPECT_TRUE(hl_priority_high());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Routing, CloseDestroysTheWindowAndEndsTheLoop)
{
    win_post_message(WM_CLOSE, 0, 0);
    bool running = true;
    for (int i = 0; i < 10 && running; ++i)
        running = app_loop_once();
    EXPECT_FALSE(running);
    EXPECT_EQ(app_exit_code(), 0);
    EXPECT_FALSE(win_exists());
}

// Frames: the renderer of the mode, the game screen where a mode has none,
// and nothing at all for the logo.
int renders = 0;
bool good_renderer()
{
    ++renders;
    return true;
}
bool bad_renderer()
{
    ++renders;
    return false;
}

TEST_F(Routing, FramesGoToTheModeRenderer)
{
    // The display must be open for a frame to be ready.
    ASSERT_TRUE(display_open());
    struct Case {
        int32_t mode;
        bool (*slot)();
        bool (*fallback)();
        int renders;
        bool presented;
    } cases[] = {
        {MODE_MAIN_MENU, good_renderer, nullptr, 1, true},
        {MODE_PLAY, nullptr, good_renderer, 1, true}, // the game screen
        {MODE_PLAY, bad_renderer, good_renderer, 1, false},
        {MODE_INTRO_LOGO, good_renderer, good_renderer, 0, false},
        {11, nullptr, good_renderer, 1, true},
    };
    for (const Case &c : cases) {
        screen_mode = c.mode;
        mode_slots[c.mode].render = c.slot;
        mode_default_renderer = c.fallback;
        renders = 0;
        int before = hl_frames_presented();
        hl_set_frames(true, 10); // exactly one frame is due now
        bool drawn = app_render_frame();
        EXPECT_EQ(renders, c.renders) << app_mode_name(c.mode);
        EXPECT_EQ(hl_frames_presented() > before, c.presented) << app_mode_name(c.mode);
        if (c.mode == MODE_INTRO_LOGO) {
            EXPECT_TRUE(drawn); // nothing to draw is not a failure
        }
        mode_slots[c.mode].render = nullptr;
    }
}

} // namespace

namespace {

// Re-activation re-acquires the pointer clip and the gamepad capture of the
// mode, except at the very first activation after start-up.
TEST(Reacquire, FirstActivationLeavesInputAloneLaterOnesTakeItAgain)
{
    test_reset();
    test_install_real_handlers();
    pointer_reset();
    win_cursor_clip(nullptr);
    hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
    screen_mode = MODE_MAIN_MENU;
    first_activation = true;
    app_active = false;
    int l, t, r, b;
    app_window_proc(WM_ACTIVATEAPP, 1, 0);
    EXPECT_FALSE(hl_joy_captured(0));
    EXPECT_FALSE(hl_mouse_clip(&l, &t, &r, &b));
    app_window_proc(WM_ACTIVATEAPP, 0, 0);
    app_window_proc(WM_ACTIVATEAPP, 1, 0);
    EXPECT_TRUE(hl_joy_captured(0));
    ASSERT_TRUE(hl_mouse_clip(&l, &t, &r, &b));
    EXPECT_EQ(l, 17); // the default arrow's area
    EXPECT_EQ(t, 41);
    EXPECT_EQ(r, 768);
    EXPECT_EQ(b, 538);
}

} // namespace

namespace {

// A pad plugged in while a screen shows is captured by that screen at once,
// with the screen's own limits; while the program is inactive, at the next
// activation (the very first one included).
TEST(Reacquire, APadPluggedInIsCapturedAtOnceByTheScreenShowing)
{
    // clang-format off
    const struct {
        const char *screen;
        void (*enter)();
        bool captured;
        uint32_t threshold; // the capture's own
    } cases[] = {
        {"main menu", menu_enter, true, 8191},
        {"help pages", help_enter, true, 8191},
        {"high scores", scores_view, true, 10000},
        {"single-player play", [] { game.player_mode = PLAY_SINGLE; screen_mode = MODE_PLAY; }, true, 8191},
        {"relay play, the player has no pad",
         [] {
             game.player_mode = PLAY_RELAY;
             game.player_count = 2;
             game.controls[0] = CONTROL_ARROWS;
             screen_mode = MODE_PLAY;
         }, false, 8191},
        {"level editor", [] { screen_mode = MODE_EDITOR; }, false, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        for (bool inactive : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + (inactive ? ", while inactive" : ""));
            test_reset();
            test_install_real_handlers();
            c.enter();
            test_settle();
            if (inactive) {
                hl_activate(false);
                test_settle();
            }
            hl_joy_connect(1, JoyCaps{0, 65535, 0, 65535});
            test_settle();
            EXPECT_EQ(hl_joy_captured(1), c.captured && !inactive);
            if (inactive) {
                hl_activate(true);
                test_settle();
                EXPECT_EQ(hl_joy_captured(1), c.captured);
            }
            if (c.captured) {
                EXPECT_EQ(hl_joy_threshold(1), c.threshold);
            }
        }
    }
}

} // namespace
