// Hit tests of the yes/no prompt "[     ]" (tick, five spaces, cross), drawn
// in the large font centred on the play area under a question.  Pointer
// coordinates are relative to the play area.
#include "text.h"

namespace {

constexpr int tick_width = 83;  // glyph width of [
constexpr int cross_width = 70; // glyph width of ]

bool in_button_band(int py) { return py >= 247 && py < 288; }

} // namespace

bool confirm_tick_hit(int px, int py)
{
    int left = (768 - big_text_width("[     ]")) / 2;
    return in_button_band(py) && px >= left && px < left + tick_width;
}

bool confirm_cross_hit(int px, int py)
{
    int right = (768 + big_text_width("[     ]")) / 2;
    return in_button_band(py) && px >= right - cross_width && px < right;
}
