// The harness's editor commands: entering the editor and its help as the
// main menu does, and the board and the bar through the real input path
// (the mouse moved there, then a click); and the [editor] dump section.
#include <cstdio>
#include <cstring>
#include <string>
#include "../../board/board.h"
#include "../../editor/editor.h"
#include "../../platform/headless/hl.h"
#include "../../sound/sound.h"
#include "../../state/mode.h"
#include "script.h"

namespace {

// min and max count the arguments after the command word, hence the + 1: want(a, 3, 3) accepts
// "editor place 5 2", which has four words.
bool want(const ScriptArgs &a, size_t min, size_t max)
{
    if (a.size() < min + 1 || a.size() > max + 1)
        return script_error("wrong number of arguments for '%s %s'", a[0].c_str(), a.size() > 1 ? a[1].c_str() : "");
    return true;
}

// Screen pixels of a point in play-area coordinates.
void mouse_to(int play_x, int play_y)
{
    hl_mouse_move(16 + play_x, 40 + play_y);
    script_settle();
}

// Reads X and Y from the third and fourth words. *x and *y are written only once both have passed,
// so a failure leaves them alone.
bool cell_args(const ScriptArgs &a, int *x, int *y)
{
    long long cx, cy;
    if (!want(a, 3, 3) || !script_int(a[2], &cx) || !script_int(a[3], &cy))
        return false;
    // The range is checked on the long long values, before narrowing to int, so a huge number
    // can't wrap round into a valid cell.
    if (cx < 0 || cx >= BOARD_COLUMNS || cy < 0 || cy >= BOARD_ROWS)
        return script_error("a cell is column 0..23 and row 0..11, not %lld %lld", cx, cy);
    *x = int(cx);
    *y = int(cy);
    return true;
}

void click(bool right)
{
    if (right)
        hl_mouse_right();
    else
        hl_mouse_left();
    script_settle();
}

// The middle of each tool of the bar, in play-area coordinates.
const struct {
    const char *name;
    int x = 0, y = 0;
} tools[] = {{"dialog", 28, 500}, {"page", 65, 499}, {"wall", 732, 497}, {"flower", 750, 498}};

// Each branch checks its arguments before it moves the mouse or opens anything, so a refused
// command leaves the editor as it was.
bool cmd_editor(const ScriptArgs &a)
{
    if (a.size() < 2)
        return script_error("editor open|help|cell|place|take|slot|tool ...");
    const std::string &what = a[1];
    int x = 0, y = 0;
    if (what == "open" || what == "help") {
        if (!want(a, 1, 1))
            return false;
        // As the menu's rows do it: the menu's music stops for the editor,
        // not for its help.
        if (what == "open") {
            sound_stop(SOUND_MENU_MUSIC);
            editor_open();
        } else {
            editor_help();
        }
    } else if (what == "cell" || what == "place" || what == "take") {
        if (!cell_args(a, &x, &y))
            return false;
        // Cells are 32 wide and 40 high, and the mouse goes to the middle: cell 5 2 gives 176, 100
        // in the play area, which mouse_to turns into 192, 140 on the screen.
        mouse_to(32 * x + 16, 40 * y + 20);
        // "cell" only hovers; "place" clicks left and "take" clicks right.
        if (what != "cell")
            click(what == "take");
    } else if (what == "slot") {
        long long i;
        if (!want(a, 2, 2) || !script_int(a[2], &i))
            return false;
        if (i < 0 || i > 39)
            return script_error("a slot of the strip is 0..39, not %lld", i);
        // Slots are 16 wide and start at x 80, so slot 3 has its middle at 80 + 48 + 8 = 136.
        mouse_to(80 + 16 * int(i) + 8, 498);
        click(false);
    } else if (what == "tool") {
        if (!want(a, 2, 2))
            return false;
        bool found = false;
        for (const auto &t : tools)
            if (a[2] == t.name) {
                mouse_to(t.x, t.y);
                click(false);
                found = true;
            }
        if (!found)
            return script_error("unknown tool '%s' (dialog, page, wall, flower)", a[2].c_str());
    } else {
        return script_error("unknown editor command '%s' (open, help, cell, place, take, slot, tool)", what.c_str());
    }
    // For open and help this is the only settle; the other commands have already settled after
    // each mouse step.
    script_settle();
    return true;
}

const ScriptCommand editor_commands[] = {
    {"editor", "editor open|help | cell|place|take X Y | slot I | tool dialog|page|wall|flower   the level editor",
     cmd_editor},
    {nullptr, nullptr, nullptr},
};

// Null and empty both become "-", so the dump line still has a value that a script can wait for or
// compare.
std::string or_dash(const char *s) { return s && *s ? std::string(s) : std::string("-"); }

// The tiles whose count is odd; a family only by its total.
std::string odd_counts()
{
    const int32_t *n = editor.tile_counts;
    std::string s;
    for (int c = TILE_FIRST; c < TILE_BIRD_FIRST; ++c)
        if (n[c] % 2)
            s += (s.empty() ? "" : " ") + std::to_string(c);
    // The four codes count together: one tile each of 73 and 74 makes a total of 2, so nothing is
    // listed although both counts are odd. The heads below work the same way.
    if ((n[73] + n[74] + n[75] + n[76]) % 2)
        s += s.empty() ? "birds" : " birds";
    if ((n[77] + n[78] + n[79] + n[80]) % 2)
        s += s.empty() ? "heads" : " heads";
    return s.empty() ? "none" : s;
}

// editor_tiles is worked out from the level's cells, while editor_odd and editor_counts read
// editor.tile_counts, so the dump shows both sources side by side.
void dump_editor(std::string &out)
{
    const LevelRecord &l = editor.level;
    script_line(out, "editor_chosen", editor.chosen_code);
    script_line(out, "editor_return", editor.return_code);
    script_line(out, "editor_page", editor.page);
    script_line(out, "editor_modified", editor.modified ? 1 : 0);
    script_line(out, "editor_untitled", editor.untitled ? 1 : 0);
    script_line(out, "editor_fresh_title", editor.fresh_title ? 1 : 0);
    script_line(out, "editor_highlight", editor.highlight ? 1 : 0);
    script_line(out, "editor_file", or_dash(editor.file_name));
    script_line(out, "editor_external", or_dash(editor.external_name));
    // strnlen stops at the field's size, as a title may fill it with no closing zero; the
    // temporary string supplies the zero that or_dash needs.
    script_line(out, "editor_title", or_dash(std::string(l.title, strnlen(l.title, sizeof l.title)).c_str()));
    char v[64];
    std::snprintf(v, sizeof v, "%d %d %d", l.time_single, l.time_relay, l.time_battle);
    script_line(out, "editor_times", v);
    script_line(out, "editor_curses", l.curses);
    script_line(out, "editor_shuffle", l.shuffle ? 1 : 0);
    script_line(out, "editor_tiles", count_tiles(l.cells));
    script_line(out, "editor_odd", odd_counts());
    std::string counts;
    // Lists code:count pairs and leaves out zero counts, as in "5:2 9:4".
    for (int c = TILE_FIRST; c <= TILE_LAST; ++c)
        if (editor.tile_counts[c])
            counts += (counts.empty() ? "" : " ") + std::to_string(c) + ":" + std::to_string(editor.tile_counts[c]);
    script_line(out, "editor_counts", counts.empty() ? "none" : counts);
    // One line per board row, top row first, with the cell codes separated by spaces. The row
    // number has two digits, so the keys run editor_row00, editor_row01 and so on.
    for (int y = 0; y < BOARD_ROWS; ++y) {
        std::string row;
        for (int x = 0; x < BOARD_COLUMNS; ++x)
            row += (x ? " " : "") + std::to_string(l.cells[cell_index(x, y)]);
        char key[24];
        std::snprintf(key, sizeof key, "editor_row%02d", y);
        script_line(out, key, row);
    }
}

void register_editor()
{
    // The table is passed without a length; its row of null pointers marks the end and must stay
    // last.
    script_register_commands(editor_commands);
    script_register_dump("editor", dump_editor);
}
SCRIPT_REGISTER(register_editor)

} // namespace
