// The editor's state.  The editing screen and its dialog are not built yet:
// their entry points record their calls (see frontend.h) and hand control
// back, so that games started from the editor's level still run through.
#include <cstdio>
#include <cstring>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../text/catalogue.h"
#include "editor.h"

EditorState editor;

void editor_reset_level()
{
    std::memset(&editor.level, 0, sizeof editor.level);
    std::snprintf(editor.level.title, sizeof editor.level.title, "%s", editor_text(0));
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
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s", editor_text(2));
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
    frontend_record("editor_open()");
    editor_reset_level();
    screen_mode = MODE_EDITOR;
}

void editor_help() { frontend_record("editor_help()"); }

void editor_return()
{
    frontend_record("editor_return()");
    screen_mode = MODE_EDITOR;
}

void external_level_begin(int32_t player_mode, int32_t player_count, const int32_t controls[4], bool reuse_name)
{
    char call[96];
    std::snprintf(call, sizeof call, "external_level_begin(%d,%d,%d,%d,%d,%d,%d)", player_mode, player_count,
                  controls[0], controls[1], controls[2], controls[3], reuse_name ? 1 : 0);
    frontend_record(call);
    menu_enter();
}

bool editor_load_help_texts() { return true; }
void editor_install_handlers() {}
