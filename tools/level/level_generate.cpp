// The level generator: builds the 70 built-in levels from their designs on
// four threads and writes the level files, the stored solutions and the
// difficulty report.  The same command always writes the same bytes: every
// level depends only on its own design and seed.
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "level_tool.h"

namespace {

// Carries one level from its design to its results. The main thread fills in name, design and
// seed; one worker then sets ok, error and built, which may be read only after the threads are
// joined.
struct Job {
    std::string name; // campaign-01, solitaire-2-3
    const LevelDesign *design;
    uint64_t seed;
    bool ok;
    std::string error;
    LevelBuilt built;
};

// Binary mode keeps the newlines as they are on each platform. The file is closed even after a
// short write, and a failing close counts as failure because buffered data may reach the disk only
// then.
bool write_text(const std::string &path, const std::string &text)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

// generate ROOT [NAME...]: writes ROOT/assets/levels/*.lev, the solutions
// and the difficulty report beside this source; with names, only those
// levels (and nothing else).
int level_generate(int argc, char **argv)
{
    if (argc < 1) {
        std::fprintf(stderr, "sandmere-level: generate needs the source folder\n");
        return 2;
    }
    std::string root = argv[0];
    std::vector<Job> jobs;
    char name[32];
    for (int i = 0; i < CAMPAIGN_DESIGNS; ++i) {
        std::snprintf(name, sizeof name, "campaign-%02d", i + 1);
        jobs.push_back({name, &campaign_designs[i], uint64_t(1000 + i), false, {}, {}});
    }
    for (int g = 0; g < SOLITAIRE_GRADES; ++g)
        for (int k = 0; k < 5; ++k) {
            std::snprintf(name, sizeof name, "solitaire-%d-%d", g, k);
            jobs.push_back({name, &solitaire_designs[g], uint64_t(2000 + 10 * g + k), false, {}, {}});
        }
    std::vector<Job *> todo;
    for (Job &j : jobs) {
        bool wanted = argc == 1;
        for (int a = 1; a < argc; ++a)
            wanted = wanted || j.name == argv[a];
        if (wanted)
            todo.push_back(&j);
    }
    std::atomic<size_t> next{0};
    std::mutex print;
    auto worker = [&]() {
        for (size_t i; (i = next++) < todo.size();) {
            todo[i]->ok = level_build(*todo[i]->design, todo[i]->seed, &todo[i]->built, &todo[i]->error);
            std::lock_guard<std::mutex> lock(print);
            if (todo[i]->ok)
                std::fprintf(stderr, "%s  %.3f (target %.2f)  random %.3f  %.2f pairs  clock %.3f  %s%s\n",
                             todo[i]->name.c_str(), todo[i]->built.player.cleared, todo[i]->design->target,
                             todo[i]->built.share, todo[i]->built.choices, todo[i]->built.player.clock_used,
                             todo[i]->built.record.title,
                             todo[i]->built.solver_checked ? "" : "  (the solver ran out of time)");
            else
                std::fprintf(stderr, "%s  FAILED: %s\n", todo[i]->name.c_str(), todo[i]->error.c_str());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(worker);
    for (std::thread &t : threads)
        t.join();
    bool all = true;
    for (Job *j : todo)
        all = all && j->ok;
    if (!all)
        return 1;
    for (Job *j : todo) {
        std::string path = root + "/assets/levels/" + j->name + ".lev";
        if (!level_file_write(path.c_str(), &j->built.record)) {
            std::fprintf(stderr, "sandmere-level: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (argc > 1)
        return 0;
    std::string solutions = "# Removal sequences that clear the built-in levels, written by\n"
                            "# 'sandmere-level generate'.  Each level starts with its name in brackets.\n";
    std::string report =
        "# The difficulty figures of each built-in level, written by 'sandmere-level generate', over " +
        std::to_string(LEVEL_REPORT_GAMES) +
        " games each:\n"
        "# random games cleared (choosing uniformly among the removable pairs, no curses); removable pairs\n"
        "# per move of its stored solution; a player's games cleared (random pairs, the level's curses cast\n"
        "# when no pair is left, on a tile that opens a pair); the share of the single-player clock those\n"
        "# games take, looking at one random tile a second until one can be moved.\n";
    for (Job &j : jobs) {
        solutions += "[" + j.name + "]\n" + solve_format(j.built.moves);
        char line[128];
        std::snprintf(line, sizeof line, "%-15s %5.3f %6.2f %5.3f %5.3f  %s\n", j.name.c_str(), j.built.share,
                      j.built.choices, j.built.player.cleared, j.built.player.clock_used, j.built.record.title);
        report += line;
    }
    if (!write_text(root + "/tools/level/solutions.txt", solutions) ||
        !write_text(root + "/tools/level/difficulty.txt", report)) {
        std::fprintf(stderr, "sandmere-level: cannot write the solutions or the report\n");
        return 1;
    }
    return 0;
}
