// Where the game keeps its settings and where its launchers were put, found
// the way the game and the desktop find them, and the stored language read
// with a reader of our own (the game's settings file is plain text).
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "uninstall.h"

namespace {

constexpr size_t SETTINGS_MAX = 64 * 1024;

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

// Reads a regular file of at most `limit` bytes; a folder, a pipe or a device
// (which could block) reads as nothing.
bool read_small_file(const std::string &path, size_t limit, std::string *out)
{
    out->clear();
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    char buf[4096];
    while (out->size() < limit) {
        ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0)
            break;
        out->append(buf, size_t(got));
    }
    close(fd);
    if (out->size() > limit)
        out->resize(limit);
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

// Pairs of hex digits, blanks between them allowed.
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
    return digits % 2 == 0;
}

} // namespace

std::string uninstall_settings_path()
{
    std::string config = xdg_dir("XDG_CONFIG_HOME", "/.config");
    return config.empty() ? "" : config + "/Lumenfold/Sandmere/settings";
}

// Lines are "NAME KIND DATA"; a later line for the same name replaces an
// earlier one and malformed lines are skipped, as the game reads them.  Only
// a "Language" that ends up a dword counts.
int uninstall_read_language(const std::string &settings_path)
{
    std::string text;
    if (settings_path.empty() || !read_small_file(settings_path, SETTINGS_MAX, &text))
        return 0;
    bool is_dword = false;
    unsigned long value = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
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
std::string uninstall_desktop_dir()
{
    std::string home = home_dir();
    std::string config = xdg_dir("XDG_CONFIG_HOME", "/.config");
    std::string text;
    std::string found;
    if (!config.empty() && read_small_file(config + "/user-dirs.dirs", SETTINGS_MAX, &text)) {
        const std::string key = "XDG_DESKTOP_DIR=\"";
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
                continue;
            size_t close = line.find('"', start + key.size());
            if (close == std::string::npos)
                continue;
            std::string v = line.substr(start + key.size(), close - start - key.size());
            if (v.compare(0, 5, "$HOME") == 0 && (v.size() == 5 || v[5] == '/'))
                found = home.empty() ? "" : home + v.substr(5);
            else if (!v.empty() && v[0] == '/')
                found = v;
        }
    }
    if (!found.empty())
        return found;
    return home.empty() ? "" : home + "/Desktop";
}

std::string uninstall_menu_dir()
{
    std::string data = xdg_dir("XDG_DATA_HOME", "/.local/share");
    return data.empty() ? "" : data + "/applications/Sandmere";
}
