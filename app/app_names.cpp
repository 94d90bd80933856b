// Names of the screen modes, for logs, state dumps and scripts.
#include <cstring>
#include "app.h"

namespace {

// clang-format off
const char *const mode_names[MODE_COUNT] = {
    "MODE_MAIN_MENU", "MODE_PLAY", "MODE_LEVEL_COMPLETE", "MODE_DEADLOCKED", "MODE_TIME_OUT",
    "MODE_LEVEL_INTRO", nullptr, "MODE_GAME_OVER", "MODE_PAUSED", "MODE_EDITOR",
    "MODE_CONFIRM_END", nullptr, "MODE_CURSE_NOTICE", "MODE_ATTRACT", nullptr,
    "MODE_CLOSING", "MODE_EXTERNAL_LOAD", "MODE_HOW_TO_PLAY", "MODE_HIGH_SCORES", "MODE_NEXT_PLAYER",
    "MODE_RESULTS", "MODE_INTRO_LOGO", "MODE_DYNASTY_TITLE", "MODE_VICTORY", "MODE_CONFIRM_RESTART",
};
// clang-format on

} // namespace

const char *app_mode_name(int32_t mode) { return mode >= 0 && mode < MODE_COUNT ? mode_names[mode] : nullptr; }

int32_t app_mode_from_name(const char *name)
{
    // The null test must come first, since strcmp may not be given a null pointer; name must point
    // to a string.
    for (int32_t m = 0; m < MODE_COUNT; ++m)
        if (mode_names[m] && std::strcmp(mode_names[m], name) == 0)
            return m;
    return -1;
}
