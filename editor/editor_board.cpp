// Editing the board: placing and taking pieces, turning flowers, picking a
// piece off the board, and moving the whole layout.
#include "../board/board.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

TileCode &cell(int x, int y) { return editor.level.cells[cell_index(x, y)]; }

bool in_grid(int x, int y) { return x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS; }

bool in_field(int x, int y)
{
    return x >= FIELD_FIRST_COLUMN && x <= FIELD_LAST_COLUMN && y >= FIELD_FIRST_ROW && y <= FIELD_LAST_ROW;
}

// Up, right, down, left: a click turns a flower clockwise.
TileCode turned(TileCode flower) { return flower == TILE_FLOWER_LEFT ? TILE_FLOWER_UP : flower + 1; }

// One click after another lays the four pictures of a family in turn.
TileCode family_next(TileCode c)
{
    if (c >= TILE_BIRD_FIRST && c < TILE_HEAD_FIRST)
        return TILE_BIRD_FIRST + (c - TILE_BIRD_FIRST + 1) % 4;
    if (c >= TILE_HEAD_FIRST && c <= TILE_LAST)
        return TILE_HEAD_FIRST + (c - TILE_HEAD_FIRST + 1) % 4;
    return c;
}

bool may_stand(TileCode b, int x, int y)
{
    if (b == TILE_WALL || is_flower(b))
        return true; // the frame included
    return is_tile(b) && in_field(x, y);
}

} // namespace

bool editor_ctrl_held() { return win_key_down(VK_CONTROL); }
bool editor_shift_held() { return win_key_down(VK_SHIFT); }

void editor_choose(int32_t code)
{
    editor.chosen_code = code;
    if (is_tile(code))
        editor.page = (code - 1) / 40;
}

void editor_take_back_choice()
{
    if (editor.return_code == 0)
        return;
    editor_choose(editor.return_code);
    editor.return_code = 0;
}

void editor_place(int x, int y)
{
    if (!in_grid(x, y))
        return;
    TileCode c = cell(x, y);
    bool ctrl = editor_ctrl_held();
    if (is_flower(c) && !ctrl) {
        cell(x, y) = turned(c);
        editor.modified = true;
        return;
    }
    if (ctrl) {
        editor_choose(c); // whatever it is, an empty cell too
        editor.return_code = 0;
        return;
    }
    TileCode b = editor.chosen_code;
    if (!may_stand(b, x, y) || c != TILE_EMPTY)
        return;
    cell(x, y) = b;
    if (is_tile(b))
        ++editor.tile_counts[b];
    editor.chosen_code = family_next(b);
    editor.modified = true;
    editor_take_back_choice();
}

void editor_remove(int x, int y)
{
    if (!in_grid(x, y))
        return;
    TileCode c = cell(x, y);
    if (c == TILE_EMPTY) {
        // A second right click on the same cell deletes without keeping.
        editor_take_back_choice();
        return;
    }
    editor.return_code = editor_ctrl_held() ? 0 : editor.chosen_code;
    editor_choose(c);
    if (is_tile(c) && editor.tile_counts[c] > 0)
        --editor.tile_counts[c];
    cell(x, y) = TILE_EMPTY;
    editor.modified = true;
}

void editor_move_layout(int dx, int dy)
{
    constexpr int W = FIELD_LAST_COLUMN - FIELD_FIRST_COLUMN + 1, H = FIELD_LAST_ROW - FIELD_FIRST_ROW + 1;
    TileCode field[W][H];
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j)
            field[i][j] = cell(FIELD_FIRST_COLUMN + i, FIELD_FIRST_ROW + j);
    // Whatever leaves on one side comes back on the other.
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j)
            cell(FIELD_FIRST_COLUMN + (i + dx + W) % W, FIELD_FIRST_ROW + (j + dy + H) % H) = field[i][j];
    editor.modified = true;
}

bool editor_has_tiles() { return count_tiles(editor.level.cells) > 0; }

void editor_remove_all_tiles()
{
    for (TileCode &c : editor.level.cells)
        if (is_tile(c))
            c = TILE_EMPTY;
    for (int32_t &n : editor.tile_counts)
        n = 0;
    editor.return_code = 0;
    editor.modified = true;
}

bool editor_pairs_even()
{
    const int32_t *n = editor.tile_counts;
    for (int c = TILE_FIRST; c < TILE_BIRD_FIRST; ++c)
        if (n[c] % 2)
            return false;
    // Any two members of a family match: only the family's total counts.
    int birds = n[73] + n[74] + n[75] + n[76], heads = n[77] + n[78] + n[79] + n[80];
    return birds % 2 == 0 && heads % 2 == 0;
}
