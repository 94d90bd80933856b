// The application frame: start-up, the main loop, the window procedure that
// routes every message and every frame by the screen mode (state/mode.h).
#pragma once
#include <cstdint>
#include "../state/mode.h"

// --- frame state -------------------------------------------------------------
extern bool app_active;       // set and cleared only by WM_ACTIVATEAPP
extern bool first_activation; // no activation handled yet
extern int32_t parts_error;   // which program part failed to start (1..3)

// --- routing -------------------------------------------------------------------
intptr_t app_window_proc(uint32_t message, uintptr_t wparam, intptr_t lparam);
bool app_render_frame();
void app_reacquire_input();

// Fills every slot with the real handlers of the screens.
void app_install_handlers();
// Clears every slot (tests install their own handlers); the hooks stay set.
void app_clear_handlers();
// Sets every hook of the lower floors (app_hooks.cpp).
void app_install_hooks();

// --- start-up, main loop, shutdown -------------------------------------------------
int app_main();
// Start-up steps 1..12 (catalogue to program parts); false after a failure,
// which has been reported and released.
bool app_startup();
// One pass of the main loop; false once the quit message arrived.
bool app_loop_once();
int app_exit_code();
void app_shutdown();
bool app_start_parts();
void app_stop_parts();
void app_format_error_code(char *text, int value);

// "MODE_PLAY" and so on, for logs, dumps and scripts; nullptr if unknown.
const char *app_mode_name(int32_t mode);
// The mode of a name as app_mode_name writes it; -1 if unknown.
int32_t app_mode_from_name(const char *name);
