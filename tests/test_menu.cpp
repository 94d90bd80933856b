// The main menu on the virtual clock: navigation without wrap-around, the
// row under the pointer, the quit question in four languages, the idle
// timer and what restarts it, the rows' actions and the menu music.
#include <string>
#include <vector>
#include "../frontend/screens.h"
#include "../gfx/display.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_joy.h"
#include "../state/editor_state.h"
#include "../text/catalogue.h"
#include "menu_fixture.h"

namespace {

using MainMenu = MenuTest;

// Off every row: the selection goes.
void deselect() { MenuTest::point(600, 100); }

TEST_F(MainMenu, FromNoSelectionDownSelectsRowFourAndUpTheFirstRow)
{
    // Up from no selection goes to the topmost row that can be chosen. That differs by page
    // because some pages have titles or nothing in the upper rows; Down goes to row 4 on all of
    // them.
    const struct {
        int32_t page, first_row;
    } cases[] = {
        {PAGE_MAIN, 0}, {PAGE_QUIT, 3}, {PAGE_MORE, 1}, {PAGE_PLAYERS, 2}, {PAGE_SOURCE, 1}, {PAGE_DIFFICULTY, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(menu_page_name(c.page));
        menu_goto_page(c.page);
        test_settle();
        // The selection is cleared only after the page has settled, and again before the second
        // key, since both keys are meant to start from no selection.
        deselect();
        ASSERT_EQ(menu.row, MENU_NO_ROW);
        press(VK_DOWN);
        EXPECT_EQ(menu.row, 4);
        deselect();
        press(VK_UP);
        EXPECT_EQ(menu.row, c.first_row);
    }
}

TEST_F(MainMenu, NavigationStopsAtTheEndsWithoutWrappingOrSound)
{
    ASSERT_EQ(menu.row, 0);
    press(VK_UP);
    EXPECT_EQ(menu.row, 0);
    // A key that cannot move the selection makes no sound. Sound 4 belongs to a change of row, so
    // the four presses below log it four times.
    EXPECT_EQ(sounds_played(), "");
    keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});
    EXPECT_EQ(menu.row, 4);
    EXPECT_EQ(sounds_played(), "4 4 4 4");
    // Emptying the log here makes the next check speak about the last press alone.
    hl_clear_sound_log();
    press(VK_DOWN);
    EXPECT_EQ(menu.row, 4);
    EXPECT_EQ(sounds_played(), "");
    // The pointer follows the selection to the row's centre (as far down
    // as the arrow's clip lets it go).
    EXPECT_EQ(pointer_mouse_x(), 65 + menu_pages[PAGE_MAIN].widths[4] / 2);
    EXPECT_EQ(menu_row_at(pointer_mouse_x(), pointer_mouse_y()), 4);
    press(VK_UP);
    EXPECT_EQ(pointer_mouse_y(), 354 + 36 * 3);
}

TEST_F(MainMenu, TheRowUnderThePointer)
{
    // Rows are 36 pixels high and start at y = 337, so row 1 covers 373 to 408 and row 4 ends at
    // 516. A bar covers x from 65 to 64 plus its width, with both ends included. The cases sit on
    // these limits and one pixel beyond them, so a changed comparison shows at once.
    const int32_t w1 = menu_pages[PAGE_MAIN].widths[1];
    const struct {
        const char *name;
        int x, y;
        int32_t want;
    } cases[] = {
        {"row 1 near its left end", 66, 337 + 36 + 1, 1},
        {"row 1's last pixel", 64 + w1, 337 + 36 + 35, 1},
        {"just past row 1's bar", 65 + w1, 337 + 36 + 10, MENU_NO_ROW},
        {"left of the bars", 64, 337 + 36 + 10, MENU_NO_ROW},
        {"above row 0", 100, 336, MENU_NO_ROW},
        {"the top of row 0", 100, 337, 0},
        {"the bottom of row 4", 80, 516, 4},
        {"below row 4", 80, 517, MENU_NO_ROW},
    };
    for (const auto &c : cases) {
        // The lookup by coordinates is tested for every case; the selection through a real pointer
        // move only where the pointer can get to.
        EXPECT_EQ(menu_row_at(c.x, c.y), c.want) << c.name;
        if (c.y > 480)
            continue; // below where the arrow's clip lets the mouse go
        point(c.x, c.y);
        EXPECT_EQ(menu.row, c.want) << c.name;
    }
    // On the quit page the titles above row 3 are no rows.
    menu_goto_page(PAGE_QUIT);
    test_settle();
    // The point lies in the band of row 2, which holds a title on this page. Row 3 is only 42
    // pixels wide there, from 65 to 106, hence the smaller x of 70 in the next check.
    EXPECT_EQ(menu_row_at(100, 337 + 36 * 2 + 5), MENU_NO_ROW);
    EXPECT_EQ(menu_row_at(70, 337 + 36 * 3 + 5), 3);
}

