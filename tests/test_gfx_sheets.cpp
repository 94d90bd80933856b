// Picture resources, palettes, sheet reloading, colour keys and the
// background tiling.
#include <vector>
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../platform/headless/hl.h"
#include "../state/mode.h"
#include "gfx_fixture.h"
#include "support.h"

namespace {

// Packs entry i as 0xRRGGBB, the form the expected colours are compared in: r 1, g 2, b 3 becomes
// 0x010203. The VidColour starts zeroed, so no field is read unset.
uint32_t entry(VidPalette *p, int i)
{
    VidColour c = {};
    vid_palette_get(p, i, 1, &c);
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

uint32_t rgbc(const VidColour &c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// Checks count entries of p from index `at` against colours f(0..count-1).
template <class F>
void expect_run(VidPalette *p, int at, int count, F f, const char *what)
{
    // The trace names the run in a failure message. The ASSERT below leaves this helper alone, so
    // after a mismatch the caller still goes on to its next run.
    SCOPED_TRACE(what);
    for (int k = 0; k < count; ++k)
        ASSERT_EQ(entry(p, at + k), f(k)) << "entry " << at + k;
}

} // namespace

TEST(GfxResources, LoadRecordsTheFailingStep)
{
    struct Case {
        int hidden, step;
    };
    // Pairs a bitmap id with the step at which the load must stop when that bitmap is hidden. Ids
    // 136, 127 and 134 share step 9, so the step number does not tell them apart.
    const Case cases[] = {{240, 1}, {103, 2}, {149, 3}, {116, 4}, {107, 5}, {154, 6},
                          {153, 7}, {155, 8}, {136, 9}, {127, 9}, {134, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hidden);
        // Each round starts from a reset, a blank Display and a full set of pictures, so the step
        // found belongs to this round's hidden id and not to an earlier one.
        test_reset();
        display = Display{};
        pics::put_all();
        ASSERT_TRUE(display_open());
        hl_hide_resource("BITMAP", c.hidden);
        EXPECT_FALSE(resources_load());
        EXPECT_EQ(resources_init_step(), c.step);
        // The release follows a load that failed part way, and comes before the display is closed.
        resources_release();
        display_close();
    }
}

TEST(GfxResources, ADamagedPictureCountsAsMissing)
{
    test_reset();
    display = Display{};
    pics::put_all();
    std::vector<uint8_t> d = pics::texture(0);
    d.resize(d.size() - 1); // the last row is cut short
    pics::put(116, d);
    ASSERT_TRUE(display_open());
    EXPECT_FALSE(resources_load());
    // Step 4 is also what hiding 116 gives in the table above: a picture that is present but too
    // short stops the load at the same place as an absent one.
    EXPECT_EQ(resources_init_step(), 4);
    gfx_stop();
}

TEST(GfxResources, PalettesThatCannotBeMadeStopAtStepEleven)
{
    test_reset();
    display = Display{};
    pics::put_all();
    EXPECT_FALSE(resources_load()); // no display device to make palettes on
    // All pictures are in place and display_open was left out on purpose, so the load gets past
    // the picture steps and stops where it needs the device.
    EXPECT_EQ(resources_init_step(), 11);
    gfx_stop();
}

class GfxPalettes : public GfxTest {};

TEST_F(GfxPalettes, AreBuiltFromTheColourTablesInOrder)
{
    auto statics = [](VidPalette *p) {
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(entry(p, i), rgbc(static_colours[i]));
            ASSERT_EQ(entry(p, 246 + i), rgbc(static_colours[10 + i]));
        }
    };
    auto atlas = [](int k) { return atlas_rgb(k); };
    auto panel = [](int k) { return panel_rgb(k); };
    auto pointer = [](int k) { return pointer_rgb(k); };
    auto zero = [](int) { return 0u; };
    const int pointer_n = int(pics::pointer_colours().size());

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        VidPalette *p = game_palettes[i];
        statics(p);
        expect_run(
            p, 10, 128, [i](int k) { return rgb(pics::texture_colour(i, k)); }, "texture");
        expect_run(p, 138, 16, atlas, "tiles");
        expect_run(p, 154, 16, panel, "panel");
        expect_run(p, 170, pointer_n, pointer, "pointers");
        expect_run(p, 170 + pointer_n, 246 - 170 - pointer_n, zero, "unused");
    }

