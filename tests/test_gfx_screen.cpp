// The game screen and the editor screen, checked pixel by pixel against
// the synthetic atlas: every atlas region has its own colour.
#include <cstring>
#include <string>
#include <vector>
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../levels/level.h"
#include "../state/editor_state.h"
#include "../state/game.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "gfx_fixture.h"

namespace {

int cell_x(int x) { return 16 + 32 * x; }
int cell_y(int y) { return 40 + 40 * y; }

void put(int x, int y, TileCode c) { game.board.cell[cell_index(x, y)] = c; }

uint32_t tile_rgb(int code) { return atlas_rgb(pics::tile_colour(code)); }
uint32_t shadow() { return atlas_rgb(pics::T_SHADOW); }

class GfxScreen : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        game.kind = GAME_CAMPAIGN;
        game.player_mode = PLAY_SINGLE;
        game.player_count = 1;
    }
    void render() { ASSERT_TRUE(draw_game_screen()); }
};

} // namespace

TEST_F(GfxScreen, WallsAreAssembledByTheirNeighbours)
{
    struct Quarter {
        int column; // 16-pixel column of the wall strip
        bool lower; // from the strip's lower row
    };
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> walls;
        int x, y;     // the wall looked at
        Quarter q[4]; // TL, TR, BL, BR
    };
    // clang-format off
    const Case cases[] = {
        {"alone (0)", {{5, 5}}, 5, 5, {{0, false}, {1, false}, {0, true}, {1, true}}},
        {"column middle (5)", {{5, 4}, {5, 5}, {5, 6}}, 5, 5, {{6, false}, {7, false}, {6, true}, {7, true}}},
        {"row middle (10)", {{4, 5}, {5, 5}, {6, 5}}, 5, 5, {{4, false}, {5, false}, {4, true}, {5, true}}},
        {"row left end (2)", {{4, 5}, {5, 5}, {6, 5}}, 4, 5, {{0, false}, {5, false}, {0, true}, {5, true}}},
        {"row right end (8)", {{4, 5}, {5, 5}, {6, 5}}, 6, 5, {{4, false}, {1, false}, {4, true}, {1, true}}},
        {"cross centre (15)", {{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}}, 5, 5,
         {{2, false}, {3, false}, {2, true}, {3, true}}},
        {"block corner (6)", {{5, 5}, {6, 5}, {5, 6}, {6, 6}}, 5, 5, {{0, false}, {5, false}, {6, true}, {3, true}}},
        {"in the frame", {{0, 0}}, 0, 0, {{0, false}, {1, false}, {0, true}, {1, true}}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game.board, 0, sizeof game.board);
        for (auto [x, y] : c.walls)
            put(x, y, TILE_WALL);
        render();
        for (int k = 0; k < 4; ++k) {
            int px = cell_x(c.x) + 16 * (k % 2) + 8, py = cell_y(c.y) + 20 * (k / 2);
            uint32_t col = atlas_rgb(pics::T_WALL_COL + c.q[k].column);
            EXPECT_EQ(back_pixel(px, py + 10), col) << "quarter " << k;
            EXPECT_EQ(back_pixel(px, py), c.q[k].lower ? atlas_rgb(pics::T_LOWER) : col) << "quarter " << k;
        }
    }
}

