// The high-score table: who gets in and where, the name entry, the file and
// its bad forms, a failed save, the screen's inputs and timers, and the
// results of a multiplayer game.
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../frontend/menu.h"
#include "../frontend/screens.h"
#include "../gfx/display.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../text/catalogue.h"
#include "gfx_fixture.h"
#include "support.h"

namespace {

// Each test runs in a folder of its own, which holds the high-score file.
class Scores : public ::testing::Test {
protected:
    // The score file is opened by a relative name, so the folder change comes before the reset and
    // before anything can load or save.
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the template must be a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/sandmere-scores-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        folder = tmpl;
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        test_reset();
        test_install_real_handlers();
    }
    // The working directory moves back out before the folder is deleted. The stored path is
    // absolute, so this works even if a test stopped inside a subfolder.
    void TearDown() override
    {
        chmod(folder.c_str(), 0755);
        EXPECT_EQ(chdir(previous), 0);
        std::string cmd = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    // Settling between down and up lets the program handle the press before the key is released,
    // so a row of presses arrives in order.
    void press(int vk)
    {
        hl_key_down(vk, false);
        test_settle();
        hl_key_up(vk);
    }
    // Characters are sent as key codes. These match ASCII for capital letters but not for small
    // ones, so the text must be in capitals.
    void type(const char *s)
    {
        for (; *s; ++s)
            press(*s == ' ' ? int(VK_SPACE) : int(*s));
    }
    void fill(std::initializer_list<int32_t> scores)
    {
        int i = 0;
        for (int32_t s : scores)
            high_scores.scores[i++] = s;
    }
    // A missing file gives an empty vector, so callers check the size before they index into it.
    std::vector<uint8_t> file_bytes()
    {
        std::vector<uint8_t> out;
        FILE *f = std::fopen(SCORES_FILE, "rb");
        if (!f)
            return out;
        // An int, because a byte of 0xFF must stay different from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF)
            out.push_back(uint8_t(c));
        std::fclose(f);
        return out;
    }
    // Opening with "wb" cuts the file to nothing first, so no bytes of an earlier, longer file
    // remain.
    void write_file(const std::vector<uint8_t> &bytes)
    {
        FILE *f = std::fopen(SCORES_FILE, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Makes a string of the stored characters, so that comparisons look at the text and not at the
    // pointer.
    std::string name(int i) { return high_scores.names[i]; }
    std::string folder;
    char previous[4096];
};

// Ten different values, so that a row moved by one place, or not moved, shows in the comparison.
const int32_t DESCENDING[10] = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};

TEST_F(Scores, WhereANewScoreGoes)
{
    // clang-format off
    const struct {
        const char *what;
        int32_t score;
        int want_row; // -1: not in the table
    } cases[] = {
        {"equal to the tenth", 100, -1},
        {"one more than the tenth", 101, 9},
        {"below the tenth", 5, -1},
        {"a tie goes below the older entry", 500, 6},
        {"the best", 1001, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_reset();
        test_install_real_handlers();
        std::memcpy(high_scores.scores, DESCENDING, sizeof DESCENDING);
        std::strcpy(high_scores.names[9], "TENTH");
        std::strcpy(high_scores.names[8], "NINTH");
        EXPECT_EQ(scores_enter(c.score), c.want_row >= 0);
        if (c.want_row < 0) {
            // The main menu is the mode that the reset left, so a refused score must not open the
            // table.
            EXPECT_EQ(screen_mode, MODE_MAIN_MENU); // the mode stays
            EXPECT_EQ(std::memcmp(high_scores.scores, DESCENDING, sizeof DESCENDING), 0);
            continue;
        }
        // For the score 500 in row 6, row 7 must now hold the 400 that was in row 6, and so on
        // down to row 9 with 200.
        EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
        EXPECT_EQ(scores_screen.edit_row, c.want_row);
        EXPECT_EQ(high_scores.scores[c.want_row], c.score);
        // While a name is typed, its field holds the prompt, the text and an underscore. The
        // cursor is the index of the underscore, so 1 means no letters yet.
        EXPECT_EQ(name(c.want_row), ">_");
        EXPECT_EQ(scores_screen.name_cursor, 1);
        // Everything below moved down one place; the old tenth is gone.
        for (int k = c.want_row + 1; k < 10; ++k)
            EXPECT_EQ(high_scores.scores[k], DESCENDING[k - 1]) << k;
        // When the new score itself takes row 9, NINTH stays in row 8.
        if (c.want_row < 9) {
            EXPECT_EQ(name(9), "NINTH");
        }
        EXPECT_FALSE(win_timer_running(TIMER_SCORES_SHOW)); // no timer while typing
    }
}

TEST_F(Scores, ZeroNeverEntersTheDefaultTable)
{
    // The default scores are zeros and a tie does not displace an entry, so 0 finds no place while
    // 1 beats all ten and goes to the top.
    EXPECT_FALSE(scores_enter(0));
    EXPECT_TRUE(scores_enter(1));
    EXPECT_EQ(scores_screen.edit_row, 0);
}

TEST_F(Scores, TheDefaultTable)
{
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(high_scores.scores[i], 0);
        bool word = i == 2 || i == 4 || i == 6;
        // Compares both ways: the three word rows must differ from the row of ten hearts, and the
        // other seven must equal it.
        EXPECT_EQ(name(i) == std::string(10, ']'), !word) << i;
        EXPECT_LE(name(i).size(), 26u);
        // Each word stands in the middle of the hearts around it.
        if (word) {
            // The words are centred with leading blanks. The left gap is the width of those
            // blanks, and the right gap is what the word with its blanks leaves of a heart row's
            // width.
            int blanks = int(name(i).find_first_not_of(' '));
            int left = small_text_width(name(i).substr(0, size_t(blanks)).c_str());
            int right = small_text_width(high_scores.names[0]) - small_text_width(name(i).c_str());
            // Blanks have a fixed width, so the gaps can match only roughly.
            EXPECT_LT(std::abs(left - right), 25) << name(i) << " " << left << " " << right;
        }
    }
}

TEST_F(Scores, TheTwentyFifthCharacterIsRefused)
{
    ASSERT_TRUE(scores_enter(50));
    // Narrow letters keep the text below the width limit, so the count limit is the one that acts.
    type("IIIIIIIIIIIIIIIIIIIIIIII"); // 24 narrow letters
    // One place for the prompt and 24 for the letters. With the underscore that makes 26
    // characters, and the closing NUL fills the 27 bytes of a name.
    EXPECT_EQ(scores_screen.name_cursor, 25);
    press('I');
    EXPECT_EQ(scores_screen.name_cursor, 25);
    EXPECT_EQ(name(0), ">" + std::string(24, 'I') + "_");
    press(VK_RETURN);
    // Confirming removes the prompt and the underscore.
    EXPECT_EQ(name(0), std::string(24, 'I'));
}

TEST_F(Scores, WideLettersStopAtThe350PixelLimit)
{
    // Thirty presses are more than the count limit allows, so a cursor below 25 proves that the
    // width stopped the typing.
    ASSERT_TRUE(scores_enter(50));
    for (int i = 0; i < 30; ++i)
        press('W');
    int n = scores_screen.name_cursor;
    EXPECT_LT(n, 25);
    // The width is tested before a letter is added, so the finished text may reach or pass the
    // limit. At cursor n there are n - 1 letters, and the text below has one fewer.
    EXPECT_GE(small_text_width(high_scores.names[0]), SCORE_NAME_WIDTH);
    // The last letter was still allowed: the text was narrower before it.
    std::string before = ">" + std::string(size_t(n - 2), 'W') + "_";
    EXPECT_LT(small_text_width(before.c_str()), SCORE_NAME_WIDTH);
}

TEST_F(Scores, TypingTabAndBackspace)
{
    ASSERT_TRUE(scores_enter(50));
    press(VK_BACK); // nothing to erase
    EXPECT_EQ(name(0), ">_");
    type("RA");
    // Tab types the heart character, which is stored as a closing bracket.
    press(VK_TAB);
    press(VK_SPACE);
    press('1'); // not a name character
    // The key code of F1 is 0x70, the ASCII code of a small p, so codes must not be taken for
    // characters unchecked.
    press(VK_F1);
    EXPECT_EQ(name(0), ">RA] _");
    // The two presses take away the blank and then the heart.
    press(VK_BACK);
    press(VK_BACK);
    EXPECT_EQ(name(0), ">RA_");
    EXPECT_EQ(scores_screen.name_cursor, 3);
    win_post_message(WM_MOUSEMOVE, 0, 0); // moves do nothing while typing
    test_settle();
    EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
    press(VK_RETURN);
    EXPECT_EQ(name(0), "RA");
    // A cursor of -1 means that no name is being typed.
    EXPECT_EQ(scores_screen.name_cursor, -1);
}

TEST_F(Scores, ConfirmingAtOnceStoresAnEmptyNameInTheFile)
{
    ASSERT_TRUE(scores_enter(1234567));
    hl_mouse_left(); // a click confirms too
    test_settle();
    EXPECT_EQ(name(0), "");
    EXPECT_EQ(scores_screen.name_cursor, -1);
    // The show timer starts when the name is confirmed, not when the score enters.
    EXPECT_TRUE(win_timer_running(TIMER_SCORES_SHOW));
    std::vector<uint8_t> bytes = file_bytes();
    // Ten scores of 4 bytes and ten names of 27 bytes: 40 + 270 = 310.
    ASSERT_EQ(bytes.size(), 310u);
    // 1234567 little-endian, then place 2's zero, then the names.
    EXPECT_EQ(bytes[0], 0x87);
    EXPECT_EQ(bytes[1], 0xD6);
    EXPECT_EQ(bytes[2], 0x12);
    EXPECT_EQ(bytes[3], 0x00);
    EXPECT_EQ(bytes[4], 0x00);
    EXPECT_EQ(bytes[40], 0); // the empty name
    // Place 2 holds the hearts that stood in place 1 before the new score moved them down.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&bytes[40 + 27])), std::string(10, ']'));
    // And it reads back as it was written.
    HighScoreTable kept = high_scores;
    // The defaults wipe the table first, so the comparison can succeed only through what the load
    // brings back.
    scores_set_defaults(&high_scores);
    scores_load();
    EXPECT_EQ(std::memcmp(&kept, &high_scores, sizeof kept), 0);
    EXPECT_TRUE(hl_message_boxes().empty());
}

TEST_F(Scores, FilesFromOutside)
{
    std::vector<uint8_t> good(310, 0);
    good[0] = 7; // place 1: 7 points
    // Five bytes, so the closing NUL is copied too.
    std::memcpy(&good[40], "ISIS", 5);
    std::vector<uint8_t> no_nul = good;
    // Each name is cut to 26 characters on loading, as its last byte must be a NUL.
    std::memset(&no_nul[40], 'A', 270); // names without any NUL
    std::vector<uint8_t> huge = good;
    huge.resize(100000, 'Z');
    // The cut falls after 22 bytes, in the middle of the sixth score and before any name, so the
    // names must be the defaults.
    std::vector<uint8_t> shortened(good.begin(), good.begin() + 22); // five scores and a half
    std::vector<uint8_t> extreme = good;
    // Little-endian -1 and 0x7FFFFFFF. They go to the last and the first place.
    const uint8_t neg[4] = {0xFF, 0xFF, 0xFF, 0xFF}, big[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    std::memcpy(&extreme[0], big, 4);
    std::memcpy(&extreme[36], neg, 4);
    const struct {
        const char *what;
        const std::vector<uint8_t> *bytes; // nullptr: a folder in its place
        int32_t want_first;
        const char *want_name; // nullptr: the default
    } cases[] = {
        {"a whole file", &good, 7, "ISIS"},
        {"names without a NUL", &no_nul, 7, "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {"a file far too long", &huge, 7, "ISIS"},
        {"a short file", &shortened, 7, nullptr},
        {"extreme scores", &extreme, 0x7FFFFFFF, "ISIS"},
        {"a folder", nullptr, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left a file or a folder, so both removals are tried and their
        // results ignored.
        std::remove(SCORES_FILE);
        rmdir(SCORES_FILE);
        if (c.bytes) {
            write_file(*c.bytes);
        } else {
            ASSERT_EQ(mkdir(SCORES_FILE, 0755), 0);
        }
        // The table still holds the row before. The short file and the folder pass only because
        // the load itself puts the defaults back before it reads.
        scores_load();
        EXPECT_EQ(high_scores.scores[0], c.want_first);
        EXPECT_EQ(name(0), c.want_name ? c.want_name : std::string(10, ']'));
        for (int i = 0; i < 10; ++i)
            EXPECT_LE(std::strlen(high_scores.names[i]), 26u) << i;
    }
    // The last row was the folder, so the first score is the default again.
    EXPECT_EQ(high_scores.scores[0], 0);
    // Scores are shown within 0..999999.
    EXPECT_EQ(scores_shown(0x7FFFFFFF), 999999);
    // The limits apply to the display alone: the extreme score above was loaded unchanged.
    EXPECT_EQ(scores_shown(-1), 0);
    EXPECT_EQ(scores_shown(123456), 123456);
}

TEST_F(Scores, AShortFileKeepsTheDefaultsPastItsEnd)
{
    // Eight bytes are exactly two scores, so the third score and all the names come from the
    // defaults.
    std::vector<uint8_t> bytes(8, 0);
    bytes[0] = 9;
    bytes[4] = 8;
    write_file(bytes);
    scores_load();
    EXPECT_EQ(high_scores.scores[0], 9);
    EXPECT_EQ(high_scores.scores[1], 8);
    EXPECT_EQ(high_scores.scores[2], 0);
    EXPECT_EQ(name(2), "      OSIRIS");
}

// The ways a save can fail: the player sees the message once per failed
// save, the table in memory keeps the new name, the screen goes on.
TEST_F(Scores, AFailedSaveShowsItsMessageAndPlayGoesOn)
{
    const struct {
        const char *what;
        int setup; // 0 a folder in the file's place, 1 a read-only folder, 2 a removed folder
    } cases[] = {{"a folder where the file goes", 0}, {"a read-only folder", 1}, {"the folder removed", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setup == 1 && geteuid() == 0)
            continue; // the superuser writes into read-only folders
        test_reset();
        test_install_real_handlers();
        // Each case spoils a subfolder of its own and leaves the others usable.
        std::string sub = folder + "/" + std::to_string(c.setup);
        ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
        ASSERT_EQ(chdir(sub.c_str()), 0);
        if (c.setup == 0) {
            ASSERT_EQ(mkdir(SCORES_FILE, 0755), 0);
        } else if (c.setup == 1) {
            ASSERT_EQ(chmod(sub.c_str(), 0555), 0);
        } else {
            // The program keeps running in a directory that no longer exists, so no file can be
            // created there.
            ASSERT_EQ(rmdir(sub.c_str()), 0);
        }
        ASSERT_TRUE(scores_enter(500));
        type("HORUS");
        press(VK_RETURN);
        ASSERT_EQ(hl_message_boxes().size(), 1u);
        EXPECT_EQ(hl_message_boxes()[0].text, "Error: Couldn't save highscores.");
        EXPECT_EQ(hl_message_boxes()[0].caption, "Sandmere");
        EXPECT_EQ(hl_message_boxes()[0].flags, uint32_t(DLG_OK | DLG_ICON_ERROR));
        // Counts the one failed attempt; the save is not tried again while the screen is up.
        EXPECT_EQ(scores_screen.save_failures, 1);
        EXPECT_EQ(name(0), "HORUS");
        EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
        // The eight-second timer must still take the screen back to the menu after a failed save.
        test_run(8000);
        EXPECT_TRUE(test_on_main_menu());
        // Nothing half-written is left behind.
        if (c.setup != 2) {
            // The pipeline succeeds if anything except the score file's own name is left in the
            // folder, so a non-zero result means no leftovers.
            std::string cmd = "ls -A '" + sub + "' | grep -v '^Highscores.sdm$' | grep -q .";
            EXPECT_NE(std::system(cmd.c_str()), 0);
        }
        // Gives write permission back for the clean-up. For the removed folder the call just
        // fails, and its result is not looked at.
        chmod(sub.c_str(), 0755);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
}

TEST_F(Scores, InputWhileViewing)
{
    const struct {
        const char *what;
        int input; // 0 key, 1 click, 2 move, 3 gamepad button, 4 the 8 s timer
    } cases[] = {{"a key", 0}, {"a click", 1}, {"a pointer move", 2}, {"a gamepad button", 3}, {"the time", 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_reset();
        test_install_real_handlers();
        // With the setting off, the button message would not reach the screen at all.
        settings.gamepad_enabled = true;
        scores_view();
        EXPECT_EQ(screen_mode, MODE_HIGH_SCORES);
        EXPECT_EQ(scores_screen.scores_state, SCORES_VIEWING);
        // One sparkle tick falls within the next 100 ms, which also count towards the eight
        // seconds.
        int32_t tick = menu.figure_tick;
        test_run(100);
        EXPECT_EQ(menu.figure_tick, tick + 1); // the sparkle runs
        switch (c.input) {
        case 0:
            press('Q');
            break;
        case 1:
            hl_mouse_left();
            break;
        case 2:
            win_post_message(WM_MOUSEMOVE, 0, 0);
            break;
        case 3:
            win_post_message(MM_JOY1BUTTONDOWN, 1, 0);
            break;
        default:
            // 100 + 7899 is 7999 ms, one short of the limit; the next millisecond completes it.
            test_run(7899);
            EXPECT_FALSE(test_on_main_menu());
            test_run(1);
            break;
        }
        test_settle();
        EXPECT_TRUE(test_on_main_menu());
        // Whichever way the table was left, its timer must be stopped, or it would fire later in
        // the menu.
        EXPECT_FALSE(win_timer_running(TIMER_SCORES_SHOW));
        EXPECT_TRUE(win_timer_running(TIMER_SPARKLE)); // the menu's own again
    }
}

TEST_F(Scores, AfterTheNameIsConfirmed)
{
    ASSERT_TRUE(scores_enter(50));
    press(VK_RETURN);
    // A confirmed name makes the screen stricter than plain viewing: other keys and pointer moves
    // no longer leave it, and the letter is not added to the name.
    press('A'); // other keys do nothing now
    win_post_message(WM_MOUSEMOVE, 0, 0);
    test_settle();
    EXPECT_FALSE(test_on_main_menu());
    EXPECT_EQ(name(0), "");
    press(VK_RETURN);
    EXPECT_TRUE(test_on_main_menu());
    EXPECT_FALSE(win_timer_running(TIMER_SCORES_SHOW));

    // Or the table goes back to the menu by itself after eight seconds.
    test_reset();
    test_install_real_handlers();
    ASSERT_TRUE(scores_enter(50));
    press(VK_RETURN);
    test_run(8000);
    EXPECT_TRUE(test_on_main_menu());
}

TEST_F(Scores, EscapeWhileTypingKeepsTheNameAndLeaves)
{
    ASSERT_TRUE(scores_enter(50));
    type("SETH");
    press(VK_ESCAPE);
    // Escape confirms the name as Return does, and in the same press goes back to the menu. The
    // file check below shows that it saved as well.
    EXPECT_EQ(name(0), "SETH");
    EXPECT_TRUE(test_on_main_menu());
    EXPECT_FALSE(win_timer_running(TIMER_SCORES_SHOW));
    std::vector<uint8_t> bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 310u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&bytes[40])), "SETH");
}

// --- results ----------------------------------------------------------------------

TEST_F(Scores, ResultsRankThePlayers)
{
    // The scores are listed by player and the wanted players by rank: 10, 30, 20 ranks player 1
    // first, then 2, then 0. On a tie the lower player number goes first.
    const struct {
        const char *what;
        int count;
        int32_t scores[4];
        int want_players[4];
    } cases[] = {
        {"in order", 3, {10, 30, 20, 0}, {1, 2, 0}},
        {"equal top scores: the lower number first", 3, {10, 30, 30, 0}, {1, 2, 0}},
        {"all equal", 4, {5, 5, 5, 5}, {0, 1, 2, 3}},
        {"a battle", 2, {0, 10, 0, 0}, {1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t scores[4];
        // results_enter overwrites the array it is given, so it gets a copy and the row stays
        // intact for the checks.
        std::memcpy(scores, c.scores, sizeof scores);
        results_enter(c.count, scores);
        EXPECT_EQ(screen_mode, MODE_RESULTS);
        ASSERT_EQ(scores_screen.results_count, c.count);
        for (int r = 0; r < c.count; ++r) {
            EXPECT_EQ(scores_screen.ranked_player[r], c.want_players[r]) << r;
            EXPECT_EQ(scores_screen.ranked_score[r], c.scores[c.want_players[r]]) << r;
            EXPECT_EQ(scores[r], -1) << "the caller's array is used up";
        }
    }
}

TEST_F(Scores, ResultsIgnoreInputForFiveSeconds)
{
    // The gamepad is enabled so that its button is refused by the lock and not by the setting.
    settings.gamepad_enabled = true;
    int32_t scores[2] = {3, 4};
    results_enter(2, scores);
    EXPECT_TRUE(scores_screen.results_locked);
    // One millisecond before the lock ends, a key, a click and a gamepad button must all be
    // ignored.
    test_run(4999);
    press(VK_RETURN);
    hl_mouse_left();
    win_post_message(MM_JOY1BUTTONDOWN, 1, 0);
    test_settle();
    EXPECT_EQ(screen_mode, MODE_RESULTS);
    EXPECT_FALSE(test_on_main_menu());
    test_run(1);
    EXPECT_FALSE(scores_screen.results_locked);
    EXPECT_FALSE(win_timer_running(TIMER_RESULTS_LOCK));
    // The same click that was ignored before now leaves the screen.
    hl_mouse_left();
    test_settle();
    EXPECT_TRUE(test_on_main_menu());
}

} // namespace

namespace {

// Draws the score screens and reads pixels back. No test here confirms a name, so no file is
// written and no folder of its own is needed.
class ScoresPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfx_start(MODE_HIGH_SCORES);
        app_install_handlers();
        // test_reset is not called here, so the table and the screen state are set back by hand.
        scores_set_defaults(&high_scores);
        scores_screen = ScoresScreen{};
    }
    void TearDown() override { gfx_stop(); }
    // Whether the back buffer shows the trophy at screen (x, y).
    bool trophy_at(int x, int y)
    {
        // Counts the pixels really compared. If the picture in the sheet were blank, every pixel
        // would be skipped, and the count keeps that from passing as a match.
        int compared = 0;
        for (int j = 0; j < 37; ++j)
            for (int i = 0; i < 44; ++i) {
                // A zero in the sheet is a transparent pixel: the background shows there, so it
                // cannot be compared.
                uint32_t want = sheet_pixel(display.panel_sheet, 607 + i, 47 + j);
                if (want == 0)
                    continue;
                ++compared;
                if (back_pixel(x + i, y + j) != want)
                    return false;
            }
        return compared > 0;
    }
};

TEST_F(ScoresPicture, EqualTopScoresAllGetTrophies)
{
    // Players 0 and 2 share the top score, so they take the first two rows and player 1 the third.
    int32_t scores[3] = {30, 10, 30};
    results_enter(3, scores);
    // The pointer would be drawn into the same buffer and could cover part of a trophy.
    pointer_hide();
    ASSERT_TRUE(results_render());
    // Rows are 53 high and centred in 550: (550 - 159) / 2 gives 195, so the trophies are looked
    // for at y 228, 281 and 334.
    int t = (550 - 53 * 3) / 2;
    int left = 172 - 21; // the first player's head is 21 wide
    for (int r = 0; r < 3; ++r) {
        bool crowned = r < 2;
        EXPECT_EQ(trophy_at(594, t + 33 + 53 * r), crowned) << r;
        EXPECT_EQ(trophy_at(left, t + 33 + 53 * r), crowned) << r;
    }
}

TEST_F(ScoresPicture, HostileNamesAndScoresStillDraw)
{
    // A mix of punctuation, bytes above 127, an empty name and one that fills all 26 characters.
    const char *names[] = {"~", "~Z~", "$$$$", "@@@", "#^%", "\x80\xff", "]]]]]]]]]]]]]]]]]]]]]]]]]]", "", "~X#^", "A"};
    for (int i = 0; i < 10; ++i) {
        std::memset(high_scores.names[i], 0, SCORE_NAME_SIZE);
        // The field was cleared first and at most 26 bytes are copied, so a NUL always remains at
        // the end.
        std::strncpy(high_scores.names[i], names[i], SCORE_NAME_SIZE - 1);
        high_scores.scores[i] = i % 2 ? -5 : 0x7FFFFFFF;
    }
    EXPECT_TRUE(scores_render());
    // The tenth score is -5, so the new one gets in even though the table is not in order.
    ASSERT_TRUE(scores_enter(0x7FFFFFFF));
    EXPECT_TRUE(scores_render());
    // A name too wide for the column is drawn only as far as it fits; a
    // typed name always fits whole.
    EXPECT_LT(scores_name_fit(high_scores.names[7]), 26);
    // The 26 hearts were written to row 6; the new entry above them has moved them to row 7.
    EXPECT_LE(small_text_width_n(high_scores.names[7], scores_name_fit(high_scores.names[7])), SCORE_NAME_COLUMN);
    std::string widest; // as many W as typing takes
    // The same rule as in typing: a letter may be added as long as the text with prompt and
    // underscore is still below the limit.
    while (small_text_width((">" + widest + "_").c_str()) < SCORE_NAME_WIDTH)
        widest += 'W';
    EXPECT_EQ(scores_name_fit(widest.c_str()), int(widest.size()));
}

} // namespace
