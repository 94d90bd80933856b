// The board pass: tiles with their shadows, walls assembled from their
// neighbours, flowers, line markers, frames, the vanishing curse and the
// tiles of a flower slide drawn at their moving position.
#include "../state/editor_state.h"
#include "../state/game.h"
#include "../state/mode.h"
#include "display.h"
#include "screen_internal.h"
#include "sheets.h"

namespace {

// Paints the board for both the game and the editor. A BoardView says what to show, and draw_pass
// calls draw_cell for every cell. Shadows are pulled rather than cast: a cell looks at its left,
// upper and upper-left neighbours and paints only inside its own 32 by 40 rectangle. For a flower
// slide, read_slide first checks the pull, the pass then draws the resting board with the tail
// cell empty, and the moving tiles go on top, so the pass must come first. A false result from any
// blit ends the drawing and is handed up to the caller.
constexpr int CELL_W = 32, CELL_H = 40;
constexpr int ORIGIN_X = 16, ORIGIN_Y = 40;

// Shadows that a flower slide switches off, per cell.
enum : uint8_t { NO_L = 1, NO_U = 2, NO_D = 4 };

struct BoardView {
    const TileCode *cells;
    bool covered;   // every tile shows its face-down picture
    bool editor;    // grid and highlight instead of play marks
    CellPos hidden; // a cell taken as empty (the slide's tail)
    uint8_t no_shadow[BOARD_CELLS];
};

// The slide as the renderer reads it, checked so that a half-written or
// odd pull never sends a blit outside the screen.
struct Slide {
    bool on;
    bool horizontal;
    CellPos tail, head;
    int dx, dy, ox, oy;
};

bool inside(int x, int y) { return x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS; }

// Off-board and hidden cells read as empty, so neighbour tests need no edge cases of their own.
// Code that wants the hidden cell's real tile has to read v.cells directly.
TileCode code_at(const BoardView &v, int x, int y)
{
    if (!inside(x, y) || (x == v.hidden.x && y == v.hidden.y))
        return TILE_EMPTY;
    return v.cells[cell_index(x, y)];
}

bool tile_at(const BoardView &v, int x, int y) { return is_tile(code_at(v, x, y)); }

VidSurface *scene() { return display.scene_sheet; }
VidSurface *pointer_sheet() { return display.pointer_sheet; }

// --- walls ---------------------------------------------------------------------
enum PieceShape { WHOLE, TOP, BOTTOM, LEFT, RIGHT, TL, TR, BL, BR };
struct ShapeRect {
    int dx, dy, w, h;
};
const ShapeRect shapes[] = {
    {0, 0, 32, 40}, {0, 0, 32, 20},  {0, 20, 32, 20}, {0, 0, 16, 40},   {16, 0, 16, 40},
    {0, 0, 16, 20}, {16, 0, 16, 20}, {0, 20, 16, 20}, {16, 20, 16, 20},
};
// LOWER is UPPER plus 20, the half height of a cell, so a bottom piece comes from the lower half
// of its picture.
constexpr int UPPER = 443, LOWER = 463; // the two rows of the wall strip
struct WallPiece {
    PieceShape shape;
    int sx, sy;
};
// Only the first n entries of p are used.
struct WallPieces {
    int n;
    WallPiece p[4];
};
// By neighbour mask: 1 up, 2 right, 4 down, 8 left.
const WallPieces wall_table[16] = {
    {1, {{WHOLE, 0, UPPER}}},
    {2, {{TOP, 96, UPPER}, {BOTTOM, 0, LOWER}}},
    {2, {{LEFT, 0, UPPER}, {RIGHT, 80, UPPER}}},
    {4, {{TL, 96, UPPER}, {TR, 48, UPPER}, {BL, 0, LOWER}, {BR, 80, LOWER}}},
    {2, {{TOP, 0, UPPER}, {BOTTOM, 96, LOWER}}},
    {1, {{WHOLE, 96, UPPER}}},
    {4, {{TL, 0, UPPER}, {TR, 80, UPPER}, {BL, 96, LOWER}, {BR, 48, LOWER}}},
    {2, {{LEFT, 96, UPPER}, {RIGHT, 48, UPPER}}},
    {2, {{LEFT, 64, UPPER}, {RIGHT, 16, UPPER}}},
    {4, {{TL, 32, UPPER}, {TR, 112, UPPER}, {BL, 64, LOWER}, {BR, 16, LOWER}}},
    {1, {{WHOLE, 64, UPPER}}},
    {2, {{TOP, 32, UPPER}, {BOTTOM, 64, LOWER}}},
    {4, {{TL, 64, UPPER}, {TR, 16, UPPER}, {BL, 32, LOWER}, {BR, 112, LOWER}}},
    {2, {{LEFT, 32, UPPER}, {RIGHT, 112, UPPER}}},
    {2, {{TOP, 64, UPPER}, {BOTTOM, 32, LOWER}}},
    {1, {{WHOLE, 32, UPPER}}},
};

bool wall_at(const BoardView &v, int x, int y) { return code_at(v, x, y) == TILE_WALL; }

// Each quarter of a wall depends on the two neighbours it touches: neither picks the picture at 0,
// only the vertical one 96, only the horizontal one 64, both 32. With walls above and to the right
// the mask is 1 + 2 = 3, so the top right quarter comes from 32 + 16 = 48 and the bottom right one
// from 64 + 16 = 80.
bool draw_wall(const BoardView &v, int x, int y, int X, int Y)
{
    int mask = (y >= 1 && wall_at(v, x, y - 1) ? 1 : 0) | (x <= 22 && wall_at(v, x + 1, y) ? 2 : 0) |
               (y <= 10 && wall_at(v, x, y + 1) ? 4 : 0) | (x >= 1 && wall_at(v, x - 1, y) ? 8 : 0);
    const WallPieces &w = wall_table[mask];
    for (int i = 0; i < w.n; ++i) {
        const ShapeRect &s = shapes[w.p[i].shape];
        if (!blit_keyed(X + s.dx, Y + s.dy, s.w, s.h, scene(), w.p[i].sx, w.p[i].sy))
            return false;
    }
    return true;
}

// --- line markers --------------------------------------------------------------
struct MarkerPiece {
    TileCode code;
    int sx, sy, w, h, dx, dy;
};
const MarkerPiece marker_pieces[] = {
    {TILE_LINE_VERTICAL, 108, 0, 8, 40, 12, 0},        {TILE_LINE_HORIZONTAL, 96, 16, 32, 8, 0, 16},
    {TILE_CORNER_WEST_SOUTH, 96, 16, 20, 24, 0, 16},   {TILE_CORNER_WEST_NORTH, 96, 0, 20, 24, 0, 0},
    {TILE_CORNER_EAST_SOUTH, 108, 16, 20, 24, 12, 16}, {TILE_CORNER_EAST_NORTH, 108, 0, 20, 24, 12, 0},
};

bool draw_marker(TileCode c, int X, int Y)
{
    for (const MarkerPiece &m : marker_pieces)
        if (m.code == c)
            return blit_keyed(X + m.dx, Y + m.dy, m.w, m.h, pointer_sheet(), m.sx, m.sy);
    // A code without a piece draws nothing and counts as success, so the frame goes on.
    return true;
}

// --- one cell --------------------------------------------------------------------
bool draw_tile_picture(const BoardView &v, TileCode c, int X, int Y)
{
    int sx = 96, sy = 0; // face-down
    if (!v.covered)
        screen_tile_source(c, &sx, &sy);
    return blit_keyed(X, Y, CELL_W, CELL_H, scene(), sx, sy);
}

// The shadows that tiles to the left, above and above-left cast into a
// cell that holds no tile.
bool draw_cast_shadows(bool L, bool U, bool D, int X, int Y)
{
    // A shadow starts 3 pixels below the top of the tile that casts it. With a tile above-left as
    // well, that gap is filled and the strip runs the full 40 pixels.
    if (L && !(D ? blit_keyed(X, Y, 2, 40, scene(), 35, 0) : blit_keyed(X, Y + 3, 2, 37, scene(), 35, 3)))
        return false;
    if (U && !(D ? blit_keyed(X, Y, 32, 2, scene(), 35, 0) : blit_keyed(X + 3, Y, 29, 2, scene(), 38, 0)))
        return false;
    // With only the diagonal neighbour present, just the 2 by 2 corner of its shadow reaches this
    // cell.
    if (!L && !U && D && !blit_opaque(X, Y, 2, 2, scene(), 35, 0))
        return false;
    return true;
}

bool same_cell(CellPos p, int x, int y) { return !cell_is_none(p) && p.x == x && p.y == y; }

// Returns true when there is nothing to mark. In play the pair mark is drawn last and so lies over
// a selection on the same cell.
bool draw_tile_marks(const BoardView &v, TileCode c, int x, int y, int X, int Y)
{
    if (v.editor) {
        if (editor.highlight && c == editor.chosen_code)
            return blit_keyed(X, Y, 31, 39, pointer_sheet(), 128, 0);
        return true;
    }
    if (same_cell(game.pointers[0].selection, x, y) && !blit_keyed(X, Y, 31, 39, pointer_sheet(), 32, 0))
        return false;
    if (same_cell(game.pointers[1].selection, x, y) && !blit_keyed(X, Y, 31, 39, pointer_sheet(), 64, 0))
        return false;
    if (game.pair_shown && (same_cell(game.pair_a, x, y) || same_cell(game.pair_b, x, y)) &&
        !blit_keyed(X, Y, 31, 39, pointer_sheet(), 128, 0))
        return false;
    return true;
}

// Draws the ground layers from the bottom up: shadows, then wall, flower or line marker. A tile
// replaces all of these with its picture and marks. The vanishing curse comes last in either case.
bool draw_cell(const BoardView &v, int x, int y)
{
    int X = ORIGIN_X + CELL_W * x, Y = ORIGIN_Y + CELL_H * y;
    uint8_t off = v.no_shadow[cell_index(x, y)];
    bool L = x > 0 && tile_at(v, x - 1, y) && !(off & NO_L);
    bool U = y > 0 && tile_at(v, x, y - 1) && !(off & NO_U);
    bool D = x > 0 && y > 0 && tile_at(v, x - 1, y - 1) && !(off & NO_D);
    TileCode c = code_at(v, x, y);
    if (is_tile(c)) {
        if (!draw_tile_picture(v, c, X, Y))
            return false;
        // On a tile, a neighbour's shadow shows as a single pixel: lower left for the tile on the
        // left, upper right for the one above. The diagonal one plays no part.
        if (L && !blit_opaque(X, Y + 39, 1, 1, scene(), 35, 0))
            return false;
        if (U && !blit_opaque(X + 31, Y, 1, 1, scene(), 35, 0))
            return false;
        if (!draw_tile_marks(v, c, x, y, X, Y))
            return false;
    } else {
        if (v.editor) {
            if (!blit_keyed(X, Y, 32, 40, pointer_sheet(), 236, 0))
                return false;
            // The last column and row get an extra line to close the grid: 783 is 16 + 32 * 23 +
            // 31 and 519 is 40 + 40 * 11 + 39, the board's outermost pixels.
            if (x == BOARD_COLUMNS - 1 && !blit_keyed(783, Y, 1, 40, pointer_sheet(), 236, 0))
                return false;
            if (y == BOARD_ROWS - 1 && !blit_keyed(X, 519, 32, 1, pointer_sheet(), 236, 0))
                return false;
        }
        if (!draw_cast_shadows(L, U, D, X, Y))
            return false;
        if (c == TILE_WALL && !draw_wall(v, x, y, X, Y))
            return false;
        // Flower pictures lie 32 pixels apart in code order. The opaque picture starts 3 pixels in
        // and 6 down, so it leaves the 2 pixel shadows at the cell's edges intact.
        if (is_flower(c) && !blit_opaque(X + 3, Y + 6, 29, 29, scene(), 32 * c - 2783, 0))
            return false;
        if (!v.editor && is_line_marker(c) && !draw_marker(c, X, Y))
            return false;
    }
    // The frame range is checked because it picks the source: frames 0 to 3 give x 128 to 224,
    // right after the wall pictures in the same strip.
    if (!v.editor && game.curse_running && same_cell(game.curse_cell, x, y) && game.curse_frame >= 0 &&
        game.curse_frame <= 3 && !blit_keyed(X, Y, 32, 40, scene(), 128 + 32 * game.curse_frame, 443))
        return false;
    return true;
}

bool draw_pass(const BoardView &v)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y)
            if (!draw_cell(v, x, y))
                return false;
    return true;
}

