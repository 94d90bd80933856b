// The help pages, the start-up logo, the dynasty title and the closing
// screen: their paging, timing and ways out.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../frontend/screens.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../state/mode.h"
#include "../state/settings.h"
#include "../text/catalogue.h"
#include "gfx_fixture.h"
#include "play_fixture.h"
#include "sound_fixture.h"
#include "support.h"

namespace {

// The front buffer's palette indices, row by row.
std::vector<uint8_t> front_indices()
{
    // Stays empty if the lock fails; otherwise it ends up with 800 x 600 = 480000 indices.
    std::vector<uint8_t> out;
    uint8_t *p = nullptr;
    int pitch = 0;
    if (vid_lock(display.primary, &p, &pitch) != VID_OK)
        return out;
    // Rows are copied one at a time because the pitch may be larger than 800, and padding bytes
    // must not enter the comparison.
    for (int y = 0; y < 600; ++y)
        out.insert(out.end(), p + y * pitch, p + y * pitch + 800);
    vid_unlock(display.primary);
    return out;
}

void press(int vk)
{
    // The key goes down and is settled before it comes up, so the screen has dealt with the press
    // by the time of the release.
    hl_key_down(vk, false);
    test_settle();
    hl_key_up(vk);
}

// --- help pages -----------------------------------------------------------------------

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_install_real_handlers();
        settings.gamepad_enabled = true;
        help_enter();
        test_settle();
        // Fixed thresholds for both pads, so the gamepad cases do not depend on calibration: 50000
        // lies beyond right, 10000 beyond left, and 30000 between the two.
        help_joy_right[0] = help_joy_right[1] = 40000;
        help_joy_left[0] = help_joy_left[1] = 20000;
    }
    // The mouse in play-area coordinates.
    void mouse(int *x, int *y)
    {
        // The play area starts at screen (16, 40), so screen (476, 536) reads as (460, 496).
        // click_at adds the same shift back.
        hl_mouse_pos(x, y);
        *x -= 16;
        *y -= 40;
    }
    void click_at(int x, int y)
    {
        hl_mouse_move(x + 16, y + 40);
        // The move is settled before the button goes down, so the click is handled with the
        // pointer already at its new place.
        test_settle();
        hl_mouse_left();
        test_settle();
    }
};

TEST_F(Help, OpensOnTheFirstPageWithThePointerOnNext)
{
    EXPECT_EQ(screen_mode, MODE_HOW_TO_PLAY);
    EXPECT_EQ(help.help_page_index, 0);
    int x, y;
    mouse(&x, &y);
    // (460, 496) lies inside the next button, which spans x 442 to 477 and y 485 to 507 in the
    // click cases below.
    EXPECT_EQ(x, 460);
    EXPECT_EQ(y, 496);
}

TEST_F(Help, ArrowKeysPageWithinTheElevenPages)
{
    // The page cannot go lower, yet the key still moves the pointer: x 308 is within the previous
    // button, which spans 290 to 325.
    press(VK_LEFT); // page 1: nothing before it
    EXPECT_EQ(help.help_page_index, 0);
    int x, y;
    mouse(&x, &y);
    EXPECT_EQ(x, 308);
    // Indices count from 0, so ten presses from the first page reach index 10, the eleventh page.
    for (int i = 0; i < 10; ++i)
        press(VK_RIGHT);
    EXPECT_EQ(help.help_page_index, 10);
    EXPECT_TRUE(help_on_last_page());
    press(VK_RIGHT); // page 11 is the last
    EXPECT_EQ(help.help_page_index, 10);
    mouse(&x, &y);
    EXPECT_EQ(x, 460);
    press(VK_LEFT);
    EXPECT_EQ(help.help_page_index, 9);
    press('A'); // other keys do nothing
    press(VK_RETURN);
    EXPECT_EQ(screen_mode, MODE_HOW_TO_PLAY);
    press(VK_ESCAPE);
    EXPECT_TRUE(test_on_main_menu());
}

