// The sound device: static buffers of PCM samples (8000, 10000 or 11025 Hz,
// 8 or 16 bit, mono), their duplicates, play once, loop, stop and rewind,
// and a status that tells whether a buffer plays or has lost its memory.
// The device mixes every buffer in its own format.
#pragma once
#include <cstdint>

struct AudBuffer;

// A plain PCM format block, as a RIFF "fmt " chunk holds it.
struct AudFormat {
    uint16_t format_tag; // 1: PCM
    uint16_t channels;
    uint32_t samples_per_sec;
    uint32_t avg_bytes_per_sec;
    uint16_t block_align;
    uint16_t bits_per_sample;
};

enum : uint32_t {
    AUD_STATUS_PLAYING = 0x1,
    AUD_STATUS_LOST = 0x2,
    AUD_STATUS_LOOPING = 0x4,
};

// False when there is no sound device.
bool aud_device_create();
bool aud_set_cooperative();
void aud_device_release();

AudBuffer *aud_buffer_create(const AudFormat *format, uint32_t bytes);
// A second buffer sharing the first one's samples; nullptr on failure.
AudBuffer *aud_buffer_duplicate(AudBuffer *b);
// Locks [offset, offset + bytes): the region may come in two parts.
bool aud_buffer_lock(AudBuffer *b, uint32_t offset, uint32_t bytes, void **part1, uint32_t *bytes1, void **part2,
                     uint32_t *bytes2);
bool aud_buffer_unlock(AudBuffer *b);
bool aud_buffer_play(AudBuffer *b, bool looping);
bool aud_buffer_stop(AudBuffer *b);
bool aud_buffer_set_position(AudBuffer *b, uint32_t byte_position);
uint32_t aud_buffer_status(AudBuffer *b);
bool aud_buffer_restore(AudBuffer *b);
void aud_buffer_release(AudBuffer *b);
