// The end of a command-line tool: what it printed must have reached its
// standard output.  A full disk or a closed pipe shows only at the final
// flush or close, and a tool that then exits 0 has claimed output it never
// wrote.
#pragma once
#include <cerrno>
#include <cstdio>
#include <cstring>

inline int tool_finish(const char *tool, int code)
{
    errno = 0;
    bool lost = std::fflush(stdout) != 0 || std::ferror(stdout);
    lost = std::fclose(stdout) != 0 || lost;
    if (!lost)
        return code;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", tool, errno ? std::strerror(errno) : "write error");
    return code ? code : 1;
}
