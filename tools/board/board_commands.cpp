// The sandmere-board commands.
#include <vector>
#include "../../board/analysis.h"
#include "../../board/flower.h"
#include "board_tool.h"

namespace {

// Guards the commands that search for connections. find_connection draws its line into the board
// as marker codes, so markers already in the input would mix with the result. The board printed by
// a successful connect is therefore refused as input here, with exit code 2.
bool no_markers(const Board *b)
{
    for (TileCode v : b->cell)
        if (is_line_marker(v)) {
            std::fprintf(stderr, "sandmere-board: the board must not hold line markers (201..206)\n");
            return false;
        }
    return true;
}

// argc counts only what follows the command name, since main passes argc - 2.
bool no_args(const char *name, int argc)
{
    if (argc == 0)
        return true;
    std::fprintf(stderr, "sandmere-board: %s takes no arguments\n", name);
    return false;
}

// connect XA YA XB YB: the connection finder between two cells.
int cmd_connect(Board *b, int argc, char **argv)
{
    CellPos a, c;
    // The count is tested first, so argv[0] to argv[3] are read only when they exist.
    // board_cell_arg prints its own message, which leaves just the wrong count to report below.
    if (argc != 4 || !board_cell_arg(argv[0], argv[1], &a) || !board_cell_arg(argv[2], argv[3], &c)) {
        if (argc != 4)
            std::fprintf(stderr, "sandmere-board: connect needs XA YA XB YB\n");
        return 2;
    }
    if (cell_same(a, c)) {
        std::fprintf(stderr, "sandmere-board: the two cells must differ\n");
        return 2;
    }
    if (!no_markers(b))
        return 2;
    // One tile is enough: the other end may be an empty cell, which allows asking whether a line
    // can reach it. The cells are read only after both positions have passed the range check.
    if (!is_tile(b->cell[cell_index(a.x, a.y)]) && !is_tile(b->cell[cell_index(c.x, c.y)])) {
        std::fprintf(stderr, "sandmere-board: at least one of the cells must hold a tile (1..80)\n");
        return 2;
    }
    // The search must run before board_write, because it is the search that puts the line into b.
    std::printf("%s\n", find_connection(b, a, c) ? "found" : "none");
    board_write(stdout, b);
    return 0;
}

// deadlocked: yes when no pair can be removed.
int cmd_deadlocked(Board *b, int argc, char **)
{
    if (!no_args("deadlocked", argc) || !no_markers(b))
        return 2;
    // The answer is the reverse of the test: a pair that can be removed means "no", not
    // deadlocked.
    std::printf("%s\n", board_has_pair(b) ? "no" : "yes");
    board_write(stdout, b);
    return 0;
}

// pairs: every removable pair in the order of the deadlock test and the owl.
int cmd_pairs(Board *b, int argc, char **)
{
    if (!no_args("pairs", argc) || !no_markers(b))
        return 2;
    // Two passes over the same board: the first, with no buffer, only returns the count, and the
    // second fills the list. The spare element gives data() a real address even when n is 0.
    int n = board_list_pairs(b, nullptr, 0);
    std::vector<BoardPair> pairs(size_t(n) + 1);
    board_list_pairs(b, pairs.data(), n);
    for (int i = 0; i < n; ++i)
        std::printf("%d %d %d %d\n", pairs[i].a.x, pairs[i].a.y, pairs[i].b.x, pairs[i].b.y);
    return 0;
}

// pulls: every flower pull until none is left (at most 64).
int cmd_pulls(Board *b, int argc, char **)
{
    if (!no_args("pulls", argc))
        return 2;
    // flower_settle_on changes b and returns the number of pulls, so the count is printed first
    // and the board after it shows the settled state. Line markers are not refused here, unlike in
    // the other commands.
    std::printf("%d\n", flower_settle_on(b));
    board_write(stdout, b);
    return 0;
}

} // namespace

// find and usage in board_main.cpp walk this table until the null name, so that entry has to stay
// last. Its order is also the order of the usage text.
const BoardCommand board_commands[] = {
    {"connect", "connect XA YA XB YB   prints found or none, then the board with the line", cmd_connect},
    {"deadlocked", "deadlocked            prints yes or no, then the board", cmd_deadlocked},
    {"pairs", "pairs                 every removable pair in search order, one 'XA YA XB YB' a line", cmd_pairs},
    {"pulls", "pulls                 applies every flower pull (at most 64), prints the count, then the board",
     cmd_pulls},
    {nullptr, nullptr, nullptr},
};
