// The editor's state: a new level, the counts of its tiles, and entering
// the board screen.
#include <cstdio>
#include <cstring>
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

constexpr int EDITOR_BACKDROP = 7;

void enter_screen()
{
    editor.chosen_code = 1;
    editor.return_code = 0;
    screen_mode = MODE_EDITOR;
    pointer_reset();
    set_backdrop_index(EDITOR_BACKDROP);
    // Only this mode's scene sheet holds the half-size tiles of the chooser
    // strip; coming back from a test game under the same palette, the
    // palette change alone would not refill the sheet.
    bool same_palette = display_palette() == game_palettes[EDITOR_BACKDROP];
    apply_backdrop_palette();
    if (same_palette)
        sheets_reload();
}

} // namespace

void editor_reset_level()
{
    std::memset(&editor.level, 0, sizeof editor.level);
    editor_set_title(editor_text(0));
    editor.level.time_single = 500;
    editor.level.time_relay = 10;
    editor.level.time_battle = 400;
    editor.level.curses = 2;
    editor.level.shuffle = 0;
    std::memset(editor.tile_counts, 0, sizeof editor.tile_counts);
    editor.highlight = true;
    editor.untitled = true;
    editor.modified = false;
    editor.fresh_title = true;
    editor.page = 0;
    editor_file_dialog_reset();
}

void editor_set_title(const char *title)
{
    // The bytes after the end are cleared, so that the same level always
    // makes the same file.
    std::memset(editor.level.title, 0, sizeof editor.level.title);
    size_t n = strnlen(title, EDITOR_TITLE_MAX);
    std::memcpy(editor.level.title, title, n);
}

void editor_recount()
{
    std::memset(editor.tile_counts, 0, sizeof editor.tile_counts);
    for (TileCode c : editor.level.cells)
        if (is_tile(c))
            ++editor.tile_counts[c];
}

void editor_open()
{
    editor_reset_level();
    enter_screen();
}

void editor_return() { enter_screen(); }

const LevelRecord &editor_level() { return editor.level; }
const char *editor_title() { return editor.level.title; }
const int32_t *editor_counts() { return editor.tile_counts; }

int editor_title_length() { return int(strnlen(editor.level.title, sizeof editor.level.title)); }
