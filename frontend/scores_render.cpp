// Drawing the high-score table and the results of a multiplayer game.
#include <cstring>
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "screens.h"

namespace {

// Paints the high-score table and the multiplayer results as full frames from the shared
// high_scores and scores_screen state, which it only reads. A frame starts with the backdrop, puts
// highlight bars under text, and ends with the frame corners and the pointer so that these lie on
// top. Drawing calls return false on failure, and that result ends the frame at once and goes back
// to the caller.
bool draw_trophy(int x, int y) { return blit_keyed(x, y, 44, 37, display.panel_sheet, 607, 47); }

// Six digits with leading zeros from the panel sheet, starting at x.
bool draw_score_digits(int x, int y, int32_t score)
{
    int32_t v = scores_shown(score);
    // Digits come off the low end, so drawing runs right to left: 1234 puts 4 at x + 90 and zeros
    // at x + 18 and x, giving 001234. The clamp to 0..999999 keeps v % 10 from going negative.
    for (int i = 5; i >= 0; --i, v /= 10)
        if (!blit_keyed(x + 18 * i, y, 18, 22, display.panel_sheet, 427 + 18 * (v % 10), 48))
            return false;
    return true;
}

bool draw_place(int i)
{
    int y = 160 + 38 * i;
    // Place 0 gives " 1" and place 9 gives "10"; subtracting the width below aligns both at x 146.
    char place[3] = {i < 9 ? ' ' : '1', char('0' + (i + 1) % 10), '\0'};
    char name[SCORE_NAME_SIZE] = {};
    // At most 26 bytes are copied into the zeroed buffer, so a NUL always remains.
    std::memcpy(name, high_scores.names[i], size_t(scores_name_fit(high_scores.names[i])));
    return draw_small_text(146 - small_text_width(place), y, place) && draw_small_text(186, y, name) &&
           draw_score_digits(576, y, high_scores.scores[i]);
}

// A player's small head from the panel sheet: 21 + p wide.
int head_width(int p) { return 21 + (p & 3); }
bool draw_head(int p, int x, int y)
{
    return blit_keyed(x, y, head_width(p), 30, display.panel_sheet, 211 + 81 * (p & 3), 71);
}

bool draw_ranked(int r, int t)
{
    int p = scores_screen.ranked_player[r] & 3, y = t + 40 + 53 * r;
    char *label = screen_text(11);
    int pos = layout().player_number_pos;
    // The digit is patched into the catalogue text itself, so it must be set again for each player
    // before drawing; the length test keeps the terminator intact.
    if (pos >= 0 && size_t(pos) < std::strlen(label))
        label[pos] = char('1' + p);
    const char *shown = std::strlen(label) > 3 ? label + 3 : label;
    return draw_head(p, 236 - head_width(p), y - 3) && draw_small_text(256, y, shown) &&
           draw_score_digits(466, y, scores_screen.ranked_score[r]);
}

} // namespace

int scores_name_fit(const char *name)
{
    int n = 0;
    // Measures the name with the next character included before accepting it, so the count
    // returned never exceeds the column.
    while (n < SCORE_NAME_SIZE - 1 && name[n] && small_text_width_n(name, n + 1) <= SCORE_NAME_COLUMN)
        ++n;
    return n;
}

bool scores_render()
{
    if (!fill_backdrop(16, 40, 768, 520, 0, 0))
        return false;
    bool entering = scores_screen.scores_state == SCORES_ENTERING;
    const char *title = screen_text(entering ? 36 : 35);
    if (entering && !draw_highlight_bar(170, 120 + 38 * scores_screen.edit_row, 352))
        return false;
    int w = small_text_width(title), x0 = (768 - w) / 2;
    if (!draw_highlight_bar(x0, 50, w) || !draw_small_text(x0 + 16, 90, title) ||
        !draw_trophy((w + 768) / 2 + 66, 83) || !draw_trophy(x0 - 78, 83))
        return false;
    for (int i = 0; i < SCORE_PLACES; ++i)
        if (!draw_place(i))
            return false;
    return draw_frame_corners() && pointer_draw();
}

bool results_render()
{
    if (!fill_backdrop(16, 40, 768, 520, 0, 0))
        return false;
    int count = scores_screen.results_count;
    // The ranked arrays hold four entries; any other count shows an empty panel.
    if (count < 1 || count > 4)
        return draw_frame_corners() && pointer_draw();
    int t = (550 - 53 * count) / 2;
    // Every player level with the best gets a trophy; the left ones share
    // the column of the first player's head.
    int left = 172 - head_width(scores_screen.ranked_player[0]);
    // Stops at the first lower score, so it relies on the ranking being sorted best first: 500,
    // 500, 300 gives two rows trophies.
    for (int r = 0; r < count && scores_screen.ranked_score[r] == scores_screen.ranked_score[0]; ++r)
        if (!draw_trophy(left, t + 33 + 53 * r) || !draw_trophy(594, t + 33 + 53 * r))
            return false;
    for (int r = 0; r < count; ++r)
        if (!draw_ranked(r, t))
            return false;
    return draw_frame_corners() && pointer_draw();
}
