// libFuzzer entry for the high-score reader: built with clang by scripts/fuzz
// (tests/fuzz/CMakeLists.txt), from this file and frontend/scores_file.cpp alone.
#include <cstdlib>
#include "scores_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!scores_fuzz_one(data, size))
        std::abort(); // a table with an unended name, invented entries, or one that does not save as it read
    return 0;
}
