// Shared set-up of the input tests: a fresh program in MODE_PLAY with only
// the input handlers installed, and the play actions recorded instead of
// run (the play flow is another module; these tests check which action the
// input reached, not what the action then does).
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../input/input.h"
#include "../play/play.h"
#include "support.h"

inline std::vector<std::string> &input_calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// What a recorded finish_animations does besides recording: some tests let
// it end play, as finishing a pending removal may.
inline int32_t &input_mode_after_finish()
{
    static int32_t mode = MODE_PLAY;
    return mode;
}

inline void input_record(const std::string &call) { input_calls().push_back(call); }
inline void record_select(int p) { input_record("select " + std::to_string(p)); }
inline void record_curse(int p) { input_record("curse " + std::to_string(p)); }
inline void record_owl(int p) { input_record("owl " + std::to_string(p)); }
inline void record_pause() { input_record("pause"); }
inline void record_end() { input_record("end"); }
inline void record_restart() { input_record("restart"); }
inline void record_finish()
{
    input_record("finish");
    screen_mode = input_mode_after_finish();
}

// What a recorded undo answers: whether the game has undo.
inline bool &input_undo_available()
{
    static bool available = false;
    return available;
}
inline bool record_undo()
{
    input_record("undo");
    return input_undo_available();
}

inline const InputActions INPUT_RECORDER = {
    record_select, record_curse, record_owl, record_pause, record_end, record_restart, record_finish, record_undo,
};

inline void input_state_clear()
{
    for (Pointer &p : pointers)
        p = Pointer{PICTURE_NONE, false, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 769, 521}};
    pointer_display = 0;
    pointer_visible = false;
    for (int j = 0; j < 2; ++j) {
        joy_right[j] = joy_left[j] = joy_down[j] = joy_up[j] = 0;
        menu_joy_down[j] = menu_joy_up[j] = help_joy_right[j] = help_joy_left[j] = 0;
        joy_repeat_dirs[j] = 0;
    }
}

// A game of the given mode and players' control sets, its pointers set up
// for play.
inline void input_start_game(int32_t player_mode, const std::vector<ControlSet> &controls, int32_t current = 0)
{
    game.player_mode = player_mode;
    game.player_count = int32_t(controls.size());
    for (size_t i = 0; i < 4; ++i)
        game.controls[i] = i < controls.size() ? controls[i] : 0;
    game.current_player = current;
    pointer_place_for_game();
    pointer_setup_play();
    test_settle(); // the mouse warps of the set-up arrive as moves
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        input_state_clear();
        play_install_input_handlers();
        input_actions = INPUT_RECORDER;
        input_calls().clear();
        input_mode_after_finish() = MODE_PLAY;
        input_undo_available() = false;
        screen_mode = MODE_PLAY;
        settings.gamepad_enabled = true;
    }
    void TearDown() override { input_actions = INPUT_PLAY_ACTIONS; }

    // The recorded actions, other than finishing animations.
    static std::vector<std::string> actions()
    {
        std::vector<std::string> out;
        for (const std::string &c : input_calls())
            if (c != "finish")
                out.push_back(c);
        return out;
    }
};
