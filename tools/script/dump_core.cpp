// State-dump sections: the frame, the game and its board, the recorded
// calls of screens not yet built, and the sounds played.
#include <cstdio>
#include <cstring>
#include "../../app/app.h"
#include "../../frontend/frontend.h"
#include "../../input/input.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_win.h"
#include "../../play/play.h"
#include "../../sound/sound.h"
#include "../../state/game.h"
#include "script.h"

namespace {

// Appends the frame section as one "key value" line per fact, through script_line like the other
// dump functions here. None of them changes the state it reports, so a script can dump while it
// waits.
void dump_frame(std::string &out)
{
    // app_mode_name can give null, and the mode's number is then printed instead, so the line
    // still has a value.
    const char *m = app_mode_name(screen_mode);
    script_line(out, "mode", m ? m : std::to_string(screen_mode));
    script_line(out, "time", (long long)hl_now());
    script_line(out, "active", app_active ? 1 : 0);
    script_line(out, "frames", hl_frames_presented());
}

// Gives a cell as "x y", column first, so x 3 and y 5 become "3 5". The none test comes first, so
// an unset cell never shows up as a pair of numbers.
std::string cell_text(CellPos c)
{
    if (cell_is_none(c))
        return "none";
    return std::to_string(c.x) + " " + std::to_string(c.y);
}

// The game's window timers that are running, by name.
std::string game_timers_running()
{
    // clang-format off
    static const struct {
        uint32_t id;
        const char *name;
    } timers[] = {
        {TIMER_PAIR_LINE, "pair_line"},       {TIMER_CLOCK, "clock"},
        {TIMER_LEVEL_INTRO, "level_intro"},   {TIMER_CURSE_VANISH, "curse_vanish"},
        {TIMER_CURSE_NOTICE, "curse_notice"}, {TIMER_TALLY_STEP, "tally_step"},
        {TIMER_ATTRACT_END, "attract_end"},   {TIMER_GAME_OVER, "game_over"},
        {TIMER_FLOWER_DONE, "flower_done"},   {TIMER_NEXT_PLAYER, "next_player"},
        {TIMER_TIME_OUT, "time_out"},         {TIMER_DEADLOCK_BLINK, "deadlock_blink"},
        {TIMER_GAME_OVER_HINT, "game_over_hint"},
    };
    // clang-format on
    std::string s;
    for (const auto &t : timers)
        if (win_timer_running(t.id))
            s += (s.empty() ? "" : " ") + std::string(t.name);
    // With no timer running the word "none" stands in, so the key is not left with an empty value.
    return s.empty() ? "none" : s;
}

// Everything else of the game state that scripts check.
void dump_game_more(std::string &out)
{
    script_line(out, "start_index", game.start_index);
    script_line(out, "captions_on", game.captions_on ? 1 : 0);
    script_line(out, "captions_visible", captions_visible() ? 1 : 0);
    script_line(out, "first_level_hint", first_level_hint() ? 1 : 0);
    script_line(out, "solitaire", std::to_string(game.solitaire_grade) + " " + std::to_string(game.solitaire_offset));
    std::string controls;
    for (int i = 0; i < game.player_count && i < 4; ++i)
        controls += (i ? " " : "") + std::to_string(game.controls[i]);
    script_line(out, "controls", controls);
    script_line(out, "time_is_short", time_is_short() ? 1 : 0);
    script_line(out, "clock_frozen", game.clock_frozen ? 1 : 0);
    script_line(out, "owls_unlimited", game.owls_unlimited ? 1 : 0);
    script_line(out, "owl_skip", game.owl_skip);
    script_line(out, "pairs_matched",
                std::to_string(game.pointers[0].pairs_matched) + " " + std::to_string(game.pointers[1].pairs_matched));
    script_line(out, "pair", game.pair_shown ? cell_text(game.pair_a) + " " + cell_text(game.pair_b) : "none");
    script_line(out, "curse_cell", game.curse_running ? cell_text(game.curse_cell) : "none");
    script_line(out, "curse_frame", game.curse_frame);
    script_line(out, "input_accepted", game.input_accepted ? 1 : 0);
    script_line(out, "deadlock_text_visible", game.deadlock_text_visible ? 1 : 0);
    script_line(out, "question_active", game.question_active ? 1 : 0);
    const char *before = app_mode_name(game.mode_before_question);
    script_line(out, "mode_before_question", before ? before : std::to_string(game.mode_before_question));
    script_line(out, "tally_amount", game.tally_amount);
    script_line(out, "game_timers", game_timers_running());
    script_line(out, "undo_moves", undo_count());
    char v[64];
    std::snprintf(v, sizeof v, "%d %d visible %d", pointer_x(0), pointer_y(0), pointer_visible ? 1 : 0);
    script_line(out, "pointer0", v);
    std::snprintf(v, sizeof v, "%d %d", pointer_x(1), pointer_y(1));
    script_line(out, "pointer1", v);
}

void dump_game(std::string &out)
{
    // clang-format off
    static const struct {
        int32_t value;
        const char *name;
    } kinds[] = {{GAME_CAMPAIGN, "campaign"}, {GAME_EDITOR_TEST, "editor"}, {GAME_EXTERNAL, "external"},
                 {GAME_SOLITAIRE, "solitaire"}, {GAME_ATTRACT, "attract"}},
      modes[] = {{PLAY_SINGLE, "single"}, {PLAY_BATTLE, "battle"}, {PLAY_RELAY, "relay"}};
    // clang-format on
    std::string kind = std::to_string(game.kind), mode = std::to_string(game.player_mode);
    for (const auto &k : kinds)
        if (k.value == game.kind)
            kind = k.name;
    for (const auto &k : modes)
        if (k.value == game.player_mode)
            mode = k.name;
    script_line(out, "kind", kind);
    script_line(out, "player_mode", mode);
    script_line(out, "players", game.player_count);
    script_line(out, "level", game.level_number);
    script_line(out, "title",
                game.record.title[0] ? std::string(game.record.title, strnlen(game.record.title, 28)) : "-");
    script_line(out, "time_left", game.time_left);
    script_line(out, "tiles_left", game.tiles_left);
    script_line(out, "tile_count", game.tile_count);
    script_line(out, "current_player", game.current_player);
    script_line(out, "players_in_game", game.players_in_game);
    for (int i = 0; i < game.player_count && i < 4; ++i) {
        const PlayerState &p = game.players[i];
        char key[16], val[96];
        std::snprintf(key, sizeof key, "player%d", i + 1);
        std::snprintf(val, sizeof val, "score %d lives %d owls %d curses %d in_game %d", p.score, p.lives, p.owls,
                      p.curses, p.in_game ? 1 : 0);
        script_line(out, key, val);
    }
    for (int i = 0; i < 2; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "selection%d", i);
        script_line(out, key, cell_text(game.pointers[i].selection));
        std::snprintf(key, sizeof key, "curse_armed%d", i);
        script_line(out, key, game.pointers[i].curse_armed ? 1 : 0);
    }
    script_line(out, "pair_shown", game.pair_shown ? 1 : 0);
    script_line(out, "curse_running", game.curse_running ? 1 : 0);
    script_line(out, "pull_moving", game.pull_moving.load() ? 1 : 0);
    script_line(out, "tally_step", game.tally_step);
    if (game.tally_step == 6) {
        // The level code the count shows: the one that opens the next level.
        char code[7] = {};
        level_code_shown(game.level_number - 1, code);
        script_line(out, "code", code);
    }
    script_line(out, "tally_done", game.tally_done ? 1 : 0);
    dump_game_more(out);
}

