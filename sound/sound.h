// The 19 sound effects.  Ids outside 0..18 are ignored everywhere; without a
// sound device every request is ignored.
#pragma once
#include <cstdint>

enum SoundId : int32_t {
    SOUND_SELECT = 0,
    SOUND_PAIR = 1,
    SOUND_TICK = 2,
    SOUND_LEVEL_START = 3,
    SOUND_CLICK = 4,
    SOUND_QUESTION = 5,
    SOUND_COUNT = 6,
    SOUND_LEVEL_DONE = 7,
    SOUND_OWL = 8,
    SOUND_LIFE_LOST = 9,
    SOUND_DYNASTY = 10,
    SOUND_CURSE_ARMED = 11,
    SOUND_CURSE_CAST = 12,
    SOUND_FANFARE = 13,
    SOUND_HIGH_SCORE = 14,
    SOUND_GAME_OVER = 15,
    SOUND_LOGO = 16,
    SOUND_NEXT_PLAYER = 17,
    SOUND_MENU_MUSIC = 18,
};
constexpr int SOUND_IDS = 19;

bool sound_open();
void sound_close();
void sound_play(int32_t id);
void sound_loop(int32_t id);
void sound_stop(int32_t id);
