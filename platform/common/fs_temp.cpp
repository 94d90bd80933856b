// The writers' temporary files: made new where nothing can be planted in
// the way, and cleaned up once the process that made them is gone.
#include "fs_temp.h"
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include "../plat_fs.h"

namespace {

const char TEMP_MARK[] = ".tmp";
constexpr size_t TEMP_MARK_LEN = sizeof TEMP_MARK - 1;
constexpr size_t PID_DIGITS_MAX = 9;

// Under a file size limit (ulimit -f) a write past it raises SIGXFSZ, which
// ends the process by default: the save must fail as on a full disk
// instead.  A handler somebody installed is left alone.
void ignore_file_size_signal()
{
    struct sigaction now;
    if (sigaction(SIGXFSZ, nullptr, &now) != 0 || now.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

// The process id of a temporary name NAME.tmpPID, 0 when name is not one;
// *base is NAME.
long temp_pid(const char *name, std::string *base)
{
    const char *mark = std::strrchr(name, '.');
    if (!mark || std::strncmp(mark, TEMP_MARK, TEMP_MARK_LEN) != 0)
        return 0;
    const char *digits = mark + TEMP_MARK_LEN;
    size_t n = std::strlen(digits);
    if (n == 0 || n > PID_DIGITS_MAX || std::strspn(digits, "0123456789") != n)
        return 0;
    base->assign(name, size_t(mark - name));
    return std::atol(digits);
}

bool has_extension(const std::string &name, const char *extension)
{
    size_t n = std::strlen(extension);
    return name.size() > n + 1 && name[name.size() - n - 1] == '.' &&
           strcasecmp(name.c_str() + name.size() - n, extension) == 0;
}

bool process_gone(long pid) { return kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

} // namespace

std::string fs_temp_name(const std::string &target) { return target + TEMP_MARK + std::to_string(getpid()); }

int fs_temp_create(const std::string &target, unsigned new_mode, std::string *temp)
{
    ignore_file_size_signal();
    *temp = fs_temp_name(target);
    // Our own name: a leftover of an earlier process with this id, or a
    // link planted for it.  Removing the name never touches what a link
    // points at.
    unlink(temp->c_str());
    int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(new_mode));
    if (fd < 0)
        return -1;
    // The old file's mode, where the file system keeps modes at all (a
    // FAT stick refuses them, and a save there must still work).
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        (void)!fchmod(fd, st.st_mode & 0777);
    return fd;
}

void fs_remove_stale_temps(const char *path, const char *extension)
{
    if (!path || !*path)
        return;
    const char *slash = std::strrchr(path, '/');
    std::string folder = !slash ? std::string(".") : slash == path ? std::string("/") : std::string(path, slash);
    std::string own = slash ? slash + 1 : path;
    DIR *d = opendir(folder.c_str());
    if (!d)
        return;
    long self = long(getpid());
    while (const dirent *e = readdir(d)) {
        std::string base;
        long pid = temp_pid(e->d_name, &base);
        if (pid <= 0 || pid == self)
            continue;
        if (base != own && !(extension && *extension && has_extension(base, extension)))
            continue;
        struct stat st;
        // Only a regular file is ours to remove; a link or a folder at such
        // a name is somebody else's.
        if (process_gone(pid) && fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}
