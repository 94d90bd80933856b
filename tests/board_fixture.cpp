/*
 * Resolves paths against SANDMERE_SOURCE_DIR, or the working directory if it is unset, and reads
 * files as raw bytes, leaving *out untouched when opening fails.
 */
#include "board_fixture.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string source_path(const char *relative)
{
    const char *root = std::getenv("SANDMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

bool read_whole_file(const std::string &path, std::string *out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}
