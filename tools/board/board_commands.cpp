// The sandmere-board commands.
#include "board_tool.h"

namespace {

// connect XA YA XB YB: the connection finder between two cells.
int cmd_connect(Board *b, int argc, char **argv)
{
    CellPos a, c;
    if (argc != 4 || !board_cell_arg(argv[0], argv[1], &a) || !board_cell_arg(argv[2], argv[3], &c)) {
        if (argc != 4)
            std::fprintf(stderr, "sandmere-board: connect needs XA YA XB YB\n");
        return 2;
    }
    if (cell_same(a, c)) {
        std::fprintf(stderr, "sandmere-board: the two cells must differ\n");
        return 2;
    }
    for (TileCode v : b->cell)
        if (is_line_marker(v)) {
            std::fprintf(stderr, "sandmere-board: the board must not hold line markers (201..206)\n");
            return 2;
        }
    if (!is_tile(b->cell[cell_index(a.x, a.y)]) && !is_tile(b->cell[cell_index(c.x, c.y)])) {
        std::fprintf(stderr, "sandmere-board: at least one of the cells must hold a tile (1..80)\n");
        return 2;
    }
    std::printf("%s\n", find_connection(b, a, c) ? "found" : "none");
    board_write(stdout, b);
    return 0;
}

} // namespace

const BoardCommand board_commands[] = {
    {"connect", "connect XA YA XB YB   prints found or none, then the board with the line", cmd_connect},
    {nullptr, nullptr, nullptr},
};
