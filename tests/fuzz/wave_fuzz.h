// One fuzz input for the WAVE parser: the parse may refuse the image, but
// what it accepts must lie inside it.  Shared by the libFuzzer entry and
// the short mutation run of the unit tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include "../../sound/wave.h"

inline bool wave_fuzz_one(const uint8_t *data, size_t size)
{
    if (size > UINT32_MAX)
        return true;
    WaveInfo w;
    if (!wave_parse(data, uint32_t(size), &w))
        return true;
    const uint8_t *end = data + size;
    return w.data >= data + 12 && w.data <= end && w.size <= size_t(end - w.data);
}
