// The sound switch: the sound module's switch (everything stops, nothing
// plays, the loops still wanted start again), and its key in the whole
// program: on every screen without touching the screen, nothing heard while
// off, the menu music back on the menu, the caption in four languages.
#include <string>
#include <vector>
#include "../editor/editor.h"
#include "../frontend/screens.h"
#include "../gfx/text.h"
#include "../platform/plat_aud.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "menu_fixture.h"
#include "sound_fixture.h"

namespace {

// --- the sound module ----------------------------------------------------------------

class SoundSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_put_sounds();
        ASSERT_TRUE(sound_open());
        hl_clear_sound_log();
    }
    void TearDown() override { sound_close(); }
};

bool playing(int id)
{
    for (int i = 0; i < sound_objects[id].copies; ++i)
        if (aud_buffer_status(sound_objects[id].buffers[i]) & AUD_STATUS_PLAYING)
            return true;
    return false;
}

// Log entries that start a sound ("play" or "loop").
int starts_logged()
{
    int n = 0;
    for (const HlSoundEvent &e : hl_sound_log())
        n += e.what == "play" || e.what == "loop";
    return n;
}

TEST_F(SoundSwitch, OffStopsEverySoundAndPlaysNothing)
{
    sound_play(SOUND_SELECT);
    sound_play(SOUND_LEVEL_START);
    sound_loop(SOUND_MENU_MUSIC);
    ASSERT_TRUE(playing(SOUND_SELECT) && playing(SOUND_LEVEL_START) && playing(SOUND_MENU_MUSIC));
    sound_set_on(false);
    EXPECT_FALSE(sound_is_on());
    for (int id = 0; id < SOUND_IDS; ++id)
        EXPECT_FALSE(playing(id)) << id;
    hl_clear_sound_log();
    for (int id = 0; id < SOUND_IDS; ++id) {
        sound_play(id);
        sound_loop(id);
    }
    test_run(100);
    EXPECT_EQ(starts_logged(), 0);
    for (int id = 0; id < SOUND_IDS; ++id)
        EXPECT_FALSE(playing(id)) << id;
}

// What plays again when sound is switched on: the loops that are still
// wanted, and nothing else.
TEST_F(SoundSwitch, OnAgainStartsTheLoopsStillWanted)
{
    using Step = void (*)();
    const struct {
        const char *name;
        std::vector<Step> before_off, while_off;
        std::vector<int> looping_after; // sounds that loop once on again
    } cases[] = {
        {"the music looping when switched off", {[] { sound_loop(SOUND_MENU_MUSIC); }}, {}, {SOUND_MENU_MUSIC}},
        {"the music asked for while off", {}, {[] { sound_loop(SOUND_MENU_MUSIC); }}, {SOUND_MENU_MUSIC}},
        {"the music stopped while off",
         {[] { sound_loop(SOUND_MENU_MUSIC); }},
         {[] { sound_stop(SOUND_MENU_MUSIC); }},
         {}},
        {"the music stopped, then asked for again",
         {[] { sound_loop(SOUND_MENU_MUSIC); }},
         {[] { sound_stop(SOUND_MENU_MUSIC); }, [] { sound_loop(SOUND_MENU_MUSIC); }},
         {SOUND_MENU_MUSIC}},
        {"a sound played once is not repeated", {[] { sound_play(SOUND_FANFARE); }}, {}, {}},
        {"two loops",
         {[] { sound_loop(SOUND_DYNASTY); }},
         {[] { sound_loop(SOUND_MENU_MUSIC); }},
         {SOUND_DYNASTY, SOUND_MENU_MUSIC}},
        {"a loop refused for a sound of several copies", {[] { sound_loop(SOUND_PAIR); }}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (Step s : c.before_off)
            s();
        sound_set_on(false);
        for (Step s : c.while_off)
            s();
        hl_clear_sound_log();
        sound_set_on(true);
        std::vector<int> looped;
        for (const HlSoundEvent &e : hl_sound_log()) {
            EXPECT_NE(e.what, "play") << "only loops start again";
            if (e.what == "loop")
                looped.push_back(test_sound_of(e));
        }
        EXPECT_EQ(looped, c.looping_after);
        for (int id : c.looping_after)
            EXPECT_TRUE(playing(id)) << id;
    }
}

TEST_F(SoundSwitch, OnlyAChangeActsAndEachStartHasSoundOn)
{
    sound_loop(SOUND_MENU_MUSIC);
    hl_clear_sound_log();
    sound_set_on(true); // already on: the music is not started twice
    EXPECT_EQ(starts_logged(), 0);
    sound_set_on(false);
    hl_clear_sound_log();
    sound_set_on(false);
    EXPECT_TRUE(hl_sound_log().empty());
    // The switch lasts for the run: the device opened again has sound on
    // and wants no loop of the run before.
    sound_close();
    ASSERT_TRUE(sound_open());
    EXPECT_TRUE(sound_is_on());
    hl_clear_sound_log();
    sound_play(SOUND_SELECT);
    EXPECT_EQ(test_sound_events(SOUND_SELECT, "play").size(), 1u);
    sound_set_on(false);
    hl_clear_sound_log();
    sound_set_on(true);
    EXPECT_EQ(starts_logged(), 0);
}

// --- the key in the whole program ------------------------------------------------------

class SoundSwitchKey : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        sound_switch_reset();
    }
    void TearDown() override
    {
        // The tests that follow in this process expect the program's own
        // first language.
        settings_apply_language(LANG_ENGLISH);
        sound_switch_reset();
        MenuTest::TearDown();
    }
    // The menu keys that start a solitaire game of the first grade.
    static void start_solitaire() { keys({VK_RETURN, VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN}); }
    static void start_playing()
    {
        start_solitaire();
        test_run(2500); // the level's banner
        ASSERT_EQ(screen_mode, MODE_PLAY);
    }
};

