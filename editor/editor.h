// The level editor: its board screen, its dialog window, the level files,
// test play, the help window and the loader of external levels.
#pragma once
#include <cstdint>
#include "../state/editor_state.h"

// --- the board screen ------------------------------------------------------------------
// Enters the editor from the main menu with a new level.
void editor_open();
// Back from a test game: the level and its file stay as they were.
void editor_return();
void editor_reset_level();
void editor_recount();
void editor_on_left_click();
void editor_on_right_click();
void editor_on_key(int vk);
void editor_place(int x, int y);
void editor_remove(int x, int y);
// Ctrl+arrows: the playing field rotated by one cell (dx, dy one of -1, 0, 1).
void editor_move_layout(int dx, int dy);
const LevelRecord &editor_level();
const char *editor_title();
const int32_t *editor_counts();

// --- the dialog window, files and commands ----------------------------------------------
void editor_file_dialog_reset();
void editor_dialog();
void editor_new();
void editor_open_file();
bool editor_save();
bool editor_save_as();
void editor_clear_tiles();
void editor_play();
void editor_quit();
// New, Open and Quit ask first when the level has unsaved changes; false:
// the command stops.
bool editor_keep_or_save();

// Level files: exactly the 1200 bytes of a LevelRecord.  Reading takes a
// whole record or nothing: on false `out` is untouched.
bool editor_read_level_file(const char *path, LevelRecord *out);
bool editor_write_level_file(const char *path, const LevelRecord &level);

// --- help ---------------------------------------------------------------------------------
// The editor help window (from the editor and from the menu).
void editor_help();
// Loads the help texts of the four languages; false if one is missing.
bool editor_load_help_texts();
// The help text of a language (0..3), empty before loading.
const char *editor_help_text(int language);

// --- external levels ------------------------------------------------------------------------
void external_level_begin(int32_t player_mode, int32_t player_count, const int32_t controls[4], bool reuse_name);
bool external_level_on_timer(uint32_t id);
bool external_level_draw();

// Fills the editor's and the external loader's handler slots
// (app_install_handlers).
void editor_install_handlers();
