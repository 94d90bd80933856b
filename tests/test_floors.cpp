// The house keeps its floors: every #include of the game's folders is read
// from the source tree, and an include that reaches a higher floor, a circle
// of folders or a code folder on no floor fails here, naming the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The floors of docs/architecture.md.  A file includes headers of its own
// floor or lower ones; within a floor, folders may include each other as
// long as no circle forms.
const struct {
    const char *folder;
    int floor;
} FLOORS[] = {
    {"platform", 0}, {"text", 0}, {"state", 1}, {"board", 2},    {"levels", 2}, {"sound", 2},
    {"input", 3},    {"gfx", 3},  {"play", 4},  {"frontend", 5}, {"editor", 5}, {"app", 6},
};
constexpr int APART = -1; // the uninstaller: a program of its own, nothing of the game
// Folders that stand outside the floors: they may use anything, or hold no
// code of the game.
const char *const OUTSIDE[] = {"tools", "bench", "tests", "build", "cmake", "docs", "assets", "packaging", "scripts"};

struct Include {
    std::string file; // relative to the root
    int line;
    std::string target;        // as written
    std::string target_folder; // top folder of the file it names
};

bool code_file(const fs::path &p)
{
    std::string e = p.extension().string();
    return e == ".cpp" || e == ".h";
}

std::string top_folder(const fs::path &relative) { return relative.begin()->string(); }

// The quoted includes of one file, each resolved as the compiler does:
// beside the file first, then from the root (the include path).
std::vector<Include> includes_of(const fs::path &root, const fs::path &file)
{
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        size_t i = text.find_first_not_of(" \t");
        if (i == std::string::npos || text[i] != '#')
            continue;
        i = text.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || text.compare(i, 7, "include") != 0)
            continue;
        size_t open = text.find('"', i + 7), close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos)
            continue; // <system> headers
        std::string target = text.substr(open + 1, close - open - 1);
        fs::path beside = (file.parent_path() / target).lexically_normal();
        fs::path resolved = fs::exists(beside) ? beside : (root / target).lexically_normal();
        fs::path rel = resolved.lexically_relative(root);
        std::string folder = rel.empty() || *rel.begin() == ".." ? "" : top_folder(rel);
        out.push_back({file.lexically_relative(root).string(), n, target, folder});
    }
    return out;
}

// What is wrong with a tree, each finding one line.
struct Findings {
    std::vector<std::string> off_floor; // code folders on no floor
    std::vector<std::string> up;        // includes that reach a higher floor
    std::vector<std::string> circles;   // circles of folders
    size_t includes = 0;                // includes read
};

Findings check_tree(const fs::path &root)
{
    Findings out;
    std::map<std::string, int> floor;
    for (const auto &f : FLOORS)
        floor[f.folder] = f.floor;
    floor["uninstall"] = APART;
    std::set<std::string> outside(std::begin(OUTSIDE), std::end(OUTSIDE));
    std::vector<Include> includes;
    for (const auto &entry : fs::directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name[0] == '.')
            continue;
        bool has_code = false;
        for (const auto &f : fs::recursive_directory_iterator(entry.path()))
            if (f.is_regular_file() && code_file(f.path())) {
                has_code = true;
                if (floor.count(name))
                    for (const Include &inc : includes_of(root, f.path()))
                        includes.push_back(inc);
            }
        if (has_code && !floor.count(name) && !outside.count(name))
            out.off_floor.push_back(name + "/ holds code but stands on no floor");
    }
    out.includes = includes.size();

    std::map<std::string, std::map<std::string, std::string>> edges; // from -> to -> an include that makes it
    for (const Include &inc : includes) {
        std::string from = top_folder(fs::path(inc.file)), to = inc.target_folder;
        std::string where = inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
        if (!floor.count(to) || to == from)
            continue; // its own folder, a file outside the game, or a system header
        if (floor.at(from) == APART || floor.at(to) == APART) {
            out.up.push_back(where + ": the uninstaller and the game share no code");
            continue;
        }
        if (floor.at(to) > floor.at(from))
            out.up.push_back(where + ": " + from + "/ (floor " + std::to_string(floor.at(from)) + ") reaches up to " +
                             to + "/ (floor " + std::to_string(floor.at(to)) + ")");
        edges[from].emplace(to, where);
    }

    // Depth-first: an edge back to a folder on the current path closes a
    // circle, named with the include that closes it.
    std::map<std::string, int> state; // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string &)> visit = [&](const std::string &u) {
        state[u] = 1;
        path.push_back(u);
        for (const auto &[v, where] : edges[u]) {
            if (state[v] == 1) {
                std::string circle;
                for (auto it = std::find(path.begin(), path.end(), v); it != path.end(); ++it)
                    circle += *it + "/ -> ";
                out.circles.push_back(circle + v + "/, closed by " + where);
            } else if (state[v] == 0) {
                visit(v);
            }
        }
        path.pop_back();
        state[u] = 2;
    };
    for (const auto &[folder, f] : floor)
        if (state[folder] == 0)
            visit(folder);
    return out;
}

