// The settings store: the values of the game's one settings key, kept in a
// small text file in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, then Lumenfold/Sandmere/settings).
//
// File format, one value per line, '#' starts a comment line:
//     Language dword 0x00000400
//     Password binary 4142434445 46
//     Game binary 65000000c9000000...
// A value name is one word of letters; dword values are written in hex with
// 0x; binary values as hex digit pairs.  A missing, unreadable or damaged
// file reads as a key without values; a damaged line is skipped.  The whole
// format, for the readers outside the game too: docs/settings-file.md.
#pragma once
#include <cstdint>

// Opens the key; with create, makes the folder when it is missing.  False
// when the key does not exist (no file) and create is false.
bool reg_open(bool create);
void reg_close();
bool reg_query_dword(const char *name, uint32_t *value);
// size: in, the capacity of out; out, the number of bytes of the value.
// False when the value is missing, not binary, or larger than the capacity.
bool reg_query_binary(const char *name, void *out, uint32_t *size);
// Setting a value rewrites the file at once (temporary file and rename).
bool reg_set_dword(const char *name, uint32_t value);
bool reg_set_binary(const char *name, const void *data, uint32_t size);
// Full path of the store's file, for messages and tests.
const char *reg_file_path();
