// Headless sound device: buffers hold their samples, report "playing" for
// the length of their sample on the virtual clock, and every play and stop
// is written to a log.
#include <cstring>
#include <memory>
#include <vector>
#include "../plat_aud.h"
#include "hl.h"
#include "hl_internal.h"

// Stands in for a sound device: buffers hold samples but make no sound, and playing is worked out
// from the virtual clock. A buffer can be created or duplicated only while the device is open; its
// pointer is also kept in snd.buffers so that loss and reset reach them all. Playing stores the
// start time, and is_playing compares it with the length when asked. Duplicates share samples but
// have their own play state.
struct AudBuffer {
    int serial;
    AudFormat format;
    std::shared_ptr<std::vector<uint8_t>> data;
    bool playing;
    bool looping;
    uint64_t start;
    bool lost;
};

namespace {

struct HlSound {
    // Whether opening can succeed; `device` tells whether it is open now.
    bool device_present = true;
    bool device = false;
    int next_serial = 1;
    std::vector<AudBuffer *> buffers;
    std::vector<HlSoundEvent> log;
};

HlSound snd;

void log_event(AudBuffer *b, const char *what)
{
    snd.log.push_back({hl_now(), b->serial, what, uint32_t(b->data->size())});
}

uint64_t length_ms(const AudBuffer *b)
{
    uint32_t rate = b->format.avg_bytes_per_sec ? b->format.avg_bytes_per_sec : 1;
    // Rounds up to whole milliseconds, so even one byte at 11025 bytes a second lasts 1 ms. The
    // 64-bit product is needed because 64 MiB times 1000 does not fit in 32 bits.
    return (uint64_t(b->data->size()) * 1000 + rate - 1) / rate;
}

bool is_playing(AudBuffer *b)
{
    if (!b->playing || b->lost)
        return false;
    if (b->looping)
        return true;
    // No timer ends a sound: the flag is cleared here, the first time someone asks at or after its
    // end.
    if (hl_now() >= b->start + length_ms(b))
        b->playing = false;
    return b->playing;
}

} // namespace

bool aud_device_create()
{
    snd.device = snd.device_present;
    return snd.device;
}

bool aud_set_cooperative() { return snd.device; }
void aud_device_release() { snd.device = false; }

AudBuffer *aud_buffer_create(const AudFormat *format, uint32_t bytes)
{
    if (!snd.device || !format || format->format_tag != 1 || bytes == 0 || bytes > (64u << 20))
        return nullptr;
    AudBuffer *b = new AudBuffer{
        snd.next_serial++, *format, std::make_shared<std::vector<uint8_t>>(bytes, 0), false, false, 0, false};
    snd.buffers.push_back(b);
    log_event(b, "create");
    return b;
}

AudBuffer *aud_buffer_duplicate(AudBuffer *src)
{
    if (!snd.device || !src)
        return nullptr;
    // The samples are shared, so a write through either buffer shows in both, and they outlive the
    // release of the first.
    AudBuffer *b = new AudBuffer{snd.next_serial++, src->format, src->data, false, false, 0, false};
    snd.buffers.push_back(b);
    log_event(b, "create");
    return b;
}

bool aud_buffer_lock(AudBuffer *b, uint32_t offset, uint32_t bytes, void **p1, uint32_t *n1, void **p2, uint32_t *n2)
{
    // Subtracting instead of adding offset and bytes avoids overflow. With 100 bytes, offset 90
    // and a request for 20, 20 > 10 fails.
    if (!b || b->lost || offset > b->data->size() || bytes > b->data->size() - offset)
        return false;
    *p1 = b->data->data() + offset;
    *n1 = bytes;
    // The region is always one piece, so the second part is empty.
    if (p2)
        *p2 = nullptr;
    if (n2)
        *n2 = 0;
    return true;
}

bool aud_buffer_unlock(AudBuffer *b) { return b != nullptr; }

bool aud_buffer_play(AudBuffer *b, bool looping)
{
    if (!b || b->lost)
        return false;
    b->playing = true;
    b->looping = looping;
    // Playing a buffer again restarts it from now.
    b->start = hl_now();
    log_event(b, looping ? "loop" : "play");
    return true;
}

bool aud_buffer_stop(AudBuffer *b)
{
    if (!b)
        return false;
    // A sound that has already run out logs no stop.
    if (is_playing(b))
        log_event(b, "stop");
    b->playing = false;
    b->looping = false;
    return true;
}

bool aud_buffer_set_position(AudBuffer *b, uint32_t) { return b != nullptr; }

uint32_t aud_buffer_status(AudBuffer *b)
{
    if (!b)
        return 0;
    if (b->lost)
        return AUD_STATUS_LOST;
    uint32_t s = 0;
    if (is_playing(b))
        s |= AUD_STATUS_PLAYING | (b->looping ? uint32_t(AUD_STATUS_LOOPING) : 0u);
    return s;
}

bool aud_buffer_restore(AudBuffer *b)
{
    if (!b)
        return false;
    b->lost = false;
    return true;
}

void aud_buffer_release(AudBuffer *b)
{
    if (!b)
        return;
    // Logged while the buffer still exists, and taken off the list before deletion so a later loss
    // or reset does not touch freed memory.
    log_event(b, "release");
    for (size_t i = 0; i < snd.buffers.size(); ++i)
        if (snd.buffers[i] == b) {
            snd.buffers.erase(snd.buffers.begin() + long(i));
            break;
        }
    delete b;
}

void hl_set_sound_device(bool present) { snd.device_present = present; }
const std::vector<HlSoundEvent> &hl_sound_log() { return snd.log; }
void hl_clear_sound_log() { snd.log.clear(); }

void hl_sound_lose_buffers()
{
    for (AudBuffer *b : snd.buffers) {
        b->lost = true;
        // A restored buffer stays silent until it is played again.
        b->playing = false;
    }
}

// Frees every buffer, so pointers still held by callers become invalid. Serials start at 1 again
// and the device counts as present.
void hl_sound_reset()
{
    for (AudBuffer *b : snd.buffers)
        delete b;
    snd = HlSound{};
}
