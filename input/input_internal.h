// What the input handlers share: who plays with which devices.
#pragma once
#include "../state/game.h"

// The control set of the player whose turn it is.
inline ControlSet input_current_controls() { return game.controls[game.current_player & 3]; }
inline bool input_battle() { return game.player_mode == PLAY_BATTLE; }
inline bool input_single() { return game.player_mode == PLAY_SINGLE; }

// Records a key typed in play and checks the hidden codes (codes.cpp).
void input_type_key(int vk);