TEST_F(MainMenu, PointerMovesClickOnlyOnANewRowAndDeselectSilently)
{
    // Both points are in row 2, which covers y from 409 to 444, so only the first one makes a
    // sound. The log is never emptied in this test: a single 4 up to the end shows that the second
    // move, the deselection, Enter and the click are all silent.
    point(100, 337 + 36 * 2 + 10);
    EXPECT_EQ(menu.row, 2);
    point(110, 337 + 36 * 2 + 12);
    EXPECT_EQ(menu.row, 2);
    EXPECT_EQ(sounds_played(), "4");
    deselect();
    EXPECT_EQ(menu.row, MENU_NO_ROW);
    EXPECT_EQ(sounds_played(), "4");
    // Nothing is selected: Enter and a click do nothing.
    press(VK_RETURN);
    click();
    EXPECT_EQ(menu.page, PAGE_MAIN);
    EXPECT_EQ(sounds_played(), "4");
}

// The key is the first letter of yes in the language: Yes, Sí, Ja, Oui. The test uses the same
// table again for the letters that must not work.
struct LanguageKey {
    int32_t language;
    int key;
};
// clang-format off
const LanguageKey confirm_keys[] = {
    {LANG_ENGLISH, 'Y'}, {LANG_SPANISH, 'S'}, {LANG_GERMAN, 'J'}, {LANG_FRENCH, 'O'},
};
// clang-format on

TEST_F(MainMenu, TheQuitQuestionTakesTheConfirmKeyOfTheLanguageOnly)
{
    for (const LanguageKey &c : confirm_keys) {
        SCOPED_TRACE(c.language);
        TearDown();
        SetUp();
        settings_apply_language(c.language);
        press(VK_ESCAPE);
        ASSERT_EQ(menu.page, PAGE_QUIT);
        EXPECT_EQ(menu.row, 4); // the back icon
        for (const LanguageKey &other : confirm_keys)
            if (other.key != c.key)
                press(other.key);
        EXPECT_EQ(frontend_recorded_count(), 0);
        EXPECT_EQ(menu.page, PAGE_QUIT);
        EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
        press(c.key);
        EXPECT_EQ(screen_mode, MODE_CLOSING);
        EXPECT_FALSE(win_timer_running(TIMER_MENU_IDLE));
        EXPECT_FALSE(win_timer_running(TIMER_SPARKLE));
        EXPECT_EQ(sound_events("stop").find("18"), 0u) << sound_events("stop");
    }
}

