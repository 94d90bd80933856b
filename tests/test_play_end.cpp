// The end of a level and of a game: the bonus count, the continue after it,
// the pause, the two questions, game over, the way out, the victory and
// the attract display.
#include <algorithm>
#include <string>
#include <vector>
#include "../frontend/menu.h"
#include "../frontend/screens.h"
#include "../platform/plat_keys.h"
#include "../state/settings.h"
#include "../text/catalogue.h"
#include "play_fixture.h"

namespace {

using PlayEnd = PlayTest;

// Where the end of a game led: "results N" (the results of N players),
// "scores S" (the name entry for S points), a screen mode by name, or a
// recorded call's start.
bool reached(const std::string &where)
{
    // A short form used by the tables below for the main menu.
    if (where == "menu")
        return screen_mode == MODE_MAIN_MENU;
    // rfind with position 0 can match just at the start of the string, so this is a prefix test.
    if (where.rfind("MODE_", 0) == 0) {
        // A screen mode by name: the editor, or the external-level loader
        // waiting to open its chooser.
        const char *now = app_mode_name(screen_mode);
        // The null check comes first because comparing a std::string with a null pointer is
        // undefined.
        if (!now || where != now)
            return false;
        // For the loader the mode alone is not enough: its timer must be running too, as the
        // chooser has yet to open.
        return screen_mode != MODE_EXTERNAL_LOAD || win_timer_running(TIMER_EXTERNAL_LOAD);
    }
    // The number starts after the 8 characters of "results ": "results 3" gives 3. std::stoi
    // throws if no number follows.
    if (where.rfind("results ", 0) == 0)
        return screen_mode == MODE_RESULTS && scores_screen.results_count == std::stoi(where.substr(8));
    // The score is looked up in the row being edited, so "scores 10" holds only if the 10 points
    // are already entered in the table and the name is being asked for.
    if (where.rfind("scores ", 0) == 0)
        return screen_mode == MODE_HIGH_SCORES && scores_screen.scores_state == SCORES_ENTERING &&
               high_scores.scores[scores_screen.edit_row] == std::stoi(where.substr(7));
    // What is left is taken as the start of a recorded call, which must have been made exactly
    // once. Tests clear the record beforehand so that earlier calls do not count.
    return test_recorded(where.c_str()) == 1;
}

// Removes the last pair of one_pair() with pointer p; the level ends with
// this much time, owls and curses left (the clock is stopped first).
void finish_with(int p, int32_t time_left, int32_t owls, int32_t curses)
{
    play_select(p, 2, 2);
    play_select(p, 4, 2);
    // From here on time_left keeps the value given; a running clock could take a second off during
    // the 800 ms below.
    clock_stop();
    game.time_left = time_left;
    game.players[0].owls = owls;
    game.players[0].curses = curses;
    test_run(800);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    ASSERT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
}

// The lines the count showed, in order (each step once), until it is done.
std::vector<int> count_lines(uint64_t max_ms = 120000)
{
    // Samples the count every 10 ms of test time. If max_ms runs out first the list is merely cut
    // short, so a caller that depends on the end checks tally_done itself.
    std::vector<int> lines;
    int last = -1;
    for (uint64_t t = 0; t < max_ms && !game.tally_done; t += 10) {
        test_run(10);
        // A line stays up for many samples, for example 1 while the seconds are counted, and is
        // noted when it changes. Step 0 means that no line is up yet.
        if (game.tally_step != last && game.tally_step != 0)
            lines.push_back(game.tally_step);
        last = game.tally_step;
    }
    return lines;
}

bool has(const std::vector<int> &v, int x)
{
    for (int i : v)
        if (i == x)
            return true;
    return false;
}

// Above 19 seconds the count takes two at a time, from there one at a time: 25 to 19 is 3 * 50 =
// 150, 19 to 0 is 19 * 25 = 475, together 625. Each wait is split into all but its last
// millisecond and that one, which pins the moment of the step.
TEST_F(PlayEnd, TwentyFiveSecondsLeftGive625PointsIn3And19Steps)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, one_pair());
    finish_with(0, 25, 5, 0);
    EXPECT_EQ(game.players[0].score, 10);
    test_run(499);
    EXPECT_EQ(game.tally_step, 0);
    test_run(1);
    int score = 10;
    const int32_t fast[] = {23, 21, 19};
    for (int i = 0; i < 3; ++i) {
        // The first step has already come with the 500 ms above; the other two follow 40 ms apart.
        if (i)
            test_run(40);
        score += 50;
        EXPECT_EQ(game.time_left, fast[i]);
        EXPECT_EQ(game.players[0].score, score);
        EXPECT_EQ(game.tally_step, 1);
        // The amount shown is the rate for one second, even while a step pays for two.
        EXPECT_EQ(game.tally_amount, 25);
    }
    // The first step of 25 follows 40 ms after the last of 50, the others
    // 120 ms apart: nineteen in all, down to 0.
    uint64_t gap = 40;
    for (int32_t left = 18; left >= 0; --left) {
        // One millisecond before the step the old value must still stand.
        test_run(gap - 1);
        EXPECT_EQ(game.time_left, left + 1);
        test_run(1);
        score += 25;
        EXPECT_EQ(game.time_left, left);
        EXPECT_EQ(game.players[0].score, score);
        // Set after the first pass, so only the step from 19 to 18 comes after the short gap.
        gap = 120;
    }
    EXPECT_EQ(game.players[0].score, 10 + 625);
    // With the time counted the owls follow, half a second later.
    test_run(499);
    EXPECT_EQ(game.tally_step, 1);
    test_run(1);
    EXPECT_EQ(game.tally_step, 2);
    EXPECT_EQ(game.tally_amount, 250);
    // The step that brings up the owl line also pays the first owl, so 4 of the 5 are left and the
    // loop below needs four more.
    EXPECT_EQ(game.players[0].owls, 4);
    for (int32_t owls = 3; owls >= 0; --owls) {
        test_run(500);
        EXPECT_EQ(game.players[0].owls, owls);
    }
    // 1200 ms after the last owl: the completed-level bonus of level 1.
    test_run(1199);
    EXPECT_EQ(game.tally_step, 2);
    test_run(1);
    EXPECT_EQ(game.tally_step, 4);
    EXPECT_EQ(game.tally_amount, 500);
}

