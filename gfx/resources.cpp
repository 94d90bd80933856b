// The picture resources and the palettes built from their colour tables.
#include <cstring>
#include "../platform/plat_res.h"
#include "dib.h"
#include "display.h"
#include "sheets.h"

const VidColour static_colours[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {43, 95, 33, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {216, 216, 102, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {182, 174, 24, 0},  {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

const int backdrop_resources[10] = {136, 132, 128, 215, 129, 137, 127, 126, 135, 134};

VidPalette *intro_palette, *menu_palette, *dynasty_palette, *victory_palette, *game_palettes[10];

namespace {

struct LoadedBitmap {
    int number;
    const uint8_t *data;
    uint32_t size;
};

// The eighteen pictures in the order they are loaded, with the start-up
// step that names each; the ten textures share step 9.
struct LoadStep {
    int number;
    int step;
};
// clang-format off
const LoadStep load_steps[] = {
    {240, 1}, {103, 2}, {149, 3}, {116, 4}, {107, 5}, {154, 6}, {153, 7}, {155, 8},
    {136, 9}, {132, 9}, {128, 9}, {215, 9}, {129, 9}, {137, 9}, {127, 9}, {126, 9}, {135, 9}, {134, 9},
};
// clang-format on
constexpr int BITMAPS = int(sizeof load_steps / sizeof load_steps[0]);

LoadedBitmap loaded[BITMAPS];
int loaded_count = 0;
int32_t init_step = 0;

// Copies up to quota colour-table entries of a picture to work[at...];
// returns the index after the last one written, or -1 without the picture.
int copy_colours(VidColour *work, int at, int resource, int quota)
{
    uint32_t size = 0;
    const uint8_t *data = bitmap_resource(resource, &size);
    DibInfo info;
    if (!data || !dib_read_info(data, size, &info))
        return -1;
    int n = dib_colour_count(resource);
    if (n > quota)
        n = quota;
    for (int i = 0; i < n && at < 256; ++i, ++at) {
        const uint8_t *c = info.table + 4 * i;
        work[at] = {c[2], c[1], c[0], 0};
    }
    return at;
}

// The colours of the two sheets every screen but the logo draws from: the
// panel pictures (which hold the large font's colours too) and the pointer
// pictures (which hold those of the highlight bar).
int append_sheet_colours(VidColour *work, int at)
{
    if (at < 0)
        return -1;
    at = copy_colours(work, at, 116, 16);
    return at < 0 ? -1 : copy_colours(work, at, 154, 16);
}

void put_static_colours(VidColour *work)
{
    std::memcpy(work, static_colours, 10 * sizeof(VidColour));
    std::memcpy(work + 246, static_colours + 10, 10 * sizeof(VidColour));
}

// One step of the palette table: a picture's colours from an index.
struct ColourRun {
    int resource, at, quota;
};

bool build(VidPalette **out, bool statics, bool sheets, const ColourRun *runs, int n_runs)
{
    VidColour work[256];
    std::memset(work, 0, sizeof work);
    if (statics)
        put_static_colours(work);
    int at = 0;
    for (int i = 0; i < n_runs; ++i) {
        at = copy_colours(work, runs[i].at >= 0 ? runs[i].at : at, runs[i].resource, runs[i].quota);
        if (at < 0)
            return false;
    }
    if (sheets && append_sheet_colours(work, at) < 0)
        return false;
    *out = vid_create_palette(work);
    return *out != nullptr;
}

constexpr int NEXT = -1; // a run that starts after the last entry written

bool build_palettes()
{
    const ColourRun intro[] = {{240, 0, 255}};
    const ColourRun menu[] = {{103, 10, 200}};
    const ColourRun dynasty[] = {{149, 0, 200}};
    const ColourRun victory[] = {{127, 0, 80}, {155, NEXT, 128}};
    init_step = 11;
    if (!build(&intro_palette, false, false, intro, 1))
        return false;
    init_step = 12;
    if (!build(&menu_palette, true, true, menu, 1))
        return false;
    init_step = 13;
    if (!build(&dynasty_palette, false, true, dynasty, 1))
        return false;
    init_step = 14;
    if (!build(&victory_palette, false, true, victory, 2))
        return false;
    init_step = 15;
    for (int i = 0; i < 10; ++i) {
        const ColourRun game[] = {{backdrop_resources[i], 10, 128}, {107, NEXT, 16}};
        if (!build(&game_palettes[i], true, true, game, 2))
            return false;
    }
    return true;
}

} // namespace

bool resources_load()
{
    loaded_count = 0;
    for (const LoadStep &s : load_steps) {
        init_step = s.step;
        const uint8_t *data = nullptr;
        uint32_t size = 0;
        DibInfo info;
        // A picture that is not a whole bitmap counts as missing.
        if (!res_find("BITMAP", s.number, &data, &size) || !dib_read_info(data, size, &info))
            return false;
        loaded[loaded_count++] = {s.number, data, size};
    }
    return build_palettes();
}

int32_t resources_init_step() { return init_step; }

void resources_release()
{
    VidPalette **all[] = {&intro_palette, &menu_palette, &dynasty_palette, &victory_palette};
    for (VidPalette **p : all) {
        if (display.dd && *p)
            vid_release_palette(*p);
        if (display.palette == *p)
            display.palette = nullptr;
        *p = nullptr;
    }
    for (VidPalette *&p : game_palettes) {
        if (display.dd && p)
            vid_release_palette(p);
        if (display.palette == p)
            display.palette = nullptr;
        p = nullptr;
    }
    loaded_count = 0;
}

const uint8_t *bitmap_resource(int number, uint32_t *size)
{
    for (int i = 0; i < loaded_count; ++i)
        if (loaded[i].number == number) {
            if (size)
                *size = loaded[i].size;
            return loaded[i].data;
        }
    return nullptr;
}

int dib_colour_count(int resource)
{
    uint32_t size = 0;
    const uint8_t *data = bitmap_resource(resource, &size);
    DibInfo info;
    if (!data || !dib_read_info(data, size, &info))
        return 0;
    return info.colours;
}