TEST_F(MainMenu, EscapeAndNOnTheQuitQuestion)
{
    // clang-format off
    const struct {
        const char *name;
        // Played one after the other on a fresh main page with row 0 selected. Escape opens the
        // question with the back icon in row 4 selected, so one Up reaches the yes icon in row 3.
        // In the QUIT GAME case three times Down and Enter open the same page, and N works there
        // as well.
        std::vector<int> keys;
        // Closing does not change the page, so the cases that quit still expect the quit page.
        int32_t want_page;
        bool want_quit;
    } cases[] = {
        {"N goes back", {VK_ESCAPE, 'N'}, PAGE_MAIN, false},
        {"a second Escape quits", {VK_ESCAPE, VK_ESCAPE}, PAGE_QUIT, true},
        {"Enter on the back icon", {VK_ESCAPE, VK_RETURN}, PAGE_MAIN, false},
        {"Enter on the yes icon", {VK_ESCAPE, VK_UP, VK_RETURN}, PAGE_QUIT, true},
        {"N on the main page does nothing", {'N'}, PAGE_MAIN, false},
        {"QUIT GAME then N", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, 'N'}, PAGE_MAIN, false},
        {"Escape on a set-up page goes straight to the main page", {VK_RETURN, VK_RETURN, VK_ESCAPE}, PAGE_MAIN, false},
        {"Y only quits from the question", {'Y'}, PAGE_MAIN, false},
        {"Escape on the code entry goes to the main page", {VK_RETURN, VK_RETURN, VK_RETURN, 'Y', VK_ESCAPE}, PAGE_MAIN,
         false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (int vk : c.keys)
            press(vk);
        EXPECT_EQ(menu.page, c.want_page);
        EXPECT_EQ(screen_mode, c.want_quit ? MODE_CLOSING : MODE_MAIN_MENU);
    }
}

