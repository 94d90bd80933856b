// Level records: reading them from bytes, the lists of built-in records,
// the two loaders of the play record, and the campaign's dynasties.
#include "level.h"
#include <cstring>
#include "../board/board.h"
#include "../platform/plat_res.h"
#include "../state/game.h"
#include "random.h"

const int campaign_level_ids[CAMPAIGN_LEVELS] = {
    121, 122, 181, 185, 186, 188, 189, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201,
    202, 203, 204, 205, 206, 207, 208, 209, 231, 232, 233, 235, 236, 237, 238, 239, 241,
    242, 243, 244, 245, 246, 247, 249, 250, 251, 252, 253, 254, 255, 256, 257, 259,
};

// clang-format off
const int solitaire_level_ids[20] = {
    210, 211, 212, 213, 214, 216, 217, 218, 219, 220,
    221, 222, 223, 224, 225, 226, 227, 228, 229, 230,
};
// clang-format on

namespace {

// The file layout is little-endian whatever the machine.
int32_t read_le32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// A title that runs to the end of its field keeps 27 characters.
void end_title(char *title)
{
    if (!std::memchr(title, 0, sizeof(LevelRecord::title)))
        title[sizeof(LevelRecord::title) - 1] = 0;
}

} // namespace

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
        end_title(r.title);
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

int level_builtin_id(int number, const LevelSource &source)
{
    if (source.kind == GAME_CAMPAIGN) {
        int n = number < 1 ? 1 : number > CAMPAIGN_LEVELS ? CAMPAIGN_LEVELS : number;
        return campaign_level_ids[n - 1];
    }
    if (source.kind == GAME_SOLITAIRE)
        return solitaire_template(number, source.grade, source.offset);
    return 0;
}

int level_load(int number, const LevelSource &source, LevelRecord *record)
{
    if (source.kind == GAME_EDITOR_TEST || source.kind == GAME_EXTERNAL)
        return source.record ? level_load_copy(source.record, record) : 0;
    int id = level_builtin_id(number, source);
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    LevelRecord loaded;
    if (id == 0 || !res_find("LEVEL", id, &data, &size) || !level_read_record(data, size, &loaded, false))
        return 0;
    *record = loaded;
    if (record->shuffle)
        level_relabel_tiles(record);
    return count_tiles(record->cells);
}

int level_load_copy(const LevelRecord *source, LevelRecord *record)
{
    const LevelRecord &src = *source;
    std::memcpy(record->cells, src.cells, sizeof record->cells);
    record->time_single = src.time_single;
    record->time_relay = src.time_relay;
    record->time_battle = src.time_battle;
    record->curses = src.curses;
    record->shuffle = src.shuffle;
    // Up to and including the terminator, but never past the field: an
    // unterminated title keeps 27 characters.
    const void *zero = std::memchr(src.title, 0, sizeof src.title);
    size_t n = zero ? size_t(static_cast<const char *>(zero) - src.title) + 1 : sizeof src.title;
    std::memcpy(record->title, src.title, n);
    end_title(record->title);
    if (record->shuffle)
        level_relabel_tiles(record);
    return count_tiles(src.cells);
}

int dynasty_of_level(int n) { return n < 1 ? 0 : (n - 1) / 7; }

int level_background(int n)
{
    int d = dynasty_of_level(n);
    return d < 6 ? d : 6;
}
