// sandmere-level: developer tool for level files.
//
//   sandmere-level info FILE             one line: tiles, walls, flowers,
//                                        times, curses, shuffle, title
//   sandmere-level solve FILE [SECONDS]  a removal sequence that clears the
//                                        level, or unsolved / unknown
//   sandmere-level measure FILE [GAMES]  share of random games that clear it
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

int cmd_info(int argc, char **argv)
{
    if (argc != 1)
        return fail("info needs FILE");
    LevelRecord r;
    Board b;
    int code;
    if (!load(argv[0], &r, &b, &code))
        return code;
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

int cmd_solve(int argc, char **argv)
{
    double seconds = 20;
    if (argc < 1 || argc > 2 || (argc == 2 && !number_arg(argv[1], 0.01, 86400, &seconds)))
        return fail("solve needs FILE and at most a time limit in seconds");
    LevelRecord r;
    Board b;
    int code;
    if (!load(argv[0], &r, &b, &code))
        return code;
    std::vector<SolveMove> moves;
    switch (solve_level(&b, r.curses < 0 ? 0 : r.curses, seconds, &moves)) {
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

int cmd_measure(int argc, char **argv)
{
    double games = 1000;
    if (argc < 1 || argc > 2 || (argc == 2 && !number_arg(argv[1], 1, 1e7, &games)))
        return fail("measure needs FILE and at most a number of games");
    LevelRecord r;
    Board b;
    int code;
    if (!load(argv[0], &r, &b, &code))
        return code;
    std::printf("%.3f\n", solve_random_share(&b, int(games), 0xD1FF1C0174ull));
    return 0;
}

int cmd_replay(int argc, char **argv)
{
    if (argc != 2)
        return fail("replay needs FILE and MOVES");
    LevelRecord r;
    Board b;
    int code;
    if (!load(argv[0], &r, &b, &code))
        return code;
    std::vector<SolveMove> moves;
    if (!load_moves(argv[1], &moves, &code))
        return code;
    std::string error;
    if (!solve_replay(&b, moves, r.curses, &error)) {
        std::printf("fails: %s\n", error.c_str());
        return 1;
    }
    std::puts("clears");
    return 0;
}

int cmd_choices(int argc, char **argv)
{
    if (argc != 2)
        return fail("choices needs FILE and MOVES");
    LevelRecord r;
    Board b;
    std::vector<SolveMove> moves;
    int code;
    if (!load(argv[0], &r, &b, &code) || !load_moves(argv[1], &moves, &code))
        return code;
    std::string error;
    double mean;
    if (!solve_mean_choices(&b, moves, r.curses, &mean, &error)) {
        std::printf("fails: %s\n", error.c_str());
        return 1;
    }
    std::printf("%.2f\n", mean);
    return 0;
}

// clang-format off
const struct {
    const char *name;
    int (*run)(int argc, char **argv);
} commands[] = {
    {"info", cmd_info}, {"solve", cmd_solve}, {"measure", cmd_measure}, {"replay", cmd_replay}, {"choices", cmd_choices},
    {"generate", level_generate},
};
// clang-format on

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2)
        for (const auto &c : commands)
            if (std::strcmp(argv[1], c.name) == 0)
                return tool_finish("sandmere-level", c.run(argc - 2, argv + 2));
    std::fprintf(stderr, "usage: sandmere-level info FILE | solve FILE [SECONDS] | measure FILE [GAMES] |\n"
                         "       replay FILE MOVES | choices FILE MOVES | generate ROOT [NAME...]\n");
    return 2;
}
