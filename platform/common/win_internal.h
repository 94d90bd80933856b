// Shared-code internals that the backends use.
#pragma once
#include <cstddef>
#include <cstdint>

// Forgets the window, every queued message and every timer (tests).
void win_internal_reset();
// Earliest due time of a window timer, UINT64_MAX if none runs.
uint64_t win_internal_next_timer();
size_t win_internal_queue_length();

// Shared video state (video.cpp).
void vid_internal_reset();
// The front buffer and its palette, for presenting and screenshots.
const uint8_t *vid_internal_front(int *pitch);
const struct VidColour *vid_internal_palette();
// Marks every surface lost (the headless backend's surface-loss test).
void vid_internal_lose_all();

// Shared settings-store state (store.cpp).
void reg_internal_reset();
// Shared file state (fs.cpp).
void fs_internal_reset();

// Resources put in place by tests (res.cpp): data nullptr removes one.
void res_internal_override(const char *type, int number, const uint8_t *data, uint32_t size);
void res_internal_reset();