TEST_F(PlayEnd, LevelBonusExtraLifeAndCode)
{
    // kind, start_level and level are the input, the rest is what the count must give. The bonuses
    // fit 500 * ((level + 1) / 2) in whole numbers: level 8 gives 4 * 500 = 2000, level 9 gives 5
    // * 500 = 2500. The extra life needs a campaign level beyond the starting one, the code any
    // campaign level; level 50 has neither.
    const struct {
        const char *name;
        int32_t kind, start_level, level;
        int32_t want_bonus;
        bool want_life, want_code;
    } cases[] = {
        {"level 1 of a new campaign", GAME_CAMPAIGN, 1, 1, 500, false, true},
        {"level 2 of a new campaign", GAME_CAMPAIGN, 1, 2, 500, true, true},
        {"level 8, started there", GAME_CAMPAIGN, 8, 8, 2000, false, true},
        {"level 9, started at 8", GAME_CAMPAIGN, 8, 9, 2500, true, true},
        {"level 50", GAME_CAMPAIGN, 49, 50, 12500, false, false},
        {"solitaire level 3", GAME_SOLITAIRE, 1, 3, 1000, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean state. The real handlers are installed after the reset and
        // before the game starts, the order kept by every loop of this kind here.
        test_reset();
        test_install_real_handlers();
        play_start_playing(c.kind, PLAY_SINGLE, 1, one_pair(), c.start_level);
        // Only the number changes; the game still remembers start_level as the level it began
        // with, which decides about the extra life.
        game.level_number = c.level;
        frontend_clear_recorded();
        // Both get values that no finished campaign level would leave, so a solitaire level that
        // touched them would show.
        highest_level = 0;
        last_setup.level = -1;
        // With no time, owls or curses the score is the 10 points of the pair plus the level
        // bonus.
        finish_with(0, 0, 0, 0);
        std::vector<int> lines = count_lines();
        ASSERT_TRUE(game.tally_done);
        EXPECT_EQ(game.players[0].score, 10 + c.want_bonus);
        EXPECT_EQ(game.players[0].lives, c.want_life ? 4 : 3);
        EXPECT_EQ(has(lines, 5), c.want_life);
        EXPECT_EQ(has(lines, 6), c.want_code);
        // A completed campaign level opens the next one and is where the
        // last set-up goes on.
        const bool campaign = c.kind == GAME_CAMPAIGN;
        EXPECT_EQ(last_setup.level, campaign ? c.level : -1);
        // The highest level stops at 49: finishing level 49 opens the last one, and level 50 has
        // none after it.
        EXPECT_EQ(highest_level, campaign ? std::min(c.level, 49) : 0);
    }
}

TEST_F(PlayEnd, BonusLinesComeAtTheirPeriods)
{
    // Level 2: the level bonus, two seconds later the extra life, two more
    // and the code, two more and the count is done.
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, one_pair());
    game.level_number = 2;
    finish_with(0, 0, 0, 1);
    // Each wait runs from the row before, so the count is done 500 + 1200 + 3 * 2000 = 7700 ms
    // after it began.
    const struct {
        uint64_t after;
        int want_step;
        bool want_done;
    } steps[] = {{500, 3, false}, {1200, 4, false}, {2000, 5, false}, {2000, 6, false}, {2000, 6, true}};
    for (const auto &s : steps) {
        test_run(s.after - 1);
        // Step and done flag are tested together because the last two rows share step 6 and differ
        // only in the flag. The step alone would already match before the last row's time.
        EXPECT_FALSE(game.tally_step == s.want_step && game.tally_done == s.want_done) << hl_now();
        test_run(1);
        EXPECT_EQ(game.tally_step, s.want_step) << hl_now();
        EXPECT_EQ(game.tally_done, s.want_done) << hl_now();
    }
    // A finished count must not leave its timer running.
    EXPECT_FALSE(win_timer_running(TIMER_TALLY_STEP));
}

