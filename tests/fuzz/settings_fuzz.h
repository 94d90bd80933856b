// One fuzz input for the settings file's reader: the lines it keeps give
// back the file as it was (the store rewrites only a value's own line),
// each value is that of the last good line of its name, and every value
// written as the store writes it reads back the same.  Shared by the
// libFuzzer entry and the short mutation run of the unit tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>
#include "../../platform/common/store_text.h"

inline bool settings_same_value(const RegValue &a, const RegValue &b)
{
    return a.name == b.name && a.is_dword == b.is_dword && (a.is_dword ? a.dword == b.dword : a.bytes == b.bytes);
}

inline bool settings_fuzz_one(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> lines;
    std::vector<RegValue> values;
    reg_text_parse(text, &lines, &values);
    std::string back;
    for (const std::string &l : lines)
        back += l + "\n";
    if (!text.empty() && text.back() != '\n')
        back.pop_back(); // a last line without its line end
    if (back != text)
        return false;
    // The last good line of each name, found line by line.
    std::unordered_map<std::string, size_t> last;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        RegValue v;
        if (!line.empty() && line[0] != '#' && reg_parse_line(line, &v))
            last[v.name] = i;
    }
    if (last.size() != values.size())
        return false;
    for (const RegValue &v : values) {
        auto at = last.find(v.name);
        if (at == last.end() || at->second != v.line || !reg_name_valid(v.name))
            return false;
        if (!v.is_dword && v.bytes.size() > REG_MAX_BINARY)
            return false;
        RegValue again;
        if (!reg_parse_line(reg_value_line(v), &again) || !settings_same_value(again, v))
            return false;
    }
    return true;
}
