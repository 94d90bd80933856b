// The settings store: one key's values in a small text file.  The whole file
// is read when the key is opened.  Setting a value rewrites only that
// value's line: comments, lines of other programs, unknown values and the
// file's mode stay as they were; a symlinked file is written at its target.
// A file the store could not read whole is never written back.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "../plat_fs.h"
#include "../plat_store.h"
#include "fs_temp.h"
#include "win_internal.h"

namespace {

struct RegValue {
    std::string name;
    bool is_dword;
    uint32_t dword;
    std::vector<uint8_t> bytes;
    size_t line; // index of its line in the file
};

struct RegState {
    bool open = false;
    bool writable = false; // the file was read whole (or is missing)
    std::string path;
    std::vector<std::string> lines; // the file as read, without line ends
    std::vector<RegValue> values;
};

RegState reg;

// Far larger than anything the game writes (a few hundred bytes); a larger
// file is not ours to rewrite.
constexpr size_t MAX_FILE = 1024 * 1024;
constexpr size_t MAX_BINARY = 4096;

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

bool valid_name(const std::string &n)
{
    if (n.empty() || n.size() > 64)
        return false;
    for (char c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Parses one line; false for a line that is not a value of ours.
bool parse_line(const std::string &line, RegValue *v)
{
    size_t a = line.find(' ');
    if (a == std::string::npos)
        return false;
    size_t b = line.find(' ', a + 1);
    if (b == std::string::npos)
        return false;
    v->name = line.substr(0, a);
    std::string kind = line.substr(a + 1, b - a - 1);
    std::string data = line.substr(b + 1);
    if (!valid_name(v->name))
        return false;
    if (kind == "dword") {
        if (data.size() < 3 || data.size() > 10 || data[0] != '0' || (data[1] != 'x' && data[1] != 'X'))
            return false;
        uint32_t x = 0;
        for (size_t i = 2; i < data.size(); ++i) {
            int d = hex_digit(data[i]);
            if (d < 0)
                return false;
            x = x << 4 | uint32_t(d);
        }
        v->is_dword = true;
        v->dword = x;
        return true;
    }
    if (kind == "binary") {
        v->is_dword = false;
        v->bytes.clear();
        int hi = -1;
        for (char c : data) {
            if (c == ' ')
                continue;
            int d = hex_digit(c);
            if (d < 0)
                return false;
            if (hi < 0) {
                hi = d;
            } else {
                v->bytes.push_back(uint8_t(hi << 4 | d));
                hi = -1;
            }
            if (v->bytes.size() > MAX_BINARY)
                return false;
        }
        return hi < 0;
    }
    return false;
}

std::string value_line(const RegValue &v)
{
    std::string text = v.name;
    char tmp[16];
    if (v.is_dword) {
        std::snprintf(tmp, sizeof tmp, "0x%08X", v.dword);
        text += " dword ";
        text += tmp;
    } else {
        text += " binary ";
        for (uint8_t b : v.bytes) {
            std::snprintf(tmp, sizeof tmp, "%02x", b);
            text += tmp;
        }
    }
    return text;
}

// Reads the whole file without blocking on something that is not a
// regular file; false when it cannot be read whole.
bool read_whole(const std::string &path, std::string *text)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= MAX_FILE;
    char buf[4096];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text->append(buf, size_t(n));
        if (text->size() > MAX_FILE)
            ok = false;
    }
    ::close(fd);
    return ok;
}

void load_file()
{
    reg.values.clear();
    reg.lines.clear();
    std::string text;
    if (!read_whole(reg.path, &text)) {
        reg.writable = false;
        return;
    }
    reg.writable = true;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        reg.lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    for (size_t i = 0; i < reg.lines.size(); ++i) {
        std::string line = reg.lines[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        RegValue v;
        if (!parse_line(line, &v))
            continue;
        v.line = i;
        bool replaced = false;
        for (RegValue &old : reg.values)
            if (old.name == v.name) {
                old = v; // the last line of a name counts
                replaced = true;
            }
        if (!replaced)
            reg.values.push_back(v);
    }
}

// The file to write: the path itself, or the target of a symlink there.
std::string write_target(const std::string &path)
{
    std::string p = path;
    for (int hops = 0; hops < 8; ++hops) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        char buf[PATH_MAX];
        ssize_t n = readlink(p.c_str(), buf, sizeof buf - 1);
        if (n <= 0)
            return std::string();
        buf[n] = 0;
        if (buf[0] == '/')
            p = buf;
        else
            p = p.substr(0, p.rfind('/') + 1) + buf;
    }
    return std::string(); // a loop of links
}

// Temporary file beside the target, then rename: a kill or a full disk at
// any moment leaves the old file or the new one.
bool write_file(const std::string &text)
{
    std::string dir = fs_config_dir();
    if (dir.empty() || !fs_make_dirs(dir.c_str()))
        return false;
    std::string target = write_target(reg.path);
    if (target.empty())
        return false;
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    // A new settings file is the user's alone; a rewritten one keeps its
    // mode.
    std::string temp;
    int fd = fs_temp_create(target, 0600, &temp);
    if (fd < 0)
        return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += size_t(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

bool save_value(const RegValue &v, RegValue *existing)
{
    if (!reg.writable)
        return false;
    std::vector<std::string> lines = reg.lines;
    if (lines.empty())
        lines.push_back("# Sandmere settings");
    std::string line = value_line(v);
    size_t at = lines.size(); // NOLINT(clang-analyzer-deadcode.DeadStores): both branches set it
    if (existing) {
        at = existing->line;
        // Keep a CR LF file's line ends.
        if (!lines[at].empty() && lines[at].back() == '\r')
            line += '\r';
        lines[at] = line;
    } else {
        if (!lines.empty() && lines.back().empty())
            lines.pop_back(); // the end of the file after its last line
        at = lines.size();
        lines.push_back(line);
    }
    std::string text;
    for (const std::string &l : lines)
        text += l + "\n";
    if (!write_file(text))
        return false;
    reg.lines = lines;
    if (existing) {
        *existing = v;
        existing->line = at;
    } else {
        reg.values.push_back(v);
        reg.values.back().line = at;
    }
    return true;
}

RegValue *find(const char *name)
{
    for (RegValue &v : reg.values)
        if (v.name == name)
            return &v;
    return nullptr;
}

// Temporary files left by a store that was killed while writing: beside
// the file, and beside the file a link there points at, which is where
// they are written.
void remove_stale_temps()
{
    fs_remove_stale_temps(reg.path.c_str(), nullptr);
    std::string target = write_target(reg.path);
    if (!target.empty() && target != reg.path)
        fs_remove_stale_temps(target.c_str(), nullptr);
}

} // namespace

bool reg_open(bool create)
{
    reg = RegState{};
    std::string dir = fs_config_dir();
    if (dir.empty())
        return false; // no home folder: nowhere to keep settings
    reg.path = dir + "/settings";
    remove_stale_temps();
    struct stat st;
    if (lstat(reg.path.c_str(), &st) != 0) {
        if (!create)
            return false;
        reg.writable = true; // a new file
        reg.open = true;
        return true;
    }
    load_file();
    reg.open = true;
    return true;
}

void reg_close()
{
    reg.open = false;
    reg.values.clear();
    reg.lines.clear();
}

bool reg_query_dword(const char *name, uint32_t *value)
{
    RegValue *v = reg.open && name ? find(name) : nullptr;
    if (!v || !v->is_dword || !value)
        return false;
    *value = v->dword;
    return true;
}

bool reg_query_binary(const char *name, void *out, uint32_t *size)
{
    RegValue *v = reg.open && name ? find(name) : nullptr;
    if (!v || v->is_dword || !size || v->bytes.size() > *size)
        return false;
    if (!v->bytes.empty()) // an empty value copies nothing
        std::memcpy(out, v->bytes.data(), v->bytes.size());
    *size = uint32_t(v->bytes.size());
    return true;
}

bool reg_set_dword(const char *name, uint32_t value)
{
    if (!reg.open || !name || !valid_name(name))
        return false;
    RegValue *v = find(name);
    if (v && v->is_dword && v->dword == value)
        return true; // unchanged: nothing is written
    return save_value(RegValue{name, true, value, {}, 0}, v);
}

bool reg_set_binary(const char *name, const void *data, uint32_t size)
{
    if (!reg.open || !name || !valid_name(name) || size > MAX_BINARY || (size && !data))
        return false;
    const uint8_t *p = static_cast<const uint8_t *>(data);
    std::vector<uint8_t> bytes;
    if (size)
        bytes.assign(p, p + size);
    RegValue *v = find(name);
    if (v && !v->is_dword && v->bytes == bytes)
        return true;
    return save_value(RegValue{name, false, 0, bytes, 0}, v);
}

const char *reg_file_path()
{
    if (reg.path.empty()) {
        std::string dir = fs_config_dir();
        reg.path = dir.empty() ? std::string() : dir + "/settings";
    }
    return reg.path.c_str();
}

void reg_internal_reset() { reg = RegState{}; }