TEST_F(PlayEnd, NoTimeLeftStartsTheCountWithTheOwls)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, one_pair());
    // The time line is skipped, not shown with 0: after the usual 500 ms the first of the two owls
    // is paid, 250 on top of the pair's 10.
    finish_with(0, 0, 2, 0);
    test_run(500);
    EXPECT_EQ(game.tally_step, 2);
    EXPECT_EQ(game.players[0].score, 10 + 250);
}

TEST_F(PlayEnd, EditorTestCountGivesNothingAndWaitsForAClick)
{
    play_start_playing(GAME_EDITOR_TEST, PLAY_SINGLE, 1, one_pair(100, 10, 80, 2));
    finish_with(0, 50, 5, 2);
    test_run(500);
    // Time, owls and curses are all there to be counted, yet the count is done at its first step
    // and the score stays at the pair's 10.
    EXPECT_TRUE(game.tally_done);
    EXPECT_EQ(game.players[0].score, 10);
    EXPECT_EQ(game.time_left, 50);
    play_click();
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO); // the editor's level again, as level 2
    EXPECT_EQ(game.level_number, 2);
}

TEST_F(PlayEnd, ContinueAfterTheCount)
{
    const struct {
        const char *name;
        int32_t kind, mode, players;
        const char *want_call; // nullptr: the next level's banner
    } cases[] = {
        {"external single", GAME_EXTERNAL, PLAY_SINGLE, 1, "MODE_EXTERNAL_LOAD"},
        {"external relay", GAME_EXTERNAL, PLAY_RELAY, 3, "results 3"},
        {"external battle", GAME_EXTERNAL, PLAY_BATTLE, 2, "results 2"},
        {"campaign", GAME_CAMPAIGN, PLAY_SINGLE, 1, nullptr},
        {"solitaire relay", GAME_SOLITAIRE, PLAY_RELAY, 2, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_reset();
        test_install_real_handlers();
        play_start_playing(c.kind, c.mode, c.players, one_pair());
        finish_with(0, 0, 0, 0);
        // Cleared after the level is over, so reached() can only find calls made by the clicks
        // below.
        frontend_clear_recorded();
        play_click();
        EXPECT_EQ(screen_mode, MODE_LEVEL_COMPLETE); // ignored during the count
        // Runs the count to its end; from then on a click is accepted.
        count_lines();
        play_click();
        if (c.want_call) {
            EXPECT_TRUE(reached(c.want_call));
        } else {
            EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
            EXPECT_EQ(game.level_number, 2);
        }
    }
}

TEST_F(PlayEnd, PauseStopsTheClockAndAnyInputResumes)
{
    play_start_playing(GAME_EXTERNAL, PLAY_SINGLE, 1, three_pairs(100, 10, 80, 2));
    play_arm_curse(0);
    play_pause();
    EXPECT_EQ(screen_mode, MODE_PAUSED);
    // Pausing disarms the pointer and hands the curse back: arming took the stock from 2 to 1, and
    // it is 2 again.
    EXPECT_FALSE(game.pointers[0].curse_armed);
    EXPECT_EQ(game.players[0].curses, 2);
    EXPECT_TRUE(game.question_active);
    int t = game.time_left;
    test_run(5000);
    EXPECT_EQ(game.time_left, t);
    play_key('X');
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_FALSE(game.question_active);
    // A full second after resuming, exactly one second has gone: the 5000 ms of the pause cost
    // nothing.
    test_run(1000);
    EXPECT_EQ(game.time_left, t - 1);
    play_pause();
    play_click();
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayEnd, RestartQuestion)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    play_pair(0, 2, 2, 4, 2);
    game.players[0].lives = 2;
    play_ask_restart();
    EXPECT_EQ(screen_mode, MODE_CONFIRM_RESTART);
    EXPECT_TRUE(game.question_active);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
    play_key('Q');
    EXPECT_EQ(screen_mode, MODE_CONFIRM_RESTART); // not an answer
    play_key('N');
    EXPECT_EQ(screen_mode, MODE_PLAY);
    EXPECT_TRUE(win_timer_running(TIMER_CLOCK));
    // "No" leaves the board as it was, with 6 - 2 = 4 tiles.
    EXPECT_EQ(game.tiles_left, 4);
    play_ask_restart();
    play_key('Y');
    EXPECT_EQ(screen_mode, MODE_PLAY);
    // "Yes" undoes the whole try: the 10 points are gone, the lives go from 2 back to 3 and the
    // board matches the level record again.
    EXPECT_EQ(game.players[0].score, 0);
    EXPECT_EQ(game.players[0].lives, 3);
    EXPECT_TRUE(board_is_record());
    EXPECT_FALSE(game.question_active);
}

