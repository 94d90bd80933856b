// Single instance through a lock file and a Unix socket (see sdl_instance.h).
#include "sdl_instance.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace {

struct InstState {
    int lock_fd = -1;
    int listen_fd = -1;
    char socket_path[sizeof(sockaddr_un::sun_path)] = {};
};

InstState inst;

// A folder we may trust: a real folder (not a symlink), ours, and writable
// by nobody else.
bool private_folder(const char *path, bool tighten)
{
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    if (!tighten)
        return false;
    // Ours but looser than it should be: tighten it without following a
    // link that might have been put in its place since.
    int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && fchmod(fd, 0700) == 0;
    close(fd);
    return ok;
}

bool join(char *out, size_t size, const char *folder, const char *name)
{
    int n = std::snprintf(out, size, "%s/%s", folder, name);
    return n > 0 && size_t(n) < size;
}

bool socket_address(const char *folder, sockaddr_un *addr)
{
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    return join(addr->sun_path, sizeof addr->sun_path, folder, "socket");
}

void listen_on(const char *folder)
{
    sockaddr_un addr;
    if (!socket_address(folder, &addr))
        return; // the lock still works; only the raise request is lost
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    unlink(addr.sun_path); // left by a copy that crashed; the folder is ours
    mode_t old = umask(077);
    bool ok = bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 && listen(fd, 4) == 0;
    umask(old);
    if (!ok) {
        close(fd);
        return;
    }
    inst.listen_fd = fd;
    std::memcpy(inst.socket_path, addr.sun_path, sizeof inst.socket_path);
}

// Asks the running copy to come forward.  It may be starting and not
// listen yet, so a refused connection is tried again for a little while.
void ask_running(const char *folder)
{
    sockaddr_un addr;
    if (!socket_address(folder, &addr))
        return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0) {
            static const char request[] = "raise\n";
            ssize_t sent = send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
            (void)sent; // the connection itself is the request
            close(fd);
            return;
        }
        close(fd);
        if (errno != ECONNREFUSED && errno != ENOENT)
            return;
        timespec pause = {0, 50 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

} // namespace

bool inst_folder_for(const char *xdg_runtime, unsigned uid, char *out, size_t size)
{
    if (xdg_runtime && xdg_runtime[0] == '/' && private_folder(xdg_runtime, false))
        return join(out, size, xdg_runtime, "sandmere");
    int n = std::snprintf(out, size, "/tmp/sandmere-%u", uid);
    return n > 0 && size_t(n) < size;
}

InstResult inst_claim(const char *folder)
{
    if (!folder || inst.lock_fd >= 0)
        return INST_UNCHECKED;
    if (mkdir(folder, 0700) != 0 && errno != EEXIST)
        return INST_UNCHECKED;
    if (!private_folder(folder, true))
        return INST_UNCHECKED;
    char lock_path[512];
    if (!join(lock_path, sizeof lock_path, folder, "lock"))
        return INST_UNCHECKED;
    int fd = open(lock_path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return INST_UNCHECKED;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(fd);
        if (!held)
            return INST_UNCHECKED;
        ask_running(folder);
        return INST_RUNNING;
    }
    inst.lock_fd = fd;
    listen_on(folder);
    return INST_FIRST;
}

bool inst_poll()
{
    if (inst.listen_fd < 0)
        return false;
    bool asked = false;
    for (;;) {
        int c = accept4(inst.listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0)
            break;
        char buf[16];
        ssize_t got = read(c, buf, sizeof buf);
        (void)got; // whatever it says, a connection asks us to come forward
        close(c);
        asked = true;
    }
    return asked;
}

int inst_listen_fd() { return inst.listen_fd; }

void inst_release()
{
    if (inst.listen_fd >= 0) {
        close(inst.listen_fd);
        unlink(inst.socket_path);
    }
    if (inst.lock_fd >= 0)
        close(inst.lock_fd);
    inst = InstState{};
}
