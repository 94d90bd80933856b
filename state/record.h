// The level record: the 1200-byte layout of a level shared by the built-in
// levels, the editor and level files.
#pragma once
#include <cstddef>
#include <cstdint>
#include "cells.h"

// 1200 bytes, little-endian, no gaps (the layout of level files).
struct LevelRecord {
    TileCode cells[BOARD_CELLS]; // column-major, as the board
    char title[28];              // zero-terminated
    int32_t time_single;
    int32_t time_relay;
    int32_t time_battle;
    int32_t curses;
    uint8_t shuffle; // nonzero: relabel the tiles on every load
    uint8_t reserved[3];
};
static_assert(sizeof(LevelRecord) == 1200, "level record layout");
static_assert(offsetof(LevelRecord, title) == 1152, "level record layout");
static_assert(offsetof(LevelRecord, time_single) == 1180, "level record layout");
static_assert(offsetof(LevelRecord, shuffle) == 1196, "level record layout");

constexpr int LEVEL_RECORD_SIZE = 1200;
constexpr int CAMPAIGN_LEVELS = 50;