TEST_F(PlayEnd, QuestionButtonsUnderPointerZero)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    play_ask_restart();
    play_click(); // the pointer starts on the cross: no
    EXPECT_EQ(screen_mode, MODE_PLAY);
    play_ask_restart();
    // The pointer is moved after the question is asked, since asking puts it on the cross. Return
    // acts as a click where pointer 0 stands.
    pointer_set(0, 400, 265); // between the buttons: nothing
    play_key(VK_RETURN);
    EXPECT_EQ(screen_mode, MODE_CONFIRM_RESTART);
    pointer_set(0, 300, 265);
    play_key(VK_RETURN);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

// Puts the game into a mode from which the end question may be asked.
void enter_mode(int32_t mode)
{
    // Each case takes the shortest way into its mode. A mode without a case leaves the game
    // untouched, so callers assert screen_mode afterwards.
    switch (mode) {
    case MODE_PLAY:
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
        break;
    case MODE_CURSE_NOTICE:
        // With the one curse of stuck(1) in hand, using an owl brings up the notice.
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, stuck(1));
        play_use_owl(0);
        break;
    case MODE_LEVEL_COMPLETE:
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, one_pair());
        // This is the last pair, and play_pair() runs long enough for the level to end.
        play_pair(0, 2, 2, 4, 2);
        break;
    case MODE_DEADLOCKED:
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
        play_enter_deadlock(true);
        break;
    case MODE_TIME_OUT:
        // The first number is the single player's time: one second, used up by the run below.
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(1));
        test_run(1000);
        break;
    case MODE_LEVEL_INTRO:
        // play_start() stops at the level's banner, where play_start_playing() would go on into
        // play.
        play_start(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
        break;
    case MODE_NEXT_PLAYER:
        play_start(GAME_CAMPAIGN, PLAY_RELAY, 2, three_pairs());
        // In a relay the banner gives way after two seconds to the screen that calls the next
        // player.
        test_run(2000);
        break;
    case MODE_PAUSED:
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
        play_pause();
        break;
    case MODE_CONFIRM_RESTART:
        play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
        play_ask_restart();
        break;
    }
}

