// Every file the game saves, against what can stand in its way: the high
// scores, a level file, the settings store and the settings store through
// a link to a file in another folder.  Something planted at the temporary
// name is never written through; a save killed half-way leaves no
// temporary file once the game starts (or saves there) again; a file size
// limit makes a save fail instead of ending the program.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../frontend/screens.h"
#include "../levels/level.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_store.h"
#include "support.h"

namespace {

std::string read_text(const std::string &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text(const std::string &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

bool exists(const std::string &p)
{
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

// Names in a folder that look like a writer's temporary file.
std::vector<std::string> temporaries(const std::string &folder)
{
    std::vector<std::string> out;
    if (DIR *d = opendir(folder.c_str())) {
        while (const dirent *e = readdir(d))
            if (std::strstr(e->d_name, ".tmp"))
                out.emplace_back(e->d_name);
        closedir(d);
    }
    return out;
}

// One writer: where its file is really written (the temporary file goes
// beside it), how it saves a version of its content, how the version is
// read back from the file, and what a start of the game does there.
struct Writer {
    const char *name;
    std::string written;
    bool (*save)(int32_t version);
    int32_t (*version)(const std::string &path); // -1: no such file or content
    void (*next_start)();
};

bool save_scores(int32_t version)
{
    high_scores.scores[0] = version;
    return scores_save();
}

int32_t scores_version(const std::string &path)
{
    std::string t = read_text(path);
    if (t.size() != SCORES_FILE_SIZE)
        return -1;
    int32_t v;
    std::memcpy(&v, t.data(), 4);
    return v;
}

std::string level_path;

bool save_level(int32_t version)
{
    LevelRecord r;
    std::memset(&r, 0, sizeof r);
    r.cells[30] = r.cells[31] = 5;
    std::strcpy(r.title, "SAVED");
    r.time_single = version;
    return editor_write_level_file(level_path.c_str(), r);
}

int32_t level_version(const std::string &path)
{
    LevelRecord r;
    return editor_read_level_file(path.c_str(), &r) ? r.time_single : -1;
}

bool save_settings(int32_t version)
{
    if (!reg_open(true))
        return false;
    bool ok = reg_set_dword("Language", uint32_t(version));
    reg_close();
    return ok;
}

int32_t settings_version(const std::string &path)
{
    std::string t = read_text(path);
    size_t at = t.find("Language dword 0x");
    return at == std::string::npos ? -1 : int32_t(std::strtol(t.c_str() + at + 17, nullptr, 16));
}

// What a start does for each file: the high scores and the settings are
// read; a level file's folder is cleaned by the next save there.
void start_scores() { scores_load(); }
void start_settings() { settings_load(); }
void save_other_level()
{
    LevelRecord r;
    std::memset(&r, 0, sizeof r);
    std::string other = level_path.substr(0, level_path.rfind('/')) + "/other.lev";
    ASSERT_TRUE(editor_write_level_file(other.c_str(), r));
}

class Saves : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_install_real_handlers();
        const char *tmp = std::getenv("TMPDIR");
        std::string root = tmp && *tmp == '/' ? tmp : "/tmp";
        std::string tmpl = root + "/sandmere-saves-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        for (const char *sub : {"/work", "/levels", "/config", "/linked-config", "/elsewhere"})
            ASSERT_EQ(mkdir((dir + sub).c_str(), 0755), 0);
        ASSERT_EQ(chdir((dir + "/work").c_str()), 0);
        level_path = dir + "/levels/mine.lev";
        scores_set_defaults(&high_scores);
        victim = dir + "/elsewhere/notes.txt";
        write_text(victim, "the player's own notes\n");
    }
    void TearDown() override
    {
        hl_set_config_dir(nullptr);
        settings = {0, false, false, false};
        EXPECT_EQ(chdir(previous), 0);
        (void)!std::system(("chmod -R u+rwx '" + dir + "'; rm -rf '" + dir + "'").c_str());
    }
    // The writers; the settings store is pointed at its folder as each is
    // chosen (use()).
    std::vector<Writer> writers()
    {
        return {
            {"high scores", dir + "/work/" + SCORES_FILE, save_scores, scores_version, start_scores},
            {"level file", level_path, save_level, level_version, save_other_level},
            {"settings", dir + "/config/settings", save_settings, settings_version, start_settings},
            {"settings linked to another folder", dir + "/elsewhere/real-settings", save_settings, settings_version,
             start_settings},
        };
    }
    void use(const Writer &w)
    {
        bool linked = w.written.find("/elsewhere/") != std::string::npos;
        std::string cfg = dir + (linked ? "/linked-config" : "/config");
        hl_set_config_dir(cfg.c_str());
        if (linked && !exists(cfg + "/settings")) {
            // The store writes through a link only to a file that is there.
            write_text(w.written, "# my settings, kept elsewhere\n");
            ASSERT_EQ(symlink(w.written.c_str(), (cfg + "/settings").c_str()), 0);
        }
    }
    std::string dir, victim;
    char previous[4096];
};

TEST_F(Saves, NothingPlantedAtATemporaryNameIsWrittenThrough)
{
    // clang-format off
    const struct {
        const char *what;
        int kind;        // 0 a link to the player's file, 1 a link to a missing file, 2 a folder
        bool save_works; // otherwise the save fails and the old file stays
    } plants[] = {
        {"a link to the player's file", 0, true},
        {"a link to a file that is not there yet", 1, true},
        {"a folder", 2, false},
    };
    // clang-format on
    for (const Writer &w : writers()) {
        for (const auto &p : plants) {
            SCOPED_TRACE(std::string(w.name) + ", " + p.what);
            use(w);
            ASSERT_TRUE(w.save(100));
            std::string own = w.written + ".tmp" + std::to_string(getpid());
            std::string missing = dir + "/elsewhere/made-through-a-link";
            // The names of other processes' coming saves get links too: they
            // are neither followed nor removed.
            std::vector<std::string> others;
            for (int k = 1; k <= 3; ++k) {
                others.push_back(w.written + ".tmp" + std::to_string(getpid() + k));
                ASSERT_EQ(symlink(victim.c_str(), others.back().c_str()), 0);
            }
            if (p.kind == 2)
                ASSERT_EQ(mkdir(own.c_str(), 0755), 0);
            else
                ASSERT_EQ(symlink(p.kind == 0 ? victim.c_str() : missing.c_str(), own.c_str()), 0);

            EXPECT_EQ(w.save(200), p.save_works);
            EXPECT_EQ(read_text(victim), "the player's own notes\n");
            EXPECT_FALSE(exists(missing)) << "a file was made through a dangling link";
            EXPECT_EQ(w.version(w.written), p.save_works ? 200 : 100);
            if (p.save_works) {
                EXPECT_FALSE(exists(own)) << "the planted link is still there";
            }
            for (const std::string &o : others) {
                EXPECT_TRUE(exists(o));
                unlink(o.c_str());
            }
            rmdir(own.c_str());
            unlink(own.c_str());
        }
    }
    // One message box for each failed high-score save, as for a full disk.
    EXPECT_EQ(scores_screen.save_failures, 1);
}

TEST_F(Saves, AKilledSaveLeavesNoTemporaryOnceTheGameStartsAgain)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        use(w);
        ASSERT_TRUE(w.save(1));
        std::string folder = w.written.substr(0, w.written.rfind('/'));
        int left = 0; // kills that left a temporary file, to see the test bite
        for (int round = 0; round < 20; ++round) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int32_t v = 2;; ++v)
                    w.save(v);
            }
            usleep(useconds_t(500 + (round * 397) % 3000));
            kill(child, SIGKILL);
            int status;
            waitpid(child, &status, 0);
            EXPECT_GE(w.version(w.written), 1) << "round " << round << ": a torn or missing file";
            left += !temporaries(folder).empty();
            w.next_start();
            EXPECT_EQ(temporaries(folder), std::vector<std::string>()) << "round " << round;
        }
        EXPECT_GT(left, 0) << "no kill landed inside a save";
    }
}

TEST_F(Saves, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame)
{
    std::vector<Writer> all = writers();
    for (const Writer &w : all) {
        use(w);
        ASSERT_TRUE(w.save(1));
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As under `ulimit -f 0`, with the signal's default action.
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit none = {0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0)
            _exit(100);
        int saved = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            use(all[i]);
            if (all[i].save(2))
                saved |= 1 << i;
        }
        _exit(saved);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a save reported success";
    for (const Writer &w : all) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.version(w.written), 1);
        EXPECT_EQ(temporaries(w.written.substr(0, w.written.rfind('/'))), std::vector<std::string>());
    }
}

} // namespace
