// The settings store: one key's values in a small text file.  The whole file
// is read when the key is opened and rewritten (through a temporary file)
// whenever a value is set.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "../plat_fs.h"
#include "../plat_store.h"
#include "win_internal.h"

namespace {

struct RegValue {
    std::string name;
    bool is_dword;
    uint32_t dword;
    std::vector<uint8_t> bytes;
};

struct RegState {
    bool open = false;
    std::string path;
    std::vector<RegValue> values;
};

RegState reg;

constexpr size_t MAX_FILE = 64 * 1024;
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

// Parses one line; false for a line to skip.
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
        }
        return hi < 0 && v->bytes.size() <= MAX_BINARY;
    }
    return false;
}

void load_file()
{
    reg.values.clear();
    FsFile f = fs_open(reg.path.c_str());
    if (f == FS_NONE)
        return;
    std::string text;
    char buf[4096];
    uint32_t got = 0;
    while (text.size() < MAX_FILE && fs_read(f, buf, sizeof buf, &got) && got > 0)
        text.append(buf, got);
    fs_close(f);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        RegValue v;
        if (!parse_line(line, &v))
            continue;
        bool replaced = false;
        for (RegValue &old : reg.values)
            if (old.name == v.name) {
                old = v;
                replaced = true;
            }
        if (!replaced)
            reg.values.push_back(v);
    }
}

bool save_file()
{
    std::string dir = fs_config_dir();
    if (!fs_make_dirs(dir.c_str()))
        return false;
    std::string text = "# Sandmere settings\n";
    char tmp[16];
    for (const RegValue &v : reg.values) {
        text += v.name;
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
        text += '\n';
    }
    FsFile f = fs_create(reg.path.c_str());
    if (f == FS_NONE)
        return false;
    bool ok = fs_write(f, text.data(), uint32_t(text.size()));
    return fs_close(f) && ok;
}

RegValue *find(const char *name)
{
    for (RegValue &v : reg.values)
        if (v.name == name)
            return &v;
    return nullptr;
}

} // namespace

bool reg_open(bool create)
{
    reg.path = std::string(fs_config_dir()) + "/settings";
    if (!fs_exists(reg.path.c_str())) {
        if (!create)
            return false;
        reg.values.clear();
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
}

bool reg_query_dword(const char *name, uint32_t *value)
{
    RegValue *v = reg.open ? find(name) : nullptr;
    if (!v || !v->is_dword)
        return false;
    *value = v->dword;
    return true;
}

bool reg_query_binary(const char *name, void *out, uint32_t *size)
{
    RegValue *v = reg.open ? find(name) : nullptr;
    if (!v || v->is_dword || v->bytes.size() > *size)
        return false;
    std::memcpy(out, v->bytes.data(), v->bytes.size());
    *size = uint32_t(v->bytes.size());
    return true;
}

bool reg_set_dword(const char *name, uint32_t value)
{
    if (!reg.open || !valid_name(name))
        return false;
    RegValue *v = find(name);
    if (!v) {
        reg.values.push_back(RegValue{name, true, value, {}});
    } else {
        v->is_dword = true;
        v->dword = value;
        v->bytes.clear();
    }
    return save_file();
}

bool reg_set_binary(const char *name, const void *data, uint32_t size)
{
    if (!reg.open || !valid_name(name) || size > MAX_BINARY)
        return false;
    const uint8_t *p = static_cast<const uint8_t *>(data);
    RegValue *v = find(name);
    if (!v) {
        reg.values.push_back(RegValue{name, false, 0, std::vector<uint8_t>(p, p + size)});
    } else {
        v->is_dword = false;
        v->bytes.assign(p, p + size);
    }
    return save_file();
}

const char *reg_file_path()
{
    if (reg.path.empty())
        reg.path = std::string(fs_config_dir()) + "/settings";
    return reg.path.c_str();
}

void reg_internal_reset() { reg = RegState{}; }
