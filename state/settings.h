// The stored settings and the last game set-up: what the settings dialog,
// the set-up pages and the level codes write (frontend/, levels/) and every
// screen reads.
#pragma once
#include <cstdint>

// The choices of the settings dialog, stored as "Language".
struct Settings {
    int32_t language; // Language; changed only by settings_apply_language
    bool auto_save_code;
    bool gamepad_enabled; // gamepad messages are handled
    bool settings_changed;
};
extern Settings settings;

// The set-up of the last game started from the menu, stored as "Game".
struct LastSetup {
    int32_t source;      // GameKind: 101, 103 or 104
    int32_t player_mode; // PlayerMode: 201, 202 or 203
    int32_t players;     // 1..4
    int32_t level;       // campaign level index, solitaire grade, or 0
    int32_t controls[4]; // ControlSet of players 1..4
};
extern LastSetup last_setup;
// Index 0..49 of the furthest campaign level that may be started.
extern int32_t highest_level;