// --- the flower slide ----------------------------------------------------------------
Slide read_slide()
{
    // Starts with on false, so each early return below means that the board is drawn at rest.
    Slide s = {};
    if (!game.pull_moving.load())
        return s;
    s.tail = game.pull_tail;
    s.head = game.pull_head;
    // Step and offset are loaded once into s, so the checks and the later drawing work with the
    // same numbers.
    s.dx = game.pull_step_x.load();
    s.dy = game.pull_step_y.load();
    s.ox = game.pull_offset_x.load();
    s.oy = game.pull_offset_y.load();
    s.horizontal = s.dy == 0;
    // Exactly one of dx and dy may be non-zero, and it must be 1 or -1.
    bool one_step = (s.dx == 0) != (s.dy == 0) && s.dx >= -1 && s.dx <= 1 && s.dy >= -1 && s.dy <= 1;
    // The cell beyond the head must exist too, since the head moves into it and the drawing loops
    // visit it.
    if (!one_step || !inside(s.tail.x, s.tail.y) || !inside(s.head.x, s.head.y) ||
        !inside(s.head.x + s.dx, s.head.y + s.dy))
        return s;
    // The head lies from the tail along the step, and the slide stays
    // within one cell of travel.
    int along = s.horizontal ? (s.head.x - s.tail.x) * s.dx : (s.head.y - s.tail.y) * s.dy;
    bool in_line = s.horizontal ? s.head.y == s.tail.y : s.head.x == s.tail.x;
    // Multiplying by the step makes movement along it positive in either direction: an offset of
    // -12 with dx -1 is a travel of 12. A negative result means the offset runs against the step.
    int travel = s.horizontal ? s.ox * s.dx : s.oy * s.dy;
    int limit = s.horizontal ? CELL_W : CELL_H;
    if (!in_line || along < 0 || travel < 0 || travel > limit || (s.horizontal ? s.oy : s.ox) != 0)
        return s;
    // The run must be unbroken, because the slide looks up a tile picture for each of its cells.
    for (int i = 0; i <= along; ++i)
        if (!is_tile(game.board.cell[cell_index(s.tail.x + i * s.dx, s.tail.y + i * s.dy)]))
            return s;
    s.on = true;
    return s;
}

