// The screens around play that show information and wait or time out: the
// high-score table and the results, the help pages, the start-up logo, the
// dynasty title, the victory and the closing screens.  Their state and
// handlers, for the routing, the tests and the harness's dump.
#pragma once
#include <atomic>
#include <cstdint>
#include "../platform/plat_vid.h"

// --- high scores --------------------------------------------------------------------
constexpr int SCORE_PLACES = 10;
constexpr int SCORE_NAME_SIZE = 27;   // bytes per name, NUL included
constexpr int SCORE_NAME_CHARS = 24;  // at most this many typed characters
constexpr int SCORE_NAME_WIDTH = 350; // no typing once ">name_" is this wide
constexpr int32_t SCORE_SHOWN_MAX = 999999;
constexpr uint32_t SCORES_FILE_SIZE = 310;
extern const char *const SCORES_FILE; // "Highscores.sdm", in the working folder

struct HighScoreTable {
    int32_t scores[SCORE_PLACES];              // best first
    char names[SCORE_PLACES][SCORE_NAME_SIZE]; // NUL-terminated
};
extern HighScoreTable high_scores;

enum : int32_t { SCORES_VIEWING = 0, SCORES_ENTERING = 1 };

struct ScoresScreen {
    int32_t scores_state;  // SCORES_VIEWING, SCORES_ENTERING (also once confirmed)
    int32_t edit_row;      // place 0..9 of the new entry
    int32_t name_cursor;   // index of "_" in the new name; -1 once confirmed
    int32_t save_failures; // saves that failed this run (each was reported)
    int32_t results_count;
    int32_t ranked_score[4];
    int32_t ranked_player[4];
    bool results_locked;
};
extern ScoresScreen scores_screen;

// The default table: hearts, and three words at places 3, 5 and 7.
void scores_set_defaults(HighScoreTable *t);
// Reads a table from the bytes of a high-score file over `t`; a short file
// fills what it holds, bytes past 310 are ignored, every name ends within
// its buffer afterwards.
void scores_read_bytes(HighScoreTable *t, const uint8_t *bytes, uint32_t size);
// The 310 bytes of the file for `t`.
void scores_write_bytes(const HighScoreTable *t, uint8_t out[SCORES_FILE_SIZE]);
// The score as the table shows it: 0..999999.
int32_t scores_shown(int32_t score);
// The name column runs from x 186 to the score digits at 576.  A typed name
// always fits; a name from a file is drawn only as far as it fits, so that
// the table never reaches past the screen.
constexpr int SCORE_NAME_COLUMN = 390;
// How many characters of a name fit into the table's name column.
int scores_name_fit(const char *name);

// Writes the table to its file; a failure is shown to the player (and
// counted) and the table in memory stays as it is.
bool scores_save();

bool scores_on_timer(uint32_t id);
void scores_on_key(int vk);
void scores_on_move();
void scores_on_click();
bool scores_render();

bool results_on_timer(uint32_t id);
void results_on_input();
bool results_render();

// --- help pages -------------------------------------------------------------------------
constexpr int HELP_PAGES_MAX = 11;
struct HelpScreen {
    int32_t help_page_index; // 0..10
};
extern HelpScreen help;

// The last page: the next row of the help texts begins with "@".
bool help_on_last_page();
void help_on_key(int vk);
void help_on_click();
void help_on_gamepad_move(int joystick, uint32_t position);
void help_on_gamepad_button(int joystick, uint32_t buttons);
bool help_render();

// --- start-up logo ----------------------------------------------------------------------
// How often the first picture of the logo is tried before the logo is
// skipped (a display that never takes it must not hold the start).
constexpr int INTRO_DRAW_TRIES = 50;
struct IntroScreen {
    VidColour saved_palette[256];
    VidColour faded_palette[256];
    int32_t fade_level; // 0..256
};
extern IntroScreen intro;

bool intro_on_timer(uint32_t id);

// --- dynasty title ----------------------------------------------------------------------
constexpr int32_t REVEAL_END = 200; // the curtain is gone once reveal passes this
struct DynastyScreen {
    int32_t dynasty_index; // 0..7
    // Moved by the reveal ticker on the timer thread.
    std::atomic<int32_t> reveal; // 0..202
    std::atomic<bool> reveal_done;
    std::atomic<int32_t> ticker; // 0: not running
};
extern DynastyScreen dynasty;

bool dynasty_on_timer(uint32_t id);
void dynasty_skip();
bool dynasty_render();
// One step of the reveal (the ticker's function).
void dynasty_reveal_tick(uintptr_t user);

// --- victory and closing ------------------------------------------------------------------
struct VictoryScreen {
    bool victory_locked;
};
extern VictoryScreen victory;

bool victory_on_timer(uint32_t id);
void victory_continue();
bool victory_render();

bool closing_on_timer(uint32_t id);
bool closing_render();
