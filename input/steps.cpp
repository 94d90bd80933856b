// Keyboard and gamepad steps: from cell centre to cell centre of columns
// 1..22 and rows 1..10, and from row 10 down into the button bar.  Each step
// goes through pointer_set_x / pointer_set_y, so it is clamped to the
// pointer's clip and moves the mouse when the pointer follows it.
#include "input.h"

void pointer_step_left(int p)
{
    int32_t x = pointer_x(p);
    if (x >= 736)
        pointer_set_x(p, 720);
    else if (x >= 64)
        pointer_set_x(p, x / 32 * 32 - 16);
}

void pointer_step_right(int p)
{
    int32_t x = pointer_x(p);
    if (x < 32)
        pointer_set_x(p, 48);
    else if (x < 704)
        pointer_set_x(p, x / 32 * 32 + 48);
}

void pointer_step_down(int p)
{
    int32_t y = pointer_y(p);
    if (y < 40)
        pointer_set_y(p, 60);
    else if (y < 400)
        pointer_set_y(p, y / 40 * 40 + 60);
    else if (y < 500)
        pointer_set_y(p, 500);
}

void pointer_step_up(int p)
{
    int32_t y = pointer_y(p);
    if (y > 500)
        pointer_set_y(p, 500);
    else if (y >= 440)
        pointer_set_y(p, 420);
    else if (y >= 80)
        pointer_set_y(p, y / 40 * 40 - 20);
}