TEST_F(PlayEnd, NoToTheEndQuestionGoesBackWhereItWas)
{
    const struct {
        int32_t mode, back_to;
        uint32_t timer; // running afterwards (0: none checked)
        uint32_t gone;  // not running afterwards (0: none checked)
        bool question;
    } cases[] = {
        {MODE_PLAY, MODE_PLAY, TIMER_CLOCK, 0, false},
        {MODE_CURSE_NOTICE, MODE_PLAY, TIMER_CLOCK, TIMER_CURSE_NOTICE, false},
        {MODE_LEVEL_COMPLETE, MODE_LEVEL_COMPLETE, TIMER_TALLY_STEP, TIMER_CLOCK, false},
        {MODE_DEADLOCKED, MODE_DEADLOCKED, TIMER_DEADLOCK_BLINK, TIMER_CLOCK, false},
        {MODE_TIME_OUT, MODE_TIME_OUT, TIMER_TIME_OUT, TIMER_CLOCK, false},
        {MODE_LEVEL_INTRO, MODE_LEVEL_INTRO, TIMER_LEVEL_INTRO, TIMER_CLOCK, false},
        {MODE_NEXT_PLAYER, MODE_NEXT_PLAYER, TIMER_NEXT_PLAYER, TIMER_CLOCK, false},
        {MODE_PAUSED, MODE_PAUSED, 0, TIMER_CLOCK, true},
        {MODE_CONFIRM_RESTART, MODE_CONFIRM_RESTART, 0, TIMER_CLOCK, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(app_mode_name(c.mode));
        test_reset();
        test_install_real_handlers();
        enter_mode(c.mode);
        ASSERT_EQ(screen_mode, c.mode);
        play_ask_end();
        EXPECT_EQ(screen_mode, MODE_CONFIRM_END);
        EXPECT_EQ(game.mode_before_question, c.mode);
        EXPECT_TRUE(game.question_active);
        EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
        play_ask_end(); // Esc again: the same question
        EXPECT_EQ(screen_mode, MODE_CONFIRM_END);
        EXPECT_EQ(game.mode_before_question, c.mode);
        play_key('N');
        EXPECT_EQ(screen_mode, c.back_to);
        EXPECT_EQ(game.question_active, c.question);
        if (c.timer) {
            EXPECT_TRUE(win_timer_running(c.timer));
        }
        if (c.gone) {
            EXPECT_FALSE(win_timer_running(c.gone));
        }
        EXPECT_NE(screen_mode, MODE_MAIN_MENU);
    }
}

// The yes key of each language answers every question of play before the
// pointer keys see it: Spanish S is also the letter set's down key.
const struct {
    int32_t language;
    int yes;
} yes_keys[] = {{LANG_ENGLISH, 'Y'}, {LANG_SPANISH, 'S'}, {LANG_GERMAN, 'J'}, {LANG_FRENCH, 'O'}};

TEST_F(PlayEnd, TheLanguagesYesKeyAnswersEveryQuestionOfPlay)
{
    const struct {
        const char *what;
        int32_t kind;   // of the game
        int32_t before; // the mode the question is asked from
        bool restart;   // the restart question, else the end question
        const char *after;
    } questions[] = {
        {"restart this level", GAME_CAMPAIGN, MODE_PLAY, true, nullptr},
        {"end this game, in play", GAME_CAMPAIGN, MODE_PLAY, false, "menu"},
        {"end this game, paused", GAME_CAMPAIGN, MODE_PAUSED, false, "menu"},
        {"end this game, on the restart question", GAME_CAMPAIGN, MODE_CONFIRM_RESTART, false, "menu"},
        {"end this game, on the level's title", GAME_CAMPAIGN, MODE_LEVEL_INTRO, false, "menu"},
        {"end this game, between relay turns", GAME_CAMPAIGN, MODE_NEXT_PLAYER, false, "menu"},
        {"end this game, deadlocked", GAME_CAMPAIGN, MODE_DEADLOCKED, false, "menu"},
        {"return to the editor", GAME_EDITOR_TEST, MODE_PLAY, false, "MODE_EDITOR"},
    };
    for (const auto &l : yes_keys)
        for (const auto &q : questions) {
            SCOPED_TRACE(std::string(q.what) + ", key " + char(l.yes));
            test_reset();
            test_install_real_handlers();
            settings_apply_language(l.language);
            ASSERT_EQ(confirm_key(), l.yes);
            if (q.kind == GAME_EDITOR_TEST)
                play_start_playing(GAME_EDITOR_TEST, PLAY_SINGLE, 1, three_pairs());
            else
                enter_mode(q.before);
            ASSERT_EQ(screen_mode, q.before);
            if (q.restart) {
                play_pair(0, 2, 2, 4, 2);
                game.players[0].lives = 2;
                play_ask_restart();
                ASSERT_EQ(screen_mode, MODE_CONFIRM_RESTART);
                play_key(l.yes);
                EXPECT_NE(screen_mode, MODE_CONFIRM_RESTART);
                EXPECT_EQ(game.players[0].lives, 3);
                EXPECT_TRUE(board_is_record());
                EXPECT_FALSE(game.question_active);
            } else {
                play_ask_end();
                ASSERT_EQ(screen_mode, MODE_CONFIRM_END);
                play_key(l.yes);
                EXPECT_TRUE(reached(q.after)) << app_mode_name(screen_mode);
            }
        }
    settings_apply_language(LANG_ENGLISH);
}

// The letter set's other keys still move the pointer on a question, in
// every language, and answer nothing.
TEST_F(PlayEnd, OnAQuestionTheOtherLetterKeysStillMoveThePointer)
{
    for (const auto &l : yes_keys)
        for (int vk : {'A', 'D', 'W', 'S'}) {
            if (vk == l.yes)
                continue;
            SCOPED_TRACE(std::string("key ") + char(vk) + " in language " + std::to_string(l.language));
            test_reset();
            test_install_real_handlers();
            settings_apply_language(l.language);
            enter_mode(MODE_PLAY);
            play_ask_end();
            int32_t x = pointer_x(0), y = pointer_y(0);
            play_key(vk);
            EXPECT_EQ(screen_mode, MODE_CONFIRM_END);
            EXPECT_TRUE(pointer_x(0) != x || pointer_y(0) != y);
        }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(PlayEnd, EscDuringTheCurseNoticeAnsweredNoResumesPlayWithTheClock)
{
    enter_mode(MODE_CURSE_NOTICE);
    ASSERT_EQ(screen_mode, MODE_CURSE_NOTICE);
    test_run(500);
    play_ask_end();
    test_run(2000); // the notice's time runs out behind the question
    EXPECT_EQ(screen_mode, MODE_CONFIRM_END);
    play_key('N');
    EXPECT_EQ(screen_mode, MODE_PLAY);
    // The clock has to be running again by itself, as the notice that would have restarted it is
    // gone.
    int t = game.time_left;
    test_run(1000);
    EXPECT_EQ(game.time_left, t - 1);
    // A notice timer left over would show up in this stretch.
    test_run(3000);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayEnd, BannerAfterNoStillWaitsItsTwoSeconds)
{
    enter_mode(MODE_LEVEL_INTRO);
    // 1500 of the banner's 2000 ms are gone when the question comes. After "no" the wait starts
    // over at the full 2000 and not at the remaining 500.
    test_run(1500);
    play_ask_end();
    test_run(5000);
    play_key('N');
    test_run(1999);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    test_run(1);
    EXPECT_EQ(screen_mode, MODE_PLAY);
}

TEST_F(PlayEnd, YesToTheEndQuestionLeavesTheGame)
{
    // The way out depends on the kind of game alone: a relay of external levels goes to the loader
    // without showing results, unlike the continue after a finished level.
    const struct {
        int32_t kind, mode, players;
        const char *want_call;
    } cases[] = {
        {GAME_EDITOR_TEST, PLAY_SINGLE, 1, "MODE_EDITOR"},
        {GAME_EXTERNAL, PLAY_RELAY, 2, "MODE_EXTERNAL_LOAD"},
        {GAME_CAMPAIGN, PLAY_SINGLE, 1, "MODE_MAIN_MENU"},
        {GAME_SOLITAIRE, PLAY_BATTLE, 2, "MODE_MAIN_MENU"},
    };
    for (const auto &c : cases) {
        test_reset();
        test_install_real_handlers();
        play_start_playing(c.kind, c.mode, c.players, three_pairs());
        play_ask_end();
        play_key('Y');
        EXPECT_TRUE(reached(c.want_call)) << c.want_call;
        // A timer left running here would fire into the screen that follows.
        EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
        EXPECT_FALSE(win_timer_running(TIMER_LEVEL_INTRO));
    }
}

// Loses the last life to a time-out and clicks past it: game over.
void lose_last_life()
{
    // Setting player 1's lives also serves a battle, where both players draw on that stock.
    game.players[0].lives = 1;
    game.time_left = 1;
    test_run(1000);
    ASSERT_EQ(screen_mode, MODE_TIME_OUT);
    test_run(2000);
    play_click();
    ASSERT_EQ(screen_mode, MODE_GAME_OVER);
}

TEST_F(PlayEnd, GameOverHoldsTwoSecondsAndShowsPairsEvery700Ms)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    // Leaves two pairs on the board, enough for the display to move from one to the other, and a
    // score of 10 for the table.
    play_pair(0, 2, 2, 4, 2);
    lose_last_life();
    EXPECT_EQ(game.players[0].lives, 0);
    EXPECT_TRUE(win_timer_running(TIMER_GAME_OVER));
    EXPECT_TRUE(win_timer_running(TIMER_GAME_OVER_HINT));
    test_run(699);
    EXPECT_FALSE(game.pair_shown);
    test_run(1);
    EXPECT_TRUE(game.pair_shown);
    // Kept to compare with the pair shown 700 ms later.
    CellPos first = game.pair_a;
    test_run(700);
    EXPECT_TRUE(game.pair_shown);
    EXPECT_FALSE(cell_same(first, game.pair_a)); // the next pair in turn
    play_click();
    EXPECT_EQ(screen_mode, MODE_GAME_OVER); // held until 2000
    // 700 + 700 + 600 = 2000 ms, the end of the hold.
    test_run(600);
    EXPECT_TRUE(game.input_accepted);
    play_click();
    EXPECT_TRUE(reached("scores 10"));
    // Both timers belong to the game over screen and must stop when it is left.
    EXPECT_FALSE(win_timer_running(TIMER_GAME_OVER_HINT));
    EXPECT_FALSE(win_timer_running(TIMER_GAME_OVER));
}

TEST_F(PlayEnd, GameOverWaysOut)
{
    const struct {
        int32_t kind, mode, players;
        const char *want_call;
        bool scores;
    } cases[] = {
        {GAME_CAMPAIGN, PLAY_SINGLE, 1, "scores 0", true},
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "menu", false},
        {GAME_EXTERNAL, PLAY_SINGLE, 1, "MODE_EXTERNAL_LOAD", false},
        {GAME_CAMPAIGN, PLAY_BATTLE, 2, "results 2", false},
    };
    for (const auto &c : cases) {
        test_reset();
        test_install_real_handlers();
        play_start_playing(c.kind, c.mode, c.players, three_pairs());
        lose_last_life();
        test_run(2000);
        // A campaign score of 0 never makes the default table.
        high_scores.scores[9] = -1;
        play_click();
        EXPECT_TRUE(reached(c.want_call)) << c.want_call;
        // The table would take a score of 0 in each of these cases, so the other rows show that
        // solitaire, external levels and battles pass it by.
        EXPECT_EQ(screen_mode == MODE_HIGH_SCORES, c.scores) << c.want_call;
    }
}