TEST_F(MainMenu, TheIdleTimerIsEightSecondsOnTheMainPageAndSixteenElsewhere)
{
    const struct {
        const char *name;
        int32_t page;
        uint32_t period;
    } cases[] = {
        {"main page", PAGE_MAIN, 8000},
        {"more page", PAGE_MORE, 16000},
        {"quit page", PAGE_QUIT, 16000},
        {"code entry", PAGE_CODE_ENTRY, 16000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The code entry needs its state set up before the page is shown, here and wherever a test
        // opens it directly.
        if (c.page == PAGE_CODE_ENTRY)
            code_entry_prepare();
        menu_goto_page(c.page);
        // The period depends on the page, so the timer is started again after the change of page;
        // only then do the full 8 or 16 seconds lie ahead.
        menu_restart_idle();
        test_settle();
        EXPECT_EQ(menu.idle_period, c.period);
        // Stopping one millisecond short and then adding the last one pins the period down
        // exactly. This needs test_settle to use up no virtual time.
        test_run(c.period - 1);
        EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
        test_run(1);
        EXPECT_EQ(screen_mode, MODE_ATTRACT);
        EXPECT_FALSE(win_timer_running(TIMER_MENU_IDLE));
        // The music plays on into the attract display.
        EXPECT_EQ(sound_events("stop"), "");
    }
}

TEST_F(MainMenu, KeysPointerMovesAndClicksRestartTheIdleTimerGamepadMovesDoNot)
{
    // clang-format off
    const struct {
        const char *name;
        // A plain function pointer is enough, since the lambdas capture nothing and call the
        // static helpers of the fixture.
        void (*act)();
        bool restarts;
    } cases[] = {
        {"a key that does nothing", [] { MenuTest::press('Q'); }, true},
        {"a pointer move", [] { MenuTest::point(600, 200); }, true},
        {"a click on no row", [] {
             MenuTest::point(600, 200);
             MenuTest::click();
         }, true},
        {"a gamepad move", [] {
             // The axes run from 0 to 65535, so 32768 is the middle of x and 60000 is far down on
             // y.
             hl_joy_set(0, 32768, 60000, 0); // down: row 1
             test_settle();
         }, false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The setting must be on and the gamepad connected before the menu is entered, because
        // that is the moment at which the menu takes hold of it.
        settings.gamepad_enabled = true;
        hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
        menu_enter(); // captures the gamepad for the menu
        test_settle();
        // The action comes after 5000 ms. With 3000 more the first 8000 are over, so a timer that
        // was not restarted has just fired. A restarted one has run for only 3000 and needs
        // another 5000, which the branch below adds.
        test_run(5000);
        c.act();
        test_run(3000);
        EXPECT_EQ(screen_mode, c.restarts ? MODE_MAIN_MENU : MODE_ATTRACT);
        if (c.restarts) {
            test_run(5000);
            EXPECT_EQ(screen_mode, MODE_ATTRACT);
        } else {
            // Without this the case would also pass if the gamepad did nothing at all.
            EXPECT_EQ(menu.row, 1); // the move did move the selection
        }
    }
}

// The fault a player met: a pad plugged in on the menu did nothing until
// the window lost and regained the focus.
TEST_F(MainMenu, APadPluggedInOnTheMenuPlaysAtOnce)
{
    // The fault players met: a pad plugged in while the menu showed did
    // nothing until the window lost and regained the focus.
    settings.gamepad_enabled = true;
    ASSERT_EQ(menu.row, 0);
    hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
    test_settle();
    // clang-format off
    const struct {
        uint32_t y, buttons;
        int32_t row, page; // row -1: the new page's own
    } steps[] = {
        {65535, 0, 1, PAGE_MAIN},              // down
        {32768, 0, 1, PAGE_MAIN},              // back to the centre
        {0, 0, 0, PAGE_MAIN},                  // up
        {32768, 0, 0, PAGE_MAIN},
        {32768, JOY_BUTTON1, -1, PAGE_PLAYERS}, // A on NEW GAME
    };
    // clang-format on
    for (const auto &s : steps) {
        hl_joy_set(0, 32768, s.y, s.buttons);
        test_run(100);
        if (s.row >= 0) {
            EXPECT_EQ(menu.row, s.row);
        }
        EXPECT_EQ(menu.page, s.page);
    }
}

TEST_F(MainMenu, GamepadMovesNeedTheGamepadSetting)
{
    // The same connection and the same push as in the test before, but the setting is left as the
    // fixture gives it, so the selection must stay on row 0.
    hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
    menu_enter();
    test_settle();
    hl_joy_set(0, 32768, 60000, 0);
    test_settle();
    EXPECT_EQ(menu.row, 0);
}

TEST_F(MainMenu, RowActionsOfTheMainAndMorePages)
{
    // A dialog row is answered by pressing `answer`; the dialog log then
    // ends with `want_dialog`.
    // clang-format off
    const struct {
        const char *name;
        // The keys start at row 0 of the main page. Four times Down and Enter open MORE... with
        // its back icon in row 4 selected, so from there one Up reaches HOW TO PLAY, two the
        // editor's help and three the settings. The extra Up at the start of the SETTINGS case has
        // no effect, as row 0 is the end.
        std::vector<int> keys;
        const char *want_call;   // nullptr: none
        int answer;              // 0: no dialog
        const char *want_dialog; // nullptr: none
        int32_t want_mode, want_page;
        bool music_stops, timers_run;
    } cases[] = {
        {"NEW GAME", {VK_RETURN}, nullptr, 0, nullptr, MODE_MAIN_MENU, PAGE_PLAYERS, false, true},
        {"LEVEL EDITOR", {VK_DOWN, VK_DOWN, VK_RETURN}, nullptr, 0, nullptr, MODE_EDITOR, PAGE_MAIN, true, false},
        {"QUIT GAME", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, nullptr, 0, nullptr, MODE_MAIN_MENU, PAGE_QUIT, false,
         true},
        {"MORE...", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, nullptr, 0, nullptr, MODE_MAIN_MENU, PAGE_MORE,
         false, true},
        {"SETTINGS", {VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_UP, VK_UP, VK_UP, VK_RETURN}, nullptr,
         DLG_ID_CANCEL, "settings 2", MODE_MAIN_MENU, PAGE_MORE, false, true},
        {"LEVEL EDITOR HELP", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_UP, VK_UP, VK_RETURN}, nullptr,
         DLG_ID_OK, "editor_help 1", MODE_MAIN_MENU, PAGE_MORE, false, true},
        {"back from MORE...", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN}, nullptr, 0, nullptr,
         MODE_MAIN_MENU, PAGE_MAIN, false, true},
        {"the Help key", {VK_HELP}, nullptr, 0, nullptr, MODE_HOW_TO_PLAY, PAGE_MAIN, false, false},
        {"HOW TO PLAY", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_UP, VK_RETURN}, nullptr, 0, nullptr,
         MODE_HOW_TO_PLAY, PAGE_MORE, false, false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The answer has to be waiting before the keys are pressed, so that the dialog finds it as
        // soon as the row opens it.
        if (c.answer) {
            HlDlgAction a{};
            a.kind = HLD_PRESS;
            a.id = c.answer;
            hl_dialog_queue(a);
        }
        for (int vk : c.keys)
            press(vk);
        if (c.want_call) {
            EXPECT_EQ(test_recorded(c.want_call), 1);
        }
        if (c.want_dialog) {
            // Exactly one dialog may have been shown, and no queued answer may be left over, which
            // would mean that the press never reached a dialog.
            ASSERT_EQ(hl_dialog_log().size(), 1u);
            EXPECT_EQ(hl_dialog_log().back(), c.want_dialog);
            EXPECT_TRUE(hl_dialog_unanswered().empty());
        } else {
            EXPECT_TRUE(hl_dialog_log().empty());
        }
        EXPECT_EQ(screen_mode, c.want_mode);
        if (c.want_mode == MODE_MAIN_MENU) {
            EXPECT_EQ(menu.page, c.want_page);
        }
        if (c.want_mode == MODE_EDITOR) {
            EXPECT_TRUE(editor.untitled); // a new level, not the last one
            EXPECT_FALSE(editor.modified);
        }
        // Only the level editor ends the music; the dialogs and the help pages let it play on,
        // although the help pages do stop the timers.
        EXPECT_EQ(sound_events("stop").find("18") != std::string::npos, c.music_stops);
        EXPECT_EQ(win_timer_running(TIMER_MENU_IDLE), c.timers_run);
        EXPECT_EQ(win_timer_running(TIMER_SPARKLE), c.timers_run);
    }
}

