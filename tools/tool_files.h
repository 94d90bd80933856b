// What a path that is not a regular file is, for the tools' messages: a
// tool names it instead of opening it (a FIFO would wait for a writer, a
// device may answer for ever).
#pragma once
#include <sys/stat.h>

// "a folder", "a FIFO", ...; nullptr for a regular file.
inline const char *tool_file_kind(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}
