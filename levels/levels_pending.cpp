// Stand-in until the level records and the relabelling are built.
#include <cstring>
#include "level.h"
#include "random.h"
// Answers the level and random functions with fixed results: the loaders report 0 tiles and the
// generator yields 0. Reading a record and the dynasty arithmetic still do real work.
const int campaign_level_ids[CAMPAIGN_LEVELS] = {};
const int solitaire_level_ids[20] = {};
bool level_read_record(const uint8_t *bytes, size_t size, LevelRecord *out, bool)
{
    if (size != sizeof(LevelRecord))
        return false;
    // A raw copy, so integers keep the machine's byte order.
    std::memcpy(out, bytes, size);
    return true;
}
int level_load_builtin(int, LevelRecord *, int32_t) { return 0; }
int level_load_from_editor(LevelRecord *) { return 0; }
int dynasty_of_level(int n) { return (n - 1) / 7; }
int level_background(int n) { return (n - 1) / 7 < 6 ? (n - 1) / 7 : 6; }
void random_seed(uint32_t) {}
int random_next() { return 0; }
int solitaire_template(int) { return 0; }
void level_relabel_tiles(LevelRecord *) {}
