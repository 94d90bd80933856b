// The game's launchers on the desktop and in the menu folder are deleted
// only when they are surely ours: a regular file, in a folder reached
// without following a link (a linked Desktop or menu folder leads to the
// player's own files), whose Exec line starts a program of this
// installation.  The folder is held open from the walk to the deletion, so
// a link planted meanwhile is not followed either.
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "uninstall.h"

namespace {

// Far more than the few lines scripts/install writes.
constexpr size_t ENTRY_MAX = 64 * 1024;

// The string escapes of a desktop entry's value: \s \n \t \r \\; any
// other backslash stays for the quoting rules.
std::string unescape_value(const std::string &v)
{
    static const std::string escaped = "sntr\\";
    static const std::string meant = " \n\t\r\\";
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        size_t k = v[i] == '\\' && i + 1 < v.size() ? escaped.find(v[i + 1]) : std::string::npos;
        if (k == std::string::npos) {
            s += v[i];
        } else {
            s += meant[k];
            ++i;
        }
    }
    return s;
}

// The first argument of an Exec value: quoted ("...", where \ escapes
// " ` $ and \) or up to the first blank; then "%%" is one "%".  A field
// code, unbalanced quotes or no argument give nothing.
std::string first_argument(const std::string &s)
{
    std::string arg;
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return "";
    if (s[i] == '"') {
        for (++i;; ++i) {
            if (i >= s.size())
                return "";
            if (s[i] == '"')
                break;
            if (s[i] == '\\' && i + 1 < s.size() && std::string("\"`$\\").find(s[i + 1]) != std::string::npos)
                ++i;
            arg += s[i];
        }
    } else {
        size_t end = s.find(' ', i);
        arg = s.substr(i, end == std::string::npos ? std::string::npos : end - i);
    }
    std::string out;
    for (size_t k = 0; k < arg.size(); ++k) {
        if (arg[k] != '%')
            out += arg[k];
        else if (k + 1 < arg.size() && arg[k + 1] == '%')
            out += arg[++k];
        else
            return "";
    }
    return out;
}

// The folder of this uninstaller, resolved; empty when it cannot be told.
std::string own_folder()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "";
    std::string self(buf, size_t(n));
    size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return "";
    std::string folder = slash == 0 ? "/" : self.substr(0, slash);
    char *real = realpath(folder.c_str(), nullptr);
    if (!real)
        return "";
    std::string r = real;
    std::free(real);
    return r;
}

// True when `program` is `name` in the folder `installation`, however the
// path to it was spelled.
bool names_program(const std::string &program, const std::string &installation, const char *name)
{
    size_t slash = program.rfind('/');
    if (program.empty() || program[0] != '/' || program.compare(slash + 1, std::string::npos, name) != 0)
        return false;
    std::string folder = slash == 0 ? "/" : program.substr(0, slash);
    char *real = realpath(folder.c_str(), nullptr);
    if (!real)
        return false;
    bool same = installation == real;
    std::free(real);
    return same;
}

// Opens the folder without following a link below its base; -1 when a
// part of the way is missing, no folder or a link, or would climb out.
int open_folder(const UninstallFolder &f)
{
    if (f.base.empty())
        return -1;
    int fd = open(f.base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    size_t pos = 0;
    while (fd >= 0 && pos < f.below.size()) {
        size_t end = f.below.find('/', pos);
        if (end == std::string::npos)
            end = f.below.size();
        std::string part = f.below.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        int next = part == ".." ? -1 : openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    return fd;
}

// The program named by the Exec key of the [Desktop Entry] group (blanks
// around "=" allowed), decoded by the desktop entry rules; empty without one.
std::string exec_program(const std::string &entry)
{
    bool in_main = false;
    size_t pos = 0;
    while (pos < entry.size()) {
        size_t end = entry.find('\n', pos);
        if (end == std::string::npos)
            end = entry.size();
        std::string line = entry.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line[0] == '[') {
            in_main = line == "[Desktop Entry]";
            continue;
        }
        if (!in_main || line.compare(0, 4, "Exec") != 0)
            continue;
        size_t eq = line.find_first_not_of(' ', 4);
        if (eq == std::string::npos || line[eq] != '=')
            continue;
        size_t value = line.find_first_not_of(' ', eq + 1);
        return first_argument(unescape_value(value == std::string::npos ? "" : line.substr(value)));
    }
    return "";
}

// Deletes the entry `name` of the open folder when it is a regular file
// that starts `program` of this installation; anything else stays.
void remove_entry(int dir_fd, const std::string &name, const std::string &installation, const char *program)
{
    std::string text;
    if (!uninstall_read_file(dir_fd, name.c_str(), false, ENTRY_MAX, &text))
        return;
    if (!names_program(exec_program(text), installation, program))
        return;
    unlinkat(dir_fd, name.c_str(), 0);
}

} // namespace

void uninstall_remove_launchers(const char *game_entry)
{
    std::string installation = own_folder();
    if (installation.empty())
        return;
    int desktop = open_folder(uninstall_desktop_folder());
    if (desktop >= 0) {
        remove_entry(desktop, game_entry, installation, "sandmere");
        close(desktop);
    }
    int menu = open_folder(uninstall_menu_folder());
    if (menu >= 0) {
        remove_entry(menu, game_entry, installation, "sandmere");
        // Whatever language the installation was made in.
        for (const UninstallTexts &t : un.texts)
            remove_entry(menu, std::string(t.uninstall_entry) + ".desktop", installation, "uninstall");
        close(menu);
    }
}
