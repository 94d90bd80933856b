// libFuzzer entry for the settings file's reader: built with clang by scripts/fuzz
// (tests/fuzz/CMakeLists.txt), from this file and platform/common/store_text.cpp alone.
#include <cstdlib>
#include "settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!settings_fuzz_one(data, size))
        std::abort(); // lines lost, a value not the last of its name, or one that does not write back
    return 0;
}