// The idle menu's whole round: the attract display, then the high-score
// table, then the menu again, whose idle timer starts the next round.
TEST_F(MainMenu, TheAttractCycleEndsInTheTableWhichGoesBackToTheMenu)
{
    test_run(8000);
    ASSERT_EQ(screen_mode, MODE_ATTRACT);
    // The length of the display is not fixed here; the loop waits at most 1200 * 100 ms, two
    // minutes, so a display that never ends fails instead of hanging. The steps have to be small,
    // because the check of 7999 ms below counts from the end of the loop.
    for (int i = 0; i < 1200 && screen_mode == MODE_ATTRACT; ++i)
        test_run(100);
    ASSERT_EQ(screen_mode, MODE_HIGH_SCORES);
    EXPECT_EQ(scores_screen.scores_state, SCORES_VIEWING);
    EXPECT_FALSE(win_timer_running(TIMER_MENU_IDLE));
    test_run(7999);
    EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
    test_run(1);
    EXPECT_TRUE(test_on_main_menu());
    // Coming back from the table starts the idle timer again with the main page's period, which is
    // what keeps the cycle going.
    EXPECT_EQ(menu.idle_period, 8000u);
    test_run(8000);
    EXPECT_EQ(screen_mode, MODE_ATTRACT);
}

// The help pages keep the menu music; leaving them comes back to the main
// page with the menu's timers running again.
TEST_F(MainMenu, HelpPagesAndBack)
{
    const struct {
        const char *name;
        std::vector<int> keys;
    } cases[] = {
        {"the Help key", {VK_HELP}},
        {"HOW TO PLAY", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_UP, VK_RETURN}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The new start may have logged sounds of its own; only those made from here on are of
        // interest.
        hl_clear_sound_log();
        for (int vk : c.keys)
            press(vk);
        ASSERT_EQ(screen_mode, MODE_HOW_TO_PLAY);
        EXPECT_EQ(help.help_page_index, 0);
        press(VK_RIGHT);
        EXPECT_EQ(help.help_page_index, 1);
        // Longer than both idle periods, 8000 and 16000 ms, so a timer left running would have
        // switched to the attract display by now.
        test_run(20000); // the help pages wait; no idle timer runs
        EXPECT_EQ(screen_mode, MODE_HOW_TO_PLAY);
        press(VK_ESCAPE);
        EXPECT_TRUE(test_on_main_menu());
        // The spaces on both sides make the search match whole numbers only: 18 must not be found
        // inside a longer one.
        EXPECT_EQ((" " + sound_events("stop") + " ").find(" 18 "), std::string::npos) << "the music went on";
        EXPECT_EQ((" " + sound_events("play") + " ").find(" 13 "), std::string::npos) << "no second fanfare";
    }
}

