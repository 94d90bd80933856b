// The results of a relay or battle game: the players ranked by score, held
// for a few seconds so that a key still pressed from play cannot skip them.
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "frontend.h"
#include "screens.h"

namespace {
constexpr uint32_t RESULTS_LOCK_MS = 5000;
}

void results_enter(int32_t count, int32_t *scores)
{
    if (count < 0)
        count = 0;
    if (count > 4)
        count = 4;
    scores_screen.results_count = count;
    for (int r = 0; r < 4; ++r) {
        scores_screen.ranked_score[r] = -1;
        scores_screen.ranked_player[r] = 0;
    }
    for (int r = 0; r < count; ++r) {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (scores[i] > -1 && (best < 0 || scores[i] > scores[best]))
                best = i;
        if (best < 0) {
            scores_screen.results_count = r; // only negative scores left: not ranked
            break;
        }
        scores_screen.ranked_score[r] = scores[best];
        scores_screen.ranked_player[r] = best;
        scores[best] = -1;
    }
    for (int i = 0; i < count; ++i)
        scores[i] = -1;
    screen_mode = MODE_RESULTS;
    pointer_none();
    gamepad_capture_plain();
    set_backdrop_index(8);
    apply_backdrop_palette();
    sound_play(SOUND_HIGH_SCORE);
    scores_screen.results_locked = true;
    win_set_timer(TIMER_RESULTS_LOCK, RESULTS_LOCK_MS);
}

bool results_on_timer(uint32_t id)
{
    if (id != TIMER_RESULTS_LOCK)
        return false;
    win_kill_timer(TIMER_RESULTS_LOCK);
    scores_screen.results_locked = false;
    pointer_reset();
    return true;
}

void results_on_input()
{
    if (scores_screen.results_locked)
        return;
    game_end();
}
