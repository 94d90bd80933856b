// The bytes of the high-score file and the table a fresh game starts with.
// The high-score reader's fuzz target reads tables through this file alone.
#include <cstring>
#include "screens.h"

const char *const SCORES_FILE = "Highscores.sdm";

namespace {

// Places 3, 5 and 7 of a fresh table read as a sentence; the blanks stand
// each word in the middle of the rows of hearts around it.
// clang-format off
const char *const default_words[SCORE_PLACES] = {
    nullptr, nullptr, "      OSIRIS", nullptr, "      AWAITS",
    nullptr, "      ANUBIS", nullptr, nullptr, nullptr,
};
// clang-format on

void put_le32(uint8_t *p, int32_t v)
{
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(u >> (8 * i));
}

int32_t get_le32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace

void scores_set_defaults(HighScoreTable *t)
{
    std::memset(t, 0, sizeof *t);
    for (int i = 0; i < SCORE_PLACES; ++i) {
        if (default_words[i])
            std::strncpy(t->names[i], default_words[i], SCORE_NAME_SIZE - 1);
        else
            std::memset(t->names[i], ']', 10);
    }
}

void scores_read_bytes(HighScoreTable *t, const uint8_t *bytes, uint32_t size)
{
    uint8_t file[SCORES_FILE_SIZE];
    uint32_t n = size < SCORES_FILE_SIZE ? size : SCORES_FILE_SIZE;
    if (n)
        std::memcpy(file, bytes, n);
    for (int i = 0; i < SCORE_PLACES && uint32_t(4 * i + 4) <= n; ++i)
        t->scores[i] = get_le32(file + 4 * i);
    if (n > 40)
        std::memcpy(t->names, file + 40, n - 40);
    // A name from outside may lack its NUL: cut it at the buffer's end.
    for (int i = 0; i < SCORE_PLACES; ++i)
        t->names[i][SCORE_NAME_SIZE - 1] = '\0';
}

void scores_write_bytes(const HighScoreTable *t, uint8_t out[SCORES_FILE_SIZE])
{
    for (int i = 0; i < SCORE_PLACES; ++i)
        put_le32(out + 4 * i, t->scores[i]);
    std::memcpy(out + 40, t->names, sizeof t->names);
}

int32_t scores_shown(int32_t score) { return score < 0 ? 0 : score > SCORE_SHOWN_MAX ? SCORE_SHOWN_MAX : score; }
