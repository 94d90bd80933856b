// The software pointers: their pictures, positions and clip rectangles, and
// the mouse that one of them may follow.  The system pointer is never shown.
#include "../platform/plat_win.h"
#include "input.h"

// Holds two pointers in play-area coordinates and draws them as keyed pictures. Setting one up
// chooses its picture, derives the clip from the picture's size and hot spot, clamps the position
// and, if it follows the mouse, moves the mouse there. From then on the two stay in step: mouse
// movement is copied into the pointer, and setting the pointer warps the mouse. At most one
// follows at a time. The display mode decides whether drawing uses the live mouse position, the
// first pointer's stored one, or both stored ones.
Pointer pointers[2] = {
    {PICTURE_NONE, false, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 769, 521}},
    {PICTURE_NONE, false, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 769, 521}},
};
int32_t pointer_display = 0;
bool pointer_visible = false;

namespace {

// Play-area origin on the screen.
constexpr int ORIGIN_X = 16, ORIGIN_Y = 40;

struct Picture {
    int32_t sheet_x, sheet_y, width, height, hot_x, hot_y;
};

// The four arrow colours, then the hand-key shown while a curse is armed.
// clang-format off
const Picture pictures[5] = {
    {160, 0, 18, 24, 1, 1},
    {179, 0, 18, 24, 1, 1},
    {198, 0, 18, 24, 1, 1},
    {217, 0, 18, 24, 1, 1},
    {0, 7, 30, 32, 15, 16},
};
// clang-format on

Pointer &ptr(int p) { return pointers[p & 1]; }

// The upper bound is exclusive: clamp(800, 1, 752) gives 751. The lower bound is applied last, so
// it wins if the range is empty.
int32_t clamp(int32_t v, int32_t lo, int32_t hi_exclusive)
{
    if (v > hi_exclusive - 1)
        v = hi_exclusive - 1;
    if (v < lo)
        v = lo;
    return v;
}

// Copies the table entry into the pointer but leaves its position and clip alone; a caller that
// needs those to fit calls pointer_update_clip afterwards. The index is not checked here.
void set_picture(int p, int32_t picture)
{
    Pointer &o = ptr(p);
    const Picture &pic = pictures[picture];
    o.picture = picture;
    o.sheet_x = pic.sheet_x;
    o.sheet_y = pic.sheet_y;
    o.width = pic.width;
    o.height = pic.height;
    o.hot_x = pic.hot_x;
    o.hot_y = pic.hot_y;
}

// Only one pointer follows the mouse; the mouse jumps to it.
void setup(int p, int32_t picture, bool follows)
{
    // The picture comes first because the clip is computed from its size and hot spot.
    set_picture(p, picture);
    ptr(p).follows_mouse = follows;
    if (follows)
        ptr(p ^ 1).follows_mouse = false;
    pointer_visible = true;
    // Needs the new follow flag as well, since only a follower confines the mouse. It also clamps
    // x and y, so the warp below goes to a position inside the clip.
    pointer_update_clip(p);
    if (follows)
        pointer_warp(ptr(p).x, ptr(p).y);
}

// Values outside 0..3 have no arrow in the table and become orange.
int32_t colour_of(int32_t c) { return c >= 0 && c <= 3 ? c : PICTURE_ARROW_ORANGE; }

} // namespace

void pointer_startup()
{
    win_cursor_hide();
    pointer_reset();
    // Has to follow the reset, which turns visibility on.
    pointer_visible = false;
}

// Mode 0 draws pointer 0 at the live mouse position, so its stored x and y are not used until a
// setup changes the mode.
void pointer_reset()
{
    set_picture(0, PICTURE_ARROW_BLUE);
    pointer_display = 0;
    pointer_visible = true;
    pointer_clip_default();
}

// With no picture, pointer_show has no effect until a picture is set again.
void pointer_none()
{
    pointers[0].picture = PICTURE_NONE;
    pointer_display = 0;
    pointer_visible = false;
}

void pointer_clip_default()
{
    const Pointer &o = pointers[0];
    if (o.picture == PICTURE_NONE)
        return;
    // The same rectangle as in pointer_update_clip, already shifted to the screen: for an 18 by 24
    // arrow with hot spot (1, 1) it is 17, 41, 768, 538.
    WinRect r = {o.hot_x + ORIGIN_X, o.hot_y + ORIGIN_Y, o.hot_x - o.width + 785, o.hot_y - o.height + 561};
    win_cursor_clip(&r);
}

