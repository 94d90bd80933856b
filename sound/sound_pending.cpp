// Stand-in until the sound effects are built.
#include "sound.h"
bool sound_open() { return true; }
void sound_close() {}
void sound_play(int32_t) {}
void sound_loop(int32_t) {}
void sound_stop(int32_t) {}
