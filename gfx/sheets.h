// Picture resources, palettes, sprite sheets and the blits every screen is
// drawn with.
#pragma once
#include <cstdint>
#include "../platform/plat_vid.h"

extern const VidColour static_colours[20]; // indices 0..9 and 246..255
extern const int backdrop_resources[10];   // backdrop_index -> resource
extern int32_t backdrop_index;

extern VidPalette *intro_palette;
extern VidPalette *menu_palette;
extern VidPalette *dynasty_palette;
extern VidPalette *victory_palette;
extern VidPalette *game_palettes[10];

bool resources_load();
int32_t resources_init_step();
void resources_release();
// The packed bitmap of a picture resource (nullptr if not loaded).
const uint8_t *bitmap_resource(int number, uint32_t *size);

void set_backdrop_index(int32_t i);
void apply_backdrop_palette();
bool sheets_reload();

bool blit_keyed(int x, int y, int w, int h, VidSurface *sheet, int sx, int sy);
bool blit_opaque(int x, int y, int w, int h, VidSurface *sheet, int sx, int sy);
bool copy_front_to_back();
bool fill_backdrop(int x, int y, int w, int h, int ox, int oy);

bool set_colour_key(VidSurface *sheet, uint8_t r, uint8_t g, uint8_t b);
bool match_colour(VidSurface *sheet, uint8_t r, uint8_t g, uint8_t b, uint8_t *index);
bool dib_to_dc(VidSurface *dc, int x, int y, int w, int h, int resource, int sx, int sy);
bool stretch_dib_to_dc(VidSurface *dc, int x, int y, int w, int h, int resource, int sx, int sy, int sw, int sh);
int dib_colour_count(int resource);