TEST_F(Help, ClicksOnTheButtonBand)
{
    // Cases start on the second page, index 1, so that a step back, a step forward and no step
    // give 0, 2 and 1. The edge cases sit on the last pixel of a button and just beyond it.
    const struct {
        const char *what;
        int x, y;
        int want_page; // -1: back to the menu
    } cases[] = {
        {"next", 442, 485, 2},
        {"next, last pixel", 477, 507, 2},
        {"previous", 290, 490, 0},
        {"previous, last pixel", 325, 507, 0},
        {"menu", 366, 485, -1},
        {"between previous and menu", 340, 495, 1},
        {"between menu and next", 420, 495, 1},
        {"above the band", 450, 484, 1},
        {"below the band", 450, 508, 1}, // as far as the mouse's clip allows
        {"right of next", 478, 495, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is run again by hand, since one case may have left the help screen and the next
        // needs a fresh start.
        SetUp();
        press(VK_RIGHT); // page 2
        ASSERT_EQ(help.help_page_index, 1);
        click_at(c.x, c.y);
        int mx, my;
        mouse(&mx, &my);
        // If the mouse was held back, the click landed somewhere other than the case asks for, so
        // the page says nothing about that case. What remains to check is that it was held above
        // the wanted row.
        if (my != c.y) { // the clip keeps the mouse above the band's end
            EXPECT_LT(my, c.y);
            continue;
        }
        if (c.want_page < 0) {
            EXPECT_TRUE(test_on_main_menu());
        } else {
            EXPECT_EQ(help.help_page_index, c.want_page);
            EXPECT_EQ(screen_mode, MODE_HOW_TO_PLAY);
        }
    }
}

TEST_F(Help, GamepadPaging)
{
    // clang-format off
    const struct {
        const char *what;
        uint32_t message;
        uint32_t x;
        int want_page;
        bool pointer_moves;
    } cases[] = {
        {"pad 1 right", MM_JOY1MOVE, 50000, 2, true},
        {"pad 1 left", MM_JOY1MOVE, 10000, 0, true},
        {"pad 1 centred", MM_JOY1MOVE, 30000, 1, false},
        {"pad 2 right", MM_JOY2MOVE, 50000, 2, false},
        {"pad 2 left", MM_JOY2MOVE, 10000, 0, false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        press(VK_RIGHT);
        // The pointer is parked away from the buttons, at play-area x 84, so that a jump to a
        // button can be told from no movement.
        hl_mouse_move(100, 100);
        test_settle();
        // The low 16 bits carry the stick's x and the high 16 bits its y, which stays at 30000 in
        // all cases.
        win_post_message(c.message, 0, intptr_t(c.x | 30000u << 16));
        test_settle();
        EXPECT_EQ(help.help_page_index, c.want_page);
        int x, y;
        mouse(&x, &y);
        // Both pads turn the page, but only pad 1 takes the pointer along to the button; 100 - 16
        // is the parked x in play-area terms.
        EXPECT_EQ(x != 100 - 16, c.pointer_moves);
    }
    // Any button goes back to the menu; with the gamepad setting off
    // nothing reaches the page at all.
    SetUp();
    // With the setting off, neither a push to the right nor a button may have an effect: the page
    // stays at 0 and the screen stays open. Then it is switched on again to show that pad 2's
    // button leaves.
    settings.gamepad_enabled = false;
    win_post_message(MM_JOY1MOVE, 0, 50000 | 30000 << 16);
    win_post_message(MM_JOY1BUTTONDOWN, 1, 0);
    test_settle();
    EXPECT_EQ(help.help_page_index, 0);
    EXPECT_EQ(screen_mode, MODE_HOW_TO_PLAY);
    settings.gamepad_enabled = true;
    win_post_message(MM_JOY2BUTTONDOWN, 1, 0);
    test_settle();
    EXPECT_TRUE(test_on_main_menu());
}

class HelpPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfx_start(MODE_HOW_TO_PLAY);
        app_install_handlers();
        help_enter();
        pointer_hide(); // it stands on the next button
    }
    void TearDown() override { gfx_stop(); }
    // Whether the back buffer shows the panel sheet's w x h picture at
    // (sx, sy) at screen (x, y), after page `page` was drawn; black
    // pixels of a keyed picture are not compared.
    bool shows(int page, int x, int y, int w, int h, int sx, int sy, bool keyed)
    {
        help.help_page_index = page;
        // Each check draws the page anew, so the back buffer cannot hold a button left from the
        // page checked before.
        EXPECT_TRUE(help_render());
        int compared = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                uint32_t want = sheet_pixel(display.panel_sheet, sx + i, sy + j);
                if (keyed && want == 0)
                    continue;
                ++compared;
                if (back_pixel(x + i, y + j) != want)
                    return false;
            }
        // A keyed picture that is black throughout would compare no pixels at all; that counts as
        // not shown rather than as a match.
        return compared > 0;
    }
};

