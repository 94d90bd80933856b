// Headless backend internals shared between its files.
#pragma once

void hl_core_reset();
void hl_sound_reset();
void hl_dlg_reset();
#include <cstdint>
#include <vector>
// The open dialogs painted over the front buffer (false: none, or no painter).
bool hl_dialog_paint(std::vector<uint8_t> *rgb);
