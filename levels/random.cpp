// The program's one random generator, the choice of solitaire templates and
// the relabelling of tile pictures.
#include "random.h"
#include "../platform/plat_fs.h"
#include "level.h"

namespace {
uint32_t random_state = 0;
}

void random_seed(uint32_t s) { random_state = s; }

int random_next()
{
    random_state = random_state * 214013u + 2531011u;
    return int((random_state >> 16) & 32767u);
}

int solitaire_template(int level_number, int32_t grade, int32_t offset)
{
    // A grade or offset that went wrong must not index past the list.
    grade = grade < 0 ? 0 : grade > 3 ? 3 : grade;
    int k = (level_number + offset) % 5;
    if (k < 0)
        k += 5;
    return solitaire_level_ids[grade * 5 + k];
}

void level_relabel_tiles(LevelRecord *record)
{
    // The distinct codes 1..72 in storage order; the families keep theirs.
    int list[72];
    bool present[73] = {};
    int n = 0;
    for (TileCode c : record->cells)
        if (c >= 1 && c <= 72 && !present[c]) {
            present[c] = true;
            list[n++] = c;
        }
    random_seed(uint32_t(fs_time_now()));
    if (n == 0)
        return;
    int perm[72];
    bool taken[72] = {};
    int i = 0;
    for (int k = 0; k < n; ++k) {
        i = (random_next() + i) % n;
        while (taken[i])
            i = (i + 1) % n;
        taken[i] = true;
        perm[k] = list[i];
    }
    // The k-th code present, in increasing order, becomes perm[k].
    TileCode map[73] = {};
    int k = 0;
    for (int c = 1; c <= 72; ++c)
        if (present[c])
            map[c] = perm[k++];
    for (TileCode &c : record->cells)
        if (c >= 1 && c <= 72)
            c = map[c];
}
