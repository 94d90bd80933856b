// The display device: start-up step numbers, palette changes, recovery of
// lost surfaces and the dialog bracket.
#include <cstring>
#include <string>
#include <vector>
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../state/game.h"
#include "../state/mode.h"
#include "gfx_fixture.h"
#include "support.h"

namespace {

void fresh_platform()
{
    gfx_stop();
    test_reset();
    display = Display{};
}

} // namespace

TEST(GfxDisplayStart, OpenRecordsTheFailingStep)
{
    for (int step = 0; step <= 5; ++step) {
        SCOPED_TRACE(step);
        fresh_platform();
        hl_video_fail_step(step);
        EXPECT_FALSE(display_open());
        EXPECT_EQ(display_init_step(), step);
        display_close(); // releases only what was made
        EXPECT_EQ(display.primary, nullptr);
    }
    hl_video_fail_step(-1);
    gfx_stop();
}

TEST(GfxDisplayStart, SheetsRecordTheirStepNumbers)
{
    struct Case {
        int w, h, step;
    };
    const Case cases[] = {{683, 132, 5}, {752, 83, 6}, {128, 128, 6}, {768, 520, 7}, {300, 40, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        fresh_platform();
        ASSERT_TRUE(display_open());
        hl_video_fail_surface(c.w, c.h);
        EXPECT_FALSE(display_create_sheets());
        EXPECT_EQ(display_init_step(), c.step);
        hl_video_fail_surface(0, 0);
        display_close();
    }
    gfx_stop();
}

TEST(GfxDisplayStart, OpenPaintsBothBuffersBlack)
{
    fresh_platform();
    ASSERT_TRUE(display_open());
    uint8_t *p = nullptr;
    int pitch = 0;
    for (VidSurface *s : {display.primary, display.back}) {
        ASSERT_EQ(vid_lock(s, &p, &pitch), VID_OK);
        EXPECT_EQ(p[0], 0);
        EXPECT_EQ(p[599 * pitch + 799], 0);
        vid_unlock(s);
    }
    gfx_stop();
}

class GfxPalette : public GfxTest {};

TEST_F(GfxPalette, SettingTheCurrentPaletteDoesNothing)
{
    // A picture on the front buffer and a scribble on a sheet.
    ASSERT_TRUE(blit_opaque(100, 100, 32, 40, display.scene_sheet, 0, 43));
    ASSERT_TRUE(display_present());
    uint32_t shown = front_pixel(110, 110);
    ASSERT_NE(shown, 0u);
    uint8_t *p = nullptr;
    int pitch = 0;
    ASSERT_EQ(vid_lock(display.scene_sheet, &p, &pitch), VID_OK);
    p[43 * pitch + 10] = 0;
    vid_unlock(display.scene_sheet);

    EXPECT_TRUE(display_set_palette(game_palettes[0]));
    EXPECT_EQ(front_pixel(110, 110), shown);                 // not cleared
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 10, 43), 0u); // not reloaded

    EXPECT_TRUE(display_set_palette(game_palettes[1]));
    EXPECT_EQ(display_palette(), game_palettes[1]);
    EXPECT_EQ(front_pixel(110, 110), 0u);                                          // cleared
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 10, 43), atlas_rgb(pics::T_LIGHT)); // reloaded
}

TEST_F(GfxPalette, APaletteChangeBlanksBothBuffersInTheNewBlack)
{
    // Black is a different index in the dynasty palette than in a game
    // palette; the screens leave the border round the play area alone, so
    // a buffer left black in the old palette would differ from the other
    // one there for as long as the new palette is in use.
    VidPalette *order[] = {dynasty_palette, game_palettes[0], menu_palette, game_palettes[3]};
    for (VidPalette *p : order) {
        ASSERT_TRUE(blit_opaque(100, 100, 32, 40, display.scene_sheet, 0, 43));
        ASSERT_TRUE(display_present());
        ASSERT_TRUE(blit_opaque(300, 200, 32, 40, display.scene_sheet, 0, 43));
        ASSERT_TRUE(display_set_palette(p));
        uint8_t *front = nullptr, *back = nullptr;
        int front_pitch = 0, back_pitch = 0;
        ASSERT_EQ(vid_lock(display.primary, &front, &front_pitch), VID_OK);
        ASSERT_EQ(vid_lock(display.back, &back, &back_pitch), VID_OK);
        uint8_t black = front[0];
        int differ = 0, not_black = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                differ += front[y * front_pitch + x] != back[y * back_pitch + x];
                not_black += front[y * front_pitch + x] != black;
            }
        vid_unlock(display.back);
        vid_unlock(display.primary);
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(not_black, 0);
        EXPECT_EQ(front_pixel(0, 0), 0u); // black in the palette now shown
    }
}

class GfxRecovery : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        screen_install_handlers();
        game.player_mode = PLAY_SINGLE;
        for (int x = 3; x < 9; ++x)
            for (int y = 2; y < 6; ++y)
                game.board.cell[cell_index(x, y)] = 1 + (x * 7 + y) % 80;
        game.board.cell[cell_index(10, 3)] = TILE_WALL;
        game.board.cell[cell_index(11, 3)] = TILE_WALL;
        game.board.cell[cell_index(12, 5)] = TILE_FLOWER_LEFT;
        game.time_left = 123;
        game.players[0] = {4560, 3, 2, 1, true};
    }
    std::vector<uint8_t> frame()
    {
        std::vector<uint8_t> rgb;
        EXPECT_TRUE(draw_game_screen());
        EXPECT_TRUE(display_present());
        EXPECT_TRUE(hl_screen_rgb(&rgb));
        return rgb;
    }
};

