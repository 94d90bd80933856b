// The stand-in main menu page: it starts the games and leaves the program.
#include <gtest/gtest.h>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_keys.h"
#include "../play/game.h"
#include "support.h"

namespace {

// Runs the menu with the real handlers, so that a key goes through the program's own routing. The
// reset comes first and the page is entered last, once the handlers are in place to receive its
// messages.
class InterimMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_install_real_handlers();
        menu_enter();
        test_settle();
    }
    // Settles before the release, so that the page has dealt with the key, and any change of
    // screen is done, when the caller checks.
    void press(int vk)
    {
        hl_key_down(vk, false);
        test_settle();
        hl_key_up(vk);
    }
};

TEST_F(InterimMenu, EnterStartsACampaignFromLevelOne)
{
    ASSERT_EQ(screen_mode, MODE_MAIN_MENU);
    press(VK_RETURN);
    EXPECT_EQ(screen_mode, MODE_DYNASTY_TITLE); // the first dynasty's title
    EXPECT_EQ(game.kind, GAME_CAMPAIGN);
    EXPECT_EQ(game.level_number, 1);
}

TEST_F(InterimMenu, TheSecondRowStartsSolitaire)
{
    // The page opens with the first row chosen, so one step down reaches the second.
    press(VK_DOWN);
    press(VK_RETURN);
    EXPECT_EQ(game.kind, GAME_SOLITAIRE);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
}

TEST_F(InterimMenu, EscapePointsAtQuitThenQuits)
{
    // The first Escape only moves the choice to the quit row; the second, with that row already
    // chosen, leaves the program.
    press(VK_ESCAPE);
    EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
    EXPECT_NE(screen_mode, MODE_CLOSING);
    press(VK_ESCAPE);
    EXPECT_EQ(screen_mode, MODE_CLOSING);
}

} // namespace
