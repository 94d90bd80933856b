// One fuzz input for the high-score reader: any bytes give a table whose
// names end inside their buffers, which keeps the defaults past the end of
// a short file, and which is written back as it was read.  Shared by the
// libFuzzer entry and the short mutation run of the unit tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "../../frontend/screens.h"

inline bool scores_fuzz_one(const uint8_t *data, size_t size)
{
    if (size > UINT32_MAX)
        return true;
    HighScoreTable t, defaults;
    scores_set_defaults(&t);
    scores_set_defaults(&defaults);
    scores_read_bytes(&t, data, uint32_t(size));
    for (int i = 0; i < SCORE_PLACES; ++i) {
        if (!std::memchr(t.names[i], 0, SCORE_NAME_SIZE))
            return false; // the renderer measures a name up to its NUL
        if (size < 4 * size_t(i) + 4 && t.scores[i] != defaults.scores[i])
            return false; // a score the file does not hold
    }
    if (size <= 40 && std::memcmp(t.names, defaults.names, sizeof t.names) != 0)
        return false; // names the file does not hold
    // Saved and loaded again, the table stays itself.
    uint8_t bytes[SCORES_FILE_SIZE];
    scores_write_bytes(&t, bytes);
    HighScoreTable again;
    scores_set_defaults(&again);
    scores_read_bytes(&again, bytes, sizeof bytes);
    return std::memcmp(&again, &t, sizeof t) == 0;
}