    statics(menu_palette);
    expect_run(
        menu_palette, 10, 200, [](int k) { return rgb(pics::menu_colour(k)); }, "menu picture");
    expect_run(menu_palette, 210, 16, panel, "menu panel");
    expect_run(menu_palette, 226, pointer_n, pointer, "menu pointers");

    expect_run(
        dynasty_palette, 0, 200, [](int k) { return rgb(pics::dynasty_colour(k)); }, "dynasty");
    expect_run(dynasty_palette, 200, 16, panel, "dynasty panel");
    expect_run(dynasty_palette, 216, pointer_n, pointer, "dynasty pointers");

    expect_run(
        victory_palette, 0, 80, [](int k) { return rgb(pics::texture_colour(6, k)); }, "victory texture");
    expect_run(
        victory_palette, 80, 128, [](int k) { return rgb(pics::victory_colour(k)); }, "victory picture");
    expect_run(victory_palette, 208, 16, panel, "victory panel");

    // The logo has 256 colours: the quota of 255 leaves the last entry zero.
    expect_run(
        intro_palette, 0, 255, [](int k) { return rgb(pics::logo_colour(k)); }, "logo");
    EXPECT_EQ(entry(intro_palette, 255), 0u);
}

TEST(GfxPalettesQuota, ALongColourTableGivesOnlyItsFirstEntries)
{
    test_reset();
    display = Display{};
    pics::put_all();
    // 230 colours in the menu picture: only 200 of them are taken.
    pics::put(103, dib_build(768, 520, 8, pics::ramp(230, pics::menu_colour), [](int x, int) { return x % 230; }));
    ASSERT_TRUE(display_open());
    ASSERT_TRUE(resources_load());
    // The picture itself still reports all 230 colours, so the cut to 200 happens while the
    // palette is built.
    EXPECT_EQ(dib_colour_count(103), 230);
    // Entry 209 is 10 + 199, the last colour taken. The panel must still start at 210; were the
    // surplus 30 colours copied too, they would run into its entries.
    EXPECT_EQ(entry(menu_palette, 209), rgb(pics::menu_colour(199)));
    EXPECT_EQ(entry(menu_palette, 210), panel_rgb(0));
    EXPECT_EQ(entry(menu_palette, 211), panel_rgb(1));
    gfx_stop();
}

TEST_F(GfxPalettes, BackdropIndexOutsideTheTenSelectsTheFirst)
{
    for (int i : {-1, 10, 99}) {
        // Setting 3 first makes the check mean something: a rejected index that merely left the
        // old value in place would show 3, not 0.
        set_backdrop_index(3);
        set_backdrop_index(i);
        EXPECT_EQ(backdrop_index, 0) << i;
    }
    // 9 is the highest valid index, next to the 10 refused above.
    set_backdrop_index(9);
    apply_backdrop_palette();
    EXPECT_EQ(display_palette(), game_palettes[9]);
    // The texture came with the palette change.
    EXPECT_EQ(sheet_pixel(display.backdrop_sheet, 5, 7), rgb(pics::texture_colour(9, pics::texture_pixel(5, 7))));
}

class GfxSheets : public ::testing::Test {
protected:
    // Tests of this class call gfx_start themselves, each with its own mode, so only the stop is
    // shared. It also runs when an ASSERT ends a test early.
    void TearDown() override { gfx_stop(); }
};

TEST_F(GfxSheets, SceneSheetFollowsTheModeOnlyWhenReloaded)
{
    gfx_start(MODE_MAIN_MENU);
    display_set_palette(menu_palette);
    // The expected menu colour at (x, y) is number (x + y) mod 200, so (50, 60) gives colour 110.
    uint32_t menu_pixel = rgb(pics::menu_colour((50 + 60) % 200));
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 50, 60), menu_pixel);

    // Entering a screen whose palette is already current reloads nothing.
    screen_mode = MODE_PLAY;
    display_set_palette(menu_palette);
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 50, 60), menu_pixel);

    // The next change brings the mode's picture: the tile atlas.
    set_backdrop_index(2);
    // Backdrop 2 has a game palette, which differs from the current menu palette, so this call
    // counts as a change and the sheets are reloaded for MODE_PLAY.
    apply_backdrop_palette();
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 50, 60), atlas_rgb(pics::atlas_pixel(50, 60)));
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 10, 450), atlas_rgb(pics::T_WALL_COL));
}