TEST_F(GfxScreen, TilesCastShadowsRightAndDownOnly)
{
    put(5, 5, 9);
    render();
    // The empty cell to the right gets the strip from three pixels down.
    int X = cell_x(6), Y = cell_y(5);
    EXPECT_EQ(back_pixel(X, Y + 2), backdrop_rgb(X, Y + 2));
    EXPECT_EQ(back_pixel(X, Y + 3), shadow());
    EXPECT_EQ(back_pixel(X + 1, Y + 39), shadow());
    EXPECT_EQ(back_pixel(X + 2, Y + 20), backdrop_rgb(X + 2, Y + 20));
    // The empty cell to the left gets nothing, and the tile no shadow pixel.
    EXPECT_EQ(back_pixel(cell_x(5) - 1, Y + 20), backdrop_rgb(cell_x(5) - 1, Y + 20));
    EXPECT_EQ(back_pixel(cell_x(5), Y + 39), tile_rgb(9));
    // The cell below gets the top strip from three pixels right.
    int BX = cell_x(5), BY = cell_y(6);
    EXPECT_EQ(back_pixel(BX + 2, BY), backdrop_rgb(BX + 2, BY));
    EXPECT_EQ(back_pixel(BX + 3, BY + 1), shadow());
    EXPECT_EQ(back_pixel(BX + 31, BY), shadow());
    EXPECT_EQ(back_pixel(BX + 10, BY + 2), backdrop_rgb(BX + 10, BY + 2));
    // The cell diagonally below gets the corner only.
    int DX = cell_x(6), DY = cell_y(6);
    EXPECT_EQ(back_pixel(DX + 1, DY + 1), shadow());
    EXPECT_EQ(back_pixel(DX + 2, DY), backdrop_rgb(DX + 2, DY));
    EXPECT_EQ(back_pixel(DX, DY + 2), backdrop_rgb(DX, DY + 2));

    // With a tile above-left as well, the strip runs the full height, and
    // the lower tile shows one shadow pixel at its top right.
    put(5, 4, 10);
    render();
    EXPECT_EQ(back_pixel(X, Y), shadow());
    EXPECT_EQ(back_pixel(X + 1, Y + 2), shadow());
    EXPECT_EQ(back_pixel(cell_x(5) + 31, Y), shadow());
    EXPECT_EQ(back_pixel(cell_x(5) + 30, Y), tile_rgb(9));
}

TEST_F(GfxScreen, SelectionsPairFramesMarkersAndTheCurse)
{
    put(3, 3, 1);
    put(8, 3, 2);
    put(3, 6, 3);
    put(8, 6, 4);
    put(12, 2, 5);
    put(4, 3, TILE_LINE_HORIZONTAL);
    put(0, 6, TILE_CORNER_EAST_NORTH); // the frame cells show lines too
    put(14, 5, TILE_FLOWER_DOWN);
    game.pointers[0].selection = {3, 3};
    game.pointers[1].selection = {8, 3};
    game.pair_shown = true;
    game.pair_a = {3, 6};
    game.pair_b = {8, 6};
    game.curse_running = true;
    game.curse_cell = {12, 2};
    game.curse_frame = 1;
    render();
    EXPECT_EQ(back_pixel(cell_x(3), cell_y(3)), pointer_rgb(pics::Q_RED));
    EXPECT_EQ(back_pixel(cell_x(8), cell_y(3)), pointer_rgb(pics::Q_GREEN));
    EXPECT_EQ(back_pixel(cell_x(3) + 30, cell_y(6) + 38), pointer_rgb(pics::Q_BLUE));
    EXPECT_EQ(back_pixel(cell_x(8) + 15, cell_y(6) + 20), tile_rgb(4)); // frames are see-through inside
    EXPECT_EQ(back_pixel(cell_x(4) + 5, cell_y(3) + 18), pointer_rgb(pics::Q_LINE));
    EXPECT_EQ(back_pixel(cell_x(4) + 5, cell_y(3) + 10), backdrop_rgb(cell_x(4) + 5, cell_y(3) + 10));
    EXPECT_EQ(back_pixel(cell_x(0) + 14, cell_y(6) + 2), pointer_rgb(pics::Q_LINE));
    EXPECT_EQ(back_pixel(cell_x(14) + 3, cell_y(5) + 6), atlas_rgb(pics::T_FLOWER));
    EXPECT_EQ(back_pixel(cell_x(12) + 16, cell_y(2) + 20), atlas_rgb(pics::T_FLOWER)); // removal frame over the tile
}

TEST_F(GfxScreen, ACoveredBoardShowsFaceDownTilesAndKeepsWallsAndPanel)
{
    put(3, 3, 17);
    put(5, 3, TILE_WALL);
    game.time_left = 7;
    for (int32_t mode : {MODE_PAUSED, MODE_CONFIRM_END, MODE_CONFIRM_RESTART, MODE_PLAY}) {
        SCOPED_TRACE(mode);
        screen_mode = mode;
        render();
        bool covered = mode != MODE_PLAY;
        EXPECT_EQ(back_pixel(cell_x(3) + 16, cell_y(3) + 20), covered ? atlas_rgb(pics::T_FACE_DOWN) : tile_rgb(17));
        EXPECT_EQ(back_pixel(cell_x(5) + 8, cell_y(3) + 10), atlas_rgb(pics::T_WALL_COL));
        EXPECT_EQ(back_pixel(170 + 9, 529 + 11), panel_rgb(pics::P_CREAM + 7));
    }
}

