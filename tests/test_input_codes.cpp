// The hidden codes typed in play, with the campaign levels from which they
// work, and the typed-key history they are read from.
#include <gtest/gtest.h>
#include <string>
#include "../platform/plat_keys.h"
#include "../sound/sound.h"
#include "input_fixture.h"
#include "sound_fixture.h"

namespace {

class CodesTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        test_put_sounds();
        ASSERT_TRUE(sound_open());
    }
    void TearDown() override
    {
        sound_close();
        InputTest::TearDown();
    }
};

void type(const std::string &keys)
{
    for (char k : keys)
        input_play_key(k);
}

TEST_F(CodesTest, CodesWorkFromTheirLevels)
{
    struct Case {
        int32_t kind, mode, level;
        const char *typed;
        bool clock, owls;
    } cases[] = {
        {GAME_CAMPAIGN, PLAY_SINGLE, 42, "NEHEH", false, false},
        {GAME_CAMPAIGN, PLAY_SINGLE, 43, "NEHEH", true, false},
        {GAME_CAMPAIGN, PLAY_SINGLE, 50, "NEHEH", true, false},
        {GAME_CAMPAIGN, PLAY_SINGLE, 28, "NEKHEN", false, false},
        {GAME_CAMPAIGN, PLAY_SINGLE, 29, "NEKHEN", false, true},
        {GAME_CAMPAIGN, PLAY_SINGLE, 30, "NEHEH", false, false},
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "NEHEH", true, false},
        {GAME_SOLITAIRE, PLAY_RELAY, 1, "NEKHEN", false, true},
        {GAME_EXTERNAL, PLAY_BATTLE, 1, "NEHEHNEKHEN", true, true},
        {GAME_EDITOR_TEST, PLAY_SINGLE, 1, "NEKHENEHEH", true, true},
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "XYNEHEH", true, false}, // older keys do not matter
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "NEHXEH", false, false}, // one key between spoils it
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "NEHE", false, false},
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "NEKHE", false, false},
        {GAME_SOLITAIRE, PLAY_SINGLE, 1, "neheh", false, false}, // virtual keys are capitals
    };
    for (const Case &c : cases) {
        game_state_clear();
        input_state_clear();
        input_start_game(c.mode, {CONTROL_ALL, CONTROL_MOUSE});
        game.kind = c.kind;
        game.level_number = c.level;
        hl_clear_sound_log();
        type(c.typed);
        EXPECT_EQ(game.clock_frozen, c.clock) << c.typed << " level " << c.level;
        EXPECT_EQ(game.owls_unlimited, c.owls) << c.typed << " level " << c.level;
        size_t accepted = size_t(c.clock) + size_t(c.owls);
        EXPECT_EQ(test_sound_events(SOUND_COUNT, "play").size(), accepted) << c.typed;
    }
}

// The letters of the codes are no key of either set, so even a player with
// both sets can type them; a key code beyond a byte is never a letter.
TEST_F(CodesTest, HistoryKeepsTheNewestSeven)
{
    input_start_game(PLAY_SINGLE, {CONTROL_ALL});
    game.kind = GAME_SOLITAIRE;
    type("BCEFHJKL");
    EXPECT_EQ(std::string(game.typed_keys, game.typed_keys + 7), "LKJHFEC");
    type("NEHE");
    input_play_key('H' + 256);
    EXPECT_FALSE(game.clock_frozen);
    EXPECT_EQ(game.typed_keys[0], 0);
    EXPECT_TRUE(actions().empty());
}

} // namespace
