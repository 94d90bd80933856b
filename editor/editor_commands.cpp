// The editor's commands: new, open, save, save as, remove all tiles, test
// play and quit, with the questions and messages they show and the checks
// made before a level is saved or played.
#include <cstdio>
#include <cstring>
#include "../gfx/display.h"
#include "../platform/plat_dlg.h"
#include "../play/play.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

const char *caption() { return editor_text(3); }

void show_error(int row) { editor_message(editor_text(row), caption(), DLG_OK | DLG_ICON_ERROR); }

// "Save changes to 'TITLE' ?": the text before the placeholder, the title,
// and the end.
int ask_save_changes()
{
    char text[192];
    std::snprintf(text, sizeof text, "%.*s%.*s' ?", int(layout().save_name_pos), editor_text(9), editor_title_length(),
                  editor.level.title);
    return editor_message(text, caption(), DLG_YESNOCANCEL | DLG_ICON_WARNING);
}

bool ask_clear() { return editor_message(editor_text(10), caption(), DLG_YESNO | DLG_ICON_WARNING) == DLG_ID_YES; }

// Every way a save can fail says so, and leaves the level marked as
// unsaved, so that it is asked about again.
bool write_to(const char *path)
{
    if (!editor_write_level_file(path, editor.level)) {
        show_error(5);
        return false;
    }
    editor.modified = false;
    editor.untitled = false;
    return true;
}

void copy_path(char *to, const char *from) { std::snprintf(to, EDITOR_PATH_SIZE, "%s", from); }

} // namespace

int editor_message(const char *text, const char *caption_text, uint32_t flags)
{
    display_begin_dialog();
    int answer = dlg_message_box(text, caption_text, flags);
    display_end_dialog();
    return answer;
}

bool editor_check_not_empty()
{
    if (editor_has_tiles())
        return true;
    show_error(7);
    return false;
}

bool editor_check_pairs()
{
    if (editor_pairs_even())
        return true;
    return editor_message(editor_text(6), caption(), DLG_OKCANCEL | DLG_ICON_WARNING) == DLG_ID_OK;
}

bool editor_keep_or_save()
{
    if (!editor.modified)
        return true;
    switch (ask_save_changes()) {
    case DLG_ID_YES:
        return editor_save();
    case DLG_ID_NO:
        return true;
    default:
        return false; // cancelled
    }
}

void editor_new()
{
    if (!editor_keep_or_save())
        return;
    editor_reset_level();
    editor.return_code = 0;
    editor.chosen_code = 1;
    editor.modified = true; // a new level counts as unsaved
}

void editor_clear_tiles()
{
    if (ask_clear())
        editor_remove_all_tiles();
}

void editor_open_file()
{
    if (!editor_keep_or_save())
        return;
    char kept[EDITOR_PATH_SIZE];
    copy_path(kept, editor.file_name);
    editor.file_name[0] = 0; // the chooser starts without a name
    if (!editor_choose_file(editor.file_name, false)) {
        copy_path(editor.file_name, kept);
        return;
    }
    LevelRecord read;
    if (!editor_read_level_file(editor.file_name, &read)) {
        show_error(4);
        copy_path(editor.file_name, kept);
        return;
    }
    editor.level = read;
    editor.modified = false;
    editor.untitled = false;
    editor.fresh_title = false;
    editor_recount();
    editor.chosen_code = 1;
    editor.return_code = 0;
}

bool editor_save()
{
    if (!editor.modified)
        return true;
    if (editor.untitled)
        return editor_save_as();
    if (!editor_check_not_empty() || !editor_check_pairs())
        return false;
    return write_to(editor.file_name);
}

bool editor_save_as()
{
    if (!editor_check_not_empty() || !editor_check_pairs())
        return false;
    char path[EDITOR_PATH_SIZE];
    copy_path(path, editor.file_name);
    if (!editor_choose_file(path, true) || !write_to(path))
        return false;
    // The level's file is the one that holds it: a failed save keeps the
    // name it had.
    copy_path(editor.file_name, path);
    return true;
}

void editor_play()
{
    if (!editor_check_not_empty() || !editor_check_pairs())
        return;
    game_start_editor_test(&editor.level);
}

void editor_quit()
{
    if (!editor_keep_or_save())
        return;
    mode_enter(MODE_MAIN_MENU);
}
