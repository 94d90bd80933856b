// Files, folders and calendar time.
//
// A file made with fs_create is written to a temporary file beside it and
// renamed over the old one when fs_close succeeds, so a crash or a full disk
// never destroys the previous copy.  If any write failed, fs_close removes
// the temporary file, keeps the old one and returns false.
#pragma once
#include <cstdint>

using FsFile = int; // -1: none
constexpr FsFile FS_NONE = -1;

FsFile fs_create(const char *path);
FsFile fs_open(const char *path); // existing file, for reading
bool fs_read(FsFile f, void *buffer, uint32_t bytes, uint32_t *got);
bool fs_write(FsFile f, const void *data, uint32_t bytes);
bool fs_close(FsFile f);
bool fs_delete(const char *path);
bool fs_exists(const char *path);
// Size of an open file in bytes, -1 on failure.
int64_t fs_size(FsFile f);

// Calendar time in whole seconds (fixed by the harness in the headless
// backend).
int64_t fs_time_now();

// The user's configuration folder for the game (no trailing slash):
// $XDG_CONFIG_HOME/Lumenfold/Sandmere, else ~/.config/Lumenfold/Sandmere,
// the home folder taken from HOME or else the password database; empty
// when there is none.  The headless backend can point it elsewhere.
const char *fs_config_dir();
// Makes a folder and its parents; true if it exists afterwards.
bool fs_make_dirs(const char *path);
