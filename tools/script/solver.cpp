// Depth-first search over the removable pairs, with the positions already
// seen remembered so that no board is searched twice.  The flowers' pull is
// modelled here on the board copy: horizontal flowers first, column by
// column, the run beyond the farthest gap moving one cell per pull.
#include "solver.h"
#include <cstdint>
#include <unordered_set>

namespace {

// The look direction of a flower.
bool flower_dir(TileCode c, int *dx, int *dy)
{
    switch (c) {
    case TILE_FLOWER_UP:
        *dx = 0, *dy = -1;
        return true;
    case TILE_FLOWER_RIGHT:
        *dx = 1, *dy = 0;
        return true;
    case TILE_FLOWER_DOWN:
        *dx = 0, *dy = 1;
        return true;
    case TILE_FLOWER_LEFT:
        *dx = -1, *dy = 0;
        return true;
    default:
        return false;
    }
}

// One pull of the flower at (fx, fy), if it has one.
bool flower_pull(Board *b, int fx, int fy, int dx, int dy)
{
    int reach[24];
    int k = 0;
    for (int x = fx + dx, y = fy + dy; x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS; x += dx, y += dy) {
        bool frame = dx ? (x == 0 || x == BOARD_COLUMNS - 1) : (y == 0 || y == BOARD_ROWS - 1);
        TileCode c = b->cell[cell_index(x, y)];
        if (frame || c == TILE_WALL || is_flower(c))
            break;
        reach[k++] = cell_index(x, y);
    }
    int far = -1;
    for (int i = 0; i < k; ++i)
        if (is_tile(b->cell[reach[i]]))
            far = i;
    int gap = -1;
    for (int i = 0; i < far; ++i)
        if (b->cell[reach[i]] == TILE_EMPTY)
            gap = i;
    if (far < 0 || gap < 0)
        return false;
    for (int i = gap; i < far; ++i)
        b->cell[reach[i]] = b->cell[reach[i + 1]];
    b->cell[reach[far]] = TILE_EMPTY;
    return true;
}

bool pull_once(Board *b)
{
    for (int pass = 0; pass < 2; ++pass)
        for (int x = 0; x < BOARD_COLUMNS; ++x)
            for (int y = 0; y < BOARD_ROWS; ++y) {
                TileCode c = b->cell[cell_index(x, y)];
                bool horizontal = c == TILE_FLOWER_RIGHT || c == TILE_FLOWER_LEFT;
                int dx, dy;
                if (horizontal == (pass == 0) && flower_dir(c, &dx, &dy) && flower_pull(b, x, y, dx, dy))
                    return true;
            }
    return false;
}

uint64_t board_hash(const Board &b)
{
    uint64_t h = 1469598103934665603ull;
    for (TileCode c : b.cell) {
        h ^= uint64_t(uint32_t(c));
        h *= 1099511628211ull;
    }
    return h;
}

struct Search {
    std::unordered_set<uint64_t> seen;
    std::vector<SolverPair> path;
    long budget;
};

bool search(const Board &b, Search &s)
{
    if (count_tiles(b.cell) == 0)
        return true;
    if (--s.budget < 0 || !s.seen.insert(board_hash(b)).second)
        return false;
    std::vector<SolverPair> pairs;
    solver_pairs(b, &pairs);
    for (const SolverPair &p : pairs) {
        Board next = b;
        if (!solver_remove(&next, p))
            continue;
        s.path.push_back(p);
        if (search(next, s))
            return true;
        s.path.pop_back();
        if (s.budget < 0)
            return false;
    }
    return false;
}

} // namespace

void solver_pairs(const Board &board, std::vector<SolverPair> *pairs)
{
    pairs->clear();
    Board scratch = board;
    clear_line_markers(&scratch);
    for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
        for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
            TileCode a = scratch.cell[cell_index(x, y)];
            if (!is_tile(a))
                continue;
            // The cells after (x, y) in reading order: the rest of its row,
            // then the rows below.
            for (int by = y; by <= FIELD_LAST_ROW; ++by)
                for (int bx = by == y ? x + 1 : FIELD_FIRST_COLUMN; bx <= FIELD_LAST_COLUMN; ++bx) {
                    TileCode b = scratch.cell[cell_index(bx, by)];
                    if (!is_tile(b) || !tiles_match(a, b))
                        continue;
                    if (find_connection(&scratch, CellPos{x, y}, CellPos{bx, by})) {
                        clear_line_markers(&scratch);
                        pairs->push_back({{x, y}, {bx, by}});
                    }
                }
        }
}

bool solver_remove(Board *board, SolverPair p)
{
    board->cell[cell_index(p.a.x, p.a.y)] = TILE_EMPTY;
    board->cell[cell_index(p.b.x, p.b.y)] = TILE_EMPTY;
    for (int n = 0; n < 64; ++n)
        if (!pull_once(board))
            return true;
    return false; // flowers passing tiles to and fro for ever
}

bool solver_plan(const Board &board, std::vector<SolverPair> *plan, long node_budget)
{
    Search s;
    s.budget = node_budget;
    Board start = board;
    clear_line_markers(&start);
    bool ok = search(start, s);
    *plan = ok ? s.path : std::vector<SolverPair>();
    return ok;
}
