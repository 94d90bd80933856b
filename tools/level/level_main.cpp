// sandmere-level: developer tool for level files.
//
//   sandmere-level info FILE             one line: tiles, walls, flowers,
//                                        times, curses, shuffle, title
//   sandmere-level solve FILE [SECONDS]  a removal sequence that clears the
//                                        level, or unsolved / unknown
//   sandmere-level measure FILE [GAMES]  share of random games that clear it
//   sandmere-level player FILE [GAMES]   share of games played as a player
//                                        plays them (with the level's
//                                        curses) that clear it, and the mean
//                                        share of the clock they take
//   sandmere-level replay FILE MOVES     checks a removal sequence
//   sandmere-level choices FILE MOVES    mean number of removable pairs
//                                        before each move of a sequence
//   sandmere-level generate ROOT [NAME...]
//                                        writes the built-in levels under
//                                        ROOT/assets/levels
//
// A file that cannot be read or is not 1200 bytes gives a one-line error
// and exit code 2, as do bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>
#include "../../levels/solve.h"
#include "../tool_output.h"
#include "level_tool.h"

namespace {

int fail(const std::string &message)
{
    std::fprintf(stderr, "sandmere-level: %s\n", message.c_str());
    return 2;
}

bool load(const char *path, LevelRecord *r, Board *b, int *code)
{
    std::string error;
    if (!level_file_read(path, r, &error)) {
        *code = fail(error);
        return false;
    }
    std::memcpy(b->cell, r->cells, sizeof b->cell);
    return true;
}

bool number_arg(const char *s, double low, double high, double *out)
{
    char *end = nullptr;
    double v = std::strtod(s, &end);
    if (!*s || *end || !(v >= low && v <= high))
        return false;
    *out = v;
    return true;
}

// Reads a removal sequence from a file; false with the exit code set.
bool load_moves(const char *path, std::vector<SolveMove> *moves, int *code)
{
    std::ifstream in(path);
    if (!in) {
        *code = fail(std::string("cannot read ") + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!solve_parse(text.str(), moves)) {
        *code = fail(std::string(path) + " holds a line that is not a move");
        return false;
    }
    return true;
}

// The title as the game shows it, up to its terminator (or the field's
// end), on one line: a file's control characters must not reach the
// terminal, nor a newline break the line.  Backslashes and bytes outside
// printable ASCII are written as \\ and \xHH.
std::string shown_title(const LevelRecord &r)
{
    std::string out;
    for (size_t i = 0; i < sizeof r.title && r.title[i]; ++i) {
        unsigned char c = static_cast<unsigned char>(r.title[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// One level file and what its command takes after it.
struct Level {
    LevelRecord r;
    Board b;
    double number;                // solve's time limit, measure's games
    std::vector<SolveMove> moves; // replay's and choices' sequence
};

int cmd_info(Level *l)
{
    const LevelRecord &r = l->r;
    int walls = 0;
    bool flower[4] = {};
    for (TileCode c : r.cells) {
        walls += c == TILE_WALL;
        if (is_flower(c))
            flower[c - TILE_FLOWER_UP] = true;
    }
    std::string flowers;
    for (int k = 0; k < 4; ++k)
        if (flower[k])
            flowers += (flowers.empty() ? "" : ",") + std::to_string(TILE_FLOWER_UP + k);
    std::printf("tiles %d walls %d flowers %s times %d/%d/%d curses %d shuffle %s title %s\n", count_tiles(r.cells),
                walls, flowers.empty() ? "-" : flowers.c_str(), r.time_single, r.time_relay, r.time_battle, r.curses,
                r.shuffle ? "yes" : "no", shown_title(r).c_str());
    return 0;
}

int cmd_solve(Level *l)
{
    std::vector<SolveMove> moves;
    switch (solve_level(&l->b, l->r.curses < 0 ? 0 : l->r.curses, l->number, &moves)) {
    case SOLVE_SOLVED:
        std::fputs(solve_format(moves).c_str(), stdout);
        return 0;
    case SOLVE_UNSOLVED:
        std::puts("unsolved");
        return 1;
    case SOLVE_UNKNOWN:
        break;
    }
    std::puts("unknown");
    return 1;
}

int cmd_measure(Level *l)
{
    std::printf("%.3f\n", solve_random_share(&l->b, int(l->number), LEVEL_REPORT_SEED));
    return 0;
}

int cmd_player(Level *l)
{
    SolvePlayerFigures f = solve_player_games(&l->b, l->r.curses, l->r.time_single, int(l->number), LEVEL_REPORT_SEED);
    std::printf("%.3f %.3f\n", f.cleared, f.clock_used);
    return 0;
}

int cmd_replay(Level *l)
{
    std::string error;
    if (!solve_replay(&l->b, l->moves, l->r.curses, &error)) {
        std::printf("fails: %s\n", error.c_str());
        return 1;
    }
    std::puts("clears");
    return 0;
}

int cmd_choices(Level *l)
{
    std::string error;
    double mean;
    if (!solve_mean_choices(&l->b, l->moves, l->r.curses, &mean, &error)) {
        std::printf("fails: %s\n", error.c_str());
        return 1;
    }
    std::printf("%.2f\n", mean);
    return 0;
}

enum Extra { EXTRA_NONE, EXTRA_NUMBER, EXTRA_MOVES }; // what may follow FILE

// The commands on one level file: their arguments are checked before the
// file is read, and the MOVES file is read after it.
struct LevelCommand {
    const char *name;
    int (*run)(Level *l);
    Extra extra;
    double fallback, low, high; // EXTRA_NUMBER: when it is left out, its range
    const char *usage;
};
const LevelCommand level_commands[] = {
    {"info", cmd_info, EXTRA_NONE, 0, 0, 0, "info needs FILE"},
    {"solve", cmd_solve, EXTRA_NUMBER, 20, 0.01, 86400, "solve needs FILE and at most a time limit in seconds"},
    {"measure", cmd_measure, EXTRA_NUMBER, 1000, 1, 1e7, "measure needs FILE and at most a number of games"},
    {"player", cmd_player, EXTRA_NUMBER, 1000, 1, 1e7, "player needs FILE and at most a number of games"},
    {"replay", cmd_replay, EXTRA_MOVES, 0, 0, 0, "replay needs FILE and MOVES"},
    {"choices", cmd_choices, EXTRA_MOVES, 0, 0, 0, "choices needs FILE and MOVES"},
};

int run_on_level(const LevelCommand &c, int argc, char **argv)
{
    Level l;
    l.number = c.fallback;
    bool args_ok = argc == (c.extra == EXTRA_MOVES ? 2 : 1) ||
                   (c.extra == EXTRA_NUMBER && argc == 2 && number_arg(argv[1], c.low, c.high, &l.number));
    if (!args_ok)
        return fail(c.usage);
    int code;
    if (!load(argv[0], &l.r, &l.b, &code) || (c.extra == EXTRA_MOVES && !load_moves(argv[1], &l.moves, &code)))
        return code;
    return c.run(&l);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2) {
        for (const auto &c : level_commands)
            if (std::strcmp(argv[1], c.name) == 0)
                return tool_finish("sandmere-level", run_on_level(c, argc - 2, argv + 2));
        if (std::strcmp(argv[1], "generate") == 0)
            return tool_finish("sandmere-level", level_generate(argc - 2, argv + 2));
    }
    std::fprintf(stderr, "usage: sandmere-level info FILE | solve FILE [SECONDS] | measure FILE [GAMES] |\n"
                         "       player FILE [GAMES] | replay FILE MOVES | choices FILE MOVES |\n"
                         "       generate ROOT [NAME...]\n");
    return 2;
}
