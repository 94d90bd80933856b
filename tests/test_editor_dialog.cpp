// The editor's dialog window, its file choosers and its help window,
// answered the way a player would: fields typed, buttons pressed, files
// chosen or the chooser cancelled.
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "../board/board.h"
#include "../frontend/frontend.h"
#include "../levels/level.h"
#include "../platform/common/dlg_core.h"
#include "editor_fixture.h"

namespace {

enum : int {
    ID_NEW = 1000,
    ID_OPEN = 1001,
    ID_SAVE = 1002,
    ID_TITLE = 1005,
    ID_SINGLE = 1008,
    ID_RELAY = 1009,
    ID_BATTLE = 1010,
    ID_SHUFFLE = 1013,
    ID_PLAY = 1014,
    ID_CURSES = 1015,
    ID_QUIT = 1018,
    ID_SAVE_AS = 1026,
    ID_HELP = 1037,
    ID_HELP_TEXT = 1036,
};

void q_press(int id) { hl_dialog_queue(HlDlgAction{HLD_PRESS, id, "", false, 0, 0, false, false}); }
void q_set(int id, const std::string &text)
{
    hl_dialog_queue(HlDlgAction{HLD_SET, id, text, false, 0, 0, false, false});
}
void q_check(int id, bool on) { hl_dialog_queue(HlDlgAction{HLD_CHECK, id, "", on, 0, 0, false, false}); }
void q_file(const std::string &path) { hl_dialog_queue(HlDlgAction{HLD_FILE, 0, path, false, 0, 0, false, false}); }
void q_file_cancel() { hl_dialog_queue(HlDlgAction{HLD_FILE_CANCEL, 0, "", false, 0, 0, false, false}); }

// Steps run one by one while dialogs wait, each able to look at the open
// dialog first (for what a player sees while it is open).
std::vector<std::function<void()>> steps;
// Index of the next step to run. It carries on from one dialog to the next, so a step appended
// after the first dialog has closed answers the second one.
size_t next_step;

// Dialog driver that works through the steps. A peek only asks whether a step is left and must not
// use it up; false means the list is exhausted.
bool run_step(bool peek)
{
    if (next_step >= steps.size())
        return false;
    if (peek)
        return true;
    // The index moves on before the step runs, so a step that led back into the driver would meet
    // its successor, not itself.
    steps[next_step++]();
    return true;
}

std::string open_dialog()
{
    std::string out;
    hl_dialog_describe(out);
    return out;
}

// Matches a whole line only: the newlines on both sides keep "focus 1" from matching "focus 1005".
// The one put in front of the dump lets its very first line match too.
bool has_line(const std::string &dump, const std::string &line)
{
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

// Acts on the dialog that is open now, unlike the q_ helpers, so it belongs inside a step. A
// failed ASSERT here leaves only this helper; the calling step carries on.
void apply(const HlDlgAction &a)
{
    std::string error;
    ASSERT_TRUE(hl_dialog_apply(a, &error)) << error;
}

// A file that can't be opened gives an empty vector, not an error, so compare the result with
// contents known not to be empty.
std::vector<uint8_t> file_bytes(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The bytes a level file should hold: exactly one record as level_write_record lays it out, not
// the in-memory struct.
std::vector<uint8_t> bytes_of(const LevelRecord &r)
{
    std::vector<uint8_t> v(LEVEL_RECORD_SIZE);
    level_write_record(&r, v.data());
    return v;
}

class EditorDialog : public EditorTest {
protected:
    // Loops over languages or fields also call this by hand to start each pass afresh. Without the
    // reset of next_step, the steps of a second pass would count as already run.
    void SetUp() override
    {
        EditorTest::SetUp();
        steps.clear();
        next_step = 0;
        hl_set_dialog_driver(nullptr);
    }
    void TearDown() override
    {
        hl_set_dialog_driver(nullptr);
        EditorTest::TearDown();
        // Applies to every test of the class: one that queues too few answers fails here, even
        // when its own checks pass.
        EXPECT_TRUE(hl_dialog_unanswered().empty()) << "a dialog was left unanswered";
    }
    // A small symmetric level with two pairs.
    void draw_pairs()
    {
        // Columns 2 and 21 mirror each other. Each tile is placed twice, so the board ends with
        // four tiles, and later tests count on both numbers.
        editor_click_slot(3); // tile 4
        editor_left_at(2, 2);
        editor_left_at(21, 2);
        editor_click_slot(7); // tile 8
        editor_left_at(2, 9);
        editor_left_at(21, 9);
    }
    // Returns only once the dialog has been answered and closed, which is why tests check the
    // results right after it.
    void open_with_key() { editor_press(editor_key(6)); }
    // The log must not be empty when this is called. An entry is the dialog's name and how it
    // ended: "editor 1" for OK, "editor 2" for Cancel, "file-open cancel" for a chooser.
    const std::string &last_dialog() { return hl_dialog_log().back(); }
};

TEST_F(EditorDialog, CloseStoresEveryField)
{
    q_set(ID_TITLE, "tomb of the scribe");
    q_set(ID_SINGLE, "123");
    q_set(ID_RELAY, "45");
    q_set(ID_BATTLE, "6789");
    q_set(ID_CURSES, "4");
    q_check(ID_SHUFFLE, true);
    q_press(DLG_ID_OK);
    open_with_key();
    const LevelRecord &l = editor.level;
    // Typed in lower case, stored in capitals.
    EXPECT_STREQ(l.title, "TOMB OF THE SCRIBE");
    EXPECT_EQ(l.time_single, 123);
    EXPECT_EQ(l.time_relay, 45);
    EXPECT_EQ(l.time_battle, 6789);
    EXPECT_EQ(l.curses, 4);
    EXPECT_EQ(l.shuffle, 1);
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.fresh_title);
    EXPECT_EQ(last_dialog(), "editor 1");
}

TEST_F(EditorDialog, CancelKeepsEveryEarlierValue)
{
    LevelRecord before = editor.level;
    q_set(ID_TITLE, "SOMETHING ELSE");
    q_set(ID_SINGLE, "1");
    q_check(ID_SHUFFLE, true);
    q_press(DLG_ID_CANCEL);
    open_with_key();
    // Comparing the whole record also catches a change to something the dialog doesn't show, such
    // as the board.
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    EXPECT_FALSE(editor.modified);
    EXPECT_TRUE(editor.fresh_title);
}

TEST_F(EditorDialog, CloseWithNothingChangedLeavesTheLevelUnmodified)
{
    LevelRecord before = editor.level;
    q_press(DLG_ID_OK);
    open_with_key();
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    // Pressing OK is not an edit in itself; only a field whose value differs may set the flag.
    EXPECT_FALSE(editor.modified);
    EXPECT_TRUE(editor.fresh_title); // the title was not edited
}

// One field per pass, so a field left out of the change check can't hide behind another. Each
// value must differ from the one a new level starts with, or nothing would be marked.
TEST_F(EditorDialog, EachFieldChangeMarksTheLevelModified)
{
    const struct {
        const char *name;
        int id;
        const char *text; // nullptr: tick Shuffle
    } cases[] = {
        {"title", ID_TITLE, "NEW NAME"}, {"single", ID_SINGLE, "501"}, {"relay", ID_RELAY, "11"},
        {"battle", ID_BATTLE, "401"},    {"curses", ID_CURSES, "3"},   {"shuffle", ID_SHUFFLE, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.text)
            q_set(c.id, c.text);
        else
            q_check(c.id, true);
        q_press(DLG_ID_OK);
        open_with_key();
        EXPECT_TRUE(editor.modified);
        // Only the title case clears fresh_title; changing a time, the curses or Shuffle leaves it
        // set.
        EXPECT_EQ(editor.fresh_title, c.id != ID_TITLE);
    }
}

TEST_F(EditorDialog, CursesAboveSixBecomeSixAtOnce)
{
    hl_set_dialog_driver(run_step);
    steps = {
        [] {
            apply(HlDlgAction{HLD_SET, ID_CURSES, "9", false, 0, 0, false, false});
        },
        [] {
            EXPECT_TRUE(has_line(open_dialog(), "control 1015 number - enabled 6")) << open_dialog();
            apply(HlDlgAction{HLD_SET, ID_CURSES, "", false, 0, 0, false, false});
        },
        [] {
            EXPECT_TRUE(has_line(open_dialog(), "control 1015 number - enabled ")) << open_dialog();
            apply(HlDlgAction{HLD_PRESS, DLG_ID_OK, "", false, 0, 0, false, false});
        },
    };
    open_with_key();
    EXPECT_EQ(next_step, steps.size());
    EXPECT_EQ(editor.level.curses, 0); // an empty field stores 0
}

TEST_F(EditorDialog, TheTitleKeepsTwentyFourCharactersOfTwentyFive)
{
    // Thirty characters typed; the first 24, A to X, are kept.
    q_set(ID_TITLE, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    q_press(DLG_ID_OK);
    open_with_key();
    EXPECT_STREQ(editor.level.title, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(EditorDialog, ANewLevelOpensOnItsTitleAndANamedOneOnClose)
{
    hl_set_dialog_driver(run_step);
    steps = {[] {
        EXPECT_TRUE(has_line(open_dialog(), "focus 1005"));
        EXPECT_TRUE(has_line(open_dialog(), "control 1005 edit - enabled UNTITLED"));
        apply(HlDlgAction{HLD_PRESS, DLG_ID_OK, "", false, 0, 0, false, false});
    }};
    open_with_key();
    // Cleared by hand to stand for a level that already has a name, so the second opening puts the
    // focus on control 1 instead of the title.
    editor.fresh_title = false;
    steps.push_back([] {
        EXPECT_TRUE(has_line(open_dialog(), "focus 1"));
        apply(HlDlgAction{HLD_PRESS, DLG_ID_OK, "", false, 0, 0, false, false});
    });
    open_with_key();
    EXPECT_EQ(next_step, 2u);
}

TEST_F(EditorDialog, CaptionsInEachLanguage)
{
    // clang-format off
    const int rows[][2] = {{1083, 11}, {ID_NEW, 12}, {ID_OPEN, 13}, {ID_SAVE, 14}, {ID_SAVE_AS, 15}, {ID_PLAY, 16},
                           {1081, 17}, {1076, 18},   {1077, 19},    {1078, 20},    {1027, 21},     {1079, 22},
                           {ID_SHUFFLE, 23}, {1082, 24}, {ID_QUIT, 25}, {ID_HELP, 26}, {1, 27}, {2, 28}, {1080, 3}};
    // clang-format on
    for (int32_t lang = 0; lang < LANGUAGES; ++lang) {
        SCOPED_TRACE(lang);
        SetUp();
        settings_apply_language(lang);
        hl_set_dialog_driver(run_step);
        steps = {[&rows] {
            std::string d = open_dialog();
            // The dump shows the texts as the dialog font does, in UTF-8.
            auto shown = [](int row) { return dlgc_to_utf8(editor_text(row)); };
            EXPECT_TRUE(has_line(d, "caption " + shown(3)));
            for (const auto &r : rows)
                EXPECT_NE(d.find("control " + std::to_string(r[0]) + " "), std::string::npos) << r[0];
            for (const auto &r : rows) {
                std::string tail = " enabled " + shown(r[1]) + "\n";
                size_t at = d.find("control " + std::to_string(r[0]) + " ");
                ASSERT_NE(at, std::string::npos);
                size_t end = d.find('\n', at);
                std::string line = d.substr(at, end - at + 1);
                EXPECT_GE(line.size(), tail.size());
                EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
            }
            EXPECT_TRUE(has_line(d, "control 1005 edit - enabled " + shown(0)));
            apply(HlDlgAction{HLD_PRESS, DLG_ID_CANCEL, "", false, 0, 0, false, false});
        }};
        editor_reset_level(); // the title of the language
        open_with_key();
        EXPECT_EQ(next_step, 1u);
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorDialog, TheIconOpensItToo)
{
    q_press(DLG_ID_CANCEL);
    // A point on the editor's dialog icon; the click needs test_settle before its effect is
    // checked.
    editor_mouse(28, 500);
    hl_mouse_left();
    test_settle();
    EXPECT_EQ(last_dialog(), "editor 2");
}

TEST_F(EditorDialog, PlayStoresTheFieldsThenTestsTheLevel)
{
    draw_pairs();
    q_set(ID_TITLE, "PLAY ME");
    q_press(ID_PLAY);
    open_with_key();
    EXPECT_EQ(game.kind, GAME_EDITOR_TEST);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    // The game's own record carries the typed title, so the fields were stored before the level
    // was handed over.
    EXPECT_STREQ(game.record.title, "PLAY ME");
}

TEST_F(EditorDialog, QuitAndNewAskFirst)
{
    draw_pairs();
    // Message box answers are queued apart from dialog actions, so this may come before the press
    // that raises the question.
    hl_queue_answer(DLG_ID_NO);
    q_press(ID_NEW);
    open_with_key();
    EXPECT_EQ(hl_message_boxes().back().text, "Save changes to 'UNTITLED' ?");
    // No means go on without saving: New still empties the board.
    EXPECT_EQ(count_tiles(editor.level.cells), 0);
    frontend_clear_recorded();
    hl_queue_answer(DLG_ID_NO);
    q_press(ID_QUIT);
    open_with_key();
    EXPECT_TRUE(editor_back_on_main_menu());
}

TEST_F(EditorDialog, HelpOpensTheHelpWindowInTheLanguage)
{
    ASSERT_TRUE(editor_load_help_texts());
    for (int32_t lang = 0; lang < LANGUAGES; ++lang) {
        SCOPED_TRACE(lang);
        SetUp();
        settings_apply_language(lang);
        hl_set_dialog_driver(run_step);
        steps = {
            [] {
                apply(HlDlgAction{HLD_PRESS, ID_HELP, "", false, 0, 0, false, false});
            },
            [lang] {
                std::string d = open_dialog();
                EXPECT_TRUE(has_line(d, "dialog editor_help"));
                EXPECT_TRUE(has_line(d, "caption " + dlgc_to_utf8(editor_text(3))));
                std::string first_line = dlgc_to_utf8(editor_help_text(lang));
                first_line = first_line.substr(0, first_line.find('\r'));
                EXPECT_NE(d.find("control 1036 textview - enabled " + first_line), std::string::npos) << d;
                apply(HlDlgAction{HLD_PRESS, DLG_ID_OK, "", false, 0, 0, false, false});
            },
        };
        open_with_key();
        EXPECT_EQ(next_step, 2u);
        EXPECT_EQ(screen_mode, MODE_EDITOR);
        // F1 opens it straight from the board.
        q_press(DLG_ID_OK);
        editor_press(VK_F1);
        EXPECT_EQ(last_dialog(), "editor_help 1");
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorDialog, SaveAsThenOpenGivesBackTheSameLevelAndFile)
{
    std::string dir = editor_temp_dir();
    draw_pairs();
    editor.chosen_code = TILE_WALL;
    // A wall on one side only, so the round trip also covers a board that isn't symmetric.
    editor_left_at(11, 0);
    q_set(ID_TITLE, "ROUND TRIP");
    q_set(ID_SINGLE, "250");
    q_set(ID_CURSES, "5");
    q_check(ID_SHUFFLE, true);
    q_press(ID_SAVE_AS);
    q_file(dir + "/trip"); // the extension comes on its own
    open_with_key();
    std::string path = dir + "/trip.lev";
    EXPECT_STREQ(editor.file_name, path.c_str());
    EXPECT_FALSE(editor.modified);
    EXPECT_FALSE(editor.untitled);
    LevelRecord saved = editor.level;
    std::vector<uint8_t> bytes = file_bytes(path);
    // ASSERT, because the rest of the test reloads this file and compares against these bytes.
    ASSERT_EQ(bytes, bytes_of(saved));

    // Something else in the editor, then the file again.
    editor_reset_level();
    // No answer is queued for a save question: the level was just reset and counts as unmodified.
    q_file(path);
    editor_press(editor_key(1));
    EXPECT_EQ(std::memcmp(&saved, &editor.level, sizeof saved), 0);
    EXPECT_STREQ(editor.file_name, path.c_str());
    EXPECT_FALSE(editor.modified || editor.untitled || editor.fresh_title);
    EXPECT_TRUE(editor_counts_match_board());
    // Opening has to rebuild the tile counts from the board; draw_pairs placed tile 4 twice.
    EXPECT_EQ(editor.tile_counts[4], 2);
    // Saved again unchanged it writes nothing; Save As writes the same bytes.
    hl_queue_answer(DLG_ID_YES); // the chooser's overwrite question
    q_file(path);
    EXPECT_TRUE(editor_save_as());
    EXPECT_EQ(file_bytes(path), bytes);
}

TEST_F(EditorDialog, SaveAsOverAFileAsksFirst)
{
    std::string dir = editor_temp_dir(), path = dir + "/taken.lev";
    {
        std::ofstream f(path, std::ios::binary);
        // Filler that can't be mistaken for the saved level, so both keeping and replacing the
        // file show up in its bytes.
        f << std::string(1200, 'x');
    }
    std::vector<uint8_t> before = file_bytes(path);
    draw_pairs();
    // No: the chooser stays open, and is then cancelled.
    hl_queue_answer(DLG_ID_NO);
    q_file(path);
    // Needed because No returns to the chooser, which then waits for another answer.
    q_file_cancel();
    EXPECT_FALSE(editor_save_as());
    ASSERT_FALSE(hl_message_boxes().empty());
    // The low four bits hold the set of buttons; the mask drops the other flags, such as an icon.
    EXPECT_EQ(hl_message_boxes().back().flags & 0x0F, DLG_YESNO);
    EXPECT_NE(hl_message_boxes().back().text.find("taken.lev"), std::string::npos);
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_TRUE(editor.modified);
    EXPECT_STREQ(editor.file_name, "Untitled");
    // Yes: written over.
    hl_queue_answer(DLG_ID_YES);
    q_file(path);
    EXPECT_TRUE(editor_save_as());
    EXPECT_EQ(file_bytes(path), bytes_of(editor.level));
}

// Every yes/no question the editor asks is a message box whose Yes answers
// to the language's yes key, the key that answers the questions of play.
TEST_F(EditorDialog, EveryQuestionTakesTheLanguagesYesKey)
{
    const struct {
        int32_t language;
        char yes;
    } languages[] = {{LANG_ENGLISH, 'Y'}, {LANG_SPANISH, 'S'}, {LANG_GERMAN, 'J'}, {LANG_FRENCH, 'O'}};
    auto q_yes = [](char k) { hl_dialog_queue(HlDlgAction{HLD_KEY, 0, "", false, DLGK_CHAR, k, false, false}); };
    for (const auto &l : languages) {
        SCOPED_TRACE(std::string("key ") + l.yes);
        SetUp();
        settings_apply_language(l.language);
        ASSERT_EQ(confirm_key(), l.yes);
        std::string dir = editor_temp_dir();

        // "Remove all tiles?"
        draw_pairs();
        q_yes(l.yes);
        editor_press_with(editor_key(9), true, false);
        ASSERT_EQ(hl_message_boxes().size(), 1u);
        EXPECT_EQ(hl_message_boxes().back().flags & 0x0F, DLG_YESNO);
        EXPECT_EQ(count_tiles(editor.level.cells), 0);

        // "Save changes to ... ?" on quitting: yes saves (through Save As,
        // the level having no file) and then leaves.
        draw_pairs();
        q_yes(l.yes);
        q_file(dir + "/asked.lev");
        editor_press(VK_ESCAPE);
        ASSERT_EQ(hl_message_boxes().size(), 2u);
        EXPECT_EQ(hl_message_boxes().back().flags & 0x0F, DLG_YESNOCANCEL);
        EXPECT_EQ(file_bytes(dir + "/asked.lev"), bytes_of(editor.level));
        EXPECT_TRUE(editor_back_on_main_menu());

        // The chooser's "already exists, replace it?".
        editor_open();
        draw_pairs();
        q_file(dir + "/asked.lev");
        q_yes(l.yes);
        EXPECT_TRUE(editor_save_as());
        ASSERT_EQ(hl_message_boxes().size(), 3u);
        EXPECT_EQ(hl_message_boxes().back().flags & 0x0F, DLG_YESNO);
        EXPECT_EQ(file_bytes(dir + "/asked.lev"), bytes_of(editor.level));
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorDialog, CancelInEveryChooserChangesNothing)
{
    draw_pairs();
    // A made-up name that is never opened; it is there so that a chooser clearing or replacing the
    // name would be noticed.
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s", "/somewhere/kept.lev");
    editor.untitled = false;
    LevelRecord before = editor.level;
    // clang-format off
    const struct {
        const char *name;
        std::function<void()> run;
    } cases[] = {
        {"open", [] {
             q_file_cancel();
             editor_press(editor_key(1));
         }},
        {"save as", [] {
             q_file_cancel();
             editor_press(editor_key(3));
         }},
        {"save as from the dialog", [] {
             q_press(ID_SAVE_AS);
             q_file_cancel();
             editor_press(editor_key(6));
         }},
        {"open from the dialog", [] {
             q_press(ID_OPEN);
             q_file_cancel();
             editor_press(editor_key(6));
         }},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        editor.modified = false; // so that Open asks nothing first
        c.run();
        EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
        EXPECT_STREQ(editor.file_name, "/somewhere/kept.lev");
        EXPECT_FALSE(editor.untitled);
        EXPECT_EQ(screen_mode, MODE_EDITOR);
        EXPECT_TRUE(hl_message_boxes().empty());
    }
}

TEST_F(EditorDialog, TheChoosersOfferLevelFilesInTheLanguage)
{
    for (int32_t lang = 0; lang < LANGUAGES; ++lang) {
        SCOPED_TRACE(lang);
        SetUp();
        settings_apply_language(lang);
        std::string want = dlgc_to_utf8(editor_text(1)); // the first description
        std::string untitled = dlgc_to_utf8(editor_text(2));
        hl_set_dialog_driver(run_step);
        auto look = [want, untitled](bool save) {
            std::string d = open_dialog();
            EXPECT_TRUE(has_line(d, save ? "dialog file-save" : "dialog file-open")) << d;
            EXPECT_TRUE(has_line(d, "filter " + want)) << d;
            EXPECT_TRUE(has_line(d, save ? "name " + untitled : "name ")) << d;
            apply(HlDlgAction{HLD_FILE_CANCEL, 0, "", false, 0, 0, false, false});
        };
        editor_reset_level();
        draw_pairs();
        editor.modified = false;
        steps = {[look] { look(false); }};
        editor_press(editor_key(1));
        steps.push_back([look] { look(true); });
        editor_press(editor_key(3));
        EXPECT_EQ(next_step, 2u);
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorDialog, OpeningABadFileSaysSoAndKeepsTheLevel)
{
    std::string dir = editor_temp_dir();
    {
        std::ofstream f(dir + "/small.lev", std::ios::binary);
        // Eleven bytes, far too short for a level record.
        f << "not a level";
    }
    draw_pairs();
    editor.modified = false;
    LevelRecord before = editor.level;
    std::string name = editor.file_name;
    q_file(dir + "/small.lev");
    editor_press(editor_key(1));
    ASSERT_EQ(hl_message_boxes().size(), 1u);
    EXPECT_EQ(hl_message_boxes()[0].text, "File open failed.");
    EXPECT_EQ(hl_message_boxes()[0].caption, "Level Editor");
    // The file has to be found good before the level in the editor is touched.
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    EXPECT_EQ(editor.file_name, name);
    EXPECT_TRUE(editor.untitled);
}

TEST_F(EditorDialog, OpenWithUnsavedChangesAsksAndCancelStops)
{
    draw_pairs();
    hl_queue_answer(DLG_ID_CANCEL);
    editor_press(editor_key(1));
    EXPECT_EQ(hl_message_boxes().back().text, "Save changes to 'UNTITLED' ?");
    // Message boxes are not in this log, so it stays empty although a question was shown.
    EXPECT_TRUE(hl_dialog_log().empty()); // no chooser after the question
}

TEST_F(EditorDialog, ExternalLevelsFromTheChooser)
{
    std::string dir = editor_temp_dir(), path = dir + "/ext.lev";
    draw_pairs();
    q_press(ID_SAVE_AS);
    q_file(path);
    open_with_key();
    // The second half plays this file, so there is no point in going on if saving failed.
    ASSERT_FALSE(editor.modified);
    const ControlSet controls[4] = {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL};

    // Cancelled: back to the menu at once.
    frontend_clear_recorded();
    q_file_cancel();
    external_level_begin(PLAY_SINGLE, 1, controls, false);
    // The chooser isn't answered within the call above; the program has to run on for a while
    // first.
    test_run(250);
    EXPECT_TRUE(editor_back_on_main_menu());
    EXPECT_EQ(editor.external_name[0], 0);
    EXPECT_EQ(last_dialog(), "file-open cancel");

    // Chosen: played, and remembered for continuing.
    editor_reset_level();
    q_file(path);
    external_level_begin(PLAY_RELAY, 3, controls, false);
    test_run(250);
    EXPECT_EQ(game.kind, GAME_EXTERNAL);
    EXPECT_EQ(game.player_count, 3);
    EXPECT_STREQ(editor.external_name, path.c_str());
    // Two of tile 4 and two of tile 8, as draw_pairs left them.
    EXPECT_EQ(game.tile_count, 4);
}

} // namespace