TEST_F(GfxScreen, PanelNumbersKeepLeadingZerosAndCaps)
{
    game.time_left = 7;
    game.players[0] = {1234567, 12, 7, 9, true};
    render();
    auto digit_at = [](int x) { return back_pixel(x + 9, 529 + 11); };
    auto cream = [](int d) { return panel_rgb(pics::P_CREAM + d); };
    EXPECT_EQ(digit_at(134), cream(0));
    EXPECT_EQ(digit_at(152), cream(0));
    EXPECT_EQ(digit_at(170), cream(7));
    for (int x = 607; x <= 697; x += 18)
        EXPECT_EQ(digit_at(x), cream(9)) << x;
    EXPECT_EQ(digit_at(754), cream(9)); // 12 lives show 9
    // Seven owls show five icons, nine curses six.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(back_pixel(202 + 30 * k + 16, 539), panel_rgb(pics::P_OWL)) << k;
    EXPECT_EQ(back_pixel(358, 539), backdrop_rgb(358, 539));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(back_pixel(369 + 33 * k + 15, 539), panel_rgb(pics::P_CURSE)) << k;
    EXPECT_EQ(back_pixel(570, 539), backdrop_rgb(570, 539));
    EXPECT_EQ(back_pixel(26 + 40, 525 + 15), panel_rgb(pics::P_ICON)); // 1UP label
}

TEST_F(GfxScreen, RelayPanelShowsTheCurrentPlayer)
{
    game.player_mode = PLAY_RELAY;
    game.player_count = 3;
    game.current_player = 2;
    game.players[0] = {111111, 1, 1, 1, true};
    game.players[2] = {345, 4, 0, 0, true};
    game.time_left = 1000;
    render();
    auto digit_at = [](int x) { return back_pixel(x + 9, 529 + 11); };
    auto cream = [](int d) { return panel_rgb(pics::P_CREAM + d); };
    EXPECT_EQ(digit_at(697), cream(5));
    EXPECT_EQ(digit_at(679), cream(4));
    EXPECT_EQ(digit_at(661), cream(3));
    EXPECT_EQ(digit_at(643), cream(0));
    EXPECT_EQ(digit_at(754), cream(4));
    EXPECT_EQ(digit_at(170), cream(9));                                // 1000 seconds show 999
    EXPECT_EQ(back_pixel(202 + 16, 539), backdrop_rgb(202 + 16, 539)); // no owls
}

TEST_F(GfxScreen, BattlePanelHasBothScoresAndTheSharedStock)
{
    game.player_mode = PLAY_BATTLE;
    game.player_count = 2;
    game.time_left = 42;
    game.players[0] = {1200, 2, 0, 30, true};
    game.players[1] = {987654, 3, 0, 0, true};
    game.pointers[0].pairs_matched = 3;
    game.pointers[1].pairs_matched = 250;
    render();
    auto digit_at = [](int x) { return back_pixel(x + 9, 529 + 11); };
    auto cream = [](int d) { return panel_rgb(pics::P_CREAM + d); };
    EXPECT_EQ(digit_at(78), cream(2));
    EXPECT_EQ(digit_at(60), cream(4));
    EXPECT_EQ(digit_at(42), cream(0));
    EXPECT_EQ(digit_at(493), cream(0));
    EXPECT_EQ(digit_at(457), cream(2));
    EXPECT_EQ(digit_at(439), cream(1));
    EXPECT_EQ(digit_at(705), cream(4));
    EXPECT_EQ(digit_at(615), cream(9));
    EXPECT_EQ(digit_at(760), cream(2)); // player 1's lives are shared
    // Thirty curses: six icons fit before the 1UP label.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(back_pixel(106 + 33 * k + 15, 539), panel_rgb(pics::P_CURSE)) << k;
    EXPECT_EQ(back_pixel(310, 539), backdrop_rgb(310, 539));
    EXPECT_EQ(back_pixel(390, 545), panel_rgb(pics::P_FONT)); // pairs, tiny digits
}

