// A level record from and to the 1200 bytes of its file layout, and what
// a record from outside the program is held to.  The level files' fuzz
// target reads records through this file alone.
#include <cstring>
#include "level.h"

namespace {

// The file layout is little-endian whatever the machine.
int32_t read_le32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

} // namespace

void level_end_title(char *title)
{
    if (!std::memchr(title, 0, sizeof(LevelRecord::title)))
        title[sizeof(LevelRecord::title) - 1] = 0;
}

bool level_read_record(const uint8_t *bytes, size_t size, LevelRecord *out, bool from_outside)
{
    if (!bytes || !out || size != sizeof(LevelRecord))
        return false;
    LevelRecord r;
    for (int i = 0; i < BOARD_CELLS; ++i)
        r.cells[i] = read_le32(bytes + 4 * i);
    std::memcpy(r.title, bytes + offsetof(LevelRecord, title), sizeof r.title);
    r.time_single = read_le32(bytes + offsetof(LevelRecord, time_single));
    r.time_relay = read_le32(bytes + offsetof(LevelRecord, time_relay));
    r.time_battle = read_le32(bytes + offsetof(LevelRecord, time_battle));
    r.curses = read_le32(bytes + offsetof(LevelRecord, curses));
    r.shuffle = bytes[offsetof(LevelRecord, shuffle)];
    std::memcpy(r.reserved, bytes + offsetof(LevelRecord, reserved), sizeof r.reserved);
    if (from_outside) {
        // Line markers or unknown codes would break the connection finder's
        // precondition and the renderer's tile table: such cells are empty.
        level_end_title(r.title);
        for (TileCode &c : r.cells)
            if (c < TILE_EMPTY || c > TILE_FLOWER_LEFT)
                c = TILE_EMPTY;
        // What the editor's fields can hold: four digits for a time, 0..6
        // curses; the three spare bytes are always written as zeros.
        r.time_single = clamp(r.time_single, 0, LEVEL_TIME_MAX);
        r.time_relay = clamp(r.time_relay, 0, LEVEL_TIME_MAX);
        r.time_battle = clamp(r.time_battle, 0, LEVEL_TIME_MAX);
        r.curses = clamp(r.curses, 0, LEVEL_CURSES_MAX);
        std::memset(r.reserved, 0, sizeof r.reserved);
    }
    *out = r;
    return true;
}

void level_write_record(const LevelRecord *record, uint8_t *bytes)
{
    auto put = [&](size_t at, int32_t v) {
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = uint8_t(uint32_t(v) >> (8 * k));
    };
    for (int i = 0; i < BOARD_CELLS; ++i)
        put(4 * i, record->cells[i]);
    std::memcpy(bytes + offsetof(LevelRecord, title), record->title, sizeof record->title);
    put(offsetof(LevelRecord, time_single), record->time_single);
    put(offsetof(LevelRecord, time_relay), record->time_relay);
    put(offsetof(LevelRecord, time_battle), record->time_battle);
    put(offsetof(LevelRecord, curses), record->curses);
    bytes[offsetof(LevelRecord, shuffle)] = record->shuffle;
    std::memcpy(bytes + offsetof(LevelRecord, reserved), record->reserved, sizeof record->reserved);
}