TEST_F(HelpPicture, DisabledButtonsAndPageNumbers)
{
    // The previous button looks disabled on page 1 only, the next button
    // on page 11 only.
    EXPECT_TRUE(shows(0, 306, 525, 36, 23, 111, 107, false));
    // On the panel sheet the previous, next and menu buttons stand 37 apart, at x 0, 37 and 74.
    // The disabled looks of the first two lie 111 further right, at 111 and 148.
    EXPECT_TRUE(shows(1, 306, 525, 36, 23, 0, 107, false));
    EXPECT_TRUE(shows(0, 458, 525, 36, 23, 37, 107, false));
    EXPECT_TRUE(shows(9, 458, 525, 36, 23, 37, 107, false));
    EXPECT_TRUE(shows(10, 458, 525, 36, 23, 148, 107, false));
    EXPECT_TRUE(shows(4, 382, 525, 36, 23, 74, 107, false));
    // Pages 1..9 have one tiny digit at 773; 10 and 11 a "1" at 767 first.
    const struct {
        int page, x, digit;
    } digits[] = {{0, 773, 1}, {8, 773, 9}, {9, 767, 1}, {9, 773, 0}, {10, 767, 1}, {10, 773, 1}};
    // Digits are 6 wide from x 449 on the sheet, so 9 is taken from 449 + 54 = 503. They are
    // compared keyed because the black around a digit is not drawn.
    for (const auto &d : digits)
        EXPECT_TRUE(shows(d.page, d.x, 545, 6, 9, 449 + 6 * d.digit, 113, true)) << d.page << " " << d.x;
}

// --- the start-up logo ------------------------------------------------------------------

class Logo : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_release_program();
        hl_reset();
        test_put_sounds();
        app_clear_handlers();
        frontend_clear_recorded();
        ASSERT_TRUE(app_startup());
    }
    void TearDown() override
    {
        app_shutdown();
        test_release_program();
    }
    VidColour shown(int i)
    {
        VidColour c{};
        vid_palette_get(display_palette(), i, 1, &c);
        return c;
    }
    // A palette entry with some colour in it, to watch the fade on.
    int bright_entry()
    {
        int best = 0;
        for (int i = 0; i < 256; ++i)
            if (intro.saved_palette[i].r + intro.saved_palette[i].g >
                intro.saved_palette[best].r + intro.saved_palette[best].g)
                best = i;
        return best;
    }
};

TEST_F(Logo, TheProgramOpensOnTheLogoThenTheMenu)
{
    EXPECT_EQ(screen_mode, MODE_INTRO_LOGO);
    EXPECT_EQ(test_sound_events(SOUND_LOGO, "play").size(), 1u);
    int e = bright_entry();
    // Red must be large enough to survive the dimmest step: 65 * 8 / 256 is still 2, whereas a
    // value below 32 would round to 0 and prove nothing.
    ASSERT_GT(intro.saved_palette[e].r, 64);
    // The first picture shows at level 8, then 32 steps of 40 ms.
    EXPECT_EQ(intro.fade_level, 8);
    EXPECT_EQ(shown(e).r, intro.saved_palette[e].r * 8 / 256);
    // 600 ms is 15 steps of 40 ms, each adding 8, so the level goes from 8 to 8 + 120 = 128, half
    // brightness.
    test_run(600);
    EXPECT_EQ(intro.fade_level, 128);
    EXPECT_EQ(shown(e).r, intro.saved_palette[e].r * 128 / 256);
    // No input shortens it.
    press(VK_ESCAPE);
    hl_mouse_left();
    hl_mouse_move(300, 300);
    test_settle();
    // Another 16 steps bring the level from 128 to 256, where the colours equal the saved ones.
    // The key, click and move before this must not have changed the pace.
    test_run(640);
    EXPECT_EQ(intro.fade_level, 256);
    EXPECT_EQ(shown(e).r, intro.saved_palette[e].r);
    test_run(40); // 1280 ms: the hold begins
    EXPECT_TRUE(win_timer_running(TIMER_LOGO_HOLD));
    test_run(5000);
    EXPECT_TRUE(win_timer_running(TIMER_LOGO_FADE_OUT));
    // 32 steps of 8 take the level from 256 down to 0. The picture is black by then, but the logo
    // screen ends one step later, which is why the fade out counts 33 steps in the total below.
    test_run(40 * 32);
    EXPECT_EQ(intro.fade_level, 0);
    EXPECT_EQ(screen_mode, MODE_INTRO_LOGO);
    EXPECT_FALSE(test_on_main_menu());
    test_run(40);
    EXPECT_TRUE(test_on_main_menu());
    EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
    EXPECT_FALSE(win_timer_running(TIMER_LOGO_FADE_OUT));
    EXPECT_EQ(hl_now(), 1280u + 5000u + 33u * 40u);
}

