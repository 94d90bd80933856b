// The connection finder.  It tries a fixed sequence of line shapes and takes
// the first that works; the order, the scanning directions and the
// tie-break between the two outside detours decide which line the player
// sees.  The board itself is the scratch space: exploratory rays are written
// into empty cells as line markers and cleared again, so nothing is
// allocated.
#include <cstdlib>
#include "board.h"

namespace {

inline TileCode &at(Board *b, int x, int y) { return b->cell[cell_index(x, y)]; }
inline bool empty(Board *b, int x, int y) { return b->cell[cell_index(x, y)] == TILE_EMPTY; }
inline int sign_towards(int from, int to) { return to > from ? 1 : -1; }

// Cells strictly between two values along one line.
template <typename F>
void between(int from, int to, F fn)
{
    if (from == to)
        return;
    int d = sign_towards(from, to);
    for (int i = from + d; i != to; i += d)
        fn(i);
}

bool column_clear(Board *b, int x, int y0, int y1)
{
    bool ok = true;
    between(y0, y1, [&](int y) { ok = ok && empty(b, x, y); });
    return ok;
}

bool row_clear(Board *b, int y, int x0, int x1)
{
    bool ok = true;
    between(x0, x1, [&](int x) { ok = ok && empty(b, x, y); });
    return ok;
}

void write_column(Board *b, int x, int y0, int y1)
{
    between(y0, y1, [&](int y) { at(b, x, y) = TILE_LINE_VERTICAL; });
}

void write_row(Board *b, int y, int x0, int x1)
{
    between(x0, x1, [&](int x) { at(b, x, y) = TILE_LINE_HORIZONTAL; });
}

void ray_vertical(Board *b, int x, int y, int dir)
{
    for (int yy = y + dir; yy >= 0 && yy < BOARD_ROWS && empty(b, x, yy); yy += dir)
        at(b, x, yy) = TILE_LINE_VERTICAL;
}

void ray_horizontal(Board *b, int x, int y, int dir)
{
    for (int xx = x + dir; xx >= 0 && xx < BOARD_COLUMNS && empty(b, xx, y); xx += dir)
        at(b, xx, y) = TILE_LINE_HORIZONTAL;
}

void rays_vertical(Board *b, CellPos a, CellPos c)
{
    ray_vertical(b, a.x, a.y, +1);
    ray_vertical(b, a.x, a.y, -1);
    ray_vertical(b, c.x, c.y, +1);
    ray_vertical(b, c.x, c.y, -1);
}

void rays_horizontal(Board *b, CellPos a, CellPos c)
{
    ray_horizontal(b, a.x, a.y, +1);
    ray_horizontal(b, a.x, a.y, -1);
    ray_horizontal(b, c.x, c.y, +1);
    ray_horizontal(b, c.x, c.y, -1);
}

// Row r joins the two columns' rays with an empty run between them.
bool row_joins(Board *b, int r, int xa, int xb)
{
    return at(b, xa, r) == TILE_LINE_VERTICAL && at(b, xb, r) == TILE_LINE_VERTICAL && row_clear(b, r, xa, xb);
}

bool column_joins(Board *b, int c, int ya, int yb)
{
    return at(b, c, ya) == TILE_LINE_HORIZONTAL && at(b, c, yb) == TILE_LINE_HORIZONTAL && column_clear(b, c, ya, yb);
}

// One turn, leaving p horizontally: corner at (q.x, p.y).
bool one_turn(Board *b, CellPos p, CellPos q)
{
    int h = sign_towards(p.x, q.x), v = sign_towards(p.y, q.y);
    for (int x = p.x + h; x != q.x; x += h)
        if (!empty(b, x, p.y))
            return false;
    for (int y = p.y; y != q.y; y += v)
        if (!empty(b, q.x, y))
            return false;
    write_row(b, p.y, p.x, q.x);
    write_column(b, q.x, p.y, q.y);
    at(b, q.x, p.y) = corner_after_horizontal(h, v);
    return true;
}

// Two turns with the middle segment horizontal in row r, from p to q.
void draw_via_row(Board *b, CellPos p, CellPos q, int r, int h, int v_out, int v_in)
{
    write_column(b, p.x, p.y, r);
    at(b, p.x, r) = corner_after_vertical(h, v_out);
    write_row(b, r, p.x, q.x);
    at(b, q.x, r) = corner_after_horizontal(h, v_in);
    write_column(b, q.x, r, q.y);
}

// Two turns with the middle segment vertical in column c, from p to q.
void draw_via_column(Board *b, CellPos p, CellPos q, int c, int h_out, int v, int h_in)
{
    write_row(b, p.y, p.x, c);
    at(b, c, p.y) = corner_after_horizontal(h_out, v);
    write_column(b, c, p.y, q.y);
    at(b, c, q.y) = corner_after_vertical(h_in, v);
    write_row(b, q.y, c, q.x);
}

// Try 6: middle segment horizontal between the rows of a and b.
bool two_turns_inside_rows(Board *b, CellPos a, CellPos c, int dx, int dy)
{
    if (a.x == c.x)
        return false;
    rays_vertical(b, a, c);
    int found = -1;
    if (std::abs(c.y - a.y) >= 2)
        for (int r = a.y + dy; r != c.y; r += dy)
            if (row_joins(b, r, a.x, c.x)) {
                found = r;
                break;
            }
    clear_line_markers(b);
    if (found < 0)
        return false;
    draw_via_row(b, a, c, found, dx, dy, dy);
    return true;
}

// Try 7: middle segment vertical between the columns of a and b.
bool two_turns_inside_columns(Board *b, CellPos a, CellPos c, int dx, int dy)
{
    if (a.y == c.y)
        return false;
    rays_horizontal(b, a, c);
    int found = -1;
    if (std::abs(c.x - a.x) >= 2)
        for (int col = a.x + dx; col != c.x; col += dx)
            if (column_joins(b, col, a.y, c.y)) {
                found = col;
                break;
            }
    clear_line_markers(b);
    if (found < 0)
        return false;
    draw_via_column(b, a, c, found, dx, dy, dx);
    return true;
}

// Nearest row from `from` in direction s that joins the two columns; the
// offset from from.y, or 0.
int detour_row_offset(Board *b, CellPos from, int other_x, int s)
{
    for (int r = from.y + s; r >= 0 && r < BOARD_ROWS; r += s)
        if (row_joins(b, r, from.x, other_x))
            return r - from.y;
    return 0;
}

int detour_column_offset(Board *b, CellPos from, int other_y, int s)
{
    for (int c = from.x + s; c >= 0 && c < BOARD_COLUMNS; c += s)
        if (column_joins(b, c, from.y, other_y))
            return c - from.x;
    return 0;
}

// Picks the shorter detour; ties go to the one found from a.
bool choose_detour(CellPos a, CellPos c, int off_a, int off_b, CellPos *p, CellPos *q, int *off)
{
    if (off_a == 0 && off_b == 0)
        return false;
    if (off_a != 0 && (off_b == 0 || std::abs(off_a) <= std::abs(off_b))) {
        *p = a;
        *q = c;
        *off = off_a;
    } else {
        *p = c;
        *q = a;
        *off = off_b;
    }
    return true;
}

// Try 8: middle segment horizontal outside the rows between a and b.
bool detour_rows(Board *b, CellPos a, CellPos c, int dx, int dy)
{
    if (a.x == c.x)
        return false;
    rays_vertical(b, a, c);
    int s = a.y != c.y ? dy : dx;
    int off_a = detour_row_offset(b, a, c.x, s);
    int off_b = detour_row_offset(b, c, a.x, -s);
    clear_line_markers(b);
    CellPos p, q;
    int off;
    if (!choose_detour(a, c, off_a, off_b, &p, &q, &off))
        return false;
    int h = sign_towards(p.x, q.x);
    int v = p.y == q.y ? h : sign_towards(p.y, q.y);
    draw_via_row(b, p, q, p.y + off, h, v, -v);
    return true;
}

// Try 9: middle segment vertical outside the columns between a and b.
bool detour_columns(Board *b, CellPos a, CellPos c, int dx, int dy)
{
    if (a.y == c.y)
        return false;
    rays_horizontal(b, a, c);
    int s = a.x != c.x ? dx : dy;
    int off_a = detour_column_offset(b, a, c.y, s);
    int off_b = detour_column_offset(b, c, a.y, -s);
    clear_line_markers(b);
    CellPos p, q;
    int off;
    if (!choose_detour(a, c, off_a, off_b, &p, &q, &off))
        return false;
    int v = sign_towards(p.y, q.y);
    int h = p.x == q.x ? v : sign_towards(p.x, q.x);
    draw_via_column(b, p, q, p.x + off, h, v, -h);
    return true;
}

} // namespace

bool find_connection(Board *board, CellPos a, CellPos b)
{
    if (!tiles_match(at(board, a.x, a.y), at(board, b.x, b.y)))
        return false;
    int dx = b.x > a.x ? 1 : -1;
    int dy = b.y > a.y ? 1 : -1;

    // 1. Adjacent.
    if ((a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1))
        return true;
    // 2, 3. Straight lines.
    if (a.x == b.x && column_clear(board, a.x, a.y, b.y)) {
        write_column(board, a.x, a.y, b.y);
        return true;
    }
    if (a.y == b.y && row_clear(board, a.y, a.x, b.x)) {
        write_row(board, a.y, a.x, b.x);
        return true;
    }
    // 4, 5. One turn, leaving the first tile horizontally first.
    if (a.x != b.x && a.y != b.y) {
        if (one_turn(board, a, b) || one_turn(board, b, a))
            return true;
    }
    // 6..9. Two turns.
    return two_turns_inside_rows(board, a, b, dx, dy) || two_turns_inside_columns(board, a, b, dx, dy) ||
           detour_rows(board, a, b, dx, dy) || detour_columns(board, a, b, dx, dy);
}
