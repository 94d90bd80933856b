// The deadlock test and the owl's two searches.  Every pair of tiles is
// tested with the connection finder in one fixed order, which decides which
// pair the owl shows first.
#include "../app/app.h"
#include "../input/input.h"
#include "../play/game.h"
#include "analysis.h"

namespace {

// Where the owl puts a pointer on a cell.
void point_at(int p, CellPos c) { pointer_set(p, 32 * c.x + 20, 40 * c.y + 20); }

bool in_grid(CellPos c) { return c.x >= 0 && c.x < BOARD_COLUMNS && c.y >= 0 && c.y < BOARD_ROWS; }

bool stop_at_first(Board *, CellPos, CellPos, void *) { return true; }

struct PairList {
    BoardPair *out;
    int max, count;
};

bool collect(Board *, CellPos a, CellPos b, void *user)
{
    PairList *l = static_cast<PairList *>(user);
    if (l->count < l->max)
        l->out[l->count] = {a, b};
    ++l->count;
    return false;
}

// The owl's cycle: skip the pairs already shown, take the next one.
struct OwlWalk {
    int seen;
    BoardPair pair;
};

bool owl_visit(Board *, CellPos a, CellPos b, void *user)
{
    OwlWalk *w = static_cast<OwlWalk *>(user);
    if (++w->seen <= game.owl_skip)
        return false;
    w->pair = {a, b};
    return true;
}

} // namespace

bool board_walk_pairs(Board *board, PairVisit visit, void *user)
{
    for (int xa = FIELD_FIRST_COLUMN; xa <= FIELD_LAST_COLUMN; ++xa)
        for (int ya = FIELD_FIRST_ROW; ya <= FIELD_LAST_ROW; ++ya) {
            TileCode ca = board->cell[cell_index(xa, ya)];
            if (!is_tile(ca))
                continue;
            if (!board_cell_open(board, {xa, ya})) {
                // Only its neighbours to the right and below follow it.
                const CellPos next[2] = {{xa + 1, ya}, {xa, ya + 1}};
                for (CellPos b : next)
                    if (b.x <= FIELD_LAST_COLUMN && b.y <= FIELD_LAST_ROW &&
                        tiles_match(ca, board->cell[cell_index(b.x, b.y)]) && find_connection(board, {xa, ya}, b)) {
                        if (visit(board, {xa, ya}, b, user))
                            return true;
                        clear_line_markers(board);
                    }
                continue;
            }
            // The cells after a in reading order: the rest of a's row, then
            // the rows below, each from column 1.
            int xb = xa + 1;
            for (int yb = ya; yb <= FIELD_LAST_ROW; ++yb, xb = FIELD_FIRST_COLUMN)
                for (; xb <= FIELD_LAST_COLUMN; ++xb) {
                    // The finder would reject these pairs anyway; testing
                    // here saves the call on most of them.
                    if (!tiles_match(ca, board->cell[cell_index(xb, yb)]) || !board_line_exists(board, {xa, ya}, {xb, yb}))
                        continue;
                    CellPos a = {xa, ya}, b = {xb, yb};
                    if (!find_connection(board, a, b))
                        continue;
                    if (visit(board, a, b, user))
                        return true;
                    clear_line_markers(board);
                }
        }
    return false;
}

bool board_has_pair(Board *board)
{
    if (!board_walk_pairs(board, stop_at_first, nullptr))
        return false;
    clear_line_markers(board);
    return true;
}

int board_list_pairs(Board *board, BoardPair *out, int max)
{
    PairList l = {out, max, 0};
    board_walk_pairs(board, collect, &l);
    return l.count;
}

bool board_is_deadlocked() { return !board_has_pair(&game.board); }

bool owl_find_next_pair(int p)
{
    p &= 1;
    OwlWalk w = {0, {CELL_NONE, CELL_NONE}};
    bool found = board_walk_pairs(&game.board, owl_visit, &w);
    if (!found) {
        if (w.seen == 0)
            return false;
        // Every pair has been shown once: the cycle starts over.
        game.owl_skip = 0;
        w.seen = 0;
        found = board_walk_pairs(&game.board, owl_visit, &w);
        if (!found)
            return false;
    }
    game.owl_skip = w.seen;
    if (screen_mode == MODE_GAME_OVER) {
        // The line stays in the board so that the hint shows it.
        game.pair_a = w.pair.a;
        game.pair_b = w.pair.b;
        game.pair_shown = true;
        return true;
    }
    clear_line_markers(&game.board);
    game.pointers[p].selection = w.pair.a;
    point_at(p, w.pair.b);
    return true;
}

bool owl_find_partner(int p, CellPos s)
{
    p &= 1;
    if (game.owl_skip != 0)
        return false;
    // Without a selected tile this use does not count as a partner search,
    // so the pair search that follows starts at the first pair.
    if (cell_is_none(s) || !in_grid(s) || !is_tile(game.board.cell[cell_index(s.x, s.y)]))
        return false;
    game.owl_skip = 1;
    for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
        for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
            CellPos b = {x, y};
            if (cell_same(b, s) || !is_tile(game.board.cell[cell_index(x, y)]))
                continue;
            if (!find_connection(&game.board, s, b))
                continue;
            clear_line_markers(&game.board);
            game.pointers[p].selection = s;
            point_at(p, b);
            return true;
        }
    return false;
}