TEST_F(GfxSheets, EditorModeHoldsTheAtlasAndItsHalfSizeCopy)
{
    gfx_start(MODE_EDITOR);
    display_set_palette(game_palettes[7]);
    // The full atlas at (0, 0).
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 40, 50), atlas_rgb(pics::atlas_pixel(40, 50)));
    // The half-size copy at (256, 0): tile c at (256 + 16 ((c-1) mod 8), 21 + 20 ((c-1) div 8)).
    for (int c : {1, 2, 9, 42, 80}) {
        SCOPED_TRACE(c);
        int hx = 256 + 16 * ((c - 1) % 8), hy = 21 + 20 * ((c - 1) / 8);
        EXPECT_EQ(sheet_pixel(display.scene_sheet, hx + 8, hy + 10), atlas_rgb(pics::tile_colour(c)));
    }
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 256 + 60, 225), atlas_rgb(pics::T_WALL_COL + 7)); // wall strip
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 256 + 130 / 2, 10), atlas_rgb(pics::T_FLOWER));   // first flower
    // Beside the copy the sheet keeps the rest of the atlas.
    EXPECT_EQ(sheet_pixel(display.scene_sheet, 100, 300), atlas_rgb(pics::atlas_pixel(100, 300)));
}

TEST_F(GfxSheets, ColourKeysAreTheSheetsOwnIndicesAndLeaveTheirPixelsAlone)
{
    gfx_start(MODE_PLAY);
    // The pointer sheet's grey is see-through: a frame blitted keyed keeps
    // the backdrop in its middle.
    ASSERT_TRUE(fill_backdrop(16, 40, 768, 520, 0, 0));
    // The frame covers x 200 to 230 and y 200 to 238. Its corner must come out red, while (215,
    // 220) lies in the grey middle and must keep the backdrop.
    ASSERT_TRUE(blit_keyed(200, 200, 31, 39, display.pointer_sheet, 32, 0));
    EXPECT_EQ(back_pixel(200, 200), pointer_rgb(pics::Q_RED));
    EXPECT_EQ(back_pixel(215, 220), backdrop_rgb(215, 220));
    // Keying wrote and put back the sheet's first pixel.
    EXPECT_EQ(sheet_pixel(display.pointer_sheet, 0, 0), pointer_rgb(pics::Q_KEY));
    EXPECT_EQ(sheet_pixel(display.panel_sheet, 0, 0), panel_rgb(pics::P_FONT));
    uint8_t index = 0;
    // Black must be found at index 0 of the panel sheet.
    ASSERT_TRUE(match_colour(display.panel_sheet, 0, 0, 0, &index));
    EXPECT_EQ(index, 0);
}

class GfxBackdrop : public GfxTest {};

TEST_F(GfxBackdrop, TilesFromTheOffsetAndCutsAtEveryEdge)
{
    struct Case {
        int x, y, w, h, ox, oy;
    };
    const Case cases[] = {
        {16, 40, 768, 520, 0, 0},       // the whole play area
        {100, 50, 200, 130, 37, 99},    // cut on all four sides
        {96, 528, 16, 1, 80, 488},      // a one-pixel patch of the editor
        {300, 300, 128, 128, 128, 256}, // offsets of whole textures
        {20, 45, 300, 260, -5, -130},   // offsets below zero wrap round
        {50, 60, 0, 40, 0, 0},          // nothing to cover
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        ASSERT_TRUE(display_clear_back());
        ASSERT_TRUE(fill_backdrop(c.x, c.y, c.w, c.h, c.ox, c.oy));
        int px = (c.ox % 128 + 128) % 128, py = (c.oy % 128 + 128) % 128;
        for (int y = c.y - 2; y < c.y + c.h + 2; ++y)
            for (int x = c.x - 2; x < c.x + c.w + 2; ++x) {
                if (x < 0 || y < 0 || x >= 800 || y >= 600)
                    continue;
                bool in = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                uint32_t want = in ? rgb(pics::texture_colour(
                                         0, pics::texture_pixel((x - c.x + px) % 128, (y - c.y + py) % 128)))
                                   : 0u;
                ASSERT_EQ(back_pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST_F(GfxBackdrop, StopsAtTheFirstFailingPiece)
{
    VidSurface *kept = display.backdrop_sheet;
    display.backdrop_sheet = nullptr;
    // An EXPECT rather than an ASSERT, so that a failure here still reaches the next line and the
    // real sheet is put back before the fixture ends.
    EXPECT_FALSE(fill_backdrop(16, 40, 768, 520, 0, 0));
    display.backdrop_sheet = kept;
}
