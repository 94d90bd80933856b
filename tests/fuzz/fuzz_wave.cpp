// libFuzzer entry for the WAVE parser: built with clang by scripts/fuzz
// (tests/fuzz/CMakeLists.txt), from this file and sound/wave.cpp alone.
#include <cstdlib>
#include "wave_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!wave_fuzz_one(data, size))
        std::abort(); // accepted samples outside the image
    return 0;
}
