// The level editor's state: the level being edited (which also receives
// external level files), the tool chosen and the file.  editor/ writes it;
// the editor screen's renderer and the harness read it.
#pragma once
#include <cstdint>
#include "record.h"

constexpr int EDITOR_PATH_SIZE = 260;
// The longest title the editor stores (the field takes one more).
constexpr int EDITOR_TITLE_MAX = 24;

struct EditorState {
    LevelRecord level;       // the level being edited; also receives external level files
    int32_t chosen_code;     // what a left click places: 1..80, 90, 91..94, or 0
    int32_t return_code;     // the choice that comes back after the next placement (0: none)
    int32_t page;            // chooser strip: 0 shows codes 1..40, 1 codes 41..80
    int32_t tile_counts[81]; // index 1..80: cells holding each tile code
    bool modified;           // the level differs from its file
    bool highlight;          // board tiles equal to chosen_code get the blue frame
    bool untitled;           // no file yet: Save acts as Save As
    bool fresh_title;        // the title was not edited since the level was made
    char file_name[EDITOR_PATH_SIZE];
    char external_name[EDITOR_PATH_SIZE];
};

extern EditorState editor;
