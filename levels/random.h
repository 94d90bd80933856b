// The program's random generator, solitaire templates and the relabelling
// of tile pictures.
#pragma once
#include <cstdint>

struct LevelRecord;

void random_seed(uint32_t s);
int random_next(); // 0..32767
// Resource number of the solitaire template for a level of the game.
int solitaire_template(int level_number);
void level_relabel_tiles(LevelRecord *record);
