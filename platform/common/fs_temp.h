// The temporary files of the writers.  Every file the program saves (the
// high scores, level files, the settings store) is written to TARGET.tmpPID
// beside it and renamed over it; this is the one place that makes that
// file.
#pragma once
#include <string>

// TARGET.tmpPID for this process.
std::string fs_temp_name(const std::string &target);

// Makes the temporary file for replacing target and opens it for writing:
// created new (O_CREAT | O_EXCL | O_NOFOLLOW), so that nothing standing at
// its name (a planted link, somebody's file) is ever written through.  A
// leftover at this process's own name is removed first.  The file gets the
// permissions of target when that is a regular file (where the file system
// keeps them), else new_mode less the umask.  A write beyond the file size limit then fails instead of
// ending the program (SIGXFSZ is ignored when nobody handles it).  Returns
// the descriptor, or -1; *temp names the file.
int fs_temp_create(const std::string &target, unsigned new_mode, std::string *temp);
