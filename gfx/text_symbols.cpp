// Inline pictures of the help texts: "~" and a capital letter name an icon
// or a small example board drawn in the middle of a line of small text.
#include "display.h"
#include "sheets.h"
#include "text.h"

namespace {

// A picture from a sheet at (x + dx, y + dy), and/or an example board at
// (x, y + board_dy); B and C add a piece of line to their board.
struct InlineSymbol {
    char letter;
    int width;                   // advance in the line
    VidSurface *Display::*sheet; // nullptr: no picture
    int sx, sy, w, h, dx, dy;
    bool opaque;
    int board; // -1: none
    int board_dy;
    int32_t tile; // put in the board's first cell first (0: leave it)
};

constexpr VidSurface *Display::*panel = &Display::panel_sheet;
constexpr VidSurface *Display::*scene = &Display::scene_sheet;
constexpr VidSurface *Display::*pointer = &Display::pointer_sheet;

const InlineSymbol symbols[] = {
    // letter, width, sheet, sx, sy, w, h, dx, dy, opaque, board, board_dy, tile
    {'A', 37, panel, 344, 102, 37, 28, 0, -2, false, -1, 0, 0},   // arrow keys
    {'B', 288, pointer, 96, 16, 6, 8, 220, 46, false, 1, -10, 0}, // birds and heads
    {'C', 544, pointer, 108, 0, 8, 6, 140, 26, false, 0, -10, 0}, // pairs and lines
    {'D', 29, scene, 193, 0, 29, 29, 0, -3, true, -1, 0, 0},      // flower 93
    {'E', 32, nullptr, 0, 0, 0, 0, 0, 0, false, 3, -8, 78},       // one head tile
    {'H', 20, panel, 248, 104, 20, 26, 0, -1, false, -1, 0, 0},   // hourglass
    {'I', 31, panel, 543, 71, 31, 34, 0, -5, false, -1, 0, 0},    // curse
    {'K', 37, panel, 574, 78, 37, 28, 0, -2, false, -1, 0, 0},    // letter keys
    {'L', 29, scene, 225, 0, 29, 29, 0, -3, true, -1, 0, 0},      // flower 94
    {'O', 32, panel, 651, 46, 32, 33, 0, -5, false, -1, 0, 0},    // owl
    {'P', 32, nullptr, 0, 0, 0, 0, 0, 0, false, 3, -8, 77},       // one head tile
    {'R', 29, scene, 161, 0, 29, 29, 0, -3, true, -1, 0, 0},      // flower 92
    {'S', 352, nullptr, 0, 0, 0, 0, 0, 0, false, 2, 0, 0},        // snake pairs
    {'U', 29, scene, 129, 0, 29, 29, 0, -3, true, -1, 0, 0},      // flower 91
    {'W', 24, scene, 5, 451, 24, 26, 0, -1, true, -1, 0, 0},      // wall block
    // The deadlock example and its solution take no room: the text after
    // them is laid over the board.
    {'X', 0, nullptr, 0, 0, 0, 0, 0, 0, false, 4, 0, 0},
    {'Z', 0, nullptr, 0, 0, 0, 0, 0, 0, false, 5, 0, 0},
};

const InlineSymbol *find_symbol(char letter)
{
    for (const InlineSymbol &s : symbols)
        if (s.letter == letter)
            return &s;
    return nullptr;
}

} // namespace

int inline_symbol_width(char letter)
{
    const InlineSymbol *s = find_symbol(letter);
    return s ? s->width : 0;
}

bool draw_inline_symbol(char letter, int x, int y)
{
    const InlineSymbol *s = find_symbol(letter);
    if (!s)
        return true;
    if (s->board >= 0) {
        if (s->tile)
            example_boards[s->board].cells[0] = s->tile;
        if (!draw_example_board(s->board, x, y + s->board_dy))
            return false;
    }
    if (!s->sheet)
        return true;
    VidSurface *sheet = display.*s->sheet;
    if (s->opaque)
        return blit_opaque(x + s->dx, y + s->dy, s->w, s->h, sheet, s->sx, s->sy);
    return blit_keyed(x + s->dx, y + s->dy, s->w, s->h, sheet, s->sx, s->sy);
}