TEST_F(MainMenu, TheEditorHelpRowSoundsTwice)
{
    keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_UP, VK_UP});
    // The six moves and the Enter before have logged sounds as well; without this they would stand
    // in front of the two that belong to the row.
    hl_clear_sound_log();
    press(VK_RETURN);
    EXPECT_EQ(sounds_played(), "5 5");
}

TEST_F(MainMenu, TheFirstEntryPlaysTheFanfareOnceAndTheMusicLoopsOnce)
{
    // Takes down what the fixture has built and goes through the program's real start, because the
    // logo and the first fanfare belong to that start.
    TearDown();
    test_release_program();
    hl_reset();
    app_clear_handlers();
    ASSERT_TRUE(app_startup());
    test_settle();
    // The logo's sound first; the fanfare and the music come with the menu.
    EXPECT_EQ(sound_events("play"), "16");
    EXPECT_EQ(sound_events("loop"), "");
    test_run(LOGO_MS);
    ASSERT_EQ(screen_mode, MODE_MAIN_MENU);
    EXPECT_EQ(sound_events("play"), "16 13");
    EXPECT_EQ(sound_events("loop"), "18");
    // From here on the log holds only what the return from the attract display causes, and that
    // has to be nothing.
    hl_clear_sound_log();
    // Back from the attract display: no fanfare, and the music goes on.
    test_run(8000);
    ASSERT_EQ(screen_mode, MODE_ATTRACT);
    press('Q');
    ASSERT_EQ(screen_mode, MODE_MAIN_MENU);
    EXPECT_EQ(sound_events("play"), "");
    EXPECT_EQ(sound_events("stop"), "");
}

TEST_F(MainMenu, TheFiguresStepAndStartAgainAfterFigureZeroPasses690)
{
    figures_reset();
    for (int i = 0; i < 4; ++i)
        figures_step();
    EXPECT_EQ(menu.figure_pos[0], 3);   // moves on 3 of every 4 ticks
    EXPECT_EQ(menu.figure_pos[3], 11);  // 8, and 3 of 4 ticks with divisor 3
    EXPECT_EQ(menu.figure_pos[10], 32); // 28, divisor 6
    figures_reset();
    int steps = 0;
    while (menu.figure_tick != 0 || steps == 0) {
        figures_step();
        ++steps;
        ASSERT_LT(steps, 2000);
    }
    // 691 = 3 of 4 ticks over 921 ticks, rounded up to the move that passes.
    EXPECT_EQ(steps, 921);
    EXPECT_EQ(menu.figure_pos[0], 0);
    EXPECT_EQ(menu.figure_pos[9], 25);
}