// For a horizontal run over columns 3 to 5 of row 2, cells 3 to 6 of row 3 change: 3 loses only
// its upper shadow, 4 and 5 lose the upper and diagonal ones, 6 only the diagonal one. The moving
// copies bring their own shadows instead.
void switch_off_shadows(BoardView &v, const Slide &s)
{
    int a = s.horizontal ? s.tail.x : s.tail.y, b = s.horizontal ? s.head.x : s.head.y;
    int lo = a < b ? a : b, hi = a < b ? b : a;
    // The cells in the row below (horizontal) or the column to the right
    // (vertical) of the run lose the shadows of the moving tiles.
    for (int i = lo; i <= hi + 1; ++i) {
        int x = s.horizontal ? i : s.tail.x + 1, y = s.horizontal ? s.tail.y + 1 : i;
        // A run along the last row or column has no neighbours there.
        if (!inside(x, y))
            continue;
        uint8_t &m = v.no_shadow[cell_index(x, y)];
        if (i <= hi)
            m |= s.horizontal ? NO_U : NO_L;
        if (i >= lo + 1)
            m |= NO_D;
    }
}

bool draw_slide_horizontal(const BoardView &v, const Slide &s)
{
    int r = s.tail.y, a = s.tail.x, b = s.head.x;
    int left = a < b ? a : b, right = a < b ? b : a;
    // The end test sits at the bottom so that the head is included and the loop works for both
    // signs of dx.
    for (int x = a;; x += s.dx) {
        int X = ORIGIN_X + CELL_W * x + s.ox;
        if (!draw_tile_picture(v, v.cells[cell_index(x, r)], X, ORIGIN_Y + CELL_H * r))
            return false;
        // The leftmost tile's shadow starts 3 pixels in; the others join it without a gap.
        bool ok = x == left ? blit_keyed(X + 3, 80 + 40 * r, 29, 2, scene(), 38, 0)
                            : blit_keyed(X, 80 + 40 * r, 32, 2, scene(), 35, 0);
        if (!ok)
            return false;
        if (x == b)
            break;
    }
    // Right edge of the rightmost moving tile: with right 5 and ox 12 it is 48 + 160 + 12 = 220.
    int RX = 48 + 32 * right + s.ox;
    if (!blit_keyed(RX, 43 + 40 * r, 2, 37, scene(), 35, 3) || !blit_opaque(RX, 80 + 40 * r, 2, 2, scene(), 35, 0))
        return false;
    // The shadows just drawn also fell on tiles in the row below, so their top two pixel rows are
    // painted again. The loop runs one cell past the head, which the moving tiles already overlap.
    for (int x = a;; x += s.dx) {
        if (tile_at(v, x, r + 1) && !blit_keyed(16 + 32 * x, 80 + 40 * r, 32, 2, scene(), 0, 43))
            return false;
        if (x == b + s.dx)
            break;
    }
    return true;
}

