// The settings file's text, as the store reads and writes it: lines ending
// with LF (a CR before it is kept with the line), comments starting with
// '#', and NAME KIND DATA values (docs/settings-file.md).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest binary value, in bytes.
constexpr size_t REG_MAX_BINARY = 4096;

struct RegValue {
    std::string name;
    bool is_dword;
    uint32_t dword;
    std::vector<uint8_t> bytes;
    size_t line; // index of its line in the file
};

// 1 to 64 ASCII letters and digits.
bool reg_name_valid(const std::string &n);
// One line without its line end (nor a CR); false for a line that is not a
// value.
bool reg_parse_line(const std::string &line, RegValue *v);
// The line the store writes for a value: dwords as 0x and eight upper-case
// digits, binaries as lower-case digit pairs.
std::string reg_value_line(const RegValue &v);
// Splits a file's text into its lines (without their LF) and the values
// they hold: the last good line of a name is its value, whatever its kind.
void reg_text_parse(const std::string &text, std::vector<std::string> *lines, std::vector<RegValue> *values);
