// The software pointers: clamping to each picture's clip, the mouse clip,
// the pointer that follows the mouse, and the set-ups of the screens.
#include <gtest/gtest.h>
#include "../gfx/screen.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_win.h"
#include "input_fixture.h"

namespace {

using PointerTest = InputTest;

// A clip in mouse coordinates, with right and bottom just outside it. The arrow's positions 1 to
// 751 become 17 to 768: 1 + 16 on the left, and 751 + 16 + 1 on the right.
struct Clip {
    int left, top, right, bottom;
};

// Reads the clip now set on the mouse. The tests below take -1 in left to mean that the mouse is
// free.
Clip mouse_clip()
{
    Clip c = {-1, -1, -1, -1};
    hl_mouse_clip(&c.left, &c.top, &c.right, &c.bottom);
    return c;
}

void expect_clip(Clip c, int l, int t, int r, int b)
{
    EXPECT_EQ(c.left, l);
    EXPECT_EQ(c.top, t);
    EXPECT_EQ(c.right, r);
    EXPECT_EQ(c.bottom, b);
}

// The arrow may stand from 1, 1 to 751, 497 and the hand from 15, 16 to 753, 504, both ends
// included. The cases try each limit and the first position beyond it.
TEST_F(PointerTest, PositionsClampToThePicturesClip)
{
    // clang-format off
    struct Case {
        bool hand;
        int x, y, want_x, want_y;
    } cases[] = {
        {false, 10000, 10000, 751, 497},
        {false, 752, 498, 751, 497},
        {false, 751, 497, 751, 497},
        {false, -50, -50, 1, 1},
        {false, 0, 0, 1, 1},
        {true, 10000, 10000, 753, 504},
        {true, 754, 505, 753, 504},
        {true, 14, 15, 15, 16},
        {true, -1000, -1000, 15, 16},
        {true, 300, 200, 300, 200},
    };
    // clang-format on
    for (const Case &c : cases) {
        if (c.hand)
            pointer_setup_curse(0, false);
        else
            pointer_setup_arrow(0, PICTURE_ARROW_BLUE, false);
        pointer_set(0, c.x, c.y);
        EXPECT_EQ(pointer_x(0), c.want_x) << c.x << "," << c.y << (c.hand ? " hand" : " arrow");
        EXPECT_EQ(pointer_y(0), c.want_y) << c.x << "," << c.y << (c.hand ? " hand" : " arrow");
        // Going back inside first makes the single-axis setters do the clamping themselves;
        // otherwise the values left by pointer_set would already be right.
        pointer_set(0, 300, 200);
        pointer_set_x(0, c.x);
        pointer_set_y(0, c.y);
        EXPECT_EQ(pointer_x(0), c.want_x);
        EXPECT_EQ(pointer_y(0), c.want_y);
    }
}

TEST_F(PointerTest, ChangingThePictureKeepsThePositionInside)
{
    pointer_setup_curse(1, false);
    pointer_set(1, 753, 504);
    // The hand's last corner is outside the arrow's range, so the change of picture has to clamp
    // the position again, from 753, 504 to 751, 497.
    pointer_setup_arrow(1, PICTURE_ARROW_GREEN, false);
    EXPECT_EQ(pointer_x(1), 751);
    EXPECT_EQ(pointer_y(1), 497);
}

TEST_F(PointerTest, StartupAndDefaultPointer)
{
    pointer_startup();
    EXPECT_TRUE(hl_cursor_hidden());
    EXPECT_FALSE(pointer_visible);
    EXPECT_EQ(pointers[0].picture, PICTURE_ARROW_BLUE);
    EXPECT_EQ(pointers[0].sheet_x, 198);
    expect_clip(mouse_clip(), 17, 41, 768, 538);
    // The clip stops the mouse at 17, 41. Less the offsets of 16 and 40, that is 1, 1 in pointer
    // coordinates.
    hl_mouse_move(0, 0);
    EXPECT_EQ(pointer_mouse_x(), 1);
    EXPECT_EQ(pointer_mouse_y(), 1);

    // Taking the picture away differs from hiding: pointer_show brings back a hidden pointer, but
    // without a picture it takes pointer_reset to make one visible again.
    pointer_none();
    EXPECT_FALSE(pointer_visible);
    pointer_show(); // no picture: stays hidden
    EXPECT_FALSE(pointer_is_visible());
    pointer_reset();
    EXPECT_TRUE(pointer_is_visible());
    EXPECT_EQ(pointer_display, 0);
    pointer_hide();
    EXPECT_FALSE(pointer_is_visible());
    pointer_show();
    EXPECT_TRUE(pointer_is_visible());

    pointer_release_clip();
    EXPECT_EQ(mouse_clip().left, -1);
}

TEST_F(PointerTest, ClipDefaultNeedsAPicture)
{
    pointer_release_clip();
    pointer_none();
    // The clip is derived from the picture of the pointer, so without one there is no range to set
    // and the mouse stays free.
    pointer_clip_default();
    EXPECT_EQ(mouse_clip().left, -1);
}

TEST_F(PointerTest, FollowingPointerMovesTheMouseAndOnlyOneFollows)
{
    // Gives the pointers their start positions, which the set-up with following then passes on to
    // the mouse.
    pointer_place_for_game();
    pointer_setup_arrow(0, PICTURE_ARROW_ORANGE, true);
    int mx, my;
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 184 + 16);
    EXPECT_EQ(my, 260 + 40);
    expect_clip(mouse_clip(), 17, 41, 768, 538);

