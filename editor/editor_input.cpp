// The editor's mouse and keys: the regions of the screen a click reaches,
// the shortcut keys, the arrows that step the mouse over the board and the
// bar, and the arrows with Shift that step the chosen code.
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

// In play-area coordinates; left and top inclusive, right and bottom
// exclusive.
struct Region {
    int left, top, right, bottom;
};
constexpr Region BOARD = {0, 0, 768, 480};
constexpr Region STRIP = {80, 488, 720, 508};
constexpr int BAR_TOP = 480;

bool inside(const Region &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void choose_wall()
{
    editor.chosen_code = TILE_WALL;
    editor.return_code = 0;
}

void choose_flower()
{
    editor.chosen_code = TILE_FLOWER_UP;
    editor.return_code = 0;
}

void toggle_page() { editor.page = 1 - editor.page; }
void toggle_highlight() { editor.highlight = !editor.highlight; }

const struct {
    Region r;
    void (*act)();
} bar_buttons[] = {
    {{14, 487, 43, 513}, editor_dialog},
    {{726, 491, 738, 504}, choose_wall},
    {{749, 491, 763, 505}, choose_flower},
    {{57, 488, 74, 511}, toggle_page},
};

// --- the arrows without modifiers step the mouse ---------------------------------------
// Over the board from cell centre to cell centre, over the bar from slot
// centre to slot centre (16 pixels apart).
int step_right(int x, int y)
{
    if (y < BAR_TOP)
        return x < 0 ? 16 : x < 736 ? x / 32 * 32 + 48 : x;
    return x < 0 ? 8 : x < 752 ? x / 16 * 16 + 24 : x;
}

int step_left(int x, int y)
{
    if (y < BAR_TOP) {
        if (x >= 768)
            x = 752;
        return x >= 32 && x < 768 ? x / 32 * 32 - 16 : x;
    }
    if (x >= 768)
        x = 760;
    return x >= 16 && x < 768 ? x / 16 * 16 - 8 : x;
}

// Down from the last row goes to the bar, Up from the bar to the last row.
int step_down(int y) { return y < 0 ? 20 : y < 440 ? y / 40 * 40 + 60 : y < 498 ? 498 : y; }

int step_up(int y)
{
    if (y > 498)
        y = 498;
    if (y >= 40 && y < 480)
        return y / 40 * 40 - 20;
    return y >= 480 ? 460 : y;
}

void move_mouse(int vk)
{
    int x = pointer_mouse_x(), y = pointer_mouse_y();
    switch (vk) {
    case VK_RIGHT:
        pointer_warp_x(step_right(x, y));
        break;
    case VK_LEFT:
        pointer_warp_x(step_left(x, y));
        break;
    case VK_DOWN:
        pointer_warp_y(step_down(y));
        break;
    default:
        pointer_warp_y(step_up(y));
        break;
    }
}

// --- the arrows with Shift step the chosen code -------------------------------------------
void choose_tile(int32_t code)
{
    editor_choose(code);
    editor.return_code = 0;
}

void next_code()
{
    int32_t c = editor.chosen_code;
    if (is_tile(c))
        choose_tile(c == TILE_LAST ? TILE_FIRST : c + 1);
    else if (c == TILE_WALL)
        choose_flower();
}

void previous_code()
{
    int32_t c = editor.chosen_code;
    if (is_tile(c)) {
        choose_tile(c == TILE_FIRST ? TILE_LAST : c - 1);
    } else if (c == TILE_WALL) {
        choose_tile(editor.page == 1 ? 80 : 40); // the last tile of the page
    } else if (is_flower(c)) {
        choose_wall();
    }
}

// Up goes to the first page, Down to the second; a tile keeps its place
// on the page.
void code_to_page(int page)
{
    int32_t c = editor.chosen_code;
    if (is_tile(c) && (c - 1) / 40 != page)
        choose_tile(c + (page ? 40 : -40));
    editor.page = page;
}

void change_code(int vk)
{
    switch (vk) {
    case VK_RIGHT:
        next_code();
        break;
    case VK_LEFT:
        previous_code();
        break;
    case VK_DOWN:
        code_to_page(1);
        break;
    default:
        code_to_page(0);
        break;
    }
}

const int move_dx[] = {-1, 0, 1, 0}, move_dy[] = {0, -1, 0, 1}; // Left, Up, Right, Down

void arrow(int vk)
{
    bool ctrl = editor_ctrl_held(), shift = editor_shift_held();
    if (!ctrl && !shift)
        move_mouse(vk);
    else if (shift && !ctrl)
        change_code(vk);
    else if (ctrl && !shift)
        editor_move_layout(move_dx[vk - VK_LEFT], move_dy[vk - VK_LEFT]);
}

// The letter shortcuts of the current language, by EditorKey row: these
// act with any modifiers, the first match only.
// clang-format off
const struct {
    int row;
    void (*act)();
} letter_keys[] = {
    {1, editor_open_file}, {3, [] { editor_save_as(); }}, {5, toggle_highlight}, {6, editor_dialog},
    {4, editor_play},      {7, choose_wall},               {8, choose_flower},
};
// clang-format on

// These need Ctrl without Shift.
const struct {
    int row;
    void (*act)();
} ctrl_keys[] = {
    {0, editor_new},
    {2, [] { editor_save(); }},
    {9, editor_clear_tiles},
};

} // namespace

void editor_on_left_click()
{
    int x = pointer_mouse_x(), y = pointer_mouse_y();
    if (inside(BOARD, x, y)) {
        editor_place(x / 32, y / 40);
        return;
    }
    if (inside(STRIP, x, y)) {
        editor.chosen_code = editor.page * 40 + (x - STRIP.left) / 16 + 1;
        editor.return_code = 0;
        return;
    }
    for (const auto &b : bar_buttons)
        if (inside(b.r, x, y)) {
            b.act();
            return;
        }
}

void editor_on_right_click()
{
    int x = pointer_mouse_x(), y = pointer_mouse_y();
    if (inside(BOARD, x, y))
        editor_remove(x / 32, y / 40);
}

void editor_on_key(int vk)
{
    switch (vk) {
    case VK_BACK:
    case VK_DELETE:
        editor_on_right_click();
        return;
    case VK_TAB:
        toggle_page();
        return;
    case VK_RETURN:
    case VK_SPACE:
        editor_on_left_click();
        return;
    case VK_ESCAPE:
        editor_quit();
        return;
    case VK_F1:
        editor_help();
        return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        arrow(vk);
        return;
    default:
        break;
    }
    for (const auto &k : letter_keys)
        if (vk == editor_key(k.row)) {
            k.act();
            return;
        }
    if (!editor_ctrl_held() || editor_shift_held())
        return;
    for (const auto &k : ctrl_keys)
        if (vk == editor_key(k.row)) {
            k.act();
            return;
        }
}

void editor_install_handlers()
{
    ModeSlots &e = mode_slots[MODE_EDITOR];
    e.click = editor_on_left_click;
    e.rclick = editor_on_right_click;
    e.key = editor_on_key;
    ModeSlots &x = mode_slots[MODE_EXTERNAL_LOAD];
    x.timer = external_level_on_timer;
    x.render = external_level_draw;
}
