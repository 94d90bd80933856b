// The stored settings and the last set-up, as they are before anything is
// read from the settings store.
#include "settings.h"
#include "game.h"

Settings settings = {0, false, false, false};
LastSetup last_setup = {GAME_CAMPAIGN, PLAY_SINGLE, 1, 0, {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL}};
int32_t highest_level = 0;
