// Reading and writing boards as text.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "board_tool.h"

// Turns text into a board and back, and parses the cell coordinates given on the command line.
// Reading is strict and stops at the first deviation with a message in *error; the cells read so
// far are already stored, so the board counts only when the result is true. board_write produces
// exactly the form that board_read accepts, so one command's board can be fed to another once the
// answer line is removed.
bool board_read(FILE *in, Board *b, std::string *error)
{
    // The widest regular line has 24 numbers of 11 characters and 23 spaces, 287 characters before
    // its line end.
    char line[1024];
    for (int y = 0; y < BOARD_ROWS; ++y) {
        if (!std::fgets(line, sizeof line, in)) {
            *error = "the board has " + std::to_string(y) + " lines, it needs 12";
            return false;
        }
        const char *p = line;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            if (x > 0) {
                // Exactly one space is consumed. With "1  2" the second space is left for the
                // number check, which reports cell 1. A line that ends too early also stops here,
                // as its line end is not a space.
                if (*p != ' ') {
                    *error = "line " + std::to_string(y + 1) + ": numbers must be separated by single spaces";
                    return false;
                }
                ++p;
            }
            char *end = nullptr;
            // strtol sets errno on overflow but does not clear it, so an old error would otherwise
            // be taken for a bad number.
            errno = 0;
            long v = std::strtol(p, &end, 10);
            // strtol skips leading white space and accepts a plus sign; the test of *p rules both
            // out. The INT32 limits matter where long has 64 bits and errno stays 0 for a value
            // such as 3000000000.
            if (end == p || errno || v < INT32_MIN || v > INT32_MAX || (*p != '-' && (*p < '0' || *p > '9'))) {
                *error = "line " + std::to_string(y + 1) + ": cell " + std::to_string(x) + " is not a number";
                return false;
            }
            b->cell[cell_index(x, y)] = TileCode(v);
            p = end;
        }
        if (*p == '\r')
            ++p;
        // A NUL is accepted as well, so the last line may lack its newline.
        if (*p != '\n' && *p != 0) {
            *error = "line " + std::to_string(y + 1) + " has more than 24 numbers";
            return false;
        }
    }
    int c;
    // Blank lines and spaces after the board are tolerated; anything else counts as a further
    // line.
    while ((c = std::fgetc(in)) != EOF)
        if (c != '\n' && c != '\r' && c != ' ') {
            *error = "the board has more than 12 lines";
            return false;
        }
    return true;
}

void board_write(FILE *out, const Board *b)
{
    for (int y = 0; y < BOARD_ROWS; ++y)
        for (int x = 0; x < BOARD_COLUMNS; ++x)
            std::fprintf(out, "%d%c", b->cell[cell_index(x, y)], x == BOARD_COLUMNS - 1 ? '\n' : ' ');
}

bool board_cell_arg(const char *xs, const char *ys, CellPos *c)
{
    char *e1 = nullptr, *e2 = nullptr;
    long x = std::strtol(xs, &e1, 10), y = std::strtol(ys, &e2, 10);
    // An empty argument leaves its end pointer on the NUL and would pass as 0, hence the tests of
    // *xs and *ys. "7a" fails because parsing stops at the a. *c is written only when both numbers
    // are valid.
    if (!*xs || !*ys || *e1 || *e2 || x < 0 || x >= BOARD_COLUMNS || y < 0 || y >= BOARD_ROWS) {
        std::fprintf(stderr, "sandmere-board: '%s %s' is not a cell (x 0..23, y 0..11)\n", xs, ys);
        return false;
    }
    *c = CellPos{int32_t(x), int32_t(y)};
    return true;
}
