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
#include "store_text.h"
#include "win_internal.h"

namespace {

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
    reg_text_parse(text, &reg.lines, &reg.values);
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
    std::string line = reg_value_line(v);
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
    if (!reg.open || !name || !reg_name_valid(name))
        return false;
    RegValue *v = find(name);
    if (v && v->is_dword && v->dword == value)
        return true; // unchanged: nothing is written
    return save_value(RegValue{name, true, value, {}, 0}, v);
}

bool reg_set_binary(const char *name, const void *data, uint32_t size)
{
    if (!reg.open || !name || !reg_name_valid(name) || size > REG_MAX_BINARY || (size && !data))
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