TEST_F(GfxScreen, FlowerSlideDrawsTheRunAtItsMovingPlace)
{
    put(5, 5, 9);
    put(6, 5, 12);
    put(6, 6, 3); // tiles under the run and under the gap
    put(7, 6, 5);
    put(4, 5, 20); // a still tile behind it
    game.pull_tail = {5, 5};
    game.pull_head = {6, 5};
    game.pull_step_x = 1;
    game.pull_step_y = 0;
    game.pull_offset_x = 16;
    game.pull_offset_y = 0;
    game.pull_moving = true;
    render();
    int Y = cell_y(5);
    // The tail's cell is empty under the moving tiles' start, with the
    // shadow of the still tile to its left.
    EXPECT_EQ(back_pixel(cell_x(5) + 4, Y + 20), backdrop_rgb(cell_x(5) + 4, Y + 20));
    EXPECT_EQ(back_pixel(cell_x(5) + 1, Y + 20), shadow());
    EXPECT_EQ(back_pixel(cell_x(5) + 20, Y + 20), tile_rgb(9));
    EXPECT_EQ(back_pixel(cell_x(6) + 20, Y + 20), tile_rgb(12));
    // The shadow after the run moves with it.
    EXPECT_EQ(back_pixel(48 + 32 * 6 + 16, Y + 20), shadow());
    EXPECT_EQ(back_pixel(48 + 32 * 6 + 16, Y + 2), backdrop_rgb(48 + 32 * 6 + 16, Y + 2));
    // Below: no shadow left at the old place, the moving shadow, and the
    // tile below gets its light top edge back.
    int BY = cell_y(6);
    EXPECT_EQ(back_pixel(cell_x(5) + 8, BY), backdrop_rgb(cell_x(5) + 8, BY));
    EXPECT_EQ(back_pixel(cell_x(5) + 1, BY + 1), shadow()); // the still tile's corner stays
    EXPECT_EQ(back_pixel(cell_x(5) + 24, BY), shadow());
    EXPECT_EQ(back_pixel(cell_x(6) + 12, BY), atlas_rgb(pics::T_LIGHT));
    EXPECT_EQ(back_pixel(cell_x(6) - 4, BY + 1), shadow());
    EXPECT_EQ(back_pixel(cell_x(7) + 6, BY + 1), atlas_rgb(pics::T_LIGHT));

    // A pull whose fields do not describe a run is not drawn at all.
    game.pull_head = {9, 7};
    render();
    EXPECT_EQ(back_pixel(cell_x(5) + 4, Y + 20), tile_rgb(9));
    game.pull_head = {6, 5};
    game.pull_offset_x = 34; // beyond a whole cell
    render();
    EXPECT_EQ(back_pixel(cell_x(5) + 4, Y + 20), tile_rgb(9));
}

TEST_F(GfxScreen, FlowerSlideDownwards)
{
    put(5, 4, 9);
    put(5, 5, 12);
    put(6, 5, 3); // a tile beside the run
    game.pull_tail = {5, 4};
    game.pull_head = {5, 5};
    game.pull_step_x = 0;
    game.pull_step_y = 1;
    game.pull_offset_x = 0;
    game.pull_offset_y = 20;
    game.pull_moving = true;
    render();
    int X = cell_x(5), RX = cell_x(6);
    EXPECT_EQ(back_pixel(X + 16, cell_y(4) + 5), backdrop_rgb(X + 16, cell_y(4) + 5));
    EXPECT_EQ(back_pixel(X + 16, cell_y(4) + 30), tile_rgb(9));
    EXPECT_EQ(back_pixel(X + 16, cell_y(5) + 30), tile_rgb(12));
    EXPECT_EQ(back_pixel(RX + 1, cell_y(4) + 21), backdrop_rgb(RX + 1, cell_y(4) + 21));
    EXPECT_EQ(back_pixel(RX + 1, cell_y(4) + 24), shadow());
    EXPECT_EQ(back_pixel(RX + 1, cell_y(5) + 5), atlas_rgb(pics::T_LIGHT)); // the tile beside keeps its edge
    EXPECT_EQ(back_pixel(X + 4, cell_y(6) + 21), shadow());                 // under the run, moved down 20
    EXPECT_EQ(back_pixel(X + 1, cell_y(6) + 20), backdrop_rgb(X + 1, cell_y(6) + 20));
}

