// The two hidden codes typed during play: one freezes the level clock, the
// other makes the owls unlimited.  In the campaign each works only from a
// late level on.  Their letters avoid every key that play uses itself
// (A D G I O P S U W), so they can be typed in every kind of game.
#include <cstring>
#include "../sound/sound.h"
#include "input.h"
#include "input_internal.h"

namespace {

struct HiddenCode {
    const char *letters;
    int32_t campaign_level; // first campaign level on which it works
    bool GameState::*flag;
};

const HiddenCode codes[] = {
    {"NEHEH", 43, &GameState::clock_frozen},    // "eternity"
    {"NEKHEN", 29, &GameState::owls_unlimited}, // the falcon city
};

constexpr int TYPED = sizeof game.typed_keys;

// The newest keys, read from oldest to newest, spell the code.
bool typed(const char *letters)
{
    int n = int(std::strlen(letters));
    for (int i = 0; i < n; ++i)
        if (game.typed_keys[n - 1 - i] != uint8_t(letters[i]))
            return false;
    return true;
}

} // namespace

void input_type_key(int vk)
{
    std::memmove(game.typed_keys + 1, game.typed_keys, TYPED - 1);
    // A code outside the byte range must not pass for a letter.
    game.typed_keys[0] = vk > 0 && vk < 256 ? uint8_t(vk) : 0;
    for (const HiddenCode &c : codes) {
        if (!typed(c.letters))
            continue;
        if (game.kind == GAME_CAMPAIGN && game.level_number < c.campaign_level)
            continue;
        game.*c.flag = true;
        sound_play(SOUND_COUNT);
    }
}
