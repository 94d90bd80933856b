// Stand-in until the board analysis and the flowers are built.
#include "analysis.h"
#include "flower.h"
bool board_is_deadlocked() { return false; }
bool owl_find_next_pair(int) { return false; }
bool owl_find_partner(int, CellPos) { return false; }
bool flower_check_and_start() { return false; }
void flower_step_done() {}
void flower_finish_all() {}
bool find_pull(CellPos, int, int) { return false; }
void start_slide() {}
void slide_tick(uintptr_t) {}
void apply_pull() {}