    pointer_set(0, 400, 100);
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 416);
    EXPECT_EQ(my, 140);
    // Only x changes: 5000 is held to 751, so the mouse goes to 767, while its y stays at 140.
    pointer_set_x(0, 5000); // clamped, and the mouse with it
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 751 + 16);
    EXPECT_EQ(my, 140);

    // The mouse can have one follower, so giving it to pointer 1 takes it from pointer 0, changes
    // the clip to the hand's range and moves the mouse to pointer 1's place.
    pointer_setup_curse(1, true);
    EXPECT_TRUE(pointers[1].follows_mouse);
    EXPECT_FALSE(pointers[0].follows_mouse);
    expect_clip(mouse_clip(), 31, 56, 770, 545);
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 584 + 16);

    // A pointer that does not follow leaves the mouse alone.
    pointer_set(0, 100, 100);
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 584 + 16);
    // The mouse at 600 would put the pointer at 584, but a pointer that does not follow ignores
    // the call.
    pointer_follow_mouse(0);
    EXPECT_EQ(pointer_x(0), 100);
}

TEST_F(PointerTest, WarpsMoveTheMouseInPlayAreaCoordinates)
{
    // With the clip released, no picture's range can alter the positions that the warps ask for.
    pointer_release_clip();
    pointer_warp(100, 50);
    int mx, my;
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 116);
    EXPECT_EQ(my, 90);
    // Each of these moves one axis and must keep the other, so the two together reach 200 + 16,
    // 300 + 40.
    pointer_warp_x(200);
    pointer_warp_y(300);
    hl_mouse_pos(&mx, &my);
    EXPECT_EQ(mx, 216);
    EXPECT_EQ(my, 340);
}

TEST_F(PointerTest, PlaySetupByPlayerMode)
{
    // clang-format off
    struct Case {
        const char *name;
        int32_t mode;
        std::vector<ControlSet> controls;
        int32_t current;
        int32_t display, picture0, picture1;
        bool follows0, follows1;
    } cases[] = {
        {"single", PLAY_SINGLE, {CONTROL_ALL}, 0, 1, 0, PICTURE_NONE, true, false},
        {"relay, third player with the mouse", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_LETTERS, CONTROL_MOUSE}, 2, 1, 2, PICTURE_NONE, true, false},
        {"relay, no mouse", PLAY_RELAY, {CONTROL_ARROWS, CONTROL_MOUSE}, 0, 1, 0, PICTURE_NONE, false, false},
        {"battle, both with the mouse", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_MOUSE}, 0, 2, 0, 1, false, true},
        {"battle, player 1 without", PLAY_BATTLE, {CONTROL_MOUSE, CONTROL_ARROWS}, 0, 2, 0, 1, true, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        input_state_clear();
        // A flag left over from an earlier question must not survive the start of a game, where it
        // would open the controls to each set.
        game.question_active = true;
        input_start_game(c.mode, c.controls, c.current);
        EXPECT_FALSE(game.question_active) << c.name;
        EXPECT_TRUE(pointer_visible) << c.name;
        EXPECT_EQ(pointer_display, c.display) << c.name;
        EXPECT_EQ(pointers[0].picture, c.picture0) << c.name;
        EXPECT_EQ(pointers[1].picture, c.picture1) << c.name;
        EXPECT_EQ(pointers[0].follows_mouse, c.follows0) << c.name;
        EXPECT_EQ(pointers[1].follows_mouse, c.follows1) << c.name;
        EXPECT_EQ(pointer_x(0), 184) << c.name;
        EXPECT_EQ(pointer_y(0), 260) << c.name;
    }
}

TEST_F(PointerTest, QuestionPointerFollowsTheMouseWhateverTheSets)
{
    input_start_game(PLAY_BATTLE, {CONTROL_ARROWS, CONTROL_LETTERS});
    pointer_show_question();
    // The battle showed two pointers, and the question cuts this to one, which follows the mouse
    // although neither player has it.
    EXPECT_EQ(pointer_display, 1);
    EXPECT_EQ(pointers[0].picture, PICTURE_ARROW_ORANGE);
    EXPECT_TRUE(pointers[0].follows_mouse);
    EXPECT_FALSE(pointers[1].follows_mouse);
}

TEST_F(PointerTest, HiddenPointerDrawsNothingAndSucceeds)
{
    pointer_none();
    // Having nothing to draw counts as success, both without a picture and with a hidden one, so a
    // caller need not ask first whether the pointer is visible.
    EXPECT_TRUE(pointer_draw());
    pointer_reset();
    pointer_hide();
    EXPECT_TRUE(pointer_draw());
}

} // namespace
