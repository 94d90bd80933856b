// Level files: what a file from outside may hold, how a save survives a
// failure, and the editor's commands around them (save, the checks before
// saving and playing, the questions, the external-level loader).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "../board/board.h"
#include "../frontend/frontend.h"
#include "../levels/level.h"
#include "editor_fixture.h"

namespace {

// Reads the whole file in binary, so the result can be compared byte for byte with a packed
// record. A path that does not open gives an empty vector, which equals no record.
std::vector<uint8_t> file_bytes(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Leaves exactly these bytes on disk: trunc drops whatever a longer earlier file held, and an
// empty list makes a file of size 0.
void put_file(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// Every name in a folder (to see that no temporary file is left behind).
int files_in(const std::string &dir)
{
    // ls -A lists hidden names but not "." and "..", so a leftover temporary file is counted even
    // when its name begins with a dot. The quotes keep a space in the path from splitting it.
    std::string cmd = "ls -A '" + dir + "' | wc -l";
    FILE *p = popen(cmd.c_str(), "r");
    // -1 means the count could not be had. It differs from every count the tests expect, 0
    // included, so a failed command cannot pass for an empty folder.
    int n = -1;
    if (p) {
        if (std::fscanf(p, "%d", &n) != 1)
            n = -1;
        pclose(p);
    }
    return n;
}

LevelRecord sample_level()
{
    LevelRecord r;
    // The whole record is zeroed before the fields are set, because the tests compare records with
    // memcmp, which also looks at cells and title bytes not named here.
    std::memset(&r, 0, sizeof r);
    // Two 5s, 73 and 76 are the four tiles that count. The wall and the flower do not: once the
    // flower is taken out, the external loader test finds a tile_count of 4 with the wall still
    // there.
    r.cells[cell_index(2, 2)] = 5;
    r.cells[cell_index(4, 2)] = 5;
    r.cells[cell_index(3, 5)] = 73;
    r.cells[cell_index(6, 5)] = 76;
    r.cells[cell_index(0, 0)] = TILE_WALL;
    r.cells[cell_index(8, 8)] = TILE_FLOWER_LEFT;
    std::strcpy(r.title, "SAMPLE");
    // These values lie inside the limits the reader enforces (times 0 to 9999, curses 0 to 6), so
    // the sample comes back from a read unaltered.
    r.time_single = 321;
    r.time_relay = 12;
    r.time_battle = 222;
    r.curses = 3;
    r.shuffle = 1;
    return r;
}

// Gives the form a record has on disk, made by level_write_record. The vector gets its full size
// first, since the packing writes into storage that must already exist.
std::vector<uint8_t> bytes_of(const LevelRecord &r)
{
    std::vector<uint8_t> v(LEVEL_RECORD_SIZE);
    level_write_record(&r, v.data());
    return v;
}

using EditorFiles = EditorTest;

TEST_F(EditorFiles, AWrittenFileIsTheRecordByteForByteAndReadsBackTheSame)
{
    std::string dir = editor_temp_dir(), path = dir + "/sample.lev";
    LevelRecord r = sample_level();
    ASSERT_TRUE(editor_write_level_file(path.c_str(), r));
    std::vector<uint8_t> on_disk = file_bytes(path);
    EXPECT_EQ(on_disk, bytes_of(r));
    // Nothing initialises this record, so the comparison below holds only if the read fills in
    // everything, down to the title bytes after the terminator.
    LevelRecord back;
    ASSERT_TRUE(editor_read_level_file(path.c_str(), &back));
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
    EXPECT_EQ(files_in(dir), 1);
}

TEST_F(EditorFiles, BadFilesAreRefusedAndLeaveTheRecordUntouched)
{
    std::string dir = editor_temp_dir();
    std::vector<uint8_t> good = bytes_of(sample_level());
    std::vector<uint8_t> shorter(good.begin(), good.end() - 1), longer = good;
    longer.push_back(0);
    mkdir((dir + "/folder.lev").c_str(), 0755);
    put_file(dir + "/empty.lev", {});
    put_file(dir + "/short.lev", shorter);
    put_file(dir + "/long.lev", longer);
    put_file(dir + "/huge.lev", std::vector<uint8_t>(1 << 20, 0));
    // A named pipe: a reader that waited for it would hang the game.
    ASSERT_EQ(mkfifo((dir + "/pipe.lev").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir + "/zero.lev").c_str()), 0);
    put_file(dir + "/locked.lev", good);
    chmod((dir + "/locked.lev").c_str(), 0);
    std::vector<std::string> cases = {"/folder.lev",  "/empty.lev", "/short.lev", "/long.lev", "/huge.lev",
                                      "/missing.lev", "/pipe.lev",  "/zero.lev",  ""};
    if (geteuid() != 0) // root reads any file
        cases.push_back("/locked.lev");
    for (const std::string &name : cases) {
        SCOPED_TRACE(name);
        std::string path = name.empty() ? "" : dir + name;
        LevelRecord r;
        std::memset(&r, 0x5A, sizeof r);
        LevelRecord before = r;
        EXPECT_FALSE(editor_read_level_file(path.c_str(), &r));
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
}

// Each case spoils a copy of a good record, packs it into a file of the right size and checks what
// the reader makes of it. The read must succeed each time: bad values are replaced, and they do
// not get the file refused.
TEST_F(EditorFiles, OddContentIsMadeSafeToEditAndPlay)
{
    std::string path = editor_temp_dir() + "/odd.lev";
    LevelRecord r = sample_level();
    // clang-format off
    const struct {
        const char *name;
        void (*spoil)(LevelRecord &);
        void (*check)(const LevelRecord &);
    } cases[] = {
        {"codes out of range become empty",
         [](LevelRecord &l) {
             // One negative value and three above the tile codes, up to the largest 32-bit number.
             // They stand in column 1, rows 1 to 4, where the sample has no tile of its own.
             l.cells[cell_index(1, 1)] = -7;
             l.cells[cell_index(1, 2)] = 95;
             l.cells[cell_index(1, 3)] = 203; // a line marker
             l.cells[cell_index(1, 4)] = 0x7FFFFFFF;
         },
         [](const LevelRecord &l) {
             for (int y = 1; y <= 4; ++y)
                 EXPECT_EQ(l.cells[cell_index(1, y)], 0) << y;
             // A good tile in the same record survives, so the reader mends single cells and does
             // not clear the board.
             EXPECT_EQ(l.cells[cell_index(2, 2)], 5);
         }},
        {"a title without its end keeps 27 characters",
         [](LevelRecord &l) { std::memset(l.title, 'A', sizeof l.title); },
         [](const LevelRecord &l) { EXPECT_EQ(strnlen(l.title, sizeof l.title), 27u); }},
        {"times and curses held to what the dialog takes",
         [](LevelRecord &l) {
             // Values move to the nearest limit: -5 becomes 0, 123456 becomes 9999 and 40 curses
             // become 6. The relay of extremes ends with the most negative 32-bit number, which
             // cannot be negated without overflow and must also end at 0.
             l.time_single = -5;
             l.time_relay = 123456;
             l.time_battle = int32_t(0x80000000u);
             l.curses = 40;
         },
         [](const LevelRecord &l) {
             EXPECT_EQ(l.time_single, 0);
             EXPECT_EQ(l.time_relay, 9999);
             EXPECT_EQ(l.time_battle, 0);
             EXPECT_EQ(l.curses, 6);
         }},
        {"negative curses",
         [](LevelRecord &l) { l.curses = -1; },
         [](const LevelRecord &l) { EXPECT_EQ(l.curses, 0); }},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so one case's damage does not reach the next.
        LevelRecord spoilt = r;
        c.spoil(spoilt);
        put_file(path, bytes_of(spoilt));
        LevelRecord got;
        ASSERT_TRUE(editor_read_level_file(path.c_str(), &got));
        c.check(got);
    }
}

TEST_F(EditorFiles, AFailedWriteKeepsTheOldFileWhole)
{
    std::string dir = editor_temp_dir(), path = dir + "/keep.lev";
    LevelRecord old = sample_level();
    ASSERT_TRUE(editor_write_level_file(path.c_str(), old));
    std::vector<uint8_t> before = file_bytes(path);
    // The new record differs in one cell, which is enough for the comparison with the old bytes to
    // show whether the file was replaced.
    LevelRecord changed = old;
    changed.cells[cell_index(10, 5)] = 9;

    // A full disk: writes beyond a few bytes fail.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead, and the editor's code gets to handle it.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, to 100 bytes, which is less than a record. The hard limit keeps
    // its value, because a process without privileges could not raise it again.
    struct rlimit small = {100, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = editor_write_level_file(path.c_str(), changed);
    // The limit and the handler go back before the first EXPECT, since the limit would also hold
    // for test output sent to a file. That is why the result waits in a variable.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_EQ(files_in(dir), 1); // no temporary file left behind

    // A folder that is not there, and a folder in the file's place.
    EXPECT_FALSE(editor_write_level_file((dir + "/none/keep.lev").c_str(), changed));
    // A file cannot be renamed onto a folder, so a writer that works through a temporary file
    // would fail at its last step here and still have to clean up.
    mkdir((dir + "/taken.lev").c_str(), 0755);
    EXPECT_FALSE(editor_write_level_file((dir + "/taken.lev").c_str(), changed));
    // The two names are keep.lev and the folder taken.lev, so neither failed write added one.
    EXPECT_EQ(files_in(dir), 2);
    EXPECT_EQ(file_bytes(path), before);
}

TEST_F(EditorFiles, AFailedSaveSaysSoAndKeepsTheLevelUnsaved)
{
    std::string dir = editor_temp_dir();
    // Drawing two tiles marks the level as modified. On an unmodified level editor_save returns
    // true without writing, and the failure would never come about.
    editor_left_at(2, 2);
    editor_left_at(3, 2);
    // With untitled cleared, Save goes straight to file_name. An untitled level would go to the
    // file chooser instead.
    editor.untitled = false;
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s/none/x.lev", dir.c_str());
    EXPECT_FALSE(editor_save());
    ASSERT_EQ(hl_message_boxes().size(), 1u);
    EXPECT_EQ(hl_message_boxes()[0].text, "File save failed.");
    EXPECT_EQ(hl_message_boxes()[0].caption, "Level Editor");
    EXPECT_EQ(hl_message_boxes()[0].flags, DLG_OK | DLG_ICON_ERROR);
    // The flag must outlive the failure. Were it cleared, the next Save would report success
    // without writing, and quitting would no longer ask.
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.untitled);
    // Quitting now asks; a Yes whose save fails stays in the editor.
    hl_queue_answer(DLG_ID_YES);
    editor_press(VK_ESCAPE);
    EXPECT_EQ(screen_mode, MODE_EDITOR);
    // The last box is the save's error and not the question before it, which shows that Yes really
    // tried to save.
    EXPECT_EQ(hl_message_boxes().back().text, "File save failed.");
}

TEST_F(EditorFiles, SaveWritesOnlyWhatChangedAndThenTheFileOpensAsItWas)
{
    std::string dir = editor_temp_dir(), path = dir + "/mine.lev";
    editor_click_slot(6);
    editor_left_at(2, 2);
    editor_left_at(5, 2);
    editor.chosen_code = TILE_WALL;
    editor_left_at(0, 3);
    editor.untitled = false;
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s", path.c_str());
    hl_key_down(VK_CONTROL, false);
    // Row 2 is one of the shortcuts that need Ctrl, so Control goes down before the letter and
    // comes up after it.
    editor_press(editor_key(2)); // Ctrl+S
    hl_key_up(VK_CONTROL);
    EXPECT_TRUE(hl_message_boxes().empty());
    EXPECT_FALSE(editor.modified);
    std::vector<uint8_t> saved = file_bytes(path);
    EXPECT_EQ(saved, bytes_of(editor.level));
    // Unchanged: Save succeeds without writing.
    unlink(path.c_str());
    // The file has just been removed, so a save that wrote anything would bring it back and
    // files_in would give 1. The bytes kept in memory then restore it for the read below.
    EXPECT_TRUE(editor_save());
    EXPECT_EQ(files_in(dir), 0);
    put_file(path, saved);
    LevelRecord back;
    ASSERT_TRUE(editor_read_level_file(path.c_str(), &back));
    // Limits applied while reading must not touch a level the editor wrote itself: packed again,
    // it gives the same bytes.
    EXPECT_EQ(bytes_of(back), saved);
}

// Each case lays out its tiles, presses P and checks the box and the screen that follow. Some
// codes are counted as a group: 73 with 75 passes without a warning although the codes differ,
// while 73 with 77 leaves one over in each of two groups and draws it.
TEST_F(EditorFiles, TheChecksBeforeSavingAndPlaying)
{
    // clang-format off
    const struct {
        const char *name;
        std::vector<TileCode> tiles;
        int answer;              // to the odd-tiles warning, 0: none expected
        const char *message;     // nullptr: none
        uint32_t flags;
        bool plays;
    } cases[] = {
        {"no tiles", {}, 0, "No tiles on the board.", DLG_OK | DLG_ICON_ERROR, false},
        {"walls alone are no tiles", {TILE_WALL, TILE_WALL}, 0, "No tiles on the board.", DLG_OK | DLG_ICON_ERROR, false},
        {"pairs", {5, 5, 9, 9}, 0, nullptr, 0, true},
        {"two birds of different pictures", {73, 75}, 0, nullptr, 0, true},
        {"four heads", {77, 78, 79, 80}, 0, nullptr, 0, true},
        {"a bird and a head", {73, 77}, DLG_ID_OK,
         "Warning: Odd tiles on the board. Level might not be solvable.", DLG_OKCANCEL | DLG_ICON_WARNING, true},
        {"a single snake, cancelled", {69}, DLG_ID_CANCEL,
         "Warning: Odd tiles on the board. Level might not be solvable.", DLG_OKCANCEL | DLG_ICON_WARNING, false},
        {"three of a tile", {5, 5, 5}, DLG_ID_OK,
         "Warning: Odd tiles on the board. Level might not be solvable.", DLG_OKCANCEL | DLG_ICON_WARNING, true},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp once for the whole test, so each case calls it again. The checks for
        // exactly one box, or none, count on a fresh start.
        SetUp();
        // The tiles go directly into row 3 from column 2 on, past the editor's own drawing code,
        // so the editor's counts have to be rebuilt before P looks at them.
        for (size_t i = 0; i < c.tiles.size(); ++i)
            editor.level.cells[cell_index(2 + int(i), 3)] = c.tiles[i];
        editor_recount();
        // Zero means that no question is expected, and then no answer is queued.
        if (c.answer)
            hl_queue_answer(c.answer);
        editor_press(editor_key(4)); // P
        if (c.message) {
            ASSERT_EQ(hl_message_boxes().size(), 1u);
            EXPECT_EQ(hl_message_boxes()[0].text, c.message);
            EXPECT_EQ(hl_message_boxes()[0].caption, "Level Editor");
            EXPECT_EQ(hl_message_boxes()[0].flags, c.flags);
        } else {
            EXPECT_TRUE(hl_message_boxes().empty());
        }
        // The odd boards all draw the same warning and only the answer decides: OK goes on to the
        // intro, Cancel stays. A board without tiles gets an error box and no choice.
        EXPECT_EQ(screen_mode, c.plays ? MODE_LEVEL_INTRO : MODE_EDITOR);
        if (c.plays) {
            EXPECT_EQ(game.kind, GAME_EDITOR_TEST);
        }
    }
}

TEST_F(EditorFiles, UnsavedChangesAreAskedAboutBeforeTheyGo)
{
    const struct {
        const char *name;
        int answer;
        bool left;
    } cases[] = {
        {"no leaves without saving", DLG_ID_NO, true},
        {"cancel stays", DLG_ID_CANCEL, false},
        // A new level has no file: Yes goes to Save As, whose chooser is
        // cancelled here, and so the editor stays.
        {"yes with the chooser cancelled stays", DLG_ID_YES, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        editor_left_at(2, 2);
        editor_left_at(3, 2);
        // Clears what drawing the tiles recorded, so the checks below rest on what Esc does.
        frontend_clear_recorded();
        hl_queue_answer(c.answer);
        editor_press(VK_ESCAPE);
        // The question has to come first, but the number of boxes is left open, since an answer
        // may lead to further ones.
        ASSERT_GE(hl_message_boxes().size(), 1u);
        EXPECT_EQ(hl_message_boxes()[0].text, "Save changes to 'UNTITLED' ?");
        EXPECT_EQ(hl_message_boxes()[0].caption, "Level Editor");
        EXPECT_EQ(hl_message_boxes()[0].flags, DLG_YESNOCANCEL | DLG_ICON_WARNING);
        EXPECT_EQ(editor_back_on_main_menu(), c.left);
        EXPECT_EQ(screen_mode, c.left ? MODE_MAIN_MENU : MODE_EDITOR);
        EXPECT_EQ(editor_cell(2, 2), 1); // nothing drawn is lost by asking
    }
}

TEST_F(EditorFiles, TheQuestionNamesTheTitleInEachLanguage)
{
    const struct {
        int32_t language;
        const char *want;
    } cases[] = {
        {LANG_ENGLISH, "Save changes to 'MY LEVEL' ?"},
        {LANG_SPANISH, "\xBFGuardar los cambios de 'MY LEVEL' ?"},
        {LANG_GERMAN, "\xC4nderungen speichern: 'MY LEVEL' ?"},
        {LANG_FRENCH, "Enregistrer les modifications de 'MY LEVEL' ?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        SetUp();
        settings_apply_language(c.language);
        std::strcpy(editor.level.title, "MY LEVEL");
        editor.modified = true;
        hl_queue_answer(DLG_ID_CANCEL);
        editor_keep_or_save();
        ASSERT_EQ(hl_message_boxes().size(), 1u);
        EXPECT_EQ(hl_message_boxes()[0].text, c.want);
        EXPECT_EQ(hl_message_boxes()[0].caption, editor_text(3));
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorFiles, NewAsksThenStartsAnUnsavedEmptyLevel)
{
    // One tile is change enough for New to ask, and the queued No lets it go.
    editor_left_at(2, 2);
    hl_queue_answer(DLG_ID_NO);
    editor_press_with(editor_key(0), true, false); // Ctrl+N
    EXPECT_EQ(count_tiles(editor.level.cells), 0);
    // A new level counts as modified although it is empty, which is why Esc asks about it further
    // down.
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(editor.untitled);
    EXPECT_EQ(editor.chosen_code, 1);
    // After New, quitting asks about UNTITLED.
    hl_queue_answer(DLG_ID_CANCEL);
    editor_press(VK_ESCAPE);
    EXPECT_EQ(hl_message_boxes().back().text, "Save changes to 'UNTITLED' ?");
    EXPECT_EQ(screen_mode, MODE_EDITOR);
}

TEST_F(EditorFiles, AnEditorTestNeverLosesALifeAndComesBackUnchanged)
{
    // Two complete pairs, 5s in row 2 and 6s in row 6, so P starts the game without the odd-tiles
    // warning, for which no answer is queued.
    editor.chosen_code = 5;
    editor_left_at(2, 2);
    editor_left_at(5, 2);
    editor.chosen_code = 6;
    editor_left_at(2, 6);
    editor_left_at(5, 6);
    editor.level.time_single = 3;
    // Taken after the last edit, so a later difference can only come from the test game.
    LevelRecord before = editor.level;
    editor_press(editor_key(4));
    ASSERT_EQ(game.kind, GAME_EDITOR_TEST);
    test_run(3000);
    ASSERT_EQ(screen_mode, MODE_PLAY);
    test_run(4000); // the time runs out
    EXPECT_EQ(screen_mode, MODE_TIME_OUT);
    EXPECT_EQ(game.players[0].lives, 3);
    // Through the time-out back to play, and out with Esc.
    test_run(3000);
    hl_mouse_left();
    // Steps on by 100 at a time until play is back, so the exact length of the way there does not
    // matter. After 100 rounds the loop gives up, and the ASSERT reports the stuck screen.
    for (int i = 0; i < 100 && screen_mode != MODE_PLAY; ++i)
        test_run(100);
    ASSERT_EQ(screen_mode, MODE_PLAY);
    EXPECT_EQ(game.players[0].lives, 3);
    editor_press(VK_ESCAPE);
    ASSERT_EQ(screen_mode, MODE_CONFIRM_END);
    editor_press('Y');
    EXPECT_EQ(screen_mode, MODE_EDITOR);
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    // The counts are kept apart from the cells, so an unchanged level does not prove them right.
    EXPECT_TRUE(editor_counts_match_board());
}

TEST_F(EditorFiles, TheExternalLoaderPlaysTheRememberedFileAgain)
{
    std::string path = editor_temp_dir() + "/ext.lev";
    LevelRecord r = sample_level();
    // Without the flower the board holds two 5s, 73, 76 and a wall, which makes the tile_count of
    // 4 expected below.
    r.cells[cell_index(8, 8)] = 0;
    r.shuffle = 0;
    ASSERT_TRUE(editor_write_level_file(path.c_str(), r));
    std::snprintf(editor.external_name, sizeof editor.external_name, "%s", path.c_str());
    // Only the second entry differs, so finding it again in game.controls[1] shows that the array
    // was carried over in order.
    const ControlSet controls[4] = {CONTROL_ALL, CONTROL_ARROWS, CONTROL_ALL, CONTROL_ALL};
    external_level_begin(PLAY_BATTLE, 2, controls, true);
    EXPECT_EQ(screen_mode, MODE_EXTERNAL_LOAD);
    // The file is loaded after a delay of 250: at 249 the loading screen still stands, and one
    // more step starts the game.
    test_run(249);
    EXPECT_EQ(screen_mode, MODE_EXTERNAL_LOAD);
    test_run(1);
    EXPECT_EQ(game.kind, GAME_EXTERNAL);
    EXPECT_EQ(game.player_mode, PLAY_BATTLE);
    EXPECT_EQ(game.player_count, 2);
    EXPECT_EQ(game.controls[1], CONTROL_ARROWS);
    EXPECT_STREQ(game.record.title, "SAMPLE");
    EXPECT_EQ(game.tile_count, 4);
    EXPECT_TRUE(hl_message_boxes().empty());
    // A Windows timer repeats until it is killed, so one left behind would set off the load again
    // during the game.
    EXPECT_FALSE(win_timer_running(TIMER_EXTERNAL_LOAD));
}

TEST_F(EditorFiles, TheExternalLoaderSaysWhenAFileWillNotOpen)
{
    std::string dir = editor_temp_dir();
    put_file(dir + "/short.lev", std::vector<uint8_t>(100, 1));
    const struct {
        const char *name;
        std::string path;
    } cases[] = {
        {"no file chosen yet in this run", ""},
        {"a file that is gone", dir + "/gone.lev"},
        {"a file of the wrong size", dir + "/short.lev"},
        {"a folder", dir},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A drawn tile makes the editor's level differ from an empty one, so a failed load that
        // cleared or overwrote it would show in the memcmp.
        editor_left_at(4, 4);
        LevelRecord before = editor.level;
        std::snprintf(editor.external_name, sizeof editor.external_name, "%s", c.path.c_str());
        frontend_clear_recorded();
        const ControlSet controls[4] = {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL};
        external_level_begin(PLAY_SINGLE, 1, controls, true);
        // 300 is past the loader's delay of 250, so the attempt to open the file has been made.
        test_run(300);
        ASSERT_EQ(hl_message_boxes().size(), 1u);
        EXPECT_EQ(hl_message_boxes()[0].text, "File open failed.");
        EXPECT_EQ(hl_message_boxes()[0].caption, "Play External Level");
        EXPECT_EQ(hl_message_boxes()[0].flags, DLG_OK | DLG_ICON_ERROR);
        EXPECT_TRUE(editor_back_on_main_menu());
        EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    }
}

TEST_F(EditorFiles, TheHelpTextsAreThereInEveryLanguage)
{
    ASSERT_TRUE(editor_load_help_texts());
    for (int l = 0; l < LANGUAGES; ++l) {
        SCOPED_TRACE(l);
        std::string t = editor_help_text(l);
        EXPECT_GT(t.size(), 2000u);
        // Windows line ends throughout, and the four sections.
        size_t lf = 0, crlf = 0;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == '\n') {
                ++lf;
                crlf += i > 0 && t[i - 1] == '\r';
            }
        EXPECT_EQ(lf, crlf);
        // Every shortcut letter of the language is explained, on a line
        // of its own.
        static const char *const ctrl_word[LANGUAGES] = {"Ctrl+", "Ctrl+", "Strg+", "Ctrl+"};
        static const char *const colon[LANGUAGES] = {":", ":", ":", " :"};
        settings_apply_language(l);
        for (int row = 0; row < EDITOR_KEYS; ++row) {
            bool needs_ctrl = row == 0 || row == 2 || row == 9;
            std::string line = std::string("\r\n") + (needs_ctrl ? ctrl_word[l] : "") + char(editor_key(row)) +
                               colon[l];
            EXPECT_NE(t.find(line), std::string::npos) << "key row " << row;
        }
    }
    settings_apply_language(LANG_ENGLISH);
}

} // namespace

namespace {

// Starts from a released program and a reset platform layer, and not from the running editor of
// EditorTest, because app_startup itself is under test here. The same clearing afterwards leaves
// nothing half started for the next test.
class EditorStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_release_program();
        hl_reset();
        app_clear_handlers();
    }
    void TearDown() override
    {
        test_release_program();
        hl_reset();
    }
};

TEST_F(EditorStartup, AMissingHelpTextStopsTheStartWithPartTwo)
{
    for (int id : {184, 263, 264, 265}) {
        SCOPED_TRACE(id);
        // Each pass does its own SetUp and TearDown, since gtest runs them only around the whole
        // test. With text 184 still hidden, the pass for 263 would fail on the wrong one.
        SetUp();
        hl_hide_resource("TXT", id);
        EXPECT_FALSE(app_startup());
        ASSERT_FALSE(hl_message_boxes().empty());
        const std::string &text = hl_message_boxes().back().text;
        EXPECT_NE(text.find("Program parts initialisation failed!"), std::string::npos) << text;
        EXPECT_NE(text.find("Error #002."), std::string::npos) << text;
        TearDown();
    }
}

} // namespace

namespace {

// A plain TEST without a fixture, as only the file functions are used. Both records are valid and
// differ in one cell and the title, so a file mixed from the two would match neither.
TEST(EditorSaves, AKillDuringASaveLeavesAWholeLevelFile)
{
    std::string dir = editor_temp_dir(), path = dir + "/killed.lev";
    LevelRecord a = sample_level(), b = sample_level();
    b.cells[cell_index(12, 6)] = TILE_WALL;
    std::strcpy(b.title, "OTHER");
    ASSERT_TRUE(editor_write_level_file(path.c_str(), a));
    const std::vector<uint8_t> bytes_a = bytes_of(a), bytes_b = bytes_of(b);
    for (int round = 0; round < 30; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block, so it cannot run the parent's checks or the remaining
        // tests. Even passes write b and odd ones a, so the content changes with each save.
        if (child == 0) {
            // Saves one level and then the other, until killed.
            for (int i = 0;; ++i)
                editor_write_level_file(path.c_str(), i % 2 ? a : b);
        }
        // Waits between 300 and 4299 microseconds, so the kills fall at different points of a
        // save: round 0 waits 300, round 1 waits 877, and round 7 gets 4039 % 4000 = 39, which
        // makes 339.
        usleep(useconds_t(300 + (round * 577) % 4000));
        kill(child, SIGKILL);
        int status;
        // Collects the dead child and makes sure it has stopped writing before the file is read.
        waitpid(child, &status, 0);
        std::vector<uint8_t> now = file_bytes(path);
        // The vectors are compared inside ASSERT_TRUE, so a failure prints the round and the size,
        // which tells a cut-off file, and not every byte.
        ASSERT_TRUE(now == bytes_a || now == bytes_b) << "round " << round << ": " << now.size() << " bytes";
        LevelRecord back;
        ASSERT_TRUE(editor_read_level_file(path.c_str(), &back));
    }
}

} // namespace
