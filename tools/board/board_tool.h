// Shared parts of the sandmere-board tool.
#pragma once
#include <cstdio>
#include <string>
#include "../../board/board.h"

struct BoardCommand {
    const char *name;
    const char *usage;
    int (*run)(Board *b, int argc, char **argv); // returns the exit code
};

// The commands, ended by an entry with a null name (board_commands.cpp).
extern const BoardCommand board_commands[];

// Reads 12 lines of 24 integers; false with a message on any deviation.
bool board_read(FILE *in, Board *b, std::string *error);
void board_write(FILE *out, const Board *b);
// Parses a cell argument pair; false (with a message printed) if invalid.
bool board_cell_arg(const char *xs, const char *ys, CellPos *c);
