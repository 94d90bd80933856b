// Flower attraction over any board: which run a flower pulls, and the pull
// itself.  Play runs them on its working board (play/play_flowers.cpp).
#include "flower.h"

namespace {

// The reach ends before the frame, a wall, a flower or anything else that
// is neither empty nor a tile, so a tile that stood in the frame or beyond a
// wall is never pulled.
bool in_field(int x, int y)
{
    return x >= FIELD_FIRST_COLUMN && x <= FIELD_LAST_COLUMN && y >= FIELD_FIRST_ROW && y <= FIELD_LAST_ROW;
}

bool reachable(const Board *b, int x, int y)
{
    if (!in_field(x, y))
        return false;
    TileCode c = b->cell[cell_index(x, y)];
    return c == TILE_EMPTY || is_tile(c);
}

struct FlowerKind {
    TileCode code;
    int dx, dy; // the direction the flower looks
};

// Left and right first, then up and down, whatever the positions.
const FlowerKind sideways[] = {{TILE_FLOWER_RIGHT, 1, 0}, {TILE_FLOWER_LEFT, -1, 0}};
const FlowerKind upright[] = {{TILE_FLOWER_UP, 0, -1}, {TILE_FLOWER_DOWN, 0, 1}};

bool find_of_kinds(const Board *b, const FlowerKind (&kinds)[2], FlowerPull *out)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y) {
            TileCode c = b->cell[cell_index(x, y)];
            for (const FlowerKind &k : kinds)
                if (c == k.code && flower_find_pull_at(b, {x, y}, k.dx, k.dy, out))
                    return true;
        }
    return false;
}

} // namespace

bool flower_find_pull_at(const Board *board, CellPos f, int dx, int dy, FlowerPull *out)
{
    // Reach c1..cK, numbered outwards from the flower.
    int far_tile = 0, gap = 0, k = 0;
    for (int x = f.x + dx, y = f.y + dy; reachable(board, x, y); x += dx, y += dy) {
        ++k;
        if (is_tile(board->cell[cell_index(x, y)]))
            far_tile = k;
    }
    if (far_tile == 0)
        return false;
    for (int j = far_tile - 1; j >= 1 && gap == 0; --j)
        if (board->cell[cell_index(f.x + j * dx, f.y + j * dy)] == TILE_EMPTY)
            gap = j;
    if (gap == 0)
        return false;
    out->tail = {f.x + far_tile * dx, f.y + far_tile * dy};
    out->head = {f.x + (gap + 1) * dx, f.y + (gap + 1) * dy};
    out->gap = dx ? f.x + gap * dx : f.y + gap * dy;
    out->line = dx ? f.y : f.x;
    out->step_x = -dx;
    out->step_y = -dy;
    return true;
}

bool flower_find_pull_on(const Board *board, FlowerPull *out)
{
    return find_of_kinds(board, sideways, out) || find_of_kinds(board, upright, out);
}

void flower_apply_pull_on(Board *board, const FlowerPull *pull)
{
    // From the gap outwards each cell takes the next one's code; the tail
    // is left empty.
    int dx = -pull->step_x, dy = -pull->step_y;
    int x = dx ? pull->gap : pull->line, y = dx ? pull->line : pull->gap;
    if (dx == 0 && dy == 0)
        return;
    while (!(x == pull->tail.x && y == pull->tail.y)) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= BOARD_COLUMNS || ny < 0 || ny >= BOARD_ROWS)
            return; // not a pull of this board
        board->cell[cell_index(x, y)] = board->cell[cell_index(nx, ny)];
        x = nx;
        y = ny;
    }
    board->cell[cell_index(x, y)] = TILE_EMPTY;
}

int flower_settle_on(Board *board)
{
    int n = 0;
    FlowerPull p;
    while (n < FLOWER_PULL_LIMIT && flower_find_pull_on(board, &p)) {
        flower_apply_pull_on(board, &p);
        ++n;
    }
    return n;
}
