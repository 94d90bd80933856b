// The harness's game commands: start any game without the menu, select
// tiles and panel buttons, the players' actions, settings of the game
// state for edge cases, waiting for a state, and play by the solver.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include "../../app/app.h"
#include "../../editor/editor.h"
#include "../../input/input.h"
#include "../../levels/level.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_win.h"
#include "../../play/play.h"
#include "../../sound/sound.h"
#include "../tool_files.h"
#include "script.h"
#include "solver.h"

namespace {

bool want(const ScriptArgs &a, size_t min, size_t max)
{
    if (a.size() < min + 1 || a.size() > max + 1)
        return script_error("wrong number of arguments for '%s'", a[0].c_str());
    return true;
}

bool number_in(const std::string &s, long long lo, long long hi, const char *what, long long *out)
{
    if (!script_int(s, out))
        return false;
    if (*out < lo || *out > hi) {
        if (lo == hi)
            return script_error("%s must be %lld, not %lld", what, lo, *out);
        return script_error("%s must be %lld..%lld, not %lld", what, lo, hi, *out);
    }
    return true;
}

// --- starting a game --------------------------------------------------------------
const struct {
    const char *name;
    int32_t mode;
} player_modes[] = {{"single", PLAY_SINGLE}, {"battle", PLAY_BATTLE}, {"relay", PLAY_RELAY}};

const struct {
    const char *name;
    int32_t bits;
} devices[] = {{"mouse", CONTROL_MOUSE}, {"arrows", CONTROL_ARROWS}, {"letters", CONTROL_LETTERS},
               {"pad1", CONTROL_PAD1},   {"pad2", CONTROL_PAD2},     {"all", CONTROL_ALL}};

// A control set: a number 1..31 or device names joined by '+'.
bool controls_of(const std::string &s, ControlSet *out)
{
    if (!s.empty() && s[0] >= '0' && s[0] <= '9') {
        long long v;
        if (!number_in(s, 1, CONTROL_ALL, "a control set", &v))
            return false;
        *out = ControlSet(v);
        return true;
    }
    ControlSet bits = 0;
    size_t at = 0;
    while (at <= s.size()) {
        size_t end = s.find('+', at);
        if (end == std::string::npos)
            end = s.size();
        std::string name = s.substr(at, end - at);
        bool found = false;
        for (const auto &d : devices)
            if (name == d.name) {
                bits |= d.bits;
                found = true;
            }
        if (!found)
            return script_error("unknown device '%s' (mouse, arrows, letters, pad1, pad2, all)", name.c_str());
        at = end + 1;
    }
    *out = bits;
    return true;
}

// MODE PLAYERS [CONTROLS...] from a[at]: the player mode, a count that fits
// it, and each player's devices (defaults: every device for everyone; in a
// battle mouse and letter keys for player 1, arrow keys for player 2).
bool players_of(const ScriptArgs &a, size_t at, int32_t *mode, int32_t *count, ControlSet controls[4])
{
    if (a.size() < at + 2)
        return script_error("%s needs MODE PLAYERS [CONTROLS...]", a[0].c_str());
    *mode = 0;
    for (const auto &m : player_modes)
        if (a[at] == m.name)
            *mode = m.mode;
    if (!*mode)
        return script_error("unknown player mode '%s' (single, battle, relay)", a[at].c_str());
    long long n;
    long long lo = *mode == PLAY_SINGLE ? 1 : 2, hi = *mode == PLAY_RELAY ? 4 : lo;
    if (!number_in(a[at + 1], lo, hi, "the number of players", &n))
        return false;
    *count = int32_t(n);
    for (int i = 0; i < 4; ++i)
        controls[i] = CONTROL_ALL;
    if (*mode == PLAY_BATTLE) {
        controls[0] = CONTROL_MOUSE | CONTROL_LETTERS;
        controls[1] = CONTROL_ARROWS;
    }
    if (a.size() > at + 2 + size_t(n))
        return script_error("more control sets than players");
    for (size_t i = at + 2; i < a.size(); ++i)
        if (!controls_of(a[i], &controls[i - at - 2]))
            return false;
    return true;
}

// Reads a level file into the editor's level, as the game reads a file
// from outside; a file that is not a level is refused.
bool read_level_file(const std::string &path)
{
    LevelRecord record;
    if (!editor_read_level_file(path.c_str(), &record)) {
        // Why, from the file's kind and size: opening it again to say so
        // would wait for ever on a FIFO.
        struct stat st;
        if (stat(path.c_str(), &st) != 0)
            return script_error("cannot open the level file %s: %s", path.c_str(), std::strerror(errno));
        if (const char *kind = tool_file_kind(st.st_mode))
            return script_error("%s is %s, not a level file", path.c_str(), kind);
        if (st.st_size != LEVEL_RECORD_SIZE)
            return script_error("%s is not a level file (%lld bytes; a level file has %d)", path.c_str(),
                                (long long)st.st_size, LEVEL_RECORD_SIZE);
        return script_error("cannot read the level file %s", path.c_str());
    }
    editor.level = record;
    editor_recount();
    std::snprintf(editor.file_name, sizeof editor.file_name, "%s", path.c_str());
    std::snprintf(editor.external_name, sizeof editor.external_name, "%s", path.c_str());
    return true;
}

// Leaves whatever screen is showing as the front end does when it starts a
// game: its timers stop and the menu music ends.
void leave_screen()
{
    // clang-format off
    static const uint32_t screen_timers[] = {
        TIMER_MENU_IDLE,     TIMER_SPARKLE,      TIMER_LOGO_FADE_IN, TIMER_LOGO_HOLD,  TIMER_LOGO_FADE_OUT,
        TIMER_SCORES_SHOW,   TIMER_RESULTS_LOCK, TIMER_DYNASTY_HOLD, TIMER_VICTORY_LOCK, TIMER_EXTERNAL_LOAD,
        TIMER_ATTRACT_END,
    };
    // clang-format on
    for (uint32_t id : screen_timers)
        win_kill_timer(id);
    sound_stop(SOUND_MENU_MUSIC);
}

bool cmd_start(const ScriptArgs &a)
{
    if (a.size() < 2)
        return script_error("start campaign|solitaire|editor|external|attract ...");
    const std::string &kind = a[1];
    int32_t mode = PLAY_SINGLE, count = 1;
    ControlSet controls[4];
    long long n = 0;
    if (kind == "campaign" || kind == "solitaire") {
        bool campaign = kind == "campaign";
        if (a.size() < 3 ||
            !number_in(a[2], campaign ? 1 : 0, campaign ? CAMPAIGN_LEVELS : 3, campaign ? "the level" : "the grade",
                       &n) ||
            !players_of(a, 3, &mode, &count, controls))
            return false;
        leave_screen();
        if (campaign)
            game_start_campaign(mode, count, int32_t(n - 1), controls);
        else
            game_start_solitaire(mode, count, int32_t(n), controls);
    } else if (kind == "editor") {
        if (!want(a, 2, 2) || !read_level_file(a[2]))
            return false;
        leave_screen();
        game_start_editor_test(&editor.level);
    } else if (kind == "external") {
        if (a.size() < 3 || !read_level_file(a[2]) || !players_of(a, 3, &mode, &count, controls))
            return false;
        leave_screen();
        game_start_external(mode, count, controls, &editor.level);
    } else if (kind == "attract") {
        if (!want(a, 1, 1))
            return false;
        leave_screen();
        game_start_attract();
    } else {
        return script_error("unknown game '%s' (campaign, solitaire, editor, external, attract)", kind.c_str());
    }
    script_settle();
    return true;
}

// external [again] MODE PLAYERS [CONTROLS...]: the external-level loader as
// the set-up pages start it; its file chooser then waits for the script
// (`dialog file PATH`).  With `again`, the last file chosen is played
// without a chooser, as continuing the last game does.
bool cmd_external(const ScriptArgs &a)
{
    bool again = a.size() > 1 && a[1] == "again";
    int32_t mode = PLAY_SINGLE, count = 1;
    ControlSet controls[4];
    if (!players_of(a, again ? 2 : 1, &mode, &count, controls))
        return false;
    leave_screen();
    external_level_begin(mode, count, controls, again);
    script_settle();
    return true;
}

// --- selecting ------------------------------------------------------------------------
bool cell_of(const ScriptArgs &a, size_t at, CellPos *c)
{
    long long x, y;
    if (!number_in(a[at], 0, BOARD_COLUMNS - 1, "the column", &x) ||
        !number_in(a[at + 1], 0, BOARD_ROWS - 1, "the row", &y))
        return false;
    *c = CellPos{int32_t(x), int32_t(y)};
    return true;
}

bool pointer_of(const ScriptArgs &a, size_t at, int *p)
{
    long long v = 0;
    if (a.size() > at && !number_in(a[at], 0, 1, "the pointer", &v))
        return false;
    *p = int(v);
    return true;
}

void select_cell(int p, CellPos c)
{
    pointer_set(p, 32 * c.x + 16, 40 * c.y + 20);
    play_select_at_pointer(p);
    script_settle();
}

// The real input path: the mouse onto the cell's centre, then a click.
void pick_cell(CellPos c)
{
    hl_mouse_move(16 + 32 * c.x + 16, 40 + 40 * c.y + 20);
    script_settle();
    hl_mouse_left();
    script_settle();
}

// select X Y [P]: pointer P (0 or 1) onto cell (X, Y), and a select with it.
bool cmd_select(const ScriptArgs &a)
{
    CellPos c;
    int p;
    if (!want(a, 2, 3) || !cell_of(a, 1, &c) || !pointer_of(a, 3, &p))
        return false;
    select_cell(p, c);
    return true;
}

bool cmd_pick(const ScriptArgs &a)
{
    CellPos c;
    if (!want(a, 2, 2) || !cell_of(a, 1, &c))
        return false;
    pick_cell(c);
    return true;
}

// The middle of each panel button, in board-relative coordinates, in the
// layout of single and relay games and in the battle layout.
const struct {
    const char *name;
    int32_t solo_x, battle_x; // -1: not in that layout
} panel_buttons[] = {
    {"owl", 201, -1}, {"curse", 369, 106}, {"pause", 133, 41}, {"restart", 50, 341}, {"end", 736, 742},
};

bool cmd_panel(const ScriptArgs &a)
{
    int p;
    if (!want(a, 1, 2) || !pointer_of(a, 2, &p))
        return false;
    for (const auto &b : panel_buttons)
        if (a[1] == b.name) {
            int32_t x = game.player_mode == PLAY_BATTLE ? b.battle_x : b.solo_x;
            if (x < 0)
                return script_error("a battle game's panel has no %s", b.name);
            pointer_set(p, x, 495);
            play_select_at_pointer(p);
            script_settle();
            return true;
        }
    return script_error("unknown panel button '%s' (owl, curse, pause, restart, end)", a[1].c_str());
}

// act NAME [P]: what the players' keys do, called directly.
bool cmd_act(const ScriptArgs &a)
{
    int p;
    if (!want(a, 1, 2) || !pointer_of(a, 2, &p))
        return false;
    const std::string &n = a[1];
    if (n == "curse")
        play_arm_curse(p);
    else if (n == "owl")
        play_use_owl(p);
    else if (n == "pause")
        play_pause();
    else if (n == "resume")
        play_resume();
    else if (n == "restart")
        play_ask_restart();
    else if (n == "end")
        play_ask_end();
    else if (n == "undo")
        play_undo();
    else
        return script_error("unknown action '%s' (curse, owl, pause, resume, restart, end, undo)", n.c_str());
    script_settle();
    return true;
}

// --- settings of the state for edge cases --------------------------------------------------
bool cmd_cheat(const ScriptArgs &a)
{
    static const struct {
        const char *name;
        int32_t PlayerState::*field;
    } player_fields[] = {{"lives", &PlayerState::lives},
                         {"owls", &PlayerState::owls},
                         {"curses", &PlayerState::curses},
                         {"score", &PlayerState::score}};
    long long v, p;
    if (a.size() == 3) {
        if (!script_int(a[2], &v))
            return false;
        if (a[1] == "time")
            game.time_left = int32_t(v);
        else if (a[1] == "level")
            game.level_number = int32_t(v);
        else if (a[1] == "freeze")
            game.clock_frozen = v != 0;
        else
            return script_error("cheat time|level|freeze VALUE, or cheat lives|owls|curses|score PLAYER VALUE");
        return true;
    }
    if (!want(a, 3, 3) || !number_in(a[2], 1, 4, "the player", &p) || !script_int(a[3], &v))
        return false;
    for (const auto &f : player_fields)
        if (a[1] == f.name) {
            game.players[p - 1].*f.field = int32_t(v);
            return true;
        }
    return script_error("unknown player value '%s' (lives, owls, curses, score)", a[1].c_str());
}

// --- waiting ----------------------------------------------------------------------------------
bool dump_has(const std::string &line)
{
    std::string d = "\n" + script_dump();
    return d.find("\n" + line + "\n") != std::string::npos;
}

// wait-for MS KEY VALUE...: runs until the dump has the line "KEY VALUE...";
// after MS ms without it the run counts as failed (as with expect).
bool cmd_wait_for(const ScriptArgs &a)
{
    long long ms;
    if (a.size() < 4 || !script_int(a[1], &ms) || ms < 0)
        return script_error("wait-for MS KEY VALUE...");
    std::string line = a[2];
    for (size_t i = 3; i < a.size(); ++i)
        line += " " + a[i];
    for (long long t = 0; !dump_has(line); t += 10) {
        if (t >= ms || !script_running()) {
            script_error("'%s' did not come within %lld ms", line.c_str(), ms);
            script_expect_failed();
            return true;
        }
        script_run_for(10);
    }
    return true;
}

// --- the solver ---------------------------------------------------------------------------------
bool run_until(bool (*done)(), uint64_t ms)
{
    for (uint64_t t = 0; !done(); t += 10) {
        if (t >= ms || !script_running())
            return false;
        script_run_for(10);
    }
    return true;
}

// Play is about to come back: the banner, the hand-over card, the curse
// notice or the dynasty title is showing.
bool not_waiting()
{
    return screen_mode != MODE_LEVEL_INTRO && screen_mode != MODE_NEXT_PLAYER && screen_mode != MODE_CURSE_NOTICE &&
           screen_mode != MODE_DYNASTY_TITLE;
}
bool settled() { return screen_mode != MODE_PLAY || (!game.pair_shown && !game.pull_moving && !game.curse_running); }

bool holds_tile(CellPos c) { return is_tile(game.board.cell[cell_index(c.x, c.y)]); }

// pairs: prints every removable pair of the board ("pair X1 Y1 X2 Y2").
bool cmd_pairs(const ScriptArgs &a)
{
    if (!want(a, 0, 0))
        return false;
    std::vector<SolverPair> pairs;
    solver_pairs(game.board, &pairs);
    for (const SolverPair &p : pairs)
        std::printf("pair %d %d %d %d\n", p.a.x, p.a.y, p.b.x, p.b.y);
    std::fflush(stdout);
    return true;
}

// solve [direct] [PAIRS]: takes pairs off the board in an order that clears
// it, each tile picked with the mouse (the real input path), or with
// `direct` selected with pointer 0 as `select` does.  Stops after PAIRS
// pairs, when the level is over, or when play does not come back.
bool cmd_solve(const ScriptArgs &a)
{
    bool direct = false;
    long long limit = -1;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "direct")
            direct = true;
        else if (!number_in(a[i], 0, 1000, "the number of pairs", &limit))
            return false;
    }
    std::vector<SolverPair> plan;
    size_t next = 0;
    for (long long done = 0; limit < 0 || done < limit; ++done) {
        if (!run_until(not_waiting, 20000) || !run_until(settled, 10000))
            return script_error("solve: play did not come back (%s)", app_mode_name(screen_mode));
        if (screen_mode == MODE_LEVEL_COMPLETE)
            return true;
        if (screen_mode != MODE_PLAY)
            return script_error("solve: play stopped in %s", app_mode_name(screen_mode));
        if (next >= plan.size() || !holds_tile(plan[next].a) || !holds_tile(plan[next].b)) {
            next = 0;
            if (!solver_plan(game.board, &plan))
                return script_error("solve: no way found to clear this board");
        }
        SolverPair p = plan[next++];
        if (direct) {
            select_cell(0, p.a);
            select_cell(0, p.b);
        } else {
            pick_cell(p.a);
            if (!game.pair_shown && cell_is_none(game.pointers[0].selection) &&
                cell_is_none(game.pointers[1].selection))
                return script_error("solve: the click on %d,%d selected nothing (is the pointer input in?)", p.a.x,
                                    p.a.y);
            pick_cell(p.b);
        }
        if (!game.pair_shown)
            return script_error("solve: %d,%d and %d,%d made no pair", p.a.x, p.a.y, p.b.x, p.b.y);
        if (!run_until(settled, 10000))
            return script_error("solve: the pair was not removed");
    }
    return true;
}

