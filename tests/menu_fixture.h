// The whole program started on the headless backend and shown on the main
// menu, for scenario tests of the menu and the set-up pages: real pictures,
// sounds, texts and handlers, driven through the window messages on the
// virtual clock.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../frontend/menu.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "support.h"

class MenuTest : public ::testing::Test {
public:
    // 32 fade-in steps of 40 ms, the 5 s hold, 33 fade-out steps.
    static constexpr uint64_t LOGO_MS = 1280 + 5000 + 33 * 40;

    void SetUp() override
    {
        test_release_program();
        hl_reset();
        app_clear_handlers();
        game_state_clear();
        frontend_clear_recorded();
        settings = Settings{0, false, false, false};
        settings_apply_language(LANG_ENGLISH);
        last_setup = LastSetup{GAME_CAMPAIGN, PLAY_SINGLE, 1, 0, {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL}};
        highest_level = 0;
        ASSERT_TRUE(app_startup());
        test_settle();
        // The program opens on the logo, which no input shortens: its fade-in,
        // hold and fade-out run out on the clock before the menu comes.
        ASSERT_EQ(screen_mode, MODE_INTRO_LOGO);
        test_run(LOGO_MS);
        ASSERT_EQ(screen_mode, MODE_MAIN_MENU);
        hl_clear_sound_log();
    }
    void TearDown() override { test_release_program(); }

    static void press(int vk)
    {
        hl_key_down(vk, false);
        test_settle();
        hl_key_up(vk);
        test_settle();
    }
    static void keys(std::initializer_list<int> vks)
    {
        for (int vk : vks)
            press(vk);
    }
    // The mouse onto a play-area position.
    static void point(int x, int y)
    {
        hl_mouse_move(x + 16, y + 40);
        test_settle();
    }
    static void click()
    {
        hl_mouse_left();
        test_settle();
    }
    // The sounds played (not looped) since the log was cleared, in order.
    static std::string sounds_played() { return sound_events("play"); }
    static std::string sound_events(const char *what)
    {
        std::string s;
        for (const HlSoundEvent &e : hl_sound_log())
            if (e.what == what)
                s += (s.empty() ? "" : " ") + std::to_string(sound_of(e));
        return s;
    }
    static int sound_of(const HlSoundEvent &e)
    {
        for (int id = 0; id < SOUND_IDS; ++id)
            if (sound_objects[id].size == e.bytes)
                return id;
        return -1;
    }
    static bool music_playing()
    {
        // The last loop or stop of the music decides.
        bool on = false;
        for (const HlSoundEvent &e : hl_sound_log())
            if (sound_of(e) == SOUND_MENU_MUSIC && (e.what == "loop" || e.what == "stop"))
                on = e.what == "loop";
        return on;
    }
    // Goes to a page the way a player does from the main page.
    static void go_main_to(std::initializer_list<int> vks) { keys(vks); }
};
