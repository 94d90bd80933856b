// The stored settings and the settings dialog: first run, the code line,
// Save and Load with their answers, the language changing every text and
// Cancel restoring it, the options applied on OK; and the store surviving
// bad files, folders it cannot write, kills and links.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "../frontend/frontend.h"
#include "../platform/common/dlg_core.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_store.h"
#include "../text/catalogue.h"
#include "support.h"

namespace {

// A missing or unreadable file gives an empty string, so a caller cannot tell it from an empty
// file.
std::string read_file(const std::string &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// are on disk when this returns. Failure is not reported.
void write_file(const std::string &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// k counts from 0. The seven bytes are zeroed first, so the six letters end as a string.
std::string code(int k)
{
    char c[7] = {};
    level_code_shown(k, c);
    return c;
}

// The text of control id in the open dialog, as the script dump shows it.
std::string control_line(int id)
{
    std::string d;
    hl_dialog_describe(d);
    // The space after the number keeps control 2 from matching a control such as 201.
    std::string key = "control " + std::to_string(id) + " ";
    size_t p = d.find(key);
    // An id that is not in the dump gives an empty string, which fails the comparison in the
    // caller.
    return p == std::string::npos ? "" : d.substr(p + key.size(), d.find('\n', p) - p - key.size());
}

// Steps run while the dialog waits: each inspects or acts, in order.
std::vector<std::function<void()>> steps;
// Index of the step to run next. A test that runs several dialogs has to set it back to 0 along
// with each new list of steps.
size_t next_step;

// The dialog driver: it runs one step per call and answers whether it did. A peek runs nothing
// and, like a finished list, answers false.
bool run_steps(bool peek)
{
    if (peek || next_step >= steps.size())
        return false;
    // The index moves on before the step is called, so a driver call made from inside a step would
    // get the following step and not the same one again.
    steps[next_step++]();
    return true;
}

// Applies one action to the open dialog at once. A refused action fails the test with the dialog's
// own error text, but the step goes on.
void act(HlDlgActionKind kind, int id, const char *text = "", bool on = false)
{
    std::string error;
    EXPECT_TRUE(hl_dialog_apply({kind, id, text, on, 0, 0, false, false}, &error)) << error;
}

// Gives each test a folder of its own under /tmp and resets the global settings, the highest level
// and the last set-up. The configuration folder inside it is only named here, not made, so a test
// starts as a first run does; tests that write the file by hand make the folder first.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/sandmere-settings-XXXXXX";
        dir = mkdtemp(tmpl);
        cfg = dir + "/config";
        hl_set_config_dir(cfg.c_str());
        hl_set_dialog_driver(run_steps);
        steps.clear();
        next_step = 0;
        settings = {0, false, false, false};
        highest_level = 0;
        // Campaign, single player, one player, level index 0, and for each of the four players all
        // five device bits: 1 + 2 + 4 + 8 + 16 = 31.
        last_setup = {101, 201, 1, 0, {31, 31, 31, 31}};
    }
    void TearDown() override
    {
        hl_set_dialog_driver(nullptr);
        settings = {0, false, false, false};
        highest_level = 0;
        // A folder left at mode 0500 would keep rm from deleting what is inside it.
        chmod(cfg.c_str(), 0700);
        (void)!std::system(("rm -rf " + dir).c_str());
    }
    // Stores the code as six letters without a terminator, the form in which the tests look for it
    // in the file.
    void store_code(int k)
    {
        ASSERT_TRUE(reg_open(true));
        ASSERT_TRUE(reg_set_binary("Password", code(k).c_str(), 6));
        reg_close();
    }
    // Returns once the dialog closes, so the last step has to press OK or Cancel. Steps left over
    // mean that an earlier one closed it.
    void run_dialog()
    {
        settings_dialog_run();
        EXPECT_EQ(next_step, steps.size()) << "the dialog closed before every step ran";
        EXPECT_TRUE(hl_dialog_unanswered().empty());
    }
    std::string file() { return read_file(cfg + "/settings"); }
    std::string dir, cfg;
};

TEST_F(Settings, FirstRunKeepsDefaultsAndWritesOnlyGameAtExit)
{
    settings_load();
    EXPECT_EQ(settings.language, 0);
    EXPECT_FALSE(settings.auto_save_code);
    EXPECT_FALSE(settings.gamepad_enabled);
    EXPECT_EQ(last_setup.source, 101);
    settings_save();
    std::string f = file();
    EXPECT_EQ(f.find("Language"), std::string::npos);
    EXPECT_NE(f.find("Game binary 65000000c900000001000000000000001f0000001f0000001f0000001f000000"), std::string::npos)
        << f;
    EXPECT_EQ(f.find("Password"), std::string::npos);
}

TEST_F(Settings, StoredValuesReadBackWithTheirLayout)
{
    store_code(9);
    ASSERT_TRUE(reg_open(true));
    ASSERT_TRUE(reg_set_dword("Language", 0x602));
    const uint8_t game[32] = {104, 0, 0, 0, 203, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0,
                              1,   0, 0, 0, 2,   0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0};
    ASSERT_TRUE(reg_set_binary("Game", game, sizeof game));
    reg_close();
    settings_load();
    EXPECT_EQ(settings.language, 2);
    EXPECT_TRUE(settings.auto_save_code);
    EXPECT_TRUE(settings.gamepad_enabled);
    EXPECT_EQ(highest_level, 10);
    EXPECT_EQ(last_setup.source, 104);
    EXPECT_EQ(last_setup.player_mode, 203);
    EXPECT_EQ(last_setup.players, 2);
    EXPECT_EQ(last_setup.level, 3);
    EXPECT_EQ(last_setup.controls[3], 8);
}

TEST_F(Settings, CodeLineDashesAndSaveDisabledWithNoLevelReached)
{
    // With a highest level of 0 there is no code to show or save, but Load stays enabled because a
    // stored code may still exist.
    steps = {[] {
                 EXPECT_EQ(control_line(1070), "label - enabled Current highest password:  ----");
                 EXPECT_EQ(control_line(1002), "button - disabled Sa&ve");
                 EXPECT_EQ(control_line(1074), "button - enabled &Load");
             },
             [] { act(HLD_PRESS, DLG_ID_OK); }};
    run_dialog();
}

TEST_F(Settings, SaveAndLoadAnswers)
{
    const struct {
        const char *what;
        int stored;  // stored code index, -1 none
        int highest; // highest_level before
        int button;
        const char *line;        // the code line afterwards
        const char *save, *load; // the buttons afterwards
        int highest_after;
        int stored_after;
    } cases[] = {
        {"save with a higher code stored writes nothing", 20, 5, 1002, "The already saved password is higher.",
         "disabled", "enabled", 5, 20},
        {"save stores the code of the highest level", 2, 7, 1002, "Password saved.", "disabled", "disabled", 7, 6},
        {"save over a value that is no code", -2, 4, 1002, "Password saved.", "disabled", "disabled", 4, 3},
        {"load raises the highest level", 10, 3, 1074, nullptr, "disabled", "disabled", 11, 10},
        {"load with no higher code", 1, 5, 1074, "No higher password found.", "enabled", "disabled", 5, 1},
        {"load with nothing stored", -1, 5, 1074, "No higher password found.", "enabled", "disabled", 5, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (void)!std::system(("rm -rf " + cfg).c_str());
        if (c.stored >= 0)
            store_code(c.stored);
        if (c.stored == -2) {
            ASSERT_TRUE(reg_open(true));
            ASSERT_TRUE(reg_set_binary("Password", "ZZZZZZ", 6));
            reg_close();
        }
        highest_level = c.highest;
        steps = {[&] { act(HLD_PRESS, c.button); },
                 [&] {
                     std::string want = c.line ? c.line : "Current highest password: " + code(c.highest_after - 1);
                     EXPECT_EQ(control_line(1070), "label - enabled " + want);
                     EXPECT_EQ(control_line(1002).substr(9, std::strlen(c.save)), c.save);
                     EXPECT_EQ(control_line(1074).substr(9, std::strlen(c.load)), c.load);
                 },
                 [] { act(HLD_PRESS, DLG_ID_CANCEL); }};
        next_step = 0;
        run_dialog();
        EXPECT_EQ(highest_level, c.highest_after);
        std::string f = file();
        if (c.stored_after >= 0) {
            char hex[13];
            std::string k = code(c.stored_after);
            for (int i = 0; i < 6; ++i)
                std::snprintf(hex + 2 * i, 3, "%02x", uint8_t(k[size_t(i)]));
            EXPECT_NE(f.find(std::string("Password binary ") + hex), std::string::npos) << f;
        }
    }
}

TEST_F(Settings, SaveOrLoadFailingShowsSystemError)
{
    // The configuration folder is a file: nothing can be written.
    (void)!std::system(("mkdir -p " + dir + " && : > " + cfg).c_str());
    highest_level = 4;
    steps = {[] { act(HLD_PRESS, 1002); }, [] { EXPECT_EQ(control_line(1070), "label - enabled System Error."); },
             [] { act(HLD_PRESS, DLG_ID_OK); }};
    run_dialog();
    EXPECT_EQ(code_store(true), -1);
    settings_save(); // silent at exit
}

TEST_F(Settings, LanguageChangesEveryTextAtOnceAndCancelRestoresIt)
{
    steps = {[] { act(HLD_PRESS, 1056); },
             [] {
                 EXPECT_EQ(settings.language, 2);
                 EXPECT_EQ(control_line(2), "button - enabled &Abbrechen");
                 EXPECT_EQ(control_line(1068), "group - enabled Sprache");
                 EXPECT_EQ(control_line(1070).find("label - enabled Aktuell h\xC3\xB6"
                                                   "chstes Passwort:"),
                           0u);
                 EXPECT_EQ(control_line(1055), "radio off enabled E&spa\xC3\xB1ol"); // its own name
                 EXPECT_STREQ(dlgc_button_text(DLG_ID_NO), "&Nein");
             },
             [] { act(HLD_CHECK, 1086, "", true); }, [] { act(HLD_PRESS, DLG_ID_CANCEL); }};
    run_dialog();
    EXPECT_EQ(settings.language, 0);
    EXPECT_FALSE(settings.gamepad_enabled) << "check boxes apply only on OK";
    EXPECT_FALSE(settings.settings_changed);
    EXPECT_STREQ(dlgc_button_text(DLG_ID_NO), "&No");
}

TEST_F(Settings, OkAppliesTheOptionsAndExitWritesLanguage)
{
    ASSERT_TRUE(reg_open(true));
    ASSERT_TRUE(reg_set_dword("Language", 0x00010000)); // a bit of another version
    reg_close();
    settings_load();
    steps = {[] { act(HLD_PRESS, 1057); }, [] { act(HLD_CHECK, 1086, "", true); },
             [] { act(HLD_CHECK, 1072, "", true); }, [] { act(HLD_PRESS, DLG_ID_OK); }};
    run_dialog();
    EXPECT_EQ(settings.language, 3);
    EXPECT_TRUE(settings.gamepad_enabled);
    EXPECT_TRUE(settings.auto_save_code);
    EXPECT_TRUE(settings.settings_changed);
    settings_save();
    EXPECT_NE(file().find("Language dword 0x00010603"), std::string::npos) << file();
}

TEST_F(Settings, HomeComesFromThePasswordDatabaseNeverTheWorkingFolder)
{
    const char *home = std::getenv("HOME");
    // Copied, because the pointer from getenv may not outlive the setenv and unsetenv calls below.
    std::string saved_home = home ? home : "";
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    std::string saved_xdg = xdg ? xdg : "";
    // Lifts the test's own folder, so that fs_config_dir works the path out from the environment.
    hl_use_default_config_dir(true);
    unsetenv("XDG_CONFIG_HOME");
    // Unset, empty and relative: none of them may lead to a path that depends on the working
    // folder. The cast gives the list a single element type.
    for (const char *h : {(const char *)nullptr, "", "relative/home"}) {
        if (h)
            setenv("HOME", h, 1);
        else
            unsetenv("HOME");
        std::string d = fs_config_dir();
        SCOPED_TRACE(h ? h : "(unset)");
        EXPECT_TRUE(d.empty() || d[0] == '/') << d;
        if (!d.empty()) {
            EXPECT_NE(d.find("/.config/Lumenfold/Sandmere"), std::string::npos);
        }
    }
    if (home)
        setenv("HOME", saved_home.c_str(), 1);
    if (xdg)
        setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    hl_use_default_config_dir(false);
}

// --- the store and bad files ------------------------------------------------------------

TEST_F(Settings, BadFilesGiveTheDefaultsAndAGameThatRuns)
{
    const std::string good_game = "Game binary 66000000ca0000000200000001000000010000000200000000000000000000\n";
    // The binary case passes its length because the text holds zero bytes, at which a plain
    // literal would end. In the 64 KiB case the comment line takes 65531 bytes with its newline,
    // so the boundary at 65536 falls five characters into the Language line.
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", "Language dword 0x"},
        {"binary", std::string("\x00\xff\x13Language\x00 dword 0x402\n\x7f", 22)},
        {"huge", std::string(3 * 1024 * 1024, 'x')},
        {"value cut at 64 KiB", std::string(65530, '#') + "\nLanguage dword 0x00000402\n"},
        {"wrong type", "Language binary 0204\nPassword dword 0x1\nGame dword 0x2\n"},
        {"wrong size", "Language dword 0x402\nGame binary 0102\nPassword binary 41\n"},
        {"empty binary values", "Language dword 0x200\nPassword binary \nGame binary \n"},
        {"out-of-range language", "Language dword 0x000000ff\n"},
        {"overlong dword", "Language dword 0x1000000002\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs_make_dirs(cfg.c_str());
        write_file(cfg + "/settings", c.text);
        // Reset for every case, since a file that is partly valid may change the language and the
        // next case must not inherit it.
        settings = {0, false, false, false};
        highest_level = 0;
        last_setup = {101, 201, 1, 0, {31, 31, 31, 31}};
        settings_load();
        EXPECT_GE(settings.language, 0);
        EXPECT_LE(settings.language, 3);
        EXPECT_EQ(highest_level, 0);
        EXPECT_EQ(last_setup.source, 101);
        // The answer differs from case to case and does not matter here; the call only has to
        // return.
        code_store(false);
    }
    // The 64 KiB case is read whole: its value counts.
    write_file(cfg + "/settings", std::string(65530, '#') + "\nLanguage dword 0x00000402\n");
    settings_load();
    EXPECT_EQ(settings.language, 2);
    EXPECT_TRUE(settings.gamepad_enabled);
}

TEST_F(Settings, AFileTooLargeToBeOursIsNeverWrittenBack)
{
    fs_make_dirs(cfg.c_str());
    // The first line alone would be valid and give language 1. That 0 is expected below shows that
    // nothing is taken from a file over the size limit, not even its beginning.
    std::string big = "Language dword 0x00000001\n" + std::string(2 * 1024 * 1024, '#') + "\nGame binary 00\n";
    write_file(cfg + "/settings", big);
    settings_load();
    EXPECT_EQ(settings.language, 0);
    // Marks a change, so that the save has a reason to write and leaving the file alone is a
    // decision of the store.
    settings.settings_changed = true;
    settings_save();
    EXPECT_EQ(file(), big);
    highest_level = 3;
    EXPECT_EQ(code_store(true), -1);
}

TEST_F(Settings, NonRegularFilesAndFoldersAreNeitherReadNorHung)
{
    fs_make_dirs(cfg.c_str());
    // Opening a FIFO for reading blocks until a writer comes, and here none ever does.
    ASSERT_EQ(mkfifo((cfg + "/settings").c_str(), 0600), 0);
    settings_load(); // must not block on the FIFO
    EXPECT_EQ(settings.language, 0);
    settings_save();
    struct stat st;
    // lstat looks at the entry itself: a save that renamed a new file over it would have left a
    // regular file.
    ASSERT_EQ(lstat((cfg + "/settings").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    unlink((cfg + "/settings").c_str());
    ASSERT_EQ(mkdir((cfg + "/settings").c_str(), 0700), 0);
    settings_load();
    settings_save();
    // Loading a code with a folder in the file's place counts as nothing found, 0, and not as an
    // error.
    EXPECT_EQ(code_store(false), 0);
}

TEST_F(Settings, FolderThatCannotBeMadeOrWrittenLeavesTheGameRunning)
{
    // Under a file no folder can be made, not even by root.
    write_file(dir + "/plain", "x");
    hl_set_config_dir((dir + "/plain/config").c_str());
    settings.settings_changed = true;
    settings_save();
    highest_level = 2;
    EXPECT_EQ(code_store(true), -1);
    settings_load();
    EXPECT_EQ(settings.language, 0);
    // Root passes over the mode bits, so the rest would prove nothing. The checks above hold for
    // root as well and have already run.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    hl_set_config_dir(cfg.c_str());
    fs_make_dirs(cfg.c_str());
    // Mode 0500 allows entering and listing the folder, but creating no file in it.
    chmod(cfg.c_str(), 0500);
    EXPECT_EQ(code_store(true), -1);
    chmod(cfg.c_str(), 0700);
}

TEST_F(Settings, RewriteKeepsCommentsUnknownLinesModeAndLinks)
{
    std::string real = dir + "/real-settings";
    std::string original = "# my notes\r\nLanguage dword 0x00000001\r\nOther binary 0a0b\r\nnot a value line\r\n";
    write_file(real, original);
    chmod(real.c_str(), 0600);
    fs_make_dirs(cfg.c_str());
    // The settings file is a link to a file elsewhere. The save has to reach the target and leave
    // the link standing, so both are checked: the link with lstat, the target with stat.
    ASSERT_EQ(symlink(real.c_str(), (cfg + "/settings").c_str()), 0);
    settings_load();
    EXPECT_EQ(settings.language, 1);
    settings.language = 2;
    settings.settings_changed = true;
    settings_save();
    struct stat st;
    ASSERT_EQ(lstat((cfg + "/settings").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string f = read_file(real);
    // All four old lines stay in place with their CR LF endings and only the language number
    // differs. The Game value, which was not there before, comes after them.
    EXPECT_EQ(f.find("# my notes\r\nLanguage dword 0x00000002\r\nOther binary 0a0b\r\nnot a value line\r\n"), 0u) << f;
    EXPECT_NE(f.find("Game binary "), std::string::npos);
}

TEST_F(Settings, NothingIsWrittenWhenNothingChanged)
{
    settings_save();
    struct stat before, after;
    ASSERT_EQ(stat((cfg + "/settings").c_str(), &before), 0);
    settings_save();
    ASSERT_EQ(stat((cfg + "/settings").c_str(), &after), 0);
    // A save by way of a temporary file and a rename would give the path a new inode even if the
    // contents were equal.
    EXPECT_EQ(before.st_ino, after.st_ino) << "an unchanged file is not replaced";
}

// The largest file the store reads, a megabyte of distinct names: each
// name was compared with every one before it, and opening it took seconds
// (at start-up and again at exit).
TEST_F(Settings, AMegabyteOfNamesOpensAtOnce)
{
    fs_make_dirs(cfg.c_str());
    std::string text;
    for (int n = 0; text.size() < 1000 * 1000; ++n)
        text += "N" + std::to_string(n) + " dword 0x1\n";
    text += "Language dword 0x00000002\n";
    write_file(cfg + "/settings", text);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(reg_open(false));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    uint32_t v = 0;
    EXPECT_TRUE(reg_query_dword("Language", &v));
    EXPECT_EQ(v, 2u);
    EXPECT_TRUE(reg_query_dword("N41999", &v));
    reg_close();
    EXPECT_LT(seconds, 1.0);
}

TEST_F(Settings, StaleTemporaryFilesGoWhenTheStoreOpens)
{
    fs_make_dirs(cfg.c_str());
    // Larger than any process number Linux hands out, so its writer cannot be running.
    std::string stale = cfg + "/settings.tmp999999999";
    // The parent process is certain to be alive and is not this program itself.
    std::string live = cfg + "/settings.tmp" + std::to_string(getppid());
    std::string other = cfg + "/settings.tmpX";
    for (const std::string &p : {stale, live, other})
        write_file(p, "half");
    // No settings file exists and the answer is ignored: opening for reading alone has to clear
    // the folder.
    reg_open(false);
    reg_close();
    EXPECT_NE(access(stale.c_str(), F_OK), 0);
    EXPECT_EQ(access(live.c_str(), F_OK), 0) << "a running program's file stays";
    EXPECT_EQ(access(other.c_str(), F_OK), 0) << "not one of ours";
}

TEST_F(Settings, AKillDuringASaveLeavesTheOldFileOrTheNew)
{
    fs_make_dirs(cfg.c_str());
    ASSERT_TRUE(reg_open(true));
    // A complete file exists before the first round, so a child killed before its first save still
    // leaves something valid to read.
    ASSERT_TRUE(reg_set_dword("Language", 0x100));
    reg_close();
    std::string file_path = cfg + "/settings";
    for (int round = 0; round < 40; ++round) {
        // The child never leaves its loop, and so never returns into the test framework; only the
        // kill ends it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves for ever, each value different, until killed.
            for (uint32_t v = 0x100 + uint32_t(round) * 1000;; ++v) {
                if (reg_open(true)) {
                    reg_set_dword("Language", v);
                    reg_set_binary("Game", &v, sizeof v);
                    reg_close();
                }
            }
        }
        // Between 200 and 3199 microseconds, spread unevenly so that the kills hit different
        // moments of a save: round 0 waits 200, round 7 waits 2979, round 8 only 376.
        usleep(useconds_t(200 + (round * 397) % 3000));
        kill(child, SIGKILL);
        int status;
        // Waits until the child is really gone, so that nothing writes while the file is read.
        waitpid(child, &status, 0);
        std::string f = read_file(file_path);
        SCOPED_TRACE(f);
        // The heading has 19 characters. An empty file fails here already, before the last
        // character is asked for.
        ASSERT_EQ(f.compare(0, 19, "# Sandmere settings"), 0);
        ASSERT_EQ(f.back(), '\n') << "a torn file";
        ASSERT_TRUE(reg_open(false)); // also clears the killed writer's temporary file
        uint32_t v = 0;
        EXPECT_TRUE(reg_query_dword("Language", &v));
        reg_close();
    }
    int temps = 0;
    if (DIR *d = opendir(cfg.c_str())) {
        // Every open above should have removed the file of the writer just killed, so after 40
        // rounds none may be left.
        while (dirent *e = readdir(d))
            temps += std::strncmp(e->d_name, "settings.tmp", 12) == 0;
        closedir(d);
    }
    EXPECT_EQ(temps, 0) << "temporary files of killed saves stay behind";
}

TEST_F(Settings, EmptyBinaryValueReadsBackAsEmpty)
{
    fs_make_dirs(cfg.c_str());
    write_file(cfg + "/settings", "Game binary \n");
    ASSERT_TRUE(reg_open(false));
    uint8_t buf[4] = {9, 9, 9, 9};
    // In: the room in the buffer. Out: the size of the value, here 0, with the buffer left
    // untouched.
    uint32_t n = sizeof buf;
    EXPECT_TRUE(reg_query_binary("Game", buf, &n));
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(buf[0], 9);
    EXPECT_TRUE(reg_set_binary("Game", nullptr, 0)); // unchanged
    // A null pointer is accepted only together with a size of 0.
    EXPECT_FALSE(reg_set_binary("Game", nullptr, 3));
    reg_close();
}

} // namespace
