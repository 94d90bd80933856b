// The small example boards of the help pages, drawn cell by cell like the
// game screen's board: tiles with their shadows and the connecting lines.
#include "display.h"
#include "sheets.h"
#include "text.h"

namespace {

// Boards are written here row by row, as they look, and stored column by
// column (three cells per column) like the game's board.
struct BoardRows {
    int columns, rows;
    int32_t row[3][18];
};

constexpr ExampleBoard from_rows(const BoardRows &b)
{
    ExampleBoard e = {b.columns, b.rows, {}};
    for (int c = 0; c < b.columns; ++c)
        for (int r = 0; r < b.rows; ++r)
            e.cells[3 * c + r] = b.row[r][c];
    return e;
}

// clang-format off
constexpr BoardRows board_rows[6] = {
    // pairs that may be removed, with their lines
    {18, 3, {{1, 0, 6, 0, 8, 0, 25, 202, 203, 0, 205, 202, 203, 0, 31, 203, 30, 0},
             {4, 202, 4, 0, 8, 0, 10, 27, 25, 0, 29, 2, 29, 0, 32, 206, 31, 0},
             {}}},
    // the bird and head families, joined over the top
    {11, 3, {{205, 203, 205, 203, 0, 205, 202, 202, 203, 0, 0}, {73, 74, 75, 76, 0, 77, 78, 79, 80, 0, 0}, {}}},
    // four pairs of the look-alike snake
    {12, 2, {{72, 72, 0, 72, 72, 0, 72, 72, 0, 72, 72, 0}, {}, {}}},
    // one tile, set before drawing
    {2, 2, {{0, 0}, {0, 0}, {}}},
    // a deadlock in two steps
    {12, 3, {{1, 3, 1, 203, 0, 0, 0, 1, 3, 0, 0, 0}, {3, 1, 1, 204, 0, 0, 0, 3, 1, 0, 0, 0}, {}}},
    // the same board solved in three steps
    {16, 3, {{1, 3, 1, 0, 0, 0, 1, 3, 1, 0, 0, 0, 1, 202, 1, 0},
             {3, 1, 1, 0, 0, 0, 3, 204, 0, 0, 0, 0, 0, 0, 0, 0},
             {0, 206, 204, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
};
// clang-format on

bool is_tile(int32_t v) { return v >= 1 && v <= 80; }
bool is_line(int32_t v) { return v >= 201 && v <= 206; }

// Line marker pieces on the pointer sheet: source, size, offset in the cell.
struct LinePiece {
    int sx, sy, w, h, dx, dy;
};
constexpr LinePiece line_pieces[6] = {
    {108, 0, 8, 40, 12, 0},    // 201 vertical
    {96, 16, 32, 8, 0, 16},    // 202 horizontal
    {96, 16, 20, 24, 0, 16},   // 203 west-south
    {96, 0, 20, 24, 0, 0},     // 204 west-north
    {108, 16, 20, 24, 12, 16}, // 205 east-south
    {108, 0, 20, 24, 12, 0},   // 206 east-north
};

// The shadows that tiles to the left and above cast on a cell that holds
// no tile.
bool draw_shadows(int x, int y, bool left, bool up, bool diagonal)
{
    VidSurface *s = display.scene_sheet;
    if (left && !(diagonal ? blit_keyed(x, y, 2, 40, s, 35, 0) : blit_keyed(x, y + 3, 2, 37, s, 35, 3)))
        return false;
    if (up && !(diagonal ? blit_keyed(x, y, 32, 2, s, 35, 0) : blit_keyed(x + 3, y, 29, 2, s, 38, 0)))
        return false;
    if (!left && !up && diagonal)
        return blit_opaque(x, y, 2, 2, s, 35, 0);
    return true;
}

bool draw_tile(int x, int y, int32_t v, bool left, bool up)
{
    VidSurface *s = display.scene_sheet;
    if (!blit_keyed(x, y, 32, 40, s, 32 * ((v - 1) % 8), 40 * ((v - 1) / 8) + 43))
        return false;
    if (left && !blit_opaque(x, y + 39, 1, 1, s, 35, 0))
        return false;
    return !up || blit_opaque(x + 31, y, 1, 1, s, 35, 0);
}

} // namespace

ExampleBoard example_boards[6] = {
    from_rows(board_rows[0]), from_rows(board_rows[1]), from_rows(board_rows[2]),
    from_rows(board_rows[3]), from_rows(board_rows[4]), from_rows(board_rows[5]),
};

bool draw_example_board(int board, int x, int y)
{
    const ExampleBoard &b = example_boards[board];
    auto tile_at = [&](int c, int r) { return c >= 0 && r >= 0 && is_tile(b.cells[3 * c + r]); };
    for (int c = 0; c < b.columns; ++c) {
        for (int r = 0; r < b.rows; ++r) {
            int32_t v = b.cells[3 * c + r];
            int cx = x + 32 * c, cy = y + 40 * r;
            bool left = tile_at(c - 1, r), up = tile_at(c, r - 1), diagonal = tile_at(c - 1, r - 1);
            if (is_tile(v)) {
                if (!draw_tile(cx, cy, v, left, up))
                    return false;
                continue;
            }
            if ((v == 0 || v == 90 || is_line(v)) && !draw_shadows(cx, cy, left, up, diagonal))
                return false;
            if (is_line(v)) {
                const LinePiece &p = line_pieces[v - 201];
                if (!blit_keyed(cx + p.dx, cy + p.dy, p.w, p.h, display.pointer_sheet, p.sx, p.sy))
                    return false;
            }
        }
    }
    return true;
}
