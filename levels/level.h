// The level record shared by the built-in levels, the editor and level
// files, and the sources of the records of each kind of game.
#pragma once
#include <cstddef>
#include <cstdint>
#include "../board/board.h"

// 1200 bytes, little-endian, no gaps (the layout of level files).
struct LevelRecord {
    TileCode cells[BOARD_CELLS]; // column-major, as the board
    char title[28];              // zero-terminated
    int32_t time_single;
    int32_t time_relay;
    int32_t time_battle;
    int32_t curses;
    uint8_t shuffle;             // nonzero: relabel the tiles on every load
    uint8_t reserved[3];
};
static_assert(sizeof(LevelRecord) == 1200, "level record layout");
static_assert(offsetof(LevelRecord, title) == 1152, "level record layout");
static_assert(offsetof(LevelRecord, time_single) == 1180, "level record layout");
static_assert(offsetof(LevelRecord, shuffle) == 1196, "level record layout");

constexpr int LEVEL_RECORD_SIZE = 1200;
constexpr int CAMPAIGN_LEVELS = 50;

// Resource numbers of the built-in records.
extern const int campaign_level_ids[CAMPAIGN_LEVELS];
extern const int solitaire_level_ids[20]; // grade * 5 + template

// Reads a record from bytes.  A record from outside the program (a file)
// gets its title ended within its 28 bytes, and any cell code outside
// 0..94 is taken as empty.  False when the size is not 1200 bytes.
bool level_read_record(const uint8_t *bytes, size_t size, LevelRecord *out, bool from_outside);
// Writes the 1200 bytes of a record in the file layout.
void level_write_record(const LevelRecord *record, uint8_t *bytes);
// Resource number of built-in level `number` of a game kind (campaign
// numbers clamped to 1..50), 0 for kinds without built-in levels.
int level_builtin_id(int number, int32_t kind);

// Loads built-in level `number` of the given game kind into record and
// returns its tile count (0 when nothing was loaded).
int level_load_builtin(int number, LevelRecord *record, int32_t kind);
// Copies the editor's level into record; returns the editor level's tiles.
int level_load_from_editor(LevelRecord *record);
int dynasty_of_level(int n);
// Background picture of a campaign level: min((n - 1) div 7, 6).
int level_background(int n);
