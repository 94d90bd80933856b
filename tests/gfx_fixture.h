// A display opened on the headless backend with the synthetic pictures,
// and pixel readers for the back buffer and the sheets.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include "../platform/plat_vid.h"
#include "gfx_pictures.h"

// Starts the display as start-up does (open, pictures and palettes,
// sheets), in the given screen mode under game palette 0.
void gfx_start(int32_t mode);
void gfx_stop();

// A colour as 0xRRGGBB.
constexpr uint32_t rgb(DibRgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
uint32_t atlas_rgb(int index);   // colour `index` of bitmap 107
uint32_t panel_rgb(int index);   // of bitmap 116
uint32_t pointer_rgb(int index); // of bitmap 154
// The colour the backdrop (game palette 0, offset (0, 0)) shows at screen
// pixel (x, y) of the play area.
uint32_t backdrop_rgb(int x, int y);

// Pixels through the current palette.
uint32_t back_pixel(int x, int y);
uint32_t front_pixel(int x, int y);
uint32_t sheet_pixel(VidSurface *s, int x, int y);
uint8_t back_index(int x, int y);

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override { gfx_start(1); }
    void TearDown() override { gfx_stop(); }
};