TEST_F(Logo, LostSurfacesAreRestoredAndTheLogoStillShows)
{
    // The whole logo takes 7600 ms, so 8000 ms is enough to be on the menu.
    test_run(8000);
    ASSERT_EQ(screen_mode, MODE_MAIN_MENU);
    hl_video_lose_surfaces();
    intro_enter();
    EXPECT_EQ(screen_mode, MODE_INTRO_LOGO);
    EXPECT_TRUE(win_timer_running(TIMER_LOGO_FADE_IN));
    EXPECT_EQ(intro.fade_level, 8);
}

TEST_F(Logo, WithoutItsPaletteTheLogoIsSkipped)
{
    test_run(8000);
    // The menu was already reached once after start-up. The record is cleared so that the check
    // below speaks for this call of intro_enter.
    frontend_clear_recorded();
    VidPalette *kept = intro_palette;
    intro_palette = nullptr; // no palette whose entries could be read
    intro_enter();
    // The palette is put back before the checks, so that the shutdown in TearDown finds it
    // whatever they report.
    intro_palette = kept;
    EXPECT_TRUE(test_on_main_menu());
    EXPECT_FALSE(win_timer_running(TIMER_LOGO_FADE_IN));
}

// --- the dynasty title --------------------------------------------------------------------

class Dynasty : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_put_sounds();
        ASSERT_TRUE(sound_open());
        test_install_real_handlers();
        play_start(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(), 15);
        // Starting the game may log sounds of its own. Clearing the log just before dynasty_enter
        // lets the tests count the title's sounds exactly.
        hl_clear_sound_log();
        dynasty_enter(2);
    }
    void TearDown() override { sound_close(); }
};

TEST_F(Dynasty, TheRevealRunsThenHoldsThenTheLevelStarts)
{
    EXPECT_EQ(screen_mode, MODE_DYNASTY_TITLE);
    EXPECT_EQ(test_sound_events(SOUND_DYNASTY, "loop").size(), 1u);
    // After 3000 ms the reveal stands at its full 200 but is not yet marked done. One more tick of
    // 30 ms does that, stops the ticker and the looping sound, and begins the hold.
    test_run(30 * 100);
    EXPECT_EQ(dynasty.reveal, 200);
    EXPECT_FALSE(dynasty.reveal_done);
    test_run(30);
    EXPECT_TRUE(dynasty.reveal_done);
    EXPECT_EQ(dynasty.ticker, 0);
    EXPECT_EQ(test_sound_events(SOUND_DYNASTY, "stop").size(), 1u);
    // The hold lasts 3000 ms: the title is still there after 2999 and gone one millisecond later.
    test_run(2999);
    EXPECT_EQ(screen_mode, MODE_DYNASTY_TITLE);
    test_run(1);
    EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    EXPECT_FALSE(win_timer_running(TIMER_DYNASTY_HOLD));
}