void pointer_release_clip() { win_cursor_clip(nullptr); }

int32_t pointer_mouse_x()
{
    int x, y;
    win_cursor_pos(&x, &y);
    return x - ORIGIN_X;
}

int32_t pointer_mouse_y()
{
    int x, y;
    win_cursor_pos(&x, &y);
    return y - ORIGIN_Y;
}

void pointer_warp(int32_t x, int32_t y) { win_cursor_set(x + ORIGIN_X, y + ORIGIN_Y); }

void pointer_warp_x(int32_t x)
{
    // Read first so that the other axis stays where the mouse has it.
    int mx, my;
    win_cursor_pos(&mx, &my);
    win_cursor_set(x + ORIGIN_X, my);
}

void pointer_warp_y(int32_t y)
{
    int mx, my;
    win_cursor_pos(&mx, &my);
    win_cursor_set(mx, y + ORIGIN_Y);
}

void pointer_setup_arrow(int p, int32_t colour, bool follows) { setup(p, colour_of(colour), follows); }
void pointer_setup_curse(int p, bool follows) { setup(p, PICTURE_HAND_KEY, follows); }

void pointer_update_clip(int p)
{
    Pointer &o = ptr(p);
    // Keeps the whole picture inside the play area, not just the hot spot. For an arrow the right
    // bound is 1 - 18 + 769 = 752, so x reaches 751 and the picture covers columns 750 to 767.
    o.clip = {o.hot_x, o.hot_y, o.hot_x - o.width + 769, o.hot_y - o.height + 521};
    // A new picture may be larger than the old one: keep the position inside.
    o.x = clamp(o.x, o.clip.left, o.clip.right);
    o.y = clamp(o.y, o.clip.top, o.clip.bottom);
    // A pointer without the mouse leaves the system clip as it was.
    if (o.follows_mouse) {
        WinRect r = {o.clip.left + ORIGIN_X, o.clip.top + ORIGIN_Y, o.clip.right + ORIGIN_X, o.clip.bottom + ORIGIN_Y};
        win_cursor_clip(&r);
    }
}

void pointer_set_display(int32_t n) { pointer_display = n; }
int32_t pointer_x(int p) { return ptr(p).x; }
int32_t pointer_y(int p) { return ptr(p).y; }

void pointer_set_x(int p, int32_t x)
{
    Pointer &o = ptr(p);
    o.x = clamp(x, o.clip.left, o.clip.right);
    // Warps to the clamped value; otherwise the next mouse read would bring back a different
    // position.
    if (o.follows_mouse)
        pointer_warp_x(o.x);
}

void pointer_set_y(int p, int32_t y)
{
    Pointer &o = ptr(p);
    o.y = clamp(y, o.clip.top, o.clip.bottom);
    if (o.follows_mouse)
        pointer_warp_y(o.y);
}

void pointer_set(int p, int32_t x, int32_t y)
{
    Pointer &o = ptr(p);
    o.x = clamp(x, o.clip.left, o.clip.right);
    o.y = clamp(y, o.clip.top, o.clip.bottom);
    if (o.follows_mouse)
        pointer_warp(o.x, o.y);
}

void pointer_follow_mouse(int p)
{
    Pointer &o = ptr(p);
    // Both battle players may have the mouse in their sets, so this can be called for a pointer
    // that does not own it.
    if (!o.follows_mouse)
        return;
    // The mouse is clipped to the pointer's rectangle already.
    o.x = pointer_mouse_x();
    o.y = pointer_mouse_y();
}

void pointer_hide() { pointer_visible = false; }

void pointer_show()
{
    if (pointers[0].picture != PICTURE_NONE)
        pointer_visible = true;
}

bool pointer_is_visible() { return pointer_visible; }

// Places the pointers mirrored about x 384, directly and without clamping. Both give up the mouse,
// so nothing is warped; a later setup assigns it again.
void pointer_place_for_game()
{
    pointers[0].x = 184;
    pointers[0].y = 260;
    pointers[1].x = 584;
    pointers[1].y = 260;
    pointers[0].follows_mouse = false;
    pointers[1].follows_mouse = false;
}
