// The level codes shown after each campaign level, and the furthest level
// they may start (state/settings.h keeps it).
#pragma once
#include <cstdint>

// Writes the shown form of level code k into a six-character field.
void level_code_shown(int k, char *field);
// The index 0..49 of the code whose shown form the six characters are; -1
// for none.
int32_t level_code_match(const char *six);
// A completed campaign level n (1..50) raises the highest level that may be
// started to the next one, and the last set-up's level with it.
void raise_highest_level(int n);