// The horizontal slide turned on its side: shadows run down the right edge, the bottom end is
// closed, and tiles in the column to the right get their left edge back.
bool draw_slide_vertical(const BoardView &v, const Slide &s)
{
    int c = s.tail.x, a = s.tail.y, b = s.head.y;
    int top = a < b ? a : b, bottom = a < b ? b : a;
    int RX = 48 + 32 * c;
    for (int y = a;; y += s.dy) {
        int Y = ORIGIN_Y + CELL_H * y + s.oy;
        if (!draw_tile_picture(v, v.cells[cell_index(c, y)], ORIGIN_X + CELL_W * c, Y))
            return false;
        bool ok = y == top ? blit_keyed(RX, Y + 3, 2, 37, scene(), 35, 3) : blit_keyed(RX, Y, 2, 40, scene(), 35, 0);
        if (!ok)
            return false;
        if (y == b)
            break;
    }
    int BY = 80 + 40 * bottom + s.oy;
    if (!blit_keyed(19 + 32 * c, BY, 29, 2, scene(), 38, 0) || !blit_opaque(RX, BY, 2, 2, scene(), 35, 0))
        return false;
    for (int y = a;; y += s.dy) {
        if (tile_at(v, c + 1, y) && !blit_keyed(RX, 40 + 40 * y, 2, 40, scene(), 0, 43))
            return false;
        if (y == b + s.dy)
            break;
    }
    return true;
}

} // namespace

