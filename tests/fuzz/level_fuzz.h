// One fuzz input for the level-file reader: the reader takes exactly the
// 1200 bytes of a record, and what it takes from outside obeys what play
// and the editor rely on and is written back as it was read.  Shared by
// the libFuzzer entry and the short mutation run of the unit tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include "../../levels/level.h"

inline bool level_fuzz_one(const uint8_t *data, size_t size)
{
    LevelRecord r;
    std::memset(&r, 0xAB, sizeof r);
    bool ok = level_read_record(data, size, &r, true);
    if (ok != (size == LEVEL_RECORD_SIZE))
        return false; // only a whole record is taken
    if (!ok)
        return true;
    for (TileCode c : r.cells)
        if (c < TILE_EMPTY || c > TILE_FLOWER_LEFT)
            return false; // the connection finder and the tile table know 0..94 only
    if (!std::memchr(r.title, 0, sizeof r.title))
        return false;
    for (int32_t t : {r.time_single, r.time_relay, r.time_battle})
        if (t < 0 || t > LEVEL_TIME_MAX)
            return false;
    if (r.curses < 0 || r.curses > LEVEL_CURSES_MAX)
        return false;
    for (uint8_t b : r.reserved)
        if (b)
            return false;
    // Saved by the editor and read again, a safe record stays itself.
    uint8_t bytes[LEVEL_RECORD_SIZE];
    level_write_record(&r, bytes);
    LevelRecord again;
    return level_read_record(bytes, sizeof bytes, &again, true) && std::memcmp(&again, &r, sizeof r) == 0;
}
