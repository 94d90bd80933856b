// The three readers of the stored language: the game's store (through the
// game's own settings_load), the uninstaller's reader, which shares no code
// with the game and is compiled in here from uninstall/, and the installer's
// scripts/stored-language, which names the uninstall entry.  They must
// agree on every file of tests/fixtures/settings and on settings that are
// no regular file; the first two also on where the file is.  Where the game
// finds no "Language" at all, the installer says so (and then takes the
// locale) rather than answering English.
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "../frontend/frontend.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_store.h"
#include "../uninstall/uninstall.h"
#include "board_fixture.h"
#include "support.h"

namespace {

// In the order of the game's language numbers.
const std::vector<std::string> LANGUAGES = {"en", "es", "de", "fr"};

std::string language_name(int n)
{
    return n >= 0 && n < int(LANGUAGES.size()) ? LANGUAGES[size_t(n)] : "?" + std::to_string(n);
}

struct Fixture {
    std::string file, language, what;
};

// The folder's list: "FILE LANGUAGE WHAT" lines, '#' for comments.
std::vector<Fixture> read_list(const std::string &dir)
{
    std::vector<Fixture> list;
    std::ifstream in(dir + "/cases");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Fixture f;
        words >> f.file >> f.language;
        std::getline(words >> std::ws, f.what);
        list.push_back(f);
    }
    return list;
}

std::set<std::string> folder_files(const std::string &dir)
{
    std::set<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

class SettingsReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        std::string tmpl = (std::filesystem::temp_directory_path() / "sandmere-readers-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        cfg = dir + "/config";
        path = cfg + "/settings";
        hl_set_config_dir(cfg.c_str());
        ASSERT_TRUE(fs_make_dirs(cfg.c_str()));
    }
    void TearDown() override
    {
        settings = {0, false, false, false};
        highest_level = 0;
        last_setup = {101, 201, 1, 0, {31, 31, 31, 31}};
        chmod(path.c_str(), 0600);
        (void)!std::system(("rm -rf " + dir).c_str());
    }
    // The language the game starts in with the settings there now.
    std::string game_language()
    {
        settings = {0, false, false, false};
        settings_load();
        return language_name(settings.language);
    }
    std::string uninstaller_language() { return language_name(uninstall_read_language(path)); }
    // What the installer should say: the game's language where the store
    // holds a dword "Language", else that there is none.
    std::string expected_installer_language()
    {
        uint32_t v = 0;
        bool stored = reg_open(false) && reg_query_dword("Language", &v);
        reg_close();
        return stored ? game_language() : "none";
    }
    // What scripts/stored-language prints: a language, "none" for its
    // exit 1 without output, or what went wrong.
    std::string installer_language()
    {
        std::string command = "bash '" + source_path("scripts/stored-language") + "' '" + path + "' 2>&1";
        FILE *p = popen(command.c_str(), "r");
        if (!p)
            return "popen failed";
        std::string out;
        char buf[256];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        int status = pclose(p);
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == 1 && out.empty())
            return "none";
        if (code == 0 && out.size() == 2 && out[0] >= '0' && out[0] <= '9' && out[1] == '\n')
            return language_name(out[0] - '0');
        return "exit " + std::to_string(code) + ": " + out;
    }
    void put(const std::string &text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
    std::string dir, cfg, path;
};

TEST_F(SettingsReaders, EveryFixtureGivesTheSameLanguageToTheGameAndTheUninstallerAndTheInstaller)
{
    const std::string fixtures = source_path("tests/fixtures/settings");
    std::vector<Fixture> list = read_list(fixtures);
    ASSERT_GT(list.size(), 40u) << "no list in " << fixtures;
    std::set<std::string> listed = {"cases"};
    for (const Fixture &f : list) {
        SCOPED_TRACE(f.file + ": " + f.what);
        EXPECT_TRUE(listed.insert(f.file).second) << "listed twice";
        std::string text;
        ASSERT_TRUE(read_whole_file(fixtures + "/" + f.file, &text));
        put(text);
        std::string game = game_language();
        EXPECT_EQ(game, f.language) << "the game";
        EXPECT_EQ(uninstaller_language(), game) << "the uninstaller disagrees with the game";
        EXPECT_EQ(installer_language(), expected_installer_language()) << "the installer disagrees with the game";
    }
    EXPECT_EQ(folder_files(fixtures), listed) << "a fixture the list does not name, or the other way round";
}

TEST_F(SettingsReaders, SettingsThatAreNoRegularFileAreReadAlike)
{
    const std::string german = dir + "/german";
    std::ofstream(german) << "Language dword 0x00000002\n";
    const struct {
        const char *what;
        bool (*make)(const std::string &path, const std::string &german);
    } cases[] = {
        {"no file", [](const std::string &, const std::string &) { return true; }},
        {"a folder", [](const std::string &p, const std::string &) { return mkdir(p.c_str(), 0700) == 0; }},
        {"a pipe", [](const std::string &p, const std::string &) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"a link to nothing",
         [](const std::string &p, const std::string &g) { return symlink((g + ".gone").c_str(), p.c_str()) == 0; }},
        {"a link to a file",
         [](const std::string &p, const std::string &g) { return symlink(g.c_str(), p.c_str()) == 0; }},
        {"a link to a pipe",
         [](const std::string &p, const std::string &g) {
             return mkfifo((g + ".fifo").c_str(), 0600) == 0 && symlink((g + ".fifo").c_str(), p.c_str()) == 0;
         }},
        {"a link to a device",
         [](const std::string &p, const std::string &) { return symlink("/dev/zero", p.c_str()) == 0; }},
        {"a loop of links",
         [](const std::string &p, const std::string &) { return symlink(p.c_str(), p.c_str()) == 0; }},
        {"a file without read access",
         [](const std::string &p, const std::string &g) {
             return symlink(g.c_str(), p.c_str()) == 0 && chmod(g.c_str(), 0) == 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (void)!std::system(("rm -rf '" + path + "' '" + german + ".fifo'").c_str());
        chmod(german.c_str(), 0600);
        ASSERT_TRUE(c.make(path, german));
        std::string game = game_language(); // a pipe must not hold either
        EXPECT_EQ(uninstaller_language(), game);
        EXPECT_EQ(installer_language(), expected_installer_language());
    }
    chmod(german.c_str(), 0600);
}

TEST_F(SettingsReaders, BothLookForTheFileInTheSameFolder)
{
    const char *home = std::getenv("HOME");
    const std::string saved_home = home ? home : "";
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved_xdg = xdg ? xdg : "";
    hl_use_default_config_dir(true);
    const char *const homes[] = {nullptr, "", "relative/home", "/home/someone"};
    const char *const xdgs[] = {nullptr, "", "relative/config", "/somewhere/config"};
    for (const char *h : homes)
        for (const char *x : xdgs) {
            h ? setenv("HOME", h, 1) : unsetenv("HOME");
            x ? setenv("XDG_CONFIG_HOME", x, 1) : unsetenv("XDG_CONFIG_HOME");
            SCOPED_TRACE(std::string("HOME ") + (h ? h : "(unset)") + ", XDG_CONFIG_HOME " + (x ? x : "(unset)"));
            std::string game = fs_config_dir();
            EXPECT_EQ(uninstall_settings_path(), game.empty() ? "" : game + "/settings");
        }
    home ? setenv("HOME", saved_home.c_str(), 1) : unsetenv("HOME");
    xdg ? setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    hl_use_default_config_dir(false);
}

} // namespace
