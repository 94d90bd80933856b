// Level files: reading a whole record from outside the program, writing
// one safely, and the file choosers' shared description.
#include <cstdio>
#include <cstring>
#include "../gfx/display.h"
#include "../levels/level.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_fs.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

const char *const LEVEL_EXTENSION = "lev";

} // namespace

bool editor_read_level_file(const char *path, LevelRecord *out)
{
    FsFile f = fs_open(path); // regular files only: never a folder
    if (f == FS_NONE)
        return false;
    // One byte more than a record, so that a file that grew since its size
    // was taken is still refused.
    uint8_t bytes[LEVEL_RECORD_SIZE + 1];
    uint32_t got = 0;
    bool ok = fs_size(f) == LEVEL_RECORD_SIZE && fs_read(f, bytes, sizeof bytes, &got) && got == LEVEL_RECORD_SIZE;
    fs_close(f);
    LevelRecord r;
    // Held to what the editor's fields can show, as every record from
    // outside is.
    if (!ok || !level_read_record(bytes, got, &r, true))
        return false;
    *out = r;
    return true;
}

bool editor_write_level_file(const char *path, const LevelRecord &level)
{
    uint8_t bytes[LEVEL_RECORD_SIZE];
    level_write_record(&level, bytes);
    std::memset(bytes + offsetof(LevelRecord, reserved), 0, sizeof level.reserved);
    // fs_create writes beside the file and renames over it only when all
    // went well: the old file stays whole after any failure.  Saves of other
    // levels killed in this folder left their temporaries here too.
    fs_remove_stale_temps(path, LEVEL_EXTENSION);
    FsFile f = fs_create(path);
    if (f == FS_NONE)
        return false;
    bool written = fs_write(f, bytes, sizeof bytes);
    return fs_close(f) && written;
}

void editor_file_dialog_reset() { std::snprintf(editor.file_name, sizeof editor.file_name, "%s", editor_text(2)); }

bool editor_choose_file(char *path, bool save)
{
    display_begin_dialog();
    bool chosen = save ? dlg_file_save(path, EDITOR_PATH_SIZE, editor_text(1), LEVEL_EXTENSION, nullptr)
                       : dlg_file_open(path, EDITOR_PATH_SIZE, editor_text(1), LEVEL_EXTENSION, nullptr);
    display_end_dialog();
    return chosen;
}
