// sandmere-board: developer tool for boards.
//
//   sandmere-board connect XA YA XB YB < board
//
// The board comes on standard input as 12 lines of 24 integers separated by
// single spaces (line y holds cells x = 0..23 of row y).  The first output
// line is the command's answer, then the board after the command in the same
// format.  A malformed board or bad arguments give a one-line error on
// standard error and exit code 2.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "../tool_output.h"
#include "board_tool.h"

namespace {

const BoardCommand *find(const char *name)
{
    for (int i = 0; board_commands[i].name; ++i)
        if (std::strcmp(board_commands[i].name, name) == 0)
            return &board_commands[i];
    return nullptr;
}

int usage()
{
    std::fprintf(stderr, "usage: sandmere-board COMMAND [ARGS] < board\ncommands:\n");
    for (int i = 0; board_commands[i].name; ++i)
        std::fprintf(stderr, "  %s\n", board_commands[i].usage);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const BoardCommand *c = find(argv[1]);
    if (!c)
        return usage();
    Board b;
    std::string error;
    if (!board_read(stdin, &b, &error)) {
        std::fprintf(stderr, "sandmere-board: %s\n", error.c_str());
        return 2;
    }
    return tool_finish("sandmere-board", c->run(&b, argc - 2, argv + 2));
}
