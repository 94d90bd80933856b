// Puts synthetic samples in place of the 19 WAVE resources: the formats and
// about the lengths of the sound table, each with a byte count of its own
// so that the sound log tells the sounds apart.
#pragma once
#include <cstdint>
#include <vector>
#include "../platform/headless/hl.h"
#include "../sound/sound.h"
#include "wave_images.h"

struct TestSound {
    uint32_t rate;
    uint16_t bits;
    uint32_t ms;
};

inline const TestSound test_sounds[SOUND_IDS] = {
    {11025, 8, 150},  {11025, 8, 400}, {11025, 8, 80},  {11025, 8, 2460},  {11025, 8, 50},
    {11025, 8, 270},  {11025, 8, 220}, {11025, 8, 700}, {11025, 8, 370},   {8000, 8, 2180},
    {11025, 8, 1330}, {11025, 8, 940}, {11025, 8, 360}, {11025, 8, 3810},  {11025, 8, 830},
    {11025, 8, 710},  {8000, 8, 3800}, {11025, 8, 460}, {10000, 16, 5000},
};

inline uint32_t test_sound_bytes(int id)
{
    const TestSound &s = test_sounds[id];
    return s.rate * s.ms / 1000 * (s.bits / 8);
}

// The sample byte of sound id (refills are checked against it).
inline uint8_t test_sound_fill(int id) { return uint8_t(0x40 + id); }

inline void test_put_sounds()
{
    for (int id = 0; id < SOUND_IDS; ++id) {
        const TestSound &s = test_sounds[id];
        std::vector<uint8_t> img = wave_image(s.rate, s.bits, test_sound_bytes(id), test_sound_fill(id));
        hl_set_resource("WAVE", sound_resources[id], img.data(), uint32_t(img.size()));
    }
}

// The sound of a log entry, by its byte count; -1 if none.
inline int test_sound_of(const HlSoundEvent &e)
{
    for (int id = 0; id < SOUND_IDS; ++id)
        if (e.bytes == test_sound_bytes(id))
            return id;
    return -1;
}

// The log entries of one sound and one kind ("play", "loop", "stop" ...).
inline std::vector<HlSoundEvent> test_sound_events(int id, const char *what)
{
    std::vector<HlSoundEvent> out;
    for (const HlSoundEvent &e : hl_sound_log())
        if (test_sound_of(e) == id && e.what == what)
            out.push_back(e);
    return out;
}