// Everything a key could change on the screens below.
std::string screen_state()
{
    std::string s = std::string(app_mode_name(screen_mode)) + " page " + std::to_string(menu.page) + " row " +
                    std::to_string(menu.row) + " code [" + code_field() + "] help " +
                    std::to_string(help.help_page_index) + " editor " + std::to_string(editor.chosen_code) + " " +
                    std::to_string(editor.modified) + " " + std::to_string(editor.page) + " typed " +
                    std::to_string(game.typed_keys[0]) + " question " + std::to_string(game.question_active) +
                    " scores " + std::to_string(scores_screen.scores_state) + " " +
                    std::to_string(scores_screen.name_cursor);
    if (scores_screen.scores_state == SCORES_ENTERING)
        s += std::string(" name ") + high_scores.names[scores_screen.edit_row % SCORE_PLACES];
    return s;
}

TEST_F(SoundSwitchKey, TheKeyWorksOnEveryScreenAndChangesNothingElse)
{
    using Go = void (*)();
    const struct {
        const char *name;
        Go go;
        int32_t mode;
    } cases[] = {
        {"the main menu", [] {}, MODE_MAIN_MENU},
        {"the quit question", [] { press(VK_ESCAPE); }, MODE_MAIN_MENU},
        {"the code entry",
         [] {
             keys({VK_RETURN, VK_RETURN, VK_RETURN, 'A', '7'});
         },
         MODE_MAIN_MENU},
        {"the help pages",
         [] {
             keys({VK_HELP, VK_RIGHT});
         },
         MODE_HOW_TO_PLAY},
        {"the level editor",
         [] {
             keys({VK_DOWN, VK_DOWN, VK_RETURN});
         },
         MODE_EDITOR},
        {"the attract display", [] { test_run(8000); }, MODE_ATTRACT},
        {"the level's banner", [] { start_solitaire(); }, MODE_LEVEL_INTRO},
        {"play", [] { start_playing(); }, MODE_PLAY},
        {"a paused game",
         [] {
             start_playing();
             press('P');
         },
         MODE_PAUSED},
        {"the question to end the game",
         [] {
             start_playing();
             press(VK_ESCAPE);
         },
         MODE_CONFIRM_END},
        {"the question to restart the level",
         [] {
             start_playing();
             press('U');
         },
         MODE_CONFIRM_RESTART},
        {"the name entry of a high score",
         [] {
             mode_enter(MODE_HIGH_SCORES, 900000);
             keys({'R', 'A'});
         },
         MODE_HIGH_SCORES},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.go();
        ASSERT_EQ(screen_mode, c.mode);
        std::string before = screen_state();
        press(SOUND_SWITCH_KEY);
        EXPECT_FALSE(sound_is_on());
        ASSERT_NE(sound_switch_caption(), nullptr);
        EXPECT_STREQ(sound_switch_caption(), "SOUND OFF");
        EXPECT_EQ(screen_state(), before);
        press(SOUND_SWITCH_KEY);
        EXPECT_TRUE(sound_is_on());
        EXPECT_STREQ(sound_switch_caption(), "SOUND ON");
        EXPECT_EQ(screen_state(), before);
    }
}

