// Small boards for the board-rule and level tests.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>
#include "../board/board.h"

struct CellCode {
    int x, y;
    TileCode code;
};

// An empty board with the given cells set.
inline Board board_with(std::initializer_list<CellCode> cells)
{
    Board b = {};
    for (const CellCode &c : cells)
        b.cell[cell_index(c.x, c.y)] = c.code;
    return b;
}

inline TileCode at(const Board &b, int x, int y) { return b.cell[cell_index(x, y)]; }

inline bool has_markers(const Board &b)
{
    for (TileCode c : b.cell)
        if (is_line_marker(c))
            return true;
    return false;
}

// The file of the source tree (tests run with SANDMERE_SOURCE_DIR set).
std::string source_path(const char *relative);
bool read_whole_file(const std::string &path, std::string *out);
