// The editor's board screen through the real input path: placing and
// taking pieces, the choice that comes back, flowers, picks, moving the
// layout, the counts, the bar and the keys.
#include <random>
#include <string>
#include "../board/board.h"
#include "../frontend/frontend.h"
#include "../input/input.h"
#include "../state/game.h"
#include "editor_fixture.h"

namespace {

using EditorBoard = EditorTest;

TEST_F(EditorBoard, EnteringStartsAnEmptyUntitledLevel)
{
    EXPECT_EQ(screen_mode, MODE_EDITOR);
    EXPECT_EQ(editor.chosen_code, 1);
    // 0 means that no earlier choice is waiting to come back.
    EXPECT_EQ(editor.return_code, 0);
    EXPECT_EQ(editor.page, 0);
    EXPECT_STREQ(editor.level.title, "UNTITLED");
    EXPECT_STREQ(editor.file_name, "Untitled");
    EXPECT_EQ(editor.level.time_single, 500);
    EXPECT_EQ(editor.level.time_relay, 10);
    EXPECT_EQ(editor.level.time_battle, 400);
    EXPECT_EQ(editor.level.curses, 2);
    EXPECT_EQ(editor.level.shuffle, 0);
    EXPECT_TRUE(editor.highlight && editor.untitled && editor.fresh_title);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(count_tiles(editor.level.cells), 0);
}

// The board has 24 by 12 cells. Tiles may stand only in the field, x 1 to 22 and y 1 to 10, while
// walls and flowers may also stand on the frame around it. No piece replaces another.
TEST_F(EditorBoard, WhereEachPieceMayStand)
{
    const struct {
        const char *name;
        TileCode chosen;
        int x, y;
        TileCode before, after;
    } cases[] = {
        {"tile in the field", 5, 1, 1, 0, 5},
        {"tile in the far corner of the field", 5, 22, 10, 0, 5},
        {"tile on the left frame", 5, 0, 4, 0, 0},
        {"tile on the bottom frame", 5, 4, 11, 0, 0},
        {"tile on the right frame", 5, 23, 4, 0, 0},
        {"tile on an occupied cell", 5, 3, 3, 7, 7},
        {"tile on a wall", 5, 3, 3, TILE_WALL, TILE_WALL},
        {"wall on the frame", TILE_WALL, 0, 0, 0, TILE_WALL},
        {"wall on the bottom right corner", TILE_WALL, 23, 11, 0, TILE_WALL},
        {"flower on the frame", TILE_FLOWER_UP, 23, 5, 0, TILE_FLOWER_UP},
        {"wall on a tile", TILE_WALL, 3, 3, 7, 7},
        {"nothing chosen", 0, 3, 3, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for each row so that the board, the choice and the modified flag of the row
        // before do not carry over.
        SetUp();
        // Writing to the cells directly bypasses the counts, so editor_recount has to follow
        // before the counts are compared with the board.
        editor.level.cells[cell_index(c.x, c.y)] = c.before;
        editor_recount();
        editor.chosen_code = c.chosen;
        editor_left_at(c.x, c.y);
        EXPECT_EQ(editor_cell(c.x, c.y), c.after);
        EXPECT_EQ(editor.modified, c.before != c.after);
        EXPECT_TRUE(editor_counts_match_board());
    }
}

TEST_F(EditorBoard, ARightClickTakesATileIntoHandForOnePlacement)
{
    editor_left_at(3, 3); // tile 1
    // Slots count from 0 and tile codes from 1, so slot 8 on the first page is tile 9.
    editor_click_slot(8); // tile 9
    ASSERT_EQ(editor.chosen_code, 9);
    editor_right_at(3, 3);
    EXPECT_EQ(editor_cell(3, 3), 0);
    EXPECT_EQ(editor.chosen_code, 1);
    // Taking a tile parks the earlier choice in return_code. The next placement brings it back and
    // sets return_code to 0, so the third click below lays a 9 again.
    EXPECT_EQ(editor.return_code, 9);
    EXPECT_EQ(editor.tile_counts[1], 0);
    editor_left_at(6, 6); // the taken tile goes here
    EXPECT_EQ(editor_cell(6, 6), 1);
    EXPECT_EQ(editor.tile_counts[1], 1);
    EXPECT_EQ(editor.chosen_code, 9); // the previous choice is back
    EXPECT_EQ(editor.return_code, 0);
    editor_left_at(7, 7);
    EXPECT_EQ(editor_cell(7, 7), 9);
    EXPECT_TRUE(editor_counts_match_board());
}

TEST_F(EditorBoard, TwoRightClicksOnOneCellDeleteAndKeepTheChoice)
{
    editor_click_slot(4); // tile 5
    editor_left_at(3, 3);
    editor_click_slot(8); // tile 9
    editor_right_at(3, 3);
    // The cell is already empty by now. A second right click there gives up the piece in hand and
    // restores the 9 parked by the first, which makes a double right click a plain delete.
    editor_right_at(3, 3);
    EXPECT_EQ(editor_cell(3, 3), 0);
    EXPECT_EQ(editor.chosen_code, 9);
    EXPECT_EQ(editor.return_code, 0);
    EXPECT_EQ(editor.tile_counts[5], 0);
}

TEST_F(EditorBoard, CtrlRightClickDeletesAndKeepsThePieceChosen)
{
    editor.chosen_code = 45;
    editor_left_at(3, 3);
    // Replaces 45 as the choice, so that finding 45 chosen later can only come from the right
    // click.
    editor_click_slot(0);
    hl_key_down(VK_CONTROL, false);
    editor_right_at(3, 3);
    hl_key_up(VK_CONTROL);
    EXPECT_EQ(editor_cell(3, 3), 0);
    EXPECT_EQ(editor.chosen_code, 45);
    EXPECT_EQ(editor.return_code, 0);
    EXPECT_EQ(editor.page, 1); // the strip shows the taken tile
    // Two placements in a row tell this from a plain right click, where the taken piece would last
    // for one placement only.
    editor_left_at(4, 4);
    editor_left_at(5, 4);
    EXPECT_EQ(editor_cell(4, 4), 45);
    EXPECT_EQ(editor_cell(5, 4), 45);
}

TEST_F(EditorBoard, TakingAWallOrFlowerPutsItInHandToo)
{
    editor.chosen_code = TILE_WALL;
    editor_left_at(0, 0);
    editor.chosen_code = 7;
    // The taken wall parks the 7, and the one wall laid below brings the 7 back. The page does not
    // move, as a wall belongs to neither page of tiles.
    editor_right_at(0, 0);
    EXPECT_EQ(editor.chosen_code, TILE_WALL);
    editor_left_at(0, 1);
    EXPECT_EQ(editor_cell(0, 1), TILE_WALL);
    EXPECT_EQ(editor.chosen_code, 7);
    EXPECT_EQ(editor.page, 0);
}

TEST_F(EditorBoard, FamiliesLayTheirFourPicturesInTurn)
{
    // Codes 73 to 76 and 77 to 80 are the two families. Each placement steps the choice to the
    // next picture and wraps inside its own four, so starting at 75 gives 75, 76, 73, 74, 75. Tile
    // 12 is in no family and repeats.
    const struct {
        TileCode first;
        TileCode laid[5];
    } cases[] = {
        {73, {73, 74, 75, 76, 73}},
        {75, {75, 76, 73, 74, 75}},
        {77, {77, 78, 79, 80, 77}},
        {12, {12, 12, 12, 12, 12}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SetUp();
        editor.chosen_code = c.first;
        for (int i = 0; i < 5; ++i)
            editor_left_at(2 + i, 2);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(editor_cell(2 + i, 2), c.laid[i]) << i;
        EXPECT_TRUE(editor_counts_match_board());
    }
}

TEST_F(EditorBoard, ABirdTakenIntoHandDoesNotStepTheChoiceBack)
{
    editor.chosen_code = 20;
    // 74 is a family picture, so laying it would normally step the choice to 75. Here the parked
    // 20 must come back instead, without a step of its own.
    editor.level.cells[cell_index(3, 3)] = 74;
    editor_recount();
    editor_right_at(3, 3);
    editor_left_at(5, 5);
    EXPECT_EQ(editor_cell(5, 5), 74);
    EXPECT_EQ(editor.chosen_code, 20);
}

TEST_F(EditorBoard, CtrlClickPicksWhatIsUnderThePointer)
{
    const struct {
        const char *name;
        TileCode under;
        int page;
    } cases[] = {
        {"a tile of the second page", 66, 1},
        {"a tile of the first page", 3, 0},
        {"a wall", TILE_WALL, 1},
        {"a flower, which does not turn", TILE_FLOWER_DOWN, 1},
        {"an empty cell", 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        editor.page = 1;
        // A piece parked by an earlier take must be forgotten by a pick, or the next placement
        // would replace the picked piece with it.
        editor.return_code = 4;
        editor.level.cells[cell_index(8, 5)] = c.under;
        hl_key_down(VK_CONTROL, false);
        editor_left_at(8, 5);
        hl_key_up(VK_CONTROL);
        // An empty cell is a valid pick too: it yields 0, which means that nothing is chosen.
        EXPECT_EQ(editor.chosen_code, c.under);
        EXPECT_EQ(editor.return_code, 0);
        // Starting on page 1, only tile 3 changes the page, as it lies on the first one. Tile 66
        // is already on view, and walls, flowers and empty cells leave the page alone.
        EXPECT_EQ(editor.page, c.page);
        EXPECT_EQ(editor_cell(8, 5), c.under);
        EXPECT_FALSE(editor.modified);
    }
}

TEST_F(EditorBoard, WithNothingChosenClicksPlaceNothingUntilAPieceIsChosen)
{
    hl_key_down(VK_CONTROL, false);
    // Ctrl with a click on an empty cell is how a player gets to have nothing chosen, so the test
    // takes that way rather than setting the field.
    editor_left_at(9, 9);
    hl_key_up(VK_CONTROL);
    ASSERT_EQ(editor.chosen_code, 0);
    for (int x = 1; x <= 5; ++x)
        editor_left_at(x, 4);
    EXPECT_EQ(count_tiles(editor.level.cells), 0);
    EXPECT_FALSE(editor.modified);
    editor_click_slot(2);
    editor_left_at(1, 4);
    EXPECT_EQ(editor_cell(1, 4), 3);
}

TEST_F(EditorBoard, AClickedFlowerTurnsClockwise)
{
    editor_press(editor_key(8)); // the flower
    editor_left_at(0, 5);
    ASSERT_EQ(editor_cell(0, 5), TILE_FLOWER_UP);
    // Placing the flower has set the flag already; it is cleared so that the check after the turns
    // speaks for the turns alone.
    editor.modified = false;
    const TileCode turns[] = {TILE_FLOWER_RIGHT, TILE_FLOWER_DOWN, TILE_FLOWER_LEFT, TILE_FLOWER_UP};
    for (TileCode want : turns) {
        editor_left_at(0, 5);
        EXPECT_EQ(editor_cell(0, 5), want);
    }
    // A turned flower pulls elsewhere: the level has changed.
    EXPECT_TRUE(editor.modified);
    // With a tile chosen a click on a flower still turns it.
    editor_click_slot(0);
    // A tile could not be laid on this frame cell in any case, so the change seen here can come
    // only from the turn.
    editor_left_at(0, 5);
    EXPECT_EQ(editor_cell(0, 5), TILE_FLOWER_RIGHT);
}

TEST_F(EditorBoard, CtrlArrowsRotateThePlayingFieldAndLeaveTheFrame)
{
    editor.level.cells[cell_index(1, 1)] = 5;
    editor.level.cells[cell_index(22, 10)] = 6;
    editor.level.cells[cell_index(9, 4)] = TILE_WALL;
    editor.level.cells[cell_index(0, 4)] = TILE_FLOWER_LEFT; // on the frame
    editor_recount();
    LevelRecord start = editor.level;
    const struct {
        int vk;
        int x, y;         // where (1, 1) went
        int far_x, far_y; // where (22, 10) went
    } cases[] = {
        {VK_LEFT, 22, 1, 21, 10},
        {VK_RIGHT, 2, 1, 1, 10},
        {VK_UP, 1, 10, 22, 9},
        {VK_DOWN, 1, 2, 22, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vk);
        editor.level = start;
        editor.modified = false;
        editor_press_with(c.vk, true, false);
        EXPECT_EQ(editor_cell(c.x, c.y), 5);
        EXPECT_EQ(editor_cell(c.far_x, c.far_y), 6);
        EXPECT_EQ(editor_cell(0, 4), TILE_FLOWER_LEFT);
        EXPECT_EQ(count_tiles(editor.level.cells), 2);
        EXPECT_TRUE(editor_counts_match_board());
        EXPECT_TRUE(editor.modified);
    }
    editor.level = start;
    for (int i = 0; i < 22; ++i)
        editor_press_with(VK_LEFT, true, false);
    EXPECT_EQ(std::memcmp(editor.level.cells, start.cells, sizeof start.cells), 0);
    for (int i = 0; i < 10; ++i)
        editor_press_with(VK_DOWN, true, false);
    EXPECT_EQ(std::memcmp(editor.level.cells, start.cells, sizeof start.cells), 0);
}

TEST_F(EditorBoard, TheCountsStayRightThroughEveryChange)
{
    // Queued well ahead of use: the answer waits until Ctrl with the key near the end of this test
    // brings up the question.
    hl_queue_answer(DLG_ID_YES); // "Remove all tiles?"
    editor_click_slot(9);        // tile 10
    for (int x = 1; x <= 6; ++x)
        editor_left_at(x, 1);
    EXPECT_EQ(editor.tile_counts[10], 6);
    editor_right_at(2, 1);
    EXPECT_EQ(editor.tile_counts[10], 5);
    editor_left_at(2, 2); // the taken one back on the board
    EXPECT_EQ(editor.tile_counts[10], 6);
    // Set directly, as are the wall and its choice below, because the counts are the subject here
    // and not the strip. Picture 76 has a count of its own, apart from the rest of its family.
    editor.chosen_code = 76;
    editor_left_at(4, 4);
    editor.chosen_code = TILE_WALL;
    editor_left_at(5, 5);
    editor_press_with(VK_RIGHT, true, false);
    editor_press_with(VK_UP, true, false);
    EXPECT_TRUE(editor_counts_match_board());
    EXPECT_EQ(editor.tile_counts[76], 1);
    editor_press_with(editor_key(9), true, false);
    // Checked with ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(hl_message_boxes().empty());
    EXPECT_EQ(hl_message_boxes().back().text, "Remove all tiles?");
    EXPECT_EQ(hl_message_boxes().back().caption, "Level Editor");
    EXPECT_EQ(count_tiles(editor.level.cells), 0);
    EXPECT_TRUE(editor_counts_match_board());
    EXPECT_EQ(editor_cell(6, 4), TILE_WALL); // walls stay (moved right and up)
}

TEST_F(EditorBoard, NoToRemoveAllTilesKeepsThem)
{
    editor_left_at(2, 2);
    // The placement has set the flag; clearing it lets the last check show that answering No
    // changes nothing.
    editor.modified = false;
    hl_queue_answer(DLG_ID_NO);
    editor_press_with(editor_key(9), true, false);
    EXPECT_EQ(editor_cell(2, 2), 1);
    EXPECT_FALSE(editor.modified);
    // Without Ctrl the key does nothing at all.
    size_t boxes = hl_message_boxes().size();
    editor_press(editor_key(9));
    EXPECT_EQ(hl_message_boxes().size(), boxes);
}

TEST_F(EditorBoard, TheBarChoosesTilesWallsFlowersAndPages)
{
    // The strip spans x 80 to 719 and y 488 to 507, 40 slots of 16 pixels. x = 80 + 16 * 7 + 3 =
    // 195 falls in slot 7, which on page two is 41 + 7 = 48. The rows at 79 and 487 lie one pixel
    // outside and must choose nothing.
    const struct {
        const char *name;
        int page;
        int x, y; // play-area coordinates
        TileCode chosen;
        int page_after;
    } cases[] = {
        {"first slot", 0, 80, 488, 1, 0},
        {"last slot", 0, 719, 507, 40, 0},
        {"first slot of page two", 1, 80, 500, 41, 1},
        {"slot 7 of page two", 1, 80 + 16 * 7 + 3, 495, 48, 1},
        {"left of the strip", 0, 79, 495, 1, 0},
        {"above the strip", 0, 100, 487, 1, 0},
        {"wall tool", 0, 730, 495, TILE_WALL, 0},
        {"flower tool", 0, 750, 495, TILE_FLOWER_UP, 0},
        {"page switch", 0, 60, 495, 1, 1},
        {"page switch back", 1, 73, 510, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        editor.page = c.page;
        editor.return_code = 33;
        editor_mouse(c.x, c.y);
        hl_mouse_left();
        test_settle();
        EXPECT_EQ(editor.chosen_code, c.chosen);
        EXPECT_EQ(editor.page, c.page_after);
        // Tile 1 is also the choice that SetUp leaves, so rows ending with 1 mix real choices,
        // misses and page switches. Only the others are sure to have dropped the parked 33.
        if (c.chosen != 1) {
            EXPECT_EQ(editor.return_code, 0);
        }
    }
}

TEST_F(EditorBoard, ArrowsStepTheMouseFromCentreToCentre)
{
    // Cells are 32 by 40 pixels, so column centres lie at 16 + 32 * column. From x = 40, in column
    // 1, Right goes to 16 + 32 * 2 = 80. Over the bar the step follows the 16-pixel slots with
    // centres at 88 + 16 * slot: x = 100 is in slot 1, so Right gives 120 and Left 88. Steps off
    // either side of the board leave the mouse where it is.
    const struct {
        const char *name;
        int x, y, vk;
        int want_x, want_y;
    } cases[] = {
        {"right on the board", 40, 100, VK_RIGHT, 80, 100},
        {"right from a cell's edge", 32, 100, VK_RIGHT, 80, 100},
        {"right at the last column", 740, 100, VK_RIGHT, 740, 100},
        {"left on the board", 100, 100, VK_LEFT, 80, 100},
        {"left in the first column", 20, 100, VK_LEFT, 20, 100},
        {"right over the bar", 100, 490, VK_RIGHT, 120, 490},
        {"left over the bar", 100, 490, VK_LEFT, 88, 490},
        {"down on the board", 100, 100, VK_DOWN, 100, 140},
        // The bar's row is at y 498, one below the pointer's clip: the
        // mouse ends at the clip's edge.
        {"down from the last row to the bar", 100, 460, VK_DOWN, 100, 497},
        {"down over the bar stays", 100, 490, VK_DOWN, 100, 497},
        {"up on the board", 100, 100, VK_UP, 100, 60},
        {"up from the bar to the last row", 100, 498, VK_UP, 100, 460},
        {"up in the first row", 100, 20, VK_UP, 100, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        editor_mouse(c.x, c.y);
        editor_press(c.vk);
        // The axis that the key does not move has to keep its exact value and is not pulled to a
        // centre, so both are checked.
        EXPECT_EQ(pointer_mouse_x(), c.want_x);
        EXPECT_EQ(pointer_mouse_y(), c.want_y);
    }
}

TEST_F(EditorBoard, EnterAndSpaceClickBackspaceAndDeleteTake)
{
    editor_mouse_cell(4, 4);
    editor_press(VK_RETURN);
    EXPECT_EQ(editor_cell(4, 4), 1);
    editor_mouse_cell(5, 4);
    editor_press(VK_SPACE);
    EXPECT_EQ(editor_cell(5, 4), 1);
    // Backspace and Delete act as a right click at the pointer, and so they also take the tile off
    // its count, which is back at 0 by the end.
    editor_press(VK_BACK);
    EXPECT_EQ(editor_cell(5, 4), 0);
    editor_mouse_cell(4, 4);
    editor_press(VK_DELETE);
    EXPECT_EQ(editor_cell(4, 4), 0);
    EXPECT_EQ(editor.tile_counts[1], 0);
}

TEST_F(EditorBoard, ShiftArrowsStepTheChosenCode)
{
    // Tiles run from 1 to 80 with 40 to a page. Left and Right step by one and bring the page
    // along; Up and Down move by 40, so 47 becomes 7. From the wall, Left goes to the last tile of
    // the page on view, 40 or 80. Where Up or Down cannot change the code, they still set the
    // page.
    const struct {
        const char *name;
        TileCode from;
        int page, vk;
        TileCode to;
        int page_after;
    } cases[] = {
        {"next tile", 5, 0, VK_RIGHT, 6, 0},
        {"next tile onto page two", 40, 0, VK_RIGHT, 41, 1},
        {"80 wraps to 1", 80, 1, VK_RIGHT, 1, 0},
        {"wall to flower", TILE_WALL, 0, VK_RIGHT, TILE_FLOWER_UP, 0},
        {"a flower stays", TILE_FLOWER_DOWN, 1, VK_RIGHT, TILE_FLOWER_DOWN, 1},
        {"previous tile", 6, 0, VK_LEFT, 5, 0},
        {"1 wraps to 80", 1, 0, VK_LEFT, 80, 1},
        {"wall to the last tile of page one", TILE_WALL, 0, VK_LEFT, 40, 0},
        {"wall to the last tile of page two", TILE_WALL, 1, VK_LEFT, 80, 1},
        {"flower to wall", TILE_FLOWER_LEFT, 0, VK_LEFT, TILE_WALL, 0},
        {"up from page two", 47, 1, VK_UP, 7, 0},
        {"up on page one stays", 7, 0, VK_UP, 7, 0},
        {"up with the wall sets the page", TILE_WALL, 1, VK_UP, TILE_WALL, 0},
        {"down from page one", 7, 0, VK_DOWN, 47, 1},
        {"down on page two stays", 47, 1, VK_DOWN, 47, 1},
        {"down with nothing chosen sets the page", 0, 0, VK_DOWN, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets everything the key depends on, so the rows need no new SetUp between them.
        editor.chosen_code = c.from;
        editor.page = c.page;
        editor.return_code = 9;
        editor_mouse(100, 100);
        editor_press_with(c.vk, false, true);
        EXPECT_EQ(editor.chosen_code, c.to);
        EXPECT_EQ(editor.page, c.page_after);
        // A parked piece is given up only when the code really changes; for rows where it stays,
        // this test demands nothing of return_code.
        if (c.to != c.from) {
            EXPECT_EQ(editor.return_code, 0);
        }
        EXPECT_EQ(pointer_mouse_x(), 100); // the mouse stays
    }
}

TEST_F(EditorBoard, CtrlWithShiftArrowsDoNothing)
{
    // One tile on the board makes a rotation visible. Ctrl alone would rotate the field and Shift
    // alone would step the choice, and the checks below rule out both, as well as a move of the
    // mouse.
    editor_left_at(3, 3);
    LevelRecord before = editor.level;
    editor_mouse(100, 100);
    editor_press_with(VK_LEFT, true, true);
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    EXPECT_EQ(editor.chosen_code, 1);
    EXPECT_EQ(pointer_mouse_x(), 100);
}

TEST_F(EditorBoard, LetterKeysOfEachLanguage)
{
    const struct {
        int32_t language;
        char wall, flower, highlight;
    } cases[] = {
        {LANG_ENGLISH, 'W', 'M', 'H'},
        {LANG_SPANISH, 'M', 'F', 'H'},
        {LANG_GERMAN, 'M', 'B', 'R'},
        {LANG_FRENCH, 'M', 'F', 'C'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        SetUp();
        settings_apply_language(c.language);
        editor.return_code = 5;
        editor_press(c.wall);
        EXPECT_EQ(editor.chosen_code, TILE_WALL);
        EXPECT_EQ(editor.return_code, 0);
        editor_press(c.flower);
        EXPECT_EQ(editor.chosen_code, TILE_FLOWER_UP);
        editor_press(c.highlight);
        EXPECT_FALSE(editor.highlight);
        editor_press(c.highlight);
        EXPECT_TRUE(editor.highlight);
        editor_press(VK_TAB);
        EXPECT_EQ(editor.page, 1);
        editor_press(VK_TAB);
        EXPECT_EQ(editor.page, 0);
    }
    settings_apply_language(LANG_ENGLISH);
}

TEST_F(EditorBoard, QuittingRightAfterEnteringAsksNothing)
{
    frontend_clear_recorded();
    editor_press(VK_ESCAPE);
    // A new level counts as unmodified, so there is nothing to save and no question to ask.
    EXPECT_TRUE(hl_message_boxes().empty());
    EXPECT_TRUE(editor_back_on_main_menu());
}

TEST_F(EditorBoard, ReturningFromATestKeepsTheLevelAndItsFlags)
{
    editor_left_at(3, 3);
    editor_left_at(4, 3);
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s", "kept.lev");
    editor.untitled = false;
    editor.page = 1;
    // Not the default choice, so the checks after the return can see that the choice goes back to
    // tile 1 while the level, its name and its flags stay.
    editor.chosen_code = 50;
    LevelRecord before = editor.level;
    // Leaves the editor by hand, without playing a test game; only the way back through
    // editor_return matters here.
    screen_mode = MODE_PLAY;
    editor_return();
    EXPECT_EQ(screen_mode, MODE_EDITOR);
    EXPECT_EQ(std::memcmp(&before, &editor.level, sizeof before), 0);
    EXPECT_STREQ(editor.file_name, "kept.lev");
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.untitled);
    EXPECT_EQ(editor.chosen_code, 1);
    EXPECT_EQ(editor.return_code, 0);
}

} // namespace

namespace {

// Every dialog the random run opens is closed again: a chooser cancelled,
// a dialog or message box answered with its Cancel.
bool cancel_whatever_is_open(bool peek)
{
    // A peek must leave the dialog as it is and only reports that this driver has an answer for
    // it.
    if (peek)
        return true;
    std::string error;
    // Cancelling a chooser fails when something else is open, and that failure is the sign to
    // press Cancel instead. The error text is of no interest, as one failed attempt is expected.
    if (!hl_dialog_apply(HlDlgAction{HLD_FILE_CANCEL, 0, "", false, 0, 0, false, false}, &error))
        hl_dialog_apply(HlDlgAction{HLD_PRESS, DLG_ID_CANCEL, "", false, 0, 0, false, false}, &error);
    return true;
}

TEST_F(EditorBoard, RandomInputKeepsTheLevelSound)
{
    // clang-format off
    const int keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_TAB, VK_BACK, VK_DELETE, VK_RETURN, VK_SPACE,
                        VK_F1,   'N',      'O',   'S',     'A',    'P',     'H',       'D',       'W', 'M', 'R'};
    // clang-format on
    std::mt19937 rng(20261225);
    // Installed before the first key, because some of the keys open dialogs for which nothing is
    // queued.
    hl_set_dialog_driver(cancel_whatever_is_open);
    for (int i = 0; i < 2500; ++i) {
        bool ctrl = rng() % 4 == 0, shift = rng() % 5 == 0;
        if (ctrl)
            hl_key_down(VK_CONTROL, false);
        if (shift)
            hl_key_down(VK_SHIFT, false);
        switch (rng() % 4) {
        case 0:
            editor_press(keys[rng() % (sizeof keys / sizeof keys[0])]);
            break;
        case 1:
            // Anywhere in the 800 by 600 window, so the bar and the places outside the board get
            // clicks as well. The two cases below stay on the board, which starts at (16, 40) and
            // measures 24 * 32 = 768 by 12 * 40 = 480 pixels.
            hl_mouse_move(int(rng() % 800), int(rng() % 600));
            hl_mouse_left();
            break;
        case 2:
            hl_mouse_move(int(16 + rng() % 768), int(40 + rng() % 480));
            hl_mouse_left();
            break;
        default:
            hl_mouse_move(int(16 + rng() % 768), int(40 + rng() % 480));
            hl_mouse_right();
            break;
        }
        // Lets the input take effect while Ctrl and Shift are still down. Releasing them first
        // could turn a Ctrl+click into a plain one.
        test_settle();
        hl_key_up(VK_CONTROL);
        hl_key_up(VK_SHIFT);
        test_settle();
        // A test game was started: back to the editor as its end would.
        if (screen_mode != MODE_EDITOR) {
            // A test game is the only way the random input may leave the editor. Any other screen
            // or kind of game stops the run at the step that caused it.
            ASSERT_EQ(screen_mode, MODE_LEVEL_INTRO) << "step " << i;
            ASSERT_EQ(game.kind, GAME_EDITOR_TEST);
            game_end();
            ASSERT_EQ(screen_mode, MODE_EDITOR);
        }
        // Checked after every step rather than once at the end, so a failure points to the input
        // that broke the counts.
        ASSERT_TRUE(editor_counts_match_board()) << "step " << i;
        for (int x = 0; x < BOARD_COLUMNS; ++x)
            for (int y = 0; y < BOARD_ROWS; ++y) {
                TileCode c = editor_cell(x, y);
                // The same limits as in WhereEachPieceMayStand: a tile on the frame is an error,
                // while walls and flowers may be in any cell.
                bool field = x >= 1 && x <= 22 && y >= 1 && y <= 10;
                ASSERT_TRUE(c == 0 || c == TILE_WALL || is_flower(c) || (is_tile(c) && field))
                    << "cell " << x << "," << y << " holds " << c << " at step " << i;
            }
        // Both the choice and the parked piece must be 0 or a piece that can be laid, since a
        // placement copies the choice to the board.
        int32_t k = editor.chosen_code;
        ASSERT_TRUE(k == 0 || is_tile(k) || k == TILE_WALL || is_flower(k)) << k;
        ASSERT_TRUE(editor.return_code == 0 || is_tile(editor.return_code) || editor.return_code == TILE_WALL ||
                    is_flower(editor.return_code));
        ASSERT_TRUE(editor.page == 0 || editor.page == 1);
    }
    // Takes the driver out so that it does not cancel the dialogs of tests that run after this
    // one.
    hl_set_dialog_driver(nullptr);
}

} // namespace