TEST_F(GfxScreen, AFailingStepStopsTheFrame)
{
    put(3, 3, 1);
    render();
    EXPECT_EQ(back_pixel(17, 41), pointer_rgb(pics::Q_CORNER));
    ASSERT_TRUE(display_clear_back());
    VidSurface *kept = display.panel_sheet;
    display.panel_sheet = nullptr; // the status panel cannot be drawn
    EXPECT_FALSE(draw_game_screen());
    display.panel_sheet = kept;
    EXPECT_EQ(back_pixel(cell_x(3) + 16, cell_y(3) + 20), tile_rgb(1)); // the board was drawn
    EXPECT_EQ(back_pixel(17, 41), backdrop_rgb(17, 41));                // the corners were not
}

TEST_F(GfxScreen, ATitleTooWideIsCutAtItsEnd)
{
    char line[64];
    std::snprintf(game.record.title, sizeof game.record.title, "%s", "THE GREAT WALLS OF SANDMERE");
    ASSERT_GE(big_text_width(game.record.title), 768);
    level_intro_second_line(line, sizeof line);
    size_t n = std::strlen(line);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(std::strncmp(line, game.record.title, n), 0);
    EXPECT_LT(big_text_width(line), 768);
    char longer[64];
    std::snprintf(longer, sizeof longer, "%.*s", int(n + 1), game.record.title);
    EXPECT_GE(big_text_width(longer), 768);

    std::snprintf(game.record.title, sizeof game.record.title, "%s", "OASIS");
    level_intro_second_line(line, sizeof line);
    EXPECT_STREQ(line, "OASIS");
    // A title filling all 28 bytes without its end is read within them.
    std::memset(game.record.title, 'I', sizeof game.record.title);
    level_intro_second_line(line, sizeof line);
    EXPECT_EQ(std::strlen(line), sizeof game.record.title);
}

// The titles of the game's own levels are shown whole: none is cut to fit.
TEST_F(GfxScreen, EveryBuiltInLevelTitleFitsItsIntro)
{
    char line[64];
    for (int n = 1; n <= 50; ++n) {
        ASSERT_GT(level_load(n, LevelSource{GAME_CAMPAIGN}, &game.record), 0) << "level " << n;
        level_intro_second_line(line, sizeof line);
        EXPECT_EQ(std::strlen(line), strnlen(game.record.title, sizeof game.record.title))
            << "level " << n << " shows \"" << line << "\"";
    }
}

class GfxEditorScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfx_start(MODE_EDITOR);
        set_backdrop_index(7);
        apply_backdrop_palette();
        std::memset(&editor, 0, sizeof editor);
        editor.highlight = true;
    }
    void TearDown() override { gfx_stop(); }
    uint32_t backdrop7(int x, int y)
    {
        return rgb(pics::texture_colour(7, pics::texture_pixel((x - 16) % 128, (y - 40) % 128)));
    }
};

TEST_F(GfxEditorScreen, BoardGridStripCountsAndTools)
{
    editor.level.cells[cell_index(3, 3)] = 3;
    editor.level.cells[cell_index(9, 2)] = 6;
    editor.level.cells[cell_index(0, 0)] = TILE_WALL;
    editor.chosen_code = 3;
    editor.tile_counts[3] = 2;
    editor.tile_counts[12] = 15;
    ASSERT_TRUE(draw_editor_screen());
    // Board: the highlight on tiles of the chosen code, the grid elsewhere.
    EXPECT_EQ(back_pixel(cell_x(3), cell_y(3)), pointer_rgb(pics::Q_BLUE));
    EXPECT_EQ(back_pixel(cell_x(9), cell_y(2)), tile_rgb(6));
    EXPECT_EQ(back_pixel(cell_x(10), cell_y(5)), pointer_rgb(pics::Q_GRID));
    EXPECT_EQ(back_pixel(cell_x(10) + 5, cell_y(5) + 5), backdrop7(cell_x(10) + 5, cell_y(5) + 5));
    EXPECT_EQ(back_pixel(783, cell_y(4) + 10), pointer_rgb(pics::Q_GRID));
    EXPECT_EQ(back_pixel(cell_x(4) + 10, 519), pointer_rgb(pics::Q_GRID));
    EXPECT_EQ(back_pixel(cell_x(0) + 8, cell_y(0) + 10), atlas_rgb(pics::T_WALL_COL));
    // Strip: tile i of the page at (96 + 16 i, 528), 16 x 20.
    EXPECT_EQ(back_pixel(96 + 16 * 5 + 8, 538), tile_rgb(6));
    EXPECT_EQ(back_pixel(96 + 16 * 0 + 8, 538), tile_rgb(1));
    // The chosen tile (slot 2) is pressed: backdrop above, dark line left,
    // the picture one pixel lower and to the right.
    EXPECT_EQ(back_pixel(96 + 32 + 5, 528), backdrop7(96 + 32 + 5, 528));
    EXPECT_EQ(back_index(96 + 32, 535), 0);
    EXPECT_EQ(back_pixel(96 + 32 + 6, 535), tile_rgb(3));
    // Counts: one digit for 2, two for 15, nothing for 0.
    EXPECT_EQ(back_pixel(101 + 32 + 2, 552), panel_rgb(pics::P_FONT));
    EXPECT_EQ(back_pixel(98 + 176 + 2, 552), panel_rgb(pics::P_FONT));
    EXPECT_EQ(back_pixel(104 + 176 + 2, 552), panel_rgb(pics::P_FONT));
    EXPECT_EQ(back_pixel(101 + 2, 552), backdrop7(101 + 2, 552));
    // Tools: the wall and the flower, neither pressed; the dialog icon and
    // the page switch.
    EXPECT_EQ(back_pixel(745, 535), atlas_rgb(pics::T_WALL_COL));
    EXPECT_EQ(back_pixel(770, 535), atlas_rgb(pics::T_FLOWER));
    EXPECT_EQ(back_pixel(40, 535), panel_rgb(pics::P_ICON));
    EXPECT_EQ(back_pixel(80, 535), panel_rgb(pics::P_ICON));
}