TEST_F(PlayEnd, EscOnTheGameOverScreenEndsTheGameAtOnce)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs());
    lose_last_life();
    high_scores.scores[9] = -1; // any score would make the table
    // No hold is waited out: Esc works at once, asks no question and skips the name entry.
    play_ask_end();
    EXPECT_TRUE(reached("menu"));
    EXPECT_NE(screen_mode, MODE_HIGH_SCORES);
    EXPECT_FALSE(win_timer_running(TIMER_GAME_OVER));
    EXPECT_FALSE(win_timer_running(TIMER_GAME_OVER_HINT));
}

TEST_F(PlayEnd, AfterTheVictory)
{
    const struct {
        int32_t mode, players;
        const char *want_call;
    } cases[] = {
        {PLAY_SINGLE, 1, "menu"}, // 0 points do not make the table
        {PLAY_RELAY, 3, "results 3"},
        {PLAY_BATTLE, 2, "results 2"},
    };
    for (const auto &c : cases) {
        test_reset();
        test_install_real_handlers();
        // Starting at 50 opens the victory screen directly, with no level played and no points
        // scored.
        game_start_campaign(c.mode, c.players, 50, play_controls(c.mode));
        EXPECT_EQ(screen_mode, MODE_VICTORY);
        // Too early: the screen takes no answer until its six seconds are over.
        victory_continue();
        EXPECT_EQ(screen_mode, MODE_VICTORY) << "locked for six seconds";
        test_run(6000);
        victory_continue();
        EXPECT_TRUE(reached(c.want_call)) << c.want_call;
    }
}

