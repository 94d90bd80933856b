// Files, folders and calendar time.
//
// A file made with fs_create is written to a temporary file beside it,
// NAME.tmpPID, made new so that nothing planted at that name is written
// through, and renamed over the old one when fs_close succeeds, so a crash
// or a full disk never destroys the previous copy.  If any write failed,
// fs_close removes the temporary file, keeps the old one and returns false.
#pragma once
#include <cstdint>

using FsFile = int; // -1: none
constexpr FsFile FS_NONE = -1;

// Also removes the temporaries of path that processes now gone left
// behind (fs_remove_stale_temps).
FsFile fs_create(const char *path);
// An existing regular file, for reading; never waits on a FIFO or a device.
FsFile fs_open(const char *path);
bool fs_read(FsFile f, void *buffer, uint32_t bytes, uint32_t *got);
bool fs_write(FsFile f, const void *data, uint32_t bytes);
bool fs_close(FsFile f);
bool fs_delete(const char *path);
bool fs_exists(const char *path);
// Size of an open file in bytes, -1 on failure.
int64_t fs_size(FsFile f);
// Removes the temporary files that saves of processes now gone left in
// path's folder: regular files named NAME.tmpPID whose process no longer
// runs, NAME being path's own name and, with an extension ("lev"), any
// name ending in it.  Links, folders and the files of running processes
// stay.
void fs_remove_stale_temps(const char *path, const char *extension);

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