TEST_F(GfxRecovery, LostSurfacesFoundByABlitAreRestoredAndTheNextFrameIsTheSame)
{
    std::vector<uint8_t> before = frame();
    hl_video_lose_surfaces();
    EXPECT_FALSE(draw_game_screen()); // the blit that met the loss fails the frame
    EXPECT_FALSE(vid_is_lost(display.scene_sheet));
    EXPECT_TRUE(frame() == before);
}

TEST_F(GfxRecovery, LostSurfacesFoundByTheFlipAreRestoredToo)
{
    std::vector<uint8_t> before = frame();
    ASSERT_TRUE(draw_game_screen());
    hl_video_lose_surfaces();
    EXPECT_FALSE(display_present());
    EXPECT_FALSE(vid_is_lost(display.primary));
    EXPECT_TRUE(frame() == before);
}

TEST_F(GfxRecovery, ALostBackBufferDoesNotHoldTheFrameBack)
{
    hl_video_lose_surfaces();
    EXPECT_TRUE(display_frame_ready());
}

TEST_F(GfxRecovery, DialogsNeverWaitForAFlipThatNeverComes)
{
    // Frames are off: no flip ever finishes.  The dialog still opens over
    // the picture on screen, with both pages showing it.
    std::vector<uint8_t> before = frame();
    pointer_visible = true;
    display_begin_dialog();
    EXPECT_FALSE(pointer_visible);
    std::vector<uint8_t> shown;
    ASSERT_TRUE(hl_screen_rgb(&shown));
    EXPECT_TRUE(shown == before);
    EXPECT_EQ(back_pixel(200, 200), front_pixel(200, 200));
    EXPECT_EQ(back_pixel(700, 540), front_pixel(700, 540));
    display_end_dialog();
}

TEST_F(GfxRecovery, DialogDrawsAFreshFrameWhenAFlipCanBeMade)
{
    std::vector<uint8_t> before = frame();
    game.time_left = 45; // the frame under the dialog shows the new time
    hl_set_frames(true, 40);
    display_begin_dialog();
    std::vector<uint8_t> shown;
    ASSERT_TRUE(hl_screen_rgb(&shown));
    EXPECT_FALSE(shown == before);
    display_end_dialog();
    hl_set_frames(false);
}

// A renderer may build on its last frame only while the front buffer holds
// it: the serial moves by one with each present and with every other
// change of the front, and a partial present holds for one present only.
TEST_F(GfxRecovery, TheFrontSerialTellsWhetherTheFrontIsStillTheLastFrame)
{
    frame();
    const struct {
        const char *what;
        void (*change)();
        bool still_last; // the front still holds the frame presented last
    } cases[] = {
        {"nothing", [] {}, true},
        {"the back buffer cleared", [] { display_clear_back(); }, true},
        {"the front cleared", [] { display_clear_front(); }, false},
        {"another palette", [] { display_set_palette(game_palettes[2]); }, false},
        {"the same palette", [] { display_set_palette(display_palette()); }, true},
        {"the surfaces restored",
         [] {
             hl_video_lose_surfaces();
             display_restore();
         },
         false},
        {"a dialog",
         [] {
             display_begin_dialog();
             display_end_dialog();
         },
         false},
    };
    for (const auto &c : cases) {
        frame();
        uint32_t after_frame = display_front_serial();
        c.change();
        EXPECT_EQ(display_front_serial() == after_frame, c.still_last) << c.what;
    }

    // A partial present shows only its rectangle, then flips are whole again.
    frame();
    std::vector<uint8_t> before;
    ASSERT_TRUE(hl_screen_rgb(&before));
    uint32_t s = display_front_serial(), partial = display_partial_presents();
    WinRect r = {100, 100, 140, 120};
    ASSERT_TRUE(display_clear_back());
    display_present_only(&r, 1);
    ASSERT_TRUE(display_present());
    EXPECT_EQ(display_front_serial(), s + 1);
    EXPECT_EQ(display_partial_presents(), partial + 1);
    std::vector<uint8_t> after;
    ASSERT_TRUE(hl_screen_rgb(&after));
    EXPECT_NE(after[(size_t(110) * 800 + 120) * 3 + 1], before[(size_t(110) * 800 + 120) * 3 + 1]) << "inside: cleared";
    EXPECT_EQ(after[(size_t(300) * 800 + 120) * 3 + 1], before[(size_t(300) * 800 + 120) * 3 + 1]) << "outside: kept";
    ASSERT_TRUE(display_present()); // a whole flip: the cleared back buffer shows
    EXPECT_EQ(display_partial_presents(), partial + 1);
    ASSERT_TRUE(hl_screen_rgb(&after));
    EXPECT_NE(after[(size_t(300) * 800 + 120) * 3 + 1], before[(size_t(300) * 800 + 120) * 3 + 1]);
}
