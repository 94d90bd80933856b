// Frames of the game screen, the editor screen and the screens around play,
// drawn and converted for presenting (800 x 600 palette indices to 32-bit
// pixels with the real backend's own conversion, scale_convert at the
// picture's own size), and a palette change with its sheet reload; each
// beside a plain copy of the same number of bytes, measured in the same
// run.  The heaviest game frame is also timed step by step (drawn,
// flipped, converted), so that a change to one step shows in its own
// figure; the summary after the table gives every figure as a multiple of
// the 32-bit copy.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "../app/app.h"
#include "../editor/editor.h"
#include "../frontend/screens.h"
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_win.h"
#include "../platform/sdl/sdl_scale.h"
#include "../play/play.h"
#include "../state/settings.h"
#include "../text/catalogue.h"

namespace {

constexpr size_t SCREEN = 800 * 600;

bool started = false;

void start_display()
{
    if (started)
        return;
    started = true;
    hl_reset();
    catalogue_init();
    win_create("Sandmere", app_window_proc);
    // The game's own pictures, which it carries: the frames as players see them.
    if (!display_open() || !resources_load() || !display_create_sheets())
        std::abort();
}

void enter(int32_t mode, int backdrop)
{
    start_display();
    screen_mode = mode;
    set_backdrop_index(backdrop);
    display_set_palette(nullptr);
    apply_backdrop_palette();
}

// The heaviest board: every playing-field cell a tile, a pair line round
// the whole frame, both selections, the pair's frames, a vanishing curse,
// a whole row sliding, and a full panel.
void heaviest_game()
{
    game_state_clear();
    game.kind = GAME_CAMPAIGN;
    game.player_mode = PLAY_SINGLE;
    for (int x = 1; x <= 22; ++x)
        for (int y = 1; y <= 10; ++y)
            game.board.cell[cell_index(x, y)] = 1 + (x * 3 + y * 7) % 80;
    for (int x = 1; x <= 22; ++x) {
        game.board.cell[cell_index(x, 0)] = TILE_LINE_HORIZONTAL;
        game.board.cell[cell_index(x, 11)] = TILE_LINE_HORIZONTAL;
    }
    for (int y = 1; y <= 10; ++y) {
        game.board.cell[cell_index(0, y)] = TILE_LINE_VERTICAL;
        game.board.cell[cell_index(23, y)] = TILE_LINE_VERTICAL;
    }
    game.board.cell[cell_index(0, 0)] = TILE_CORNER_EAST_SOUTH;
    game.board.cell[cell_index(23, 0)] = TILE_CORNER_WEST_SOUTH;
    game.board.cell[cell_index(0, 11)] = TILE_CORNER_EAST_NORTH;
    game.board.cell[cell_index(23, 11)] = TILE_CORNER_WEST_NORTH;
    game.pointers[0].selection = {3, 3};
    game.pointers[1].selection = {9, 4};
    game.pair_shown = true;
    game.pair_a = {1, 1};
    game.pair_b = {22, 10};
    game.curse_running = true;
    game.curse_cell = {12, 7};
    game.curse_frame = 1;
    game.board.cell[cell_index(22, 5)] = TILE_EMPTY; // the gap the row slides into
    game.pull_tail = {1, 5};
    game.pull_head = {21, 5};
    game.pull_step_x = 1;
    game.pull_offset_x = 16;
    game.pull_moving = true;
    game.time_left = 321;
    game.players[0] = {987654, 5, 5, 6, true};
    enter(MODE_PLAY, 3);
}

void busy_editor()
{
    game_state_clear();
    std::memset(&editor, 0, sizeof editor);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 12; ++y)
            editor.level.cells[cell_index(x, y)] = (x + y) % 3 ? 1 + (x * 5 + y) % 40 : 0;
    editor_recount();
    editor.chosen_code = 7;
    editor.highlight = true;
    enter(MODE_EDITOR, 7);
}

