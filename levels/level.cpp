// Level records: the lists of built-in records, the two loaders of the
// play record, and the campaign's dynasties (the bytes of a record:
// level_record.cpp).
#include "level.h"
#include <cstring>
#include "../board/board.h"
#include "../platform/plat_res.h"
#include "../state/game.h"
#include "random.h"

// Converts level records between their byte layout and LevelRecord, and prepares the record a game
// is played from. A built-in level goes from number and kind to a resource number, then through
// the resource lookup and the record reader; an editor level is copied field by field. Both
// loaders then relabel the tiles if the record asks for it and return a tile count. Small helpers
// map campaign numbers to dynasties and backgrounds.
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
    level_end_title(record->title);
    if (record->shuffle)
        level_relabel_tiles(record);
    return count_tiles(src.cells);
}

// Seven levels to a dynasty: 1..7 give 0, 8 gives 1 and 50 gives 7.
int dynasty_of_level(int n) { return n < 1 ? 0 : (n - 1) / 7; }

int level_background(int n)
{
    int d = dynasty_of_level(n);
    // Level 50, in dynasty 7, shares picture 6 with levels 43..49.
    return d < 6 ? d : 6;
}
