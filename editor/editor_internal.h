// Pieces the editor's files share among themselves.
#pragma once
#include <cstdint>

// The modifier keys as they are when a message is handled.
bool editor_ctrl_held();
bool editor_shift_held();

// chosen_code := code, and the chooser strip follows a tile.
void editor_choose(int32_t code);
// After a placement (or a right click on an empty cell) the choice before
// the taken piece comes back.
void editor_take_back_choice();

// The title, at most EDITOR_TITLE_MAX characters, the rest of its field
// cleared.
void editor_set_title(const char *title);
int editor_title_length();

bool editor_has_tiles();
void editor_remove_all_tiles();
// False when a tile code (1..72) or a family total (birds, heads) is odd.
bool editor_pairs_even();

// The checks made before a level is saved or played; each shows its
// message when it fails.
bool editor_check_not_empty();
bool editor_check_pairs();

// A message box between display_begin_dialog and display_end_dialog.
int editor_message(const char *text, const char *caption, uint32_t flags);

// The open (save false) or save chooser for level files, with the filter
// of the current language, bracketed as every dialog is.  path is
// EDITOR_PATH_SIZE long; unchanged when cancelled.
bool editor_choose_file(char *path, bool save);
