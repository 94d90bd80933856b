// Headless backend internals shared between its files.
#pragma once

void hl_core_reset();
void hl_sound_reset();
void hl_dlg_reset();
