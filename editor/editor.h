// The level editor's state, as the renderer, the loaders and the game see it.
#pragma once
#include <cstdint>
#include "../levels/level.h"

struct EditorState {
    LevelRecord level;
    int32_t chosen_code;
    int32_t return_code;
    int32_t page;
    int32_t tile_counts[81]; // index 1..80
    bool modified;
    bool highlight;
    bool untitled;
    bool fresh_title;
    char file_name[260];
    char external_name[260];
};

extern EditorState editor;

// Enters the editor from the main menu with a new level.
void editor_open();
// The editor help window (from the editor and from the menu).
void editor_help();
void editor_reset_level();
void editor_recount();
void editor_return();
void external_level_begin(int32_t player_mode, int32_t player_count, const int32_t controls[4], bool reuse_name);
bool editor_load_help_texts();

// Fills the editor mode's handler slots (app_install_handlers).
void editor_install_handlers();