std::string lines(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &l : v)
        s += "\n  " + l;
    return s;
}

void write(const fs::path &p, const std::string &text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

} // namespace

TEST(Floors, TheGameStandsOnItsFloors)
{
    const char *src = std::getenv("SANDMERE_SOURCE_DIR");
    ASSERT_NE(src, nullptr) << "run through CTest (SANDMERE_SOURCE_DIR)";
    fs::path root = fs::path(src).lexically_normal();
    for (const auto &f : FLOORS)
        EXPECT_TRUE(fs::is_directory(root / f.folder)) << f.folder << "/ is on a floor but not in the tree";
    Findings f = check_tree(root);
    EXPECT_GT(f.includes, 500u) << "the game's includes were read";
    EXPECT_TRUE(f.off_floor.empty()) << "add the folder to the floors (here and in docs/architecture.md):"
                                     << lines(f.off_floor);
    EXPECT_TRUE(f.up.empty()) << "a lower floor reaches a higher one only through a hook it sets:" << lines(f.up);
    EXPECT_TRUE(f.circles.empty()) << lines(f.circles);
}

TEST(Floors, EachKindOfFaultIsFound)
{
    // A small tree with one fault of each kind, and includes that are fine:
    // the same floor, lower floors, a path from the root, system headers.
    fs::path root = fs::temp_directory_path() / ("sandmere-floors-" + std::to_string(::getpid()));
    fs::remove_all(root);
    write(root / "board/flower.cpp", "#include <cstdio>\n#include \"../play/play.h\"\n#include \"board.h\"\n");
    write(root / "board/board.h", "#include \"../state/cells.h\"\n");
    write(root / "state/cells.h", "#pragma once\n");
    write(root / "play/play.h", "#include \"state/cells.h\"\n");
    write(root / "gfx/screen.cpp", "  #  include \"../input/input.h\"\n");
    write(root / "input/input.h", "#include \"../gfx/screen.h\"\n");
    write(root / "gfx/screen.h", "#pragma once\n");
    write(root / "uninstall/main.cpp", "#include \"../text/catalogue.h\"\n");
    write(root / "text/catalogue.h", "#pragma once\n");
    write(root / "tools/tool.cpp", "#include \"../app/app.h\"\n");
    write(root / "extras/more.cpp", "int x;\n");
    write(root / "docs/notes.md", "text\n");
    Findings f = check_tree(root);
    fs::remove_all(root);

    ASSERT_EQ(f.off_floor.size(), 1u) << lines(f.off_floor);
    EXPECT_NE(f.off_floor[0].find("extras/"), std::string::npos);
    ASSERT_EQ(f.up.size(), 2u) << lines(f.up);
    EXPECT_NE(f.up[0].find("board/flower.cpp:2 includes \"../play/play.h\""), std::string::npos) << f.up[0];
    EXPECT_NE(f.up[1].find("uninstall/main.cpp:1"), std::string::npos) << f.up[1];
    ASSERT_EQ(f.circles.size(), 1u) << lines(f.circles);
    EXPECT_NE(f.circles[0].find("gfx/ -> input/ -> gfx/"), std::string::npos) << f.circles[0];
}
