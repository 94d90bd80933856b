// The sound effects: each sound is loaded once into static buffers, one
// per copy, so that it can overlap itself that often.  Without a sound
// device the game runs silently.
#include "sound.h"
#include <atomic>
#include <cstring>
#include "../platform/plat_aud.h"
#include "../platform/plat_res.h"
#include "wave.h"

// Plays effects from WAVE resources through device buffers. The id indexes both tables and the
// object array, so their order must match. sound_open must come first: it turns each resource into
// a set of filled buffers, which stay until sound_close. A play request passes through object_of,
// which drops ids that can't be played, then sound_object_free_copy, which picks a buffer and
// refills it if its contents were lost, and then starts that buffer.
const int sound_resources[SOUND_IDS] = {158, 172, 178, 175, 174, 162, 187, 164, 165, 166,
                                        169, 170, 171, 173, 176, 177, 179, 180, 273};
const int sound_copies[SOUND_IDS] = {2, 2, 1, 1, 3, 3, 3, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1};

bool sound_device = false;
SoundObject sound_objects[SOUND_IDS];

namespace {

// The switch, and the loops the game wants playing whatever it says: a
// loop asked for while sound is off starts when it is switched on again.
// The dynasty reveal's ticker stops its loop from its own thread.
bool switched_on = true;
std::atomic<bool> loop_wanted[SOUND_IDS];

void switch_reset()
{
    switched_on = true;
    for (std::atomic<bool> &w : loop_wanted)
        w = false;
}

bool valid_id(int32_t id) { return id >= 0 && id < SOUND_IDS; }

bool find_wave(int resource, WaveInfo *w)
{
    const uint8_t *image;
    uint32_t size;
    return res_find("WAVE", resource, &image, &size) && wave_parse(image, size, w);
}

SoundObject *object_of(int32_t id)
{
    if (!sound_device || !valid_id(id))
        return nullptr;
    SoundObject *o = &sound_objects[id];
    return o->copies > 0 ? o : nullptr;
}

void start_loop(int32_t id)
{
    SoundObject *o = object_of(id);
    if (!o || o->copies != 1)
        return;
    if (AudBuffer *b = sound_object_free_copy(o))
        aud_buffer_play(b, true);
}

void stop_copies(int32_t id)
{
    SoundObject *o = object_of(id);
    if (!o)
        return;
    for (int i = 0; i < o->copies; ++i) {
        aud_buffer_stop(o->buffers[i]);
        aud_buffer_set_position(o->buffers[i], 0);
    }
}

} // namespace

bool sound_open()
{
    // Whatever an earlier device held is gone with it.
    std::memset(sound_objects, 0, sizeof sound_objects);
    sound_device = false;
    switch_reset();
    if (!aud_device_create())
        return true; // silent
    if (!aud_set_cooperative()) {
        aud_device_release();
        return true;
    }
    sound_device = true;
    for (int id = 0; id < SOUND_IDS; ++id)
        if (!sound_object_create(&sound_objects[id], sound_resources[id], sound_copies[id]))
            return false;
    return true;
}

void sound_close()
{
    switch_reset();
    if (!sound_device)
        return;
    for (SoundObject &o : sound_objects)
        sound_object_destroy(&o);
    aud_device_release();
    sound_device = false;
}

bool sound_object_create(SoundObject *object, int resource, int copies)
{
    // Keeps the count within the buffers array: 0 becomes 1, and 5 becomes 3.
    int n = copies < 1 ? 1 : copies > SOUND_MAX_COPIES ? SOUND_MAX_COPIES : copies;
    WaveInfo w;
    *object = SoundObject{};
    if (!find_wave(resource, &w))
        return false;
    object->data = w.data;
    object->size = w.size;
    object->copies = n;
    object->buffers[0] = sound_buffer_create(resource);
    if (!object->buffers[0]) {
        sound_object_destroy(object);
        return false;
    }
    for (int i = 1; i < n; ++i) {
        AudBuffer *b = aud_buffer_duplicate(object->buffers[0]);
        // When duplication fails, the copy becomes a separate buffer, filled from the resource
        // like the first.
        if (!b)
            b = sound_buffer_create(resource);
        if (!b) {
            sound_object_destroy(object);
            return false;
        }
        object->buffers[i] = b;
    }
    return true;
}

