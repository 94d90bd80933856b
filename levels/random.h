// The program's random generator, solitaire templates and the relabelling
// of tile pictures.
#pragma once
#include <cstdint>

struct LevelRecord;

void random_seed(uint32_t s);
int random_next(); // 0..32767
// Resource number of the solitaire template for a level of a solitaire
// game of the grade whose cycle of templates starts at offset.
int solitaire_template(int level_number, int32_t grade, int32_t offset);
void level_relabel_tiles(LevelRecord *record);
