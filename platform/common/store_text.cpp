// The settings file's text: its lines and the values they hold
// (docs/settings-file.md).  The settings read-back's fuzz target reads
// files through this file alone.
#include "store_text.h"
#include <cctype>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace {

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

} // namespace

bool reg_name_valid(const std::string &n)
{
    if (n.empty() || n.size() > 64)
        return false;
    for (char c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool reg_parse_line(const std::string &line, RegValue *v)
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
    if (!reg_name_valid(v->name))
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
            if (v->bytes.size() > REG_MAX_BINARY)
                return false;
        }
        return hi < 0;
    }
    return false;
}

std::string reg_value_line(const RegValue &v)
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

void reg_text_parse(const std::string &text, std::vector<std::string> *lines, std::vector<RegValue> *values)
{
    lines->clear();
    values->clear();
    std::unordered_map<std::string, size_t> index;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        lines->push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        std::string line = (*lines)[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        RegValue v;
        if (!reg_parse_line(line, &v))
            continue;
        v.line = i;
        // The last line of a name counts.  Looked up by name: a file of a
        // megabyte holds some 60 000 names, and comparing each with all
        // before it took seconds.
        auto [at, added] = index.emplace(v.name, values->size());
        if (added)
            values->push_back(std::move(v));
        else
            (*values)[at->second] = std::move(v);
    }
}