// What the real backend does with a whole flipped frame: every palette
// index through the palette to a 32-bit pixel of the window, here one of
// the picture's own size.
struct Converter {
    ScaleMap map;
    ScaleLut lut;
    std::vector<uint32_t> out = std::vector<uint32_t>(SCREEN);
    Converter()
    {
        scale_build(&map, 800, 600);
        VidColour pal[256];
        vid_palette_get(display_palette(), 0, 256, pal);
        for (int i = 0; i < 256; ++i)
            lut.one[i] = 0xFF000000u | uint32_t(pal[i].r) << 16 | uint32_t(pal[i].g) << 8 | pal[i].b;
        scale_lut_pairs(&lut); // as the backend has them for whole frames
    }
    ~Converter() { scale_lut_drop_pairs(&lut); }
    void front()
    {
        uint8_t *p = nullptr;
        int pitch = 0;
        if (vid_lock(display.primary, &p, &pitch) != VID_OK)
            std::abort();
        scale_convert(map, p, lut, ScaleRect{0, 0, 800, 600}, reinterpret_cast<uint8_t *>(out.data()), 800 * 4, 4);
        vid_unlock(display.primary);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
};

void frame_loop(benchmark::State &state, bool (*render)())
{
    Converter c;
    for (auto _ : state) {
        if (!render() || !display_present())
            state.SkipWithError("a drawing step failed");
        c.front();
    }
}

void BM_game_screen_heaviest(benchmark::State &state)
{
    heaviest_game();
    frame_loop(state, draw_game_screen);
}

// The same frame step by step: drawn into the back buffer, flipped, and
// converted.
void BM_game_frame_step_draw(benchmark::State &state)
{
    heaviest_game();
    for (auto _ : state)
        if (!draw_game_screen())
            state.SkipWithError("a drawing step failed");
}

void BM_game_frame_step_flip(benchmark::State &state)
{
    heaviest_game();
    if (!draw_game_screen())
        state.SkipWithError("a drawing step failed");
    for (auto _ : state)
        if (!display_present())
            state.SkipWithError("the flip failed");
}

void BM_game_frame_step_convert(benchmark::State &state)
{
    heaviest_game();
    if (!draw_game_screen() || !display_present())
        state.SkipWithError("a drawing step failed");
    Converter c;
    for (auto _ : state)
        c.front();
}

void BM_editor_screen(benchmark::State &state)
{
    busy_editor();
    frame_loop(state, draw_editor_screen);
}

// The help page with the most example boards, the high-score table while a
// name is typed, the dynasty title with its curtain half up.
void BM_help_page_boards(benchmark::State &state)
{
    enter(MODE_HOW_TO_PLAY, 8);
    help.help_page_index = 2;
    frame_loop(state, help_render);
}

void BM_high_score_entry(benchmark::State &state)
{
    enter(MODE_HIGH_SCORES, 8);
    scores_set_defaults(&high_scores);
    scores_screen = ScoresScreen{};
    scores_screen.scores_state = SCORES_ENTERING;
    frame_loop(state, scores_render);
}

void BM_dynasty_title(benchmark::State &state)
{
    start_display();
    screen_mode = MODE_DYNASTY_TITLE;
    set_backdrop_index(8);
    display_set_palette(dynasty_palette);
    dynasty.dynasty_index = 5;
    dynasty.reveal = 100;
    dynasty.reveal_done = false;
    frame_loop(state, dynasty_render);
}

// A frame as the light path costs it: the heaviest game frame drawn with
// the pointer moved, compared with the frame on screen, and what changed
// converted (at the window's own size, 800 x 600).
void BM_game_screen_heaviest_light_path(benchmark::State &state)
{
    heaviest_game();
    std::vector<uint8_t> shown(SCREEN);
    std::vector<uint32_t> out(SCREEN);
    ScaleMap map;
    scale_build(&map, 800, 600);
    VidColour pal[256];
    vid_palette_get(display_palette(), 0, 256, pal);
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)
        lut[i] = 0xFF000000u | uint32_t(pal[i].r) << 16 | uint32_t(pal[i].g) << 8 | pal[i].b;
    pointer_setup_arrow(0, 0, false);
    pointer_set_display(1);
    pointer_visible = true;
    int k = 0;
    long changed = 0;
    for (auto _ : state) {
        k = (k + 1) % 64;
        pointer_set(0, 200 + k * 5, 150 + k * 3);
        if (!draw_game_screen() || !display_present())
            state.SkipWithError("a drawing step failed");
        uint8_t *p = nullptr;
        int pitch = 0;
        if (vid_lock(display.primary, &p, &pitch) != VID_OK)
            std::abort();
        ScaleRect rects[16];
        int n = scale_changed(shown.data(), p, rects, 16);
        for (int i = 0; i < n; ++i) {
            changed += long(rects[i].w) * rects[i].h;
            scale_convert(map, p, lut, rects[i], reinterpret_cast<uint8_t *>(out.data()), 800 * 4, 4);
            for (int y = rects[i].y; y < rects[i].y + rects[i].h; ++y)
                std::memcpy(&shown[size_t(y) * 800 + size_t(rects[i].x)], p + size_t(y) * 800 + size_t(rects[i].x),
                            size_t(rects[i].w));
        }
        vid_unlock(display.primary);
        benchmark::DoNotOptimize(out.data());
    }
    // The share of the picture converted per frame: what the light path saves.
    state.counters["converted_share"] = double(changed) / (double(SCREEN) * double(state.iterations()));
}

void BM_palette_change_with_reload(benchmark::State &state)
{
    enter(MODE_PLAY, 0);
    int k = 0;
    for (auto _ : state) {
        k = 1 - k;
        if (!display_set_palette(game_palettes[k]))
            state.SkipWithError("the sheets did not reload");
    }
}

void copy_loop(benchmark::State &state, size_t bytes)
{
    std::vector<uint8_t> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

void BM_memcpy_frame_8bit(benchmark::State &state) { copy_loop(state, SCREEN); }
void BM_memcpy_frame_32bit(benchmark::State &state) { copy_loop(state, SCREEN * 4); }

} // namespace

BENCHMARK(BM_memcpy_frame_8bit);
BENCHMARK(BM_memcpy_frame_32bit);
BENCHMARK(BM_game_screen_heaviest);
BENCHMARK(BM_game_frame_step_draw);
BENCHMARK(BM_game_frame_step_flip);
BENCHMARK(BM_game_frame_step_convert);
BENCHMARK(BM_game_screen_heaviest_light_path);
BENCHMARK(BM_editor_screen);
BENCHMARK(BM_palette_change_with_reload);
BENCHMARK(BM_help_page_boards);
BENCHMARK(BM_high_score_entry);
BENCHMARK(BM_dynasty_title);