TEST_F(Dynasty, AnyInputDuringTheRevealStartsTheLevelAtOnce)
{
    const char *ways[] = {"key", "click", "hold"};
    for (const char *w : ways) {
        SCOPED_TRACE(w);
        SetUp();
        // The hold case waits 3500 ms, past the reveal's end at 3030 and before the hold's end at
        // 6030. The other two act at 500 ms, within the reveal. Only the first letter of the name
        // is looked at.
        test_run(w[0] == 'h' ? 3500 : 500); // in the reveal, or in the hold
        if (w[0] == 'c')
            hl_mouse_left();
        else
            hl_key_down(VK_SPACE, false);
        test_settle();
        hl_key_up(VK_SPACE);
        EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
        EXPECT_EQ(dynasty.ticker, 0);
        EXPECT_FALSE(win_timer_running(TIMER_DYNASTY_HOLD));
        // At least one, not exactly one: in the hold case the end of the reveal has already
        // stopped the sound before the key is pressed.
        EXPECT_GE(test_sound_events(SOUND_DYNASTY, "stop").size(), 1u);
        // The reveal is noted and compared after a further second; a tick still running would have
        // moved it on or changed the mode.
        int32_t reveal = dynasty.reveal;
        test_run(1000); // nothing of the title is left running
        EXPECT_EQ(dynasty.reveal, reveal);
        EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
    }
}

class DynastyPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfx_start(MODE_DYNASTY_TITLE);
        app_install_handlers();
    }
    void TearDown() override
    {
        // The title is ended while the display is still open, so none of its timers outlives the
        // graphics.
        dynasty_skip();
        gfx_stop();
    }
};

TEST_F(DynastyPicture, TheSecondLineNamesTheDynastyInEachLanguage)
{
    const struct {
        int32_t language;
        int d;
        const char *want_start;
    } cases[] = {
        {LANG_ENGLISH, 1, "DYNASTY II"},
        {LANG_GERMAN, 1, "II"},
        {LANG_ENGLISH, 6, "DYNASTY VII"},
    };
    for (const auto &c : cases) {
        settings_apply_language(c.language);
        dynasty_enter(c.d);
        EXPECT_TRUE(dynasty_render());
        std::string line = screen_text(28);
        EXPECT_EQ(line.rfind(c.want_start, 0), 0u) << line;
        dynasty_skip();
    }
    settings_apply_language(LANG_ENGLISH);
}

// The embedded picture of the eight dynasties under the curtains: each card
// lies exactly where its curtain and its title are drawn, so a curtain
// covers its whole card and nothing of the card shows around it.
class DynastyCards : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset(); // the embedded pictures, not the synthetic ones
        display = Display{};
        catalogue_init();
        ASSERT_TRUE(display_open());
        ASSERT_TRUE(resources_load());
        ASSERT_TRUE(display_create_sheets());
        test_install_real_handlers();
        play_start(GAME_CAMPAIGN, PLAY_SINGLE, 1, three_pairs(), 15);
    }
    void TearDown() override { gfx_stop(); }

    // The screen once the reveal of dynasty d is over: the cards after d
    // under their curtains.
    std::vector<uint32_t> after_reveal(int d)
    {
        dynasty_enter(d);
        test_run(3100);
        EXPECT_TRUE(dynasty.reveal_done);
        EXPECT_TRUE(dynasty_render());
        std::vector<uint8_t> index(800 * 600);
        uint8_t *p = nullptr;
        int pitch = 0;
        if (vid_lock(display.back, &p, &pitch) == VID_OK) {
            for (int y = 0; y < 600; ++y)
                std::memcpy(&index[size_t(y) * 800], p + y * pitch, 800);
            vid_unlock(display.back);
        }
        VidColour pal[256] = {};
        vid_palette_get(display_palette(), 0, 256, pal);
        std::vector<uint32_t> out;
        for (uint8_t i : index)
            out.push_back(uint32_t(pal[i].r) << 16 | uint32_t(pal[i].g) << 8 | pal[i].b);
        dynasty_skip();
        return out;
    }
    static int card_x(int k) { return 32 + 192 * (k % 4); }
    static int card_y(int k) { return 80 + 240 * (k / 4); }
    // Calls f(x, y) for each pixel of the ring `in` pixels inside card k's
    // rectangle (negative: outside it).
    template <class F>
    static void ring(int k, int in, F f)
    {
        int x0 = card_x(k) + in, y0 = card_y(k) + in, x1 = card_x(k) + 159 - in, y1 = card_y(k) + 199 - in;
        for (int x = x0; x <= x1; ++x) {
            f(x, y0);
            f(x, y1);
        }
        for (int y = y0 + 1; y < y1; ++y) {
            f(x0, y);
            f(x1, y);
        }
    }
    static bool is_gold(uint32_t c) { return (c >> 16) >= 200 && (c >> 8 & 255) >= 150 && (c & 255) < 160; }
    static bool is_dark(uint32_t c) { return (c >> 16) + (c >> 8 & 255) + (c & 255) < 160; }
    static bool inside_card(int k, int x, int y)
    {
        return x >= card_x(k) && x < card_x(k) + 160 && y >= card_y(k) && y < card_y(k) + 200;
    }
};