TEST_F(PlayEnd, LevelFiftyLeadsToTheVictoryScreen)
{
    play_start_playing(GAME_CAMPAIGN, PLAY_SINGLE, 1, one_pair(), 50);
    finish_with(0, 0, 0, 0);
    count_lines();
    frontend_clear_recorded();
    play_click();
    EXPECT_EQ(screen_mode, MODE_VICTORY);
    test_run(6000);
    play_click();
    // 10 points for the pair and the level 50 bonus of 25 * 500 = 12500 make 12510.
    EXPECT_TRUE(reached("scores 12510"));
}

TEST_F(PlayEnd, AttractDisplay)
{
    hl_set_calendar(99);
    game_start_attract();
    EXPECT_EQ(screen_mode, MODE_ATTRACT);
    EXPECT_EQ(game.kind, GAME_ATTRACT);
    EXPECT_EQ(game.players[0].score, 12340);
    EXPECT_EQ(game.players[0].lives, 3);
    EXPECT_EQ(game.players[0].owls, 3);
    // The display picks its own level, so only the range is checked.
    EXPECT_GE(game.level_number, 1);
    EXPECT_LE(game.level_number, 50);
    EXPECT_FALSE(win_timer_running(TIMER_CLOCK));
    // The start value is not known, so the walk is checked as a difference: one tick in 100 ms.
    const int32_t tick = menu.figure_tick;
    test_run(100);
    EXPECT_EQ(menu.figure_tick, tick + 1); // the menu's figures walk on
    // 100 + 7899 + 1 = 8000 ms is the length of the display, after which the high scores open for
    // viewing, without name entry.
    test_run(7899);
    EXPECT_EQ(screen_mode, MODE_ATTRACT);
    test_run(1);
    EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
    EXPECT_EQ(scores_screen.scores_state, SCORES_VIEWING);
    EXPECT_FALSE(win_timer_running(TIMER_ATTRACT_END));

    // Any key, click or mouse move goes back to the menu.
    const char *ways[] = {"key", "click", "move"};
    for (const char *w : ways) {
        test_reset();
        test_install_real_handlers();
        game_start_attract();
        test_run(300);
        // The first letter is enough to tell the three ways apart.
        if (w[0] == 'k') {
            play_key('Q');
        } else if (w[0] == 'c') {
            play_click();
        } else {
            // A mouse move has no helper of its own: the message is posted to the queue, and
            // test_settle() lets it be handled before the mode is checked.
            win_post_message(WM_MOUSEMOVE, 0, 0);
            test_settle();
        }
        EXPECT_EQ(screen_mode, MODE_MAIN_MENU) << w;
        EXPECT_FALSE(win_timer_running(TIMER_ATTRACT_END)) << w;
    }
}

TEST_F(PlayEnd, BackFromTheEndQuestionAfterTheCountCountsNothingAgain)
{
    // The count of a relay level is done; "no" to the end question restarts
    // the count's timer, which must not award the extra lives again.
    play_start_playing(GAME_CAMPAIGN, PLAY_RELAY, 2, one_pair());
    // Any campaign level beyond the first gives the extra life, the award that must not come
    // twice.
    game.level_number = 2;
    finish_with(0, 0, 0, 0);
    count_lines();
    ASSERT_TRUE(game.tally_done);
    EXPECT_EQ(game.players[0].lives, 5);
    EXPECT_EQ(game.players[1].lives, 5);
    int score0 = game.players[0].score;
    play_ask_end();
    play_key('N');
    // Longer than a whole count, which takes 7700 ms even with a curse line, so a second one would
    // have had time to pay.
    test_run(10000);
    EXPECT_EQ(game.players[0].lives, 5);
    EXPECT_EQ(game.players[1].lives, 5);
    EXPECT_EQ(game.players[0].score, score0);
    EXPECT_TRUE(game.tally_done);
    EXPECT_EQ(screen_mode, MODE_LEVEL_COMPLETE);
}

} // namespace
