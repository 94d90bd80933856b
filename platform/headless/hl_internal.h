// Headless backend internals shared between its files.
#pragma once

void hl_core_reset();
void hl_sound_reset();
void hl_misc_reset();

// A private folder for the settings of a run given none (hl_tempdir.cpp);
// nullptr when none could be made.
const char *hl_private_config_dir();
void hl_dlg_reset();
#include <cstdint>
#include <vector>
// The open dialogs painted over the front buffer (false: none, or no painter).
bool hl_dialog_paint(std::vector<uint8_t> *rgb);
