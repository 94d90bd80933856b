// The cells of a board: tile codes, the 24 x 12 board stored column by
// column, and cell positions.  Plain data that every floor above reads.
#pragma once
#include <cstdint>

using TileCode = int32_t;

enum : TileCode {
    TILE_EMPTY = 0,
    TILE_FIRST = 1,
    TILE_SNAKE_FIRST = 69,
    TILE_BIRD_FIRST = 73,
    TILE_HEAD_FIRST = 77,
    TILE_LAST = 80,
    TILE_WALL = 90,
    TILE_FLOWER_UP = 91,
    TILE_FLOWER_RIGHT = 92,
    TILE_FLOWER_DOWN = 93,
    TILE_FLOWER_LEFT = 94,
    TILE_LINE_VERTICAL = 201,
    TILE_LINE_HORIZONTAL = 202,
    TILE_CORNER_WEST_SOUTH = 203,
    TILE_CORNER_WEST_NORTH = 204,
    TILE_CORNER_EAST_SOUTH = 205,
    TILE_CORNER_EAST_NORTH = 206,
};

constexpr int BOARD_COLUMNS = 24;
constexpr int BOARD_ROWS = 12;
constexpr int BOARD_CELLS = 288;
// The playing field: columns 1..22, rows 1..10.
constexpr int FIELD_FIRST_COLUMN = 1, FIELD_LAST_COLUMN = 22;
constexpr int FIELD_FIRST_ROW = 1, FIELD_LAST_ROW = 10;

struct Board {
    TileCode cell[BOARD_CELLS];
};

// A cell by column and row; column 99 stands for none.
struct CellPos {
    int32_t x, y;
};
constexpr int32_t CELL_NONE_X = 99;
constexpr CellPos CELL_NONE = {CELL_NONE_X, 0};
inline bool cell_is_none(CellPos c) { return c.x == CELL_NONE_X; }
inline bool cell_same(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

inline int cell_index(int x, int y) { return x * BOARD_ROWS + y; }
inline bool is_tile(TileCode c) { return c >= TILE_FIRST && c <= TILE_LAST; }
inline bool is_flower(TileCode c) { return c >= TILE_FLOWER_UP && c <= TILE_FLOWER_LEFT; }
inline bool is_line_marker(TileCode c) { return c >= TILE_LINE_VERTICAL && c <= TILE_CORNER_EAST_NORTH; }