TEST_F(GfxEditorScreen, TheFirstTileOfAPageShiftsTheStrip)
{
    editor.page = 1;
    editor.chosen_code = 41;
    ASSERT_TRUE(draw_editor_screen());
    EXPECT_EQ(back_pixel(96, 538), backdrop7(96, 538));        // the strip starts one pixel later
    EXPECT_EQ(back_pixel(96 + 16 * 3 + 9, 538), tile_rgb(44)); // tiles of page 1
    EXPECT_EQ(back_pixel(100, 528), backdrop7(100, 528));      // pressed, without a dark line
    EXPECT_EQ(back_pixel(100, 535), tile_rgb(41));
}

// Numbers written into the catalogue's texts before they are drawn.  These
// need the catalogue's real rows.
class GfxScreenTexts : public GfxScreen {
protected:
    std::string field(int row, int pos, int n) { return std::string(screen_text(row) + pos, size_t(n)); }
};

TEST_F(GfxScreenTexts, TallyAmountsAreRightAlignedWithoutLeadingZeros)
{
    struct Case {
        int step, amount;
        const char *shown;
    };
    const Case cases[] = {{1, 2350, "@@2350"}, {2, 0, "@@@@@@"}, {3, 999999, "999999"}, {4, 7, "@@@@@7"}};
    screen_mode = MODE_LEVEL_COMPLETE;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        game.tally_step = c.step;
        game.tally_amount = c.amount;
        render();
        EXPECT_EQ(field(17 + c.step, layout().bonus_digits_pos[c.step], 6), c.shown);
    }
}

TEST_F(GfxScreenTexts, TallyNamesThePlayerAndShowsTheNextLevelsCode)
{
    screen_mode = MODE_LEVEL_COMPLETE;
    game.player_mode = PLAY_RELAY;
    game.current_player = 2;
    game.tally_step = 7;
    game.tally_amount = 40;
    render();
    EXPECT_EQ(screen_text(24)[layout().bonus_player_pos[7]], '3');
    game.tally_step = 6;
    game.level_number = 12;
    render();
    char code[7] = {};
    level_code_shown(11, code);
    EXPECT_EQ(field(23, layout().bonus_digits_pos[6], 6), code);
}

TEST_F(GfxScreenTexts, BannersCarryTheNumbers)
{
    screen_mode = MODE_NEXT_PLAYER;
    game.player_mode = PLAY_RELAY;
    game.current_player = 1;
    render();
    EXPECT_EQ(screen_text(11)[layout().player_number_pos], '2');
    screen_mode = MODE_LEVEL_INTRO;
    game.level_number = 7;
    render();
    EXPECT_EQ(field(13, layout().level_number_pos, 2), "7@");
    game.level_number = 23;
    render();
    EXPECT_EQ(field(13, layout().level_number_pos, 2), "23");
}