TEST_F(SoundSwitchKey, NothingIsHeardWhileOff)
{
    ASSERT_TRUE(playing(SOUND_MENU_MUSIC));
    press(SOUND_SWITCH_KEY);
    EXPECT_EQ(sound_events("stop"), "13 18"); // the menu's fanfare and its music
    EXPECT_FALSE(playing(SOUND_MENU_MUSIC));
    hl_clear_sound_log();
    // Rows moved, a game started, tiles selected, a question asked and
    // answered, the editor and back: all of it silent.
    keys({VK_DOWN, VK_UP});
    start_playing();
    keys({'O', VK_RETURN});
    test_run(1000);
    keys({'U', 'N', 'P', VK_SPACE, VK_ESCAPE, 'Y'});
    test_run(500);
    ASSERT_TRUE(test_on_main_menu());
    keys({VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_EQ(screen_mode, MODE_EDITOR);
    EXPECT_EQ(starts_logged(), 0) << sound_events("play") << " / " << sound_events("loop");
}

// Switched on again, the music plays where it plays: on the menu and the
// pages it keeps playing through, not in play or in the editor; and a
// game left with sound on again gets its music back on the menu.
TEST_F(SoundSwitchKey, TheMusicComesBackOnTheMenu)
{
    using Go = void (*)();
    const struct {
        const char *name;
        Go go; // after the switch is off
        bool music;
    } cases[] = {
        {"the main menu", [] {}, true},
        {"the MORE page",
         [] {
             keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
         },
         true},
        {"the help pages", [] { press(VK_HELP); }, true},
        {"the attract display", [] { test_run(8000); }, true},
        {"play", [] { start_playing(); }, false},
        {"the level editor",
         [] {
             keys({VK_DOWN, VK_DOWN, VK_RETURN});
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        press(SOUND_SWITCH_KEY);
        c.go();
        press(SOUND_SWITCH_KEY);
        EXPECT_EQ(music_playing(), c.music);
        EXPECT_EQ(playing(SOUND_MENU_MUSIC), c.music);
    }
    // Off on the menu, on again in play: the menu brings its music back.
    TearDown();
    SetUp();
    press(SOUND_SWITCH_KEY);
    start_playing();
    press(SOUND_SWITCH_KEY);
    EXPECT_FALSE(playing(SOUND_MENU_MUSIC));
    keys({VK_ESCAPE, 'Y'});
    ASSERT_TRUE(test_on_main_menu());
    EXPECT_TRUE(playing(SOUND_MENU_MUSIC));
}

TEST_F(SoundSwitchKey, AHeldKeySwitchesOnce)
{
    hl_set_key_repeat(500, 33);
    hl_key_down(SOUND_SWITCH_KEY, true);
    test_run(2000);
    hl_key_up(SOUND_SWITCH_KEY);
    test_settle();
    EXPECT_FALSE(sound_is_on());
}

// The key is the player at work: the menu's idle time starts again.
TEST_F(SoundSwitchKey, TheKeyKeepsTheAttractDisplayWaiting)
{
    test_run(7000);
    press(SOUND_SWITCH_KEY);
    test_run(7000);
    EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
    test_run(1000);
    EXPECT_EQ(screen_mode, MODE_ATTRACT);
}

// The caption in each language: its texts exist in the small font, fit the
// screen, show for a moment and are drawn at the top of the picture.
TEST_F(SoundSwitchKey, TheCaptionInFourLanguages)
{
    const char *const want[LANGUAGES][2] = {
        {"SOUND OFF", "SOUND ON"},
        {"SIN SONIDO", "CON SONIDO"},
        {"TON AUS", "TON AN"},
        {"SON COUPE", "SON ACTIVE"},
    };
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        SCOPED_TRACE(lang);
        TearDown();
        SetUp();
        settings_apply_language(lang);
        for (const char *text : {screen_text(38), screen_text(39)}) {
            for (const char *p = text; *p; ++p)
                EXPECT_TRUE(*p == ' ' || glyph_index(*p) != 4) << "no glyph for '" << *p << "' in " << text;
            EXPECT_LT(small_text_width(text), 700) << text;
        }
        hl_set_frames(true);
        test_run(100);
        std::vector<uint8_t> plain, shown, gone;
        ASSERT_TRUE(hl_screen_rgb(&plain));
        press(SOUND_SWITCH_KEY);
        EXPECT_STREQ(sound_switch_caption(), want[lang][0]);
        test_run(100);
        ASSERT_TRUE(hl_screen_rgb(&shown));
        test_run(1300);
        EXPECT_STREQ(sound_switch_caption(), want[lang][0]);
        test_run(100);
        EXPECT_EQ(sound_switch_caption(), nullptr);
        test_run(100);
        ASSERT_TRUE(hl_screen_rgb(&gone));
        // The caption's band (screen rows 41..79 across the middle) shows it,
        // then the picture as it was; the rest of the picture never changes.
        auto band_differs = [](const std::vector<uint8_t> &a, const std::vector<uint8_t> &b, int top, int bottom) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 300; x < 500; ++x)
                    for (int k = 0; k < 3; ++k)
                        n += a[size_t(3 * (800 * y + x) + k)] != b[size_t(3 * (800 * y + x) + k)];
            return n;
        };
        EXPECT_GT(band_differs(plain, shown, 41, 80), 1000);
        EXPECT_EQ(band_differs(plain, gone, 41, 80), 0);
        EXPECT_EQ(band_differs(plain, shown, 80, 200), 0);
        press(SOUND_SWITCH_KEY);
        EXPECT_STREQ(sound_switch_caption(), want[lang][1]);
    }
}

} // namespace