void screen_tile_source(TileCode c, int *sx, int *sy)
{
    *sx = 32 * ((c - 1) % 8);
    *sy = 43 + 40 * ((c - 1) / 8);
}

bool screen_draw_game_board()
{
    BoardView v = {};
    v.cells = game.board.cell;
    // These modes turn the tiles face down, so the layout cannot be studied while the game waits.
    v.covered = screen_mode == MODE_PAUSED || screen_mode == MODE_CONFIRM_END || screen_mode == MODE_CONFIRM_RESTART;
    v.editor = false;
    v.hidden = CELL_NONE;
    Slide s = read_slide();
    if (s.on) {
        // Only the tail's place is uncovered by the slide. The other cells of the run stay in the
        // pass, since the shifted copies cover them.
        v.hidden = s.tail;
        switch_off_shadows(v, s);
    }
    if (!draw_pass(v))
        return false;
    if (!s.on)
        return true;
    v.hidden = CELL_NONE; // the moving copies read the board as it stands
    return s.horizontal ? draw_slide_horizontal(v, s) : draw_slide_vertical(v, s);
}

bool screen_draw_editor_board()
{
    BoardView v = {};
    v.cells = editor.level.cells;
    v.covered = false;
    v.editor = true;
    v.hidden = CELL_NONE;
    return draw_pass(v);
}