TEST_F(DynastyCards, EachCardFillsExactlyTheRectangleOfItsCurtain)
{
    // Every card uncovered: a dark edge on the rectangle's border and a
    // gold line just inside it; outside lies the dark backing, never gold.
    std::vector<uint32_t> open = after_reveal(7);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        int faults = 0;
        ring(k, -1, [&](int x, int y) { faults += !is_dark(open[size_t(y) * 800 + size_t(x)]); });
        ring(k, 0, [&](int x, int y) { faults += !is_dark(open[size_t(y) * 800 + size_t(x)]); });
        ring(k, 1, [&](int x, int y) { faults += !is_gold(open[size_t(y) * 800 + size_t(x)]); });
        EXPECT_EQ(faults, 0);
    }
    // The first dynasty shown: the curtains of cards 1..7 change nothing
    // outside their cards and leave no gold line of a card showing.
    std::vector<uint32_t> covered = after_reveal(0);
    int outside = 0, gold_left = 0;
    for (int y = 40; y < 560; ++y)
        for (int x = 16; x < 784; ++x) {
            size_t i = size_t(y) * 800 + size_t(x);
            bool in = false;
            for (int k = 1; k < 8; ++k)
                in = in || inside_card(k, x, y);
            outside += !in && covered[i] != open[i];
        }
    for (int k = 1; k < 8; ++k)
        ring(k, 1, [&](int x, int y) { gold_left += is_gold(covered[size_t(y) * 800 + size_t(x)]); });
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(gold_left, 0);
}

// A paused game after the first dynasty's title, however the title ended:
// a still picture is the same picture in both buffers of the flip chain, so
// that the window can tell it is still and stop presenting it.
TEST(DynastyThenPause, SuccessiveFramesOfThePausedGameAreIdentical)
{
    const struct {
        const char *way;
        uint64_t after_ms; // from the title's start
    } cases[] = {
        {"key", 500},    {"key", 516},    {"key", 532},  {"key", 548},
        {"click", 1000}, {"click", 1016}, {"key", 4000}, {"wait", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.way) + " at " + std::to_string(c.after_ms));
        gfx_start(MODE_MAIN_MENU);
        app_install_handlers();
        hl_set_frames(true, 16);
        menu_enter();
        test_run(500);
        game_start_campaign(PLAY_SINGLE, 1, 0, play_controls(PLAY_SINGLE));
        ASSERT_EQ(screen_mode, MODE_DYNASTY_TITLE);
        if (c.way[0] != 'w') {
            test_run(c.after_ms);
            if (c.way[0] == 'c')
                hl_mouse_left();
            else
                press(VK_SPACE);
            test_settle();
            EXPECT_EQ(screen_mode, MODE_LEVEL_INTRO);
        }
        ASSERT_TRUE(play_run_until_mode(MODE_PLAY, 20000));
        test_run(300);
        press('P');
        ASSERT_EQ(screen_mode, MODE_PAUSED);
        test_run(500);
        std::vector<uint8_t> first = front_indices();
        int presented = hl_frames_presented();
        for (int i = 0; i < 6; ++i) {
            test_run(16);
            std::vector<uint8_t> now = front_indices();
            ASSERT_EQ(now.size(), first.size());
            int differ = 0;
            for (size_t k = 0; k < now.size(); ++k)
                differ += now[k] != first[k];
            EXPECT_EQ(differ, 0) << "frame " << i;
        }
        EXPECT_GT(hl_frames_presented(), presented); // frames did come
        hl_set_frames(false);
        gfx_stop();
    }
}

// --- closing ---------------------------------------------------------------------------

TEST(Closing, ABlackTickThenTheWindowCloses)
{
    test_reset();
    test_install_real_handlers();
    closing_enter();
    EXPECT_EQ(screen_mode, MODE_CLOSING);
    // The window must still be there after 19 ms and be gone by 24 ms, which leaves room for a
    // single short tick.
    test_run(19);
    EXPECT_TRUE(win_exists());
    test_run(5);
    EXPECT_FALSE(win_exists());
}

} // namespace
