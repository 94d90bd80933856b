// Where the game keeps its settings and where its launchers were put, found
// the way the game and the desktop find them, and the stored language read
// with a reader of our own (the game's settings file is plain text, see
// docs/settings-file.md).  It reads the file as the game's store does, so
// that the question comes in the language the game shows.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "uninstall.h"

bool uninstall_read_file(int dir_fd, const char *name, bool follow, size_t limit, std::string *out)
{
    out->clear();
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    int fd = openat(dir_fd, name, flags);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= limit;
    char buf[4096];
    while (ok) {
        ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        out->append(buf, size_t(got));
        ok = out->size() <= limit; // it grew while being read
    }
    close(fd);
    if (!ok)
        out->clear();
    return ok;
}

namespace {

// The game's store reads a settings file of at most 1 MiB whole, or not at
// all, and takes a binary value of at most 4096 bytes.  user-dirs.dirs, a
// few lines, is read under the same limit.
constexpr size_t FILE_MAX = 1024 * 1024;
constexpr size_t BINARY_MAX = 4096;

std::string home_dir()
{
    const char *home = std::getenv("HOME");
    return home && *home == '/' ? home : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback under the home folder.
std::string xdg_dir(const char *variable, const char *below_home)
{
    const char *v = std::getenv(variable);
    if (v && *v == '/')
        return v;
    std::string home = home_dir();
    return home.empty() ? "" : home + below_home;
}

bool read_small_file(const std::string &path, size_t limit, std::string *out)
{
    return uninstall_read_file(AT_FDCWD, path.c_str(), true, limit, out);
}

// The next line of text from *pos on, without its '\n'; false after the
// last one.
bool next_line(const std::string &text, size_t *pos, std::string *line)
{
    if (*pos >= text.size())
        return false;
    size_t end = text.find('\n', *pos);
    if (end == std::string::npos)
        end = text.size();
    line->assign(text, *pos, end - *pos);
    *pos = end + 1;
    return true;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "0x" and one to eight hex digits.
bool parse_dword(const std::string &data, unsigned long *value)
{
    if (data.size() < 3 || data.size() > 10 || data[0] != '0' || (data[1] != 'x' && data[1] != 'X'))
        return false;
    unsigned long x = 0;
    for (size_t i = 2; i < data.size(); ++i) {
        int d = hex_digit(data[i]);
        if (d < 0)
            return false;
        x = x << 4 | unsigned(d);
    }
    *value = x;
    return true;
}

// Pairs of hex digits, blanks between them allowed, at most BINARY_MAX
// bytes.
bool valid_binary(const std::string &data)
{
    size_t digits = 0;
    for (char c : data) {
        if (c == ' ')
            continue;
        if (hex_digit(c) < 0)
            return false;
        ++digits;
    }
    return digits % 2 == 0 && digits / 2 <= BINARY_MAX;
}

// A folder below HOME counts from HOME; any other from the root.
UninstallFolder folder_of(const std::string &path, const std::string &home)
{
    if (!home.empty() && path.compare(0, home.size(), home) == 0 &&
        (path.size() == home.size() || path[home.size()] == '/'))
        return {home, path.substr(home.size())};
    return {"/", path};
}

} // namespace

// As the game finds it: without a usable HOME the password database names
// the home folder.  (Only the settings are looked for there: the launchers
// are deleted only where HOME says.)
std::string uninstall_settings_path()
{
    std::string config = xdg_dir("XDG_CONFIG_HOME", "/.config");
    if (config.empty()) {
        const passwd *pw = getpwuid(getuid());
        if (pw && pw->pw_dir && pw->pw_dir[0] == '/')
            config = std::string(pw->pw_dir) + "/.config";
    }
    return config.empty() ? "" : config + "/Lumenfold/Sandmere/settings";
}

// Lines are "NAME KIND DATA"; a later line for the same name replaces an
// earlier one and malformed lines are skipped, as the game reads them.  Only
// a "Language" that ends up a dword counts.
int uninstall_read_language(const std::string &settings_path)
{
    std::string text;
    if (settings_path.empty() || !read_small_file(settings_path, FILE_MAX, &text))
        return 0;
    bool is_dword = false;
    unsigned long value = 0;
    size_t pos = 0;
    std::string line;
    while (next_line(text, &pos, &line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t a = line.find(' ');
        if (a == std::string::npos || line.compare(0, a, "Language") != 0)
            continue;
        size_t b = line.find(' ', a + 1);
        if (b == std::string::npos)
            continue;
        std::string kind = line.substr(a + 1, b - a - 1);
        std::string data = line.substr(b + 1);
        unsigned long v = 0;
        if (kind == "dword" && parse_dword(data, &v)) {
            is_dword = true;
            value = v;
        } else if (kind == "binary" && valid_binary(data)) {
            is_dword = false;
        }
    }
    if (!is_dword)
        return 0;
    unsigned long low = value & 0xFF;
    return low < UNINSTALL_LANGUAGES ? int(low) : 0;
}

// The desktop folder of the XDG user folders (user-dirs.dirs holds lines
// such as XDG_DESKTOP_DIR="$HOME/Desktop"), else ~/Desktop.
UninstallFolder uninstall_desktop_folder()
{
    std::string home = home_dir();
    std::string config = xdg_dir("XDG_CONFIG_HOME", "/.config");
    std::string text;
    UninstallFolder found;
    if (!config.empty() && read_small_file(config + "/user-dirs.dirs", FILE_MAX, &text)) {
        const std::string key = "XDG_DESKTOP_DIR=\"";
        size_t pos = 0;
        std::string line;
        while (next_line(text, &pos, &line)) {
            size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
                continue;
            size_t close = line.find('"', start + key.size());
            if (close == std::string::npos)
                continue;
            std::string v = line.substr(start + key.size(), close - start - key.size());
            if (v.compare(0, 5, "$HOME") == 0 && (v.size() == 5 || v[5] == '/'))
                found = home.empty() ? UninstallFolder{} : UninstallFolder{home, v.substr(5)};
            else if (!v.empty() && v[0] == '/')
                found = folder_of(v, home);
        }
    }
    if (!found.base.empty())
        return found;
    return home.empty() ? UninstallFolder{} : UninstallFolder{home, "/Desktop"};
}

UninstallFolder uninstall_menu_folder()
{
    const char *v = std::getenv("XDG_DATA_HOME");
    if (v && *v == '/')
        return {v, "/applications/Sandmere"};
    std::string home = home_dir();
    return home.empty() ? UninstallFolder{} : UninstallFolder{home, "/.local/share/applications/Sandmere"};
}