TEST_F(MainMenu, F10ShowsTheVersionWhileHeld)
{
    // Frames have to be switched on, since the test compares pixels of the drawn screen.
    hl_set_frames(true, 10);
    auto version_box = [] {
        std::vector<uint8_t> rgb;
        test_run(20);
        EXPECT_TRUE(hl_screen_rgb(&rgb));
        std::vector<uint8_t> box;
        // Cuts a box of 64 by 20 pixels out of the picture, which is 800 pixels wide with three
        // bytes for each. The box must contain nothing that moves by itself, or the pictures
        // before and after would differ without the key.
        for (int y = 140; y < 160; ++y)
            for (int x = 656; x < 720; ++x)
                for (int k = 0; k < 3; ++k)
                    box.push_back(rgb[(size_t(y) * 800 + size_t(x)) * 3 + size_t(k)]);
        return box;
    };
    std::vector<uint8_t> before = version_box();
    hl_key_down(VK_F10, false);
    std::vector<uint8_t> held = version_box();
    hl_key_up(VK_F10);
    std::vector<uint8_t> after = version_box();
    EXPECT_NE(before, held);
    EXPECT_EQ(before, after);
}

TEST_F(MainMenu, EveryPageDraws)
{
    for (int32_t page = 0; page < PAGE_COUNT; ++page) {
        SCOPED_TRACE(menu_page_name(page));
        // These two pages show state that has to be prepared first; the others can be drawn
        // straight away.
        if (page == PAGE_CONTROLS)
            setup_enter_controls();
        if (page == PAGE_CODE_ENTRY)
            code_entry_prepare();
        menu_goto_page(page);
        EXPECT_TRUE(menu_render());
    }
}

TEST_F(MainMenu, ALanguageChangeGivesNewTextsAndNewWidthsAfterTheRecount)
{
    const int32_t english = menu_pages[PAGE_MAIN].widths[0];
    settings_apply_language(LANG_GERMAN);
    EXPECT_EQ(menu_pages[PAGE_MAIN].widths[0], english);
    menu_compute_widths();
    EXPECT_EQ(menu_pages[PAGE_MAIN].widths[0], small_text_width(menu_text(1)));
    EXPECT_NE(menu_pages[PAGE_MAIN].widths[0], english);
    // The fixed widths stay.
    EXPECT_EQ(menu_pages[PAGE_QUIT].widths[3], 42);
    EXPECT_EQ(menu_pages[PAGE_CODE_ENTRY].widths[2], 190);
    EXPECT_EQ(menu_pages[PAGE_MATCH_KIND].widths[3], small_text_width(menu_text(12)) + 95);
}

} // namespace

