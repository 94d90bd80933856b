// Searches over the whole working board: the deadlock test, the owl's pair
// search and the owl's partner search.  They work on game.board.
#pragma once
#include "board.h"

// True when no pair can be removed.  Leaves no marker behind.
bool board_is_deadlocked();
// Selects the next removable pair in search order for pointer p (play), or
// shows it with its line (game over).  False when no pair is removable.
bool owl_find_next_pair(int p);
// Looks for a partner of the tile at s for pointer p (only on the first owl
// use after a tile click).
bool owl_find_partner(int p, CellPos s);
