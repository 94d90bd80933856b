// Level files for the tool: read exactly as the game reads a file from
// outside, written in the file layout.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "../tool_files.h"
#include "level_tool.h"

bool level_file_read(const char *path, LevelRecord *out, std::string *error)
{
    // What is not a regular file is named, not opened: a FIFO would wait
    // for a writer, /dev/zero would read as a file of 0 bytes.
    struct stat st;
    const char *kind = stat(path, &st) == 0 ? tool_file_kind(st.st_mode) : nullptr;
    if (kind) {
        *error = std::string(path) + " is not a level file: it is " + kind;
        return false;
    }
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    FILE *f = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!f) {
        *error = std::string("cannot read ") + path + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // One byte more than a record, to tell a longer file.
    uint8_t bytes[LEVEL_RECORD_SIZE + 1];
    size_t got = std::fread(bytes, 1, sizeof bytes, f);
    int read_error = std::ferror(f) ? errno : 0;
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::fclose(f);
    if (read_error) {
        *error = std::string("cannot read ") + path + ": " + std::strerror(read_error);
        return false;
    }
    if (!level_read_record(bytes, got, out, true)) {
        *error = std::string(path) + " is not a level file: it has " +
                 (size >= 0 ? std::to_string(size) : std::to_string(got) + " or more") +
                 " bytes, a level file has 1200";
        return false;
    }
    return true;
}

bool level_file_write(const char *path, const LevelRecord *record)
{
    // The record is turned into bytes first, then the file is opened, which empties an existing
    // one.
    uint8_t bytes[LEVEL_RECORD_SIZE];
    level_write_record(record, bytes);
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    // The close runs even after a short write, and its own failure also makes the result false.
    bool ok = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
    return std::fclose(f) == 0 && ok;
}

bool level_title_valid(const char *title)
{
    size_t n = std::strlen(title);
    if (n < 1 || n > 24)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = title[i];
        // strchr would also match a terminating zero, but the loop stops before it.
        if (!(c >= 'A' && c <= 'Z') && !std::strchr(" !.,:'-", c))
            return false;
    }
    return true;
}
