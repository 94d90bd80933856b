// The front-end screens as the rest of the game sees them: the stored
// settings, the main menu, set-up and level codes, high scores and results,
// the help and information screens.
#pragma once
#include <cstdint>
#include "../levels/level_codes.h"
#include "../platform/plat_keys.h"
#include "../state/settings.h"

// --- stored settings (the records are in state/settings.h) ---------------------
// Read once at start-up; written at exit (settings_save: "Language" only
// when the dialog changed a setting, "Game" always, and the highest code
// when it is saved automatically).
void settings_load();
void settings_save();
// The one place the game's language changes: the setting, the catalogue's
// texts and the dialog layer's own words (a value outside 0..3 is English).
void settings_apply_language(int32_t language);
bool settings_dialog_brush_create();
void settings_dialog_brush_release();
// The stored values: "Language" (when changed) and "Game".
void settings_store();
// Saves (true) or loads (false) the highest level code: 1 done, 0 nothing
// to do, -1 the store failed.
int32_t code_store(bool save);
// The "Language" value of the current settings, other stored bits kept.
uint32_t settings_language_value(uint32_t stored);

// The settings dialog, modal over the menu (called with the menu timers
// stopped).
void settings_dialog_run();

// --- main menu ------------------------------------------------------------------------
bool menu_init();
void menu_shutdown();
void menu_enter();
void figures_step();
// Bar widths of every page in the current language (after a language change).
void menu_compute_widths();
void menu_timers_start();
void menu_timers_stop();

// --- set-up and level codes -----------------------------------------------------------
void setup_check_stored();

// --- high scores and results --------------------------------------------------------------
void scores_load();
bool scores_enter(int32_t score);
void scores_view();
void results_enter(int32_t count, int32_t *scores);

// --- help and information screens ---------------------------------------------------------
void help_enter();
void intro_enter();
void dynasty_enter(int32_t d);
void victory_enter();
void closing_enter();

// --- the sound switch --------------------------------------------------------------------
// The key that switches all sound and music off and on, on every screen
// and in every language: no screen uses it for anything else.  The window
// procedure hands it here before any screen sees it.
constexpr int SOUND_SWITCH_KEY = VK_F2;
void sound_switch_toggle();
// The caption that says which way the switch went, in the current
// language, while it shows; nullptr otherwise.
const char *sound_switch_caption();
// Draws that caption over whatever frame was drawn (app_render_frame).
bool sound_switch_draw();
// No caption (tests).
void sound_switch_reset();

// Fills the handler slots of the front-end modes (app_install_handlers):
// the menu's and those of the other front-end screens.
void frontend_install_handlers();
void menu_install_handlers();
void info_install_handlers();

// Calls to screens that are not built yet are recorded here, in order, as
// "name(arguments)", so that tests can see them.
void frontend_record(const char *call);
const char *frontend_recorded(int i); // nullptr past the last
int frontend_recorded_count();
void frontend_clear_recorded();
