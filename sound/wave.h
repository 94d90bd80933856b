// Reading a RIFF WAVE image: its format block and its sample bytes.
#pragma once
#include <cstdint>
#include "../platform/plat_aud.h"

struct WaveInfo {
    AudFormat format;    // the "fmt " chunk's first 16 bytes (zero past a shorter chunk)
    const uint8_t *data; // the "data" chunk's bytes, inside the image
    uint32_t size;
};

// False unless the image is "RIFF" .. "WAVE" with a "fmt " chunk of at least
// 14 bytes and a "data" chunk, every chunk lying inside the image's `size`
// bytes.  Nothing outside the image is ever read.
bool wave_parse(const uint8_t *image, uint32_t size, WaveInfo *out);