// clang-format off
const ScriptCommand game_commands[] = {
    {"start", "start campaign LEVEL MODE PLAYERS [CONTROLS...] | solitaire GRADE MODE PLAYERS [CONTROLS...] |\n"
              "    editor FILE.lev | external FILE.lev MODE PLAYERS [CONTROLS...] | attract\n"
              "                          start a game at once (MODE single|battle|relay; CONTROLS 1..31 or\n"
              "                          names joined by +: mouse, arrows, letters, pad1, pad2, all)",
     cmd_start},
    {"external", "external [again] MODE PLAYERS [CONTROLS...]  the external-level loader (its chooser waits)",
     cmd_external},
    {"select", "select X Y [P]          pointer P (0 or 1) onto board cell X Y and select with it", cmd_select},
    {"pick", "pick X Y                move the mouse onto board cell X Y and click", cmd_pick},
    {"panel", "panel owl|curse|pause|restart|end [P]  select that panel button with pointer P", cmd_panel},
    {"act", "act curse|owl|pause|resume|restart|end|undo [P]  a player's action, as its key does", cmd_act},
    {"cheat", "cheat time|level|freeze V, cheat lives|owls|curses|score PLAYER V  set the game state", cmd_cheat},
    {"wait-for", "wait-for MS KEY VALUE...  run until the dump has that line (fails after MS ms)", cmd_wait_for},
    {"pairs", "pairs                   print the removable pairs of the board", cmd_pairs},
    {"solve", "solve [direct] [PAIRS]  clear the board pair by pair in an order the solver found", cmd_solve},
    {nullptr, nullptr, nullptr},
};
// clang-format on

void register_game() { script_register_commands(game_commands); }
SCRIPT_REGISTER(register_game)

} // namespace
