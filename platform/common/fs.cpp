// Files: reading regular files only, and writing through a temporary file
// that replaces the old one only when everything was written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "../plat_fs.h"
#include "backend.h"
#include "fs_temp.h"
#include "win_internal.h"

namespace {

// Keeps open files in a fixed table whose index is the handle, and also tests, deletes and builds
// paths, the settings folder's among them. A slot is in use exactly while fp is set. A file from
// fs_create collects its data under a temporary name; fs_write records a failure in the slot, and
// fs_close decides whether the temporary file replaces the old one or is deleted. fs_read refuses
// a handle being written, and fs_write one being read.
struct FsSlot {
    FILE *fp = nullptr;
    bool writing = false;
    bool failed = false;
    std::string path; // final name
    std::string temp; // temporary name while writing
};

constexpr int MAX_FILES = 16;
FsSlot files[MAX_FILES];
std::string config_dir;

FsFile take_slot()
{
    // The slot is not reserved here; it stays free until the caller stores fp, so a failed fopen
    // needs no undoing.
    for (int i = 0; i < MAX_FILES; ++i)
        if (!files[i].fp)
            return i;
    return FS_NONE;
}

bool valid(FsFile f) { return f >= 0 && f < MAX_FILES && files[f].fp; }

} // namespace

FsFile fs_create(const char *path)
{
    if (!path || !*path)
        return FS_NONE;
    FsFile f = take_slot();
    if (f == FS_NONE)
        return FS_NONE;
    FsSlot &s = files[f];
    s.path = path;
    fs_remove_stale_temps(path, nullptr);
    int fd = fs_temp_create(s.path, 0666, &s.temp);
    s.fp = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!s.fp) {
        if (fd >= 0) {
            ::close(fd);
            unlink(s.temp.c_str());
        }
        s = FsSlot{};
        return FS_NONE;
    }
    s.writing = true;
    s.failed = false;
    return f;
}

FsFile fs_open(const char *path)
{
    if (!path || !*path)
        return FS_NONE;
    FsFile f = take_slot();
    if (f == FS_NONE)
        return FS_NONE;
    // What is not a regular file (a FIFO would wait for a writer, a device
    // may answer for ever) is refused unopened; O_NONBLOCK and the second
    // look cover one swapped in between.
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return FS_NONE;
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FS_NONE;
    FsSlot &s = files[f];
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(s.fp = fdopen(fd, "rb"))) {
        ::close(fd);
        return FS_NONE;
    }
    s.path = path;
    s.temp.clear();
    s.writing = false;
    s.failed = false;
    return f;
}

bool fs_read(FsFile f, void *buffer, uint32_t bytes, uint32_t *got)
{
    if (got)
        *got = 0;
    if (!valid(f) || files[f].writing)
        return false;
    size_t n = std::fread(buffer, 1, bytes, files[f].fp);
    if (got)
        *got = uint32_t(n);
    // Reaching the end is no error: the call succeeds with *got below bytes, or 0.
    return !std::ferror(files[f].fp);
}

bool fs_write(FsFile f, const void *data, uint32_t bytes)
{
    if (!valid(f) || !files[f].writing)
        return false;
    if (std::fwrite(data, 1, bytes, files[f].fp) != bytes) {
        files[f].failed = true;
        return false;
    }
    return true;
}

int64_t fs_size(FsFile f)
{
    if (!valid(f))
        return -1;
    // While writing, data still in the stream's buffer is not counted.
    struct stat st;
    if (fstat(fileno(files[f].fp), &st) != 0)
        return -1;
    return int64_t(st.st_size);
}

bool fs_close(FsFile f)
{
    if (!valid(f))
        return false;
    FsSlot &s = files[f];
    bool ok = true;
    if (s.writing) {
        // The data must be on the disk before the rename, or a crash could leave the final name on
        // an incomplete file.
        if (std::fflush(s.fp) != 0 || fsync(fileno(s.fp)) != 0)
            s.failed = true;
        if (std::fclose(s.fp) != 0)
            s.failed = true;
        if (!s.failed && std::rename(s.temp.c_str(), s.path.c_str()) != 0)
            s.failed = true;
        if (s.failed)
            std::remove(s.temp.c_str());
        ok = !s.failed;
    } else {
        ok = std::fclose(s.fp) == 0;
    }
    // Frees the slot even after a failure, so the handle must not be used again; a later open may
    // reuse its number.
    s = FsSlot{};
    return ok;
}

bool fs_delete(const char *path) { return path && std::remove(path) == 0; }

bool fs_exists(const char *path)
{
    struct stat st;
    return path && stat(path, &st) == 0;
}

int64_t fs_time_now() { return be_calendar_time(); }

bool fs_make_dirs(const char *path)
{
    if (!path || !*path)
        return false;
    std::string p = path;
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string part = p.substr(0, i);
            // An existing part is fine, but EEXIST also comes back for a plain file, so the whole
            // path is checked below.
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

const char *fs_config_dir()
{
    // The text lives in config_dir, so a returned pointer holds only until the next call.
    if (const char *own = be_config_dir()) {
        config_dir = own;
        return config_dir.c_str();
    }
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') {
        config_dir = std::string(xdg) + "/Lumenfold/Sandmere";
    } else {
        // Without HOME the password database knows the home folder; with
        // neither there is no folder for the settings, and the store then
        // keeps the defaults rather than writing into the working folder.
        const char *home = std::getenv("HOME");
        if (!home || *home != '/') {
            const passwd *pw = getpwuid(getuid());
            home = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
        }
        config_dir = home ? std::string(home) + "/.config/Lumenfold/Sandmere" : std::string();
    }
    return config_dir.c_str();
}

void fs_internal_reset()
{
    for (FsFile f = 0; f < MAX_FILES; ++f)
        if (files[f].fp) {
            // Unlike fs_close, this drops unfinished writes; the old files stay as they were.
            std::fclose(files[f].fp);
            if (files[f].writing)
                std::remove(files[f].temp.c_str());
            files[f] = FsSlot{};
        }
}
