// libFuzzer entry for the level-file reader: built with clang by scripts/fuzz
// (tests/fuzz/CMakeLists.txt), from this file and levels/level_record.cpp alone.
#include <cstdlib>
#include "level_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!level_fuzz_one(data, size))
        std::abort(); // a record taken that play or the editor cannot rely on
    return 0;
}