// Writes one line per board row, top index first, with the cell values as numbers separated by
// single spaces.
void dump_board(std::string &out)
{
    for (int y = 0; y < BOARD_ROWS; ++y) {
        std::string row;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            if (x)
                row += ' ';
            row += std::to_string(game.board.cell[cell_index(x, y)]);
        }
        char key[16];
        // Two digits keep the keys equally wide, so row 3 is row03.
        std::snprintf(key, sizeof key, "row%02d", y);
        script_line(out, key, row);
    }
}

// The logs keep growing over a long game; the dump shows their last
// entries (and how many there are), so that waiting on the dump stays cheap.
constexpr int DUMP_CALLS_TAIL = 512, DUMP_SOUNDS_TAIL = 64;

void dump_calls(std::string &out)
{
    int n = frontend_recorded_count();
    // This is the full count, which can be larger than the number of call lines that follow.
    script_line(out, "calls", n);
    // With 600 recorded calls the loop starts at 88 and prints the last 512; with 512 or fewer it
    // starts at 0.
    for (int i = n > DUMP_CALLS_TAIL ? n - DUMP_CALLS_TAIL : 0; i < n; ++i)
        script_line(out, "call", frontend_recorded(i));
}

void dump_sounds(std::string &out)
{
    script_line(out, "sound_on", sound_is_on() ? 1 : 0);
    const char *caption = sound_switch_caption();
    script_line(out, "sound_caption", caption ? caption : "none");
    const std::vector<HlSoundEvent> &log = hl_sound_log();
    std::vector<const HlSoundEvent *> shown;
    for (size_t i = log.size(); i-- > 0 && shown.size() < size_t(DUMP_SOUNDS_TAIL);)
        if (log[i].what != "create" && log[i].what != "release")
            shown.push_back(&log[i]);
    for (size_t i = shown.size(); i-- > 0;) {
        const HlSoundEvent &e = *shown[i];
        char v[64];
        std::snprintf(v, sizeof v, "%llu %s %d", (unsigned long long)e.time, e.what.c_str(), e.buffer);
        script_line(out, "sound", v);
    }
}

// The order here is the order of the sections in the dump, because script_dump walks the
// registered list from front to back.
void register_dumps()
{
    script_register_dump("frame", dump_frame);
    script_register_dump("game", dump_game);
    script_register_dump("board", dump_board);
    script_register_dump("calls", dump_calls);
    script_register_dump("sounds", dump_sounds);
}
// Runs as a constructor before main, so the sections are already registered when the script
// starts.
SCRIPT_REGISTER(register_dumps)

} // namespace
