// State-dump sections of the screens around play: the high-score table with
// its name entry and the results, and the information screens.
#include <cstdio>
#include "../../frontend/screens.h"
#include "script.h"

namespace {

void dump_scores(std::string &out)
{
    const ScoresScreen &s = scores_screen;
    // Any state other than SCORES_ENTERING is reported as viewing.
    script_line(out, "scores_state", s.scores_state == SCORES_ENTERING ? "entering" : "viewing");
    // Rows are stored from zero and shown from one, to agree with the place keys below; a stored
    // -1 would print as 0.
    script_line(out, "edit_row", s.edit_row + 1);
    script_line(out, "name_cursor", s.name_cursor);
    for (int i = 0; i < SCORE_PLACES; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "place%d", i + 1);
        // The score comes first and the name runs to the end of the line, so a name with spaces
        // can still be told from the number.
        script_line(out, key, std::to_string(high_scores.scores[i]) + " " + high_scores.names[i]);
    }
    script_line(out, "save_failures", s.save_failures);
    script_line(out, "results_count", s.results_count);
    // At most four results are written, even if results_count above reports more.
    for (int r = 0; r < s.results_count && r < 4; ++r) {
        char key[16], value[64];
        std::snprintf(key, sizeof key, "result%d", r + 1);
        // The stored player index counts from zero, so index 0 prints as player 1.
        std::snprintf(value, sizeof value, "player %d score %d", s.ranked_player[r] + 1, s.ranked_score[r]);
        script_line(out, key, value);
    }
    script_line(out, "results_locked", s.results_locked ? 1 : 0);
}

// Puts the state of several screens into one section, whichever of them is open, so a value may be
// left from an earlier visit.
void dump_info(std::string &out)
{
    script_line(out, "help_page", help.help_page_index + 1);
    script_line(out, "fade_level", intro.fade_level);
    script_line(out, "dynasty", dynasty.dynasty_index);
    script_line(out, "reveal", dynasty.reveal.load());
    script_line(out, "reveal_done", dynasty.reveal_done.load() ? 1 : 0);
    script_line(out, "victory_locked", victory.victory_locked ? 1 : 0);
}

void register_dumps()
{
    script_register_dump("scores", dump_scores);
    script_register_dump("info", dump_info);
}
SCRIPT_REGISTER(register_dumps)

} // namespace