namespace {

// The columns of the figures' band that differ from the band without
// figures, with one figure at position p.
std::vector<int> figure_columns(int32_t p)
{
    // Takes the whole screen after a short run, in which the changed positions get drawn.
    auto band = [] {
        test_run(20);
        std::vector<uint8_t> rgb;
        EXPECT_TRUE(hl_screen_rgb(&rgb));
        return rgb;
    };
    menu_timers_stop(); // the figures stand still
    // A figure at position 0 is outside the visible part, so this gives the picture without
    // figures. Afterwards only figure 0 is moved, and every pixel that differs between the two
    // pictures belongs to it.
    for (int32_t &q : menu.figure_pos)
        q = 0;
    menu.figure_tick = 0;
    std::vector<uint8_t> empty = band();
    menu.figure_pos[0] = p;
    std::vector<uint8_t> one = band();
    std::vector<int> columns;
    for (int x = 0; x < 800; ++x) {
        bool differs = false;
        for (int y = 0; y < 600; ++y)
            for (int k = 0; k < 3; ++k) {
                size_t i = (size_t(y) * 800 + size_t(x)) * 3 + size_t(k);
                if (empty[i] != one[i]) {
                    differs = true;
                    EXPECT_GE(y, 222) << p;
                    EXPECT_LT(y, 225) << p;
                }
            }
        if (differs)
            columns.push_back(x);
    }
    return columns;
}

// A frame in which only the figures stepped redraws just their box; every
// such frame must be the frame a whole redraw gives, pixel for pixel,
// whatever happened before it.
TEST_F(MainMenu, FramesThatOnlyMoveTheFiguresAreWholeFramesPixelForPixel)
{
    hl_set_frames(true, 10);
    auto whole_frame_agrees = [](const char *what) {
        std::vector<uint8_t> shown, whole;
        ASSERT_TRUE(hl_screen_rgb(&shown));
        menu_render_forget();
        ASSERT_TRUE(menu_render()) << what;
        ASSERT_TRUE(display_present()) << what;
        ASSERT_TRUE(hl_screen_rgb(&whole));
        size_t differ = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            differ += shown[i] != whole[i];
        EXPECT_EQ(differ, 0u) << what;
    };
    HlDlgAction cancel = {};
    cancel.kind = HLD_PRESS;
    cancel.id = DLG_ID_CANCEL;
    const struct {
        const char *what;
        void (*act)();
    } steps[] = {
        {"the figures walking", [] {}},
        {"the pointer on the first figure, the figures walking under it", [] { point(menu.figure_pos[0], 222 - 40); }},
        {"the pointer off it again", [] { point(600, 100); }},
        {"the figures starting over at the left", [] { menu.figure_pos[0] = 689; }},
        {"another row", [] { press(VK_DOWN); }},
        {"F10 held", [] { hl_key_down(VK_F10, false); }},
        {"F10 let go", [] { hl_key_up(VK_F10); }},
        {"another page",
         [] {
             keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
         }},
        {"another language, set from outside",
         [] {
             settings_apply_language(LANG_FRENCH);
             menu_compute_widths();
         }},
        {"the surfaces lost and restored", [] { hl_video_lose_surfaces(); }},
        {"the program in the background and back",
         [] {
             hl_activate(false);
             test_run(200);
             hl_activate(true);
         }},
        {"the settings dialog opened and cancelled", [] { settings_dialog_run(); }},
        {"the pointer moving while the figures walk",
         [] {
             for (int i = 0; i < 8; ++i) {
                 point(menu.figure_pos[0] - 20 + 5 * i, 175 + 2 * i);
                 test_run(30);
             }
         }},
        {"back on the main page", [] { press(VK_ESCAPE); }},
    };
    menu.figure_pos[0] = 100; // all the figures in the band
    uint32_t partial = display_partial_presents();
    for (const auto &step : steps) {
        if (std::string(step.what).find("dialog") != std::string::npos)
            hl_dialog_queue(cancel);
        step.act();
        test_run(250); // two or three steps of the figures
        ASSERT_EQ(screen_mode, MODE_MAIN_MENU) << step.what;
        // The figures stand still for a frame of what they show now.
        menu_timers_stop();
        test_run(20);
        whole_frame_agrees(step.what);
        menu_timers_start();
    }
    // Most of those frames only moved the figures.
    EXPECT_GT(display_partial_presents(), partial + uint32_t(std::size(steps)));
}

TEST_F(MainMenu, TheFiguresAreClippedToTheBand)
{
    hl_set_frames(true, 10);
    const struct {
        int32_t p;
        // A figure at position p covers the screen columns p + 16 to p + 20, cut to the band from
        // 42 to 625. Position 22 would cover 38 to 42, of which one column is left; position 607
        // would cover 623 to 627, of which three are. A first column greater than the last stands
        // for nothing visible.
        int first, last; // screen columns the figure may cover
    } cases[] = {
        {21, 1, 0},      // not yet shown
        {22, 42, 42},    // one column shows, at the band's left edge
        {25, 42, 45},    // four
        {26, 42, 46},    // whole, from screen x 42
        {300, 316, 320}, // whole
        {605, 621, 625}, // the last whole position
        {607, 623, 625}, // three columns
        {609, 625, 625}, // one
        {610, 1, 0},     // gone
    };
    for (const auto &c : cases) {
        std::vector<int> cols = figure_columns(c.p);
        if (c.first > c.last) {
            EXPECT_TRUE(cols.empty()) << c.p;
            continue;
        }
        ASSERT_FALSE(cols.empty()) << c.p;
        // Only the limits are checked, not equality, since a column of the figure may have the
        // same colours as the background.
        EXPECT_GE(cols.front(), c.first) << c.p;
        EXPECT_LE(cols.back(), c.last) << c.p;
    }
}

} // namespace
