// The walk over every removable pair of a board.  Every pair of tiles is
// tested with the connection finder in one fixed order, which decides which
// pair the owl shows first (play/play_powers.cpp).
#include "analysis.h"

namespace {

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
                    if (!tiles_match(ca, board->cell[cell_index(xb, yb)]) ||
                        !board_line_exists(board, {xa, ya}, {xb, yb}))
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
