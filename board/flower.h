// Flowers: after every removal each flower pulls the run of tiles beyond
// the gap in its reach one cell towards itself, one slide at a time.
#pragma once
#include <cstdint>
#include "board.h"

// Looks for a pull and starts its slide; false when no flower can pull.
bool flower_check_and_start();
// TIMER_FLOWER_DONE in MODE_PLAY: applies the finished slide, goes on.
void flower_step_done();
// Completes the running slide and every further pull at once.
void flower_finish_all();
// The pull that the flower at f looking along (dx, dy) would make; fills
// the pull fields of the game state and returns true if there is one.
bool find_pull(CellPos f, int dx, int dy);
void start_slide();
// The slide's ticker (timer thread).
void slide_tick(uintptr_t user);
// Moves the run of the current pull one cell on the board.
void apply_pull();
