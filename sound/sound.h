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

struct AudBuffer;

// The most copies any sound has: how often it may overlap itself.
constexpr int SOUND_MAX_COPIES = 3;

// One sound: its samples (inside the WAVE resource, which stays for the
// whole run so that lost buffers can be refilled) and its copies.
struct SoundObject {
    const uint8_t *data;
    uint32_t size;
    int32_t copies;  // 0: not made
    int32_t current; // the copy used last
    AudBuffer *buffers[SOUND_MAX_COPIES];
};

// The fixed data of every SoundId: its WAVE resource and its copy count.
extern const int sound_resources[SOUND_IDS];
extern const int sound_copies[SOUND_IDS];

// True while the sound device is open; without it every request is ignored.
extern bool sound_device;
// Made at start-up, kept until shutdown; a ticker may stop a sound, so
// nothing here changes between the two except `current`, on the window
// thread.
extern SoundObject sound_objects[SOUND_IDS];

bool sound_open();
void sound_close();
void sound_play(int32_t id);
void sound_loop(int32_t id);
// Stops every copy and rewinds it.  Safe from the dynasty reveal's ticker
// thread: it changes nothing of ours but an atomic flag.
void sound_stop(int32_t id);

// The sound switch.  Off, every sound stops and nothing is played; on
// again, the looped pieces that are still wanted (asked for with
// sound_loop and not stopped since, like the menu music) start again.  It
// lasts for the run: opening the device switches sound on.
void sound_set_on(bool on);
bool sound_is_on();

// The steps of sound_open, for tests.
bool sound_object_create(SoundObject *object, int resource, int copies);
void sound_object_destroy(SoundObject *object);
AudBuffer *sound_buffer_create(int resource);
bool sound_buffer_fill(AudBuffer *buffer, const uint8_t *data, uint32_t size);
// The copy that is to play next, or nullptr when none is free.
AudBuffer *sound_object_free_copy(SoundObject *object);
