// libFuzzer entry for the WAVE parser.  Not part of the normal build; from
// the source folder:
//   clang++-14 -g -O1 -std=c++20 -fsanitize=fuzzer,address,undefined -I. \
//       tests/fuzz/fuzz_wave.cpp sound/wave.cpp -o fuzz_wave
//   ./fuzz_wave -max_total_time=60
#include <cstdlib>
#include "wave_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!wave_fuzz_one(data, size))
        std::abort(); // accepted samples outside the image
    return 0;
}
