// Shared test fixtures: a fresh program state on the headless backend.
#pragma once
#include <cstdint>

// Resets the platform (virtual clock 0, no timers, no input), the handler
// slots, the game state, the editor state, the recorded calls and the frame
// state; the program counts as active and past its first activation.
void test_reset();
// Releases the display, pictures and sound the program holds (before a
// platform reset).
void test_release_program();
// Installs the real handlers of every screen (after test_reset).
void test_install_real_handlers();
// Runs the message loop for ms of virtual time (messages, timers, tickers).
void test_run(uint64_t ms);
// Runs until nothing is waiting at the current time.
void test_settle();
// Returns the number of recorded calls whose text starts with prefix.
int test_recorded(const char *prefix);
// Whether the menu has been entered since the last reset: its main page
// shown with its idle timer running (a reset leaves no timer behind).
bool test_on_main_menu();
