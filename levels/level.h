// The level record shared by the built-in levels, the editor and level
// files, and the sources of the records of each kind of game.
#pragma once
#include <cstddef>
#include <cstdint>
#include "../state/record.h"

// Resource numbers of the built-in records.
extern const int campaign_level_ids[CAMPAIGN_LEVELS];
extern const int solitaire_level_ids[20]; // grade * 5 + template

// The largest time and curse count a record from outside keeps (what the
// editor's fields hold).
constexpr int32_t LEVEL_TIME_MAX = 9999, LEVEL_CURSES_MAX = 6;

// Reads a record from bytes.  A record from outside the program (a file)
// gets its title ended within its 28 bytes, any cell code outside 0..94
// taken as empty, its times held to 0..9999, its curses to 0..6 and its
// spare bytes cleared.  False when the size is not 1200 bytes.
bool level_read_record(const uint8_t *bytes, size_t size, LevelRecord *out, bool from_outside);
// Writes the 1200 bytes of a record in the file layout.
void level_write_record(const LevelRecord *record, uint8_t *bytes);
// Ends a title that runs to the end of its 28-byte field after 27
// characters.
void level_end_title(char *title);
// Where the levels of a game come from: the campaign's and the solitaire
// grades' built-in records, or one record copied for every level (an
// editor test, an external level file).
struct LevelSource {
    int32_t kind;              // GameKind
    int32_t grade;             // solitaire: 0..3
    int32_t offset;            // solitaire: where the cycle of templates starts
    const LevelRecord *record; // editor tests and external games: the record copied
};

// Resource number of built-in level `number` of a source (campaign numbers
// clamped to 1..50), 0 for sources without built-in levels.
int level_builtin_id(int number, const LevelSource &source);
// Loads level `number` of the source into record and returns its tile
// count (0 when nothing was loaded; record is then untouched).
int level_load(int number, const LevelSource &source, LevelRecord *record);
// Copies a level to play into record, its title ended within its field;
// returns the tiles of the source.
int level_load_copy(const LevelRecord *source, LevelRecord *record);
int dynasty_of_level(int n);
// Background picture of a campaign level: min((n - 1) div 7, 6).
int level_background(int n);