void sound_object_destroy(SoundObject *object)
{
    for (AudBuffer *&b : object->buffers)
        if (b) {
            aud_buffer_release(b);
            b = nullptr;
        }
    *object = SoundObject{};
}

AudBuffer *sound_buffer_create(int resource)
{
    WaveInfo w;
    if (!find_wave(resource, &w))
        return nullptr;
    AudBuffer *b = aud_buffer_create(&w.format, w.size);
    if (!b)
        return nullptr;
    if (!sound_buffer_fill(b, w.data, w.size)) {
        aud_buffer_release(b);
        return nullptr;
    }
    return b;
}

bool sound_buffer_fill(AudBuffer *buffer, const uint8_t *data, uint32_t size)
{
    void *part1 = nullptr, *part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    // The lock may hand the range back in two parts. With size 1000 and parts of 600 and 400, the
    // second copy continues at data + 600; if the first part takes all 1000, rest is 0 and the
    // second is skipped.
    if (!aud_buffer_lock(buffer, 0, size, &part1, &bytes1, &part2, &bytes2))
        return false;
    // Never copy more than the data holds, whatever the regions' sizes.
    uint32_t first = bytes1 < size ? bytes1 : size;
    if (part1 && first)
        std::memcpy(part1, data, first);
    uint32_t rest = size - first;
    uint32_t second = bytes2 < rest ? bytes2 : rest;
    if (part2 && second)
        std::memcpy(part2, data + first, second);
    aud_buffer_unlock(buffer);
    return true;
}

// Needs an object with at least one copy, which object_of ensures for the callers here.
AudBuffer *sound_object_free_copy(SoundObject *object)
{
    AudBuffer *b = object->buffers[object->current];
    uint32_t status = aud_buffer_status(b);
    if (status & AUD_STATUS_PLAYING) {
        // One copy: never restarted while it plays.  Several: the next
        // copy, which is the oldest, and is cut off if it plays too.
        if (object->copies == 1)
            return nullptr;
        // Wraps round: with 3 copies and current at 2, the next is 0.
        object->current = (object->current + 1) % object->copies;
        b = object->buffers[object->current];
        status = aud_buffer_status(b);
        if (status & AUD_STATUS_PLAYING) {
            aud_buffer_stop(b);
            aud_buffer_set_position(b, 0);
        }
    }
    // Restoring brings back the buffer's memory but not its samples, so it must be filled again
    // before it plays.
    if (status & AUD_STATUS_LOST) {
        if (!aud_buffer_restore(b) || !sound_buffer_fill(b, object->data, object->size))
            return nullptr;
    }
    return b;
}

void sound_play(int32_t id)
{
    SoundObject *o = switched_on ? object_of(id) : nullptr;
    if (!o)
        return;
    if (AudBuffer *b = sound_object_free_copy(o))
        aud_buffer_play(b, false);
}

void sound_loop(int32_t id)
{
    if (!valid_id(id))
        return;
    loop_wanted[id] = true;
    if (switched_on)
        start_loop(id);
}

void sound_stop(int32_t id)
{
    if (!valid_id(id))
        return;
    loop_wanted[id] = false;
    stop_copies(id);
}

void sound_set_on(bool on)
{
    if (on == switched_on)
        return;
    switched_on = on;
    for (int32_t id = 0; id < SOUND_IDS; ++id) {
        if (!on)
            stop_copies(id);
        else if (loop_wanted[id])
            start_loop(id);
    }
}

bool sound_is_on() { return switched_on; }
