// Presenting on the light path: the flipped frame compared with the one on
// screen, and what changed converted through the palette and scaled into a
// full-HD window surface by our own table.  A whole frame (a palette
// change, a new screen) beside the common case, a pointer moved.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "../platform/sdl/sdl_scale.cpp"

namespace {

struct Present {
    std::vector<uint8_t> before, after, window;
    uint32_t lut[256];
    ScaleLut pairs; // the same palette with its pairs, as whole frames use it
    ScaleMap map;
    int ww = 1920, wh = 1080;
    Present() : before(SCALE_PIC_W * SCALE_PIC_H), after(SCALE_PIC_W * SCALE_PIC_H), window(size_t(1920) * 1080 * 4)
    {
        for (size_t i = 0; i < before.size(); ++i)
            before[i] = uint8_t(i * 7 + i / 800);
        after = before;
        for (int i = 0; i < 256; ++i)
            lut[i] = 0xFF000000u | uint32_t(i) * 0x010101u;
        std::memcpy(pairs.one, lut, sizeof lut);
        scale_lut_pairs(&pairs);
        scale_build(&map, ww, wh);
    }
    ~Present() { scale_lut_drop_pairs(&pairs); }
};

void BM_present_whole_frame_1080p(benchmark::State &state)
{
    Present p;
    ScaleRect all = {0, 0, SCALE_PIC_W, SCALE_PIC_H};
    for (auto _ : state) {
        scale_convert(p.map, p.before.data(), p.pairs, all, p.window.data(), p.ww * 4, 4);
        benchmark::DoNotOptimize(p.window.data());
        benchmark::ClobberMemory();
    }
}

void BM_present_pointer_move_1080p(benchmark::State &state)
{
    Present p;
    // The pointer's old and new places (two 20 x 30 boxes).
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            p.after[size_t(200 + y) * SCALE_PIC_W + 300 + x] ^= 1;
            p.after[size_t(230 + y) * SCALE_PIC_W + 330 + x] ^= 1;
        }
    for (auto _ : state) {
        ScaleRect rects[16];
        int n = scale_changed(p.before.data(), p.after.data(), rects, 16);
        for (int i = 0; i < n; ++i)
            scale_convert(p.map, p.after.data(), p.lut, rects[i], p.window.data(), p.ww * 4, 4);
        benchmark::DoNotOptimize(p.window.data());
        benchmark::ClobberMemory();
    }
}

// Making the pairs of a new palette, which a whole frame after a palette
// change pays once.
void BM_present_palette_pairs(benchmark::State &state)
{
    Present p;
    for (auto _ : state) {
        scale_lut_pairs(&p.pairs);
        benchmark::DoNotOptimize(p.pairs.two);
    }
}

void BM_present_still_frame(benchmark::State &state)
{
    Present p;
    for (auto _ : state) {
        ScaleRect rects[16];
        benchmark::DoNotOptimize(scale_changed(p.before.data(), p.after.data(), rects, 16));
    }
}

} // namespace

BENCHMARK(BM_present_whole_frame_1080p);
BENCHMARK(BM_present_pointer_move_1080p);
BENCHMARK(BM_present_palette_pairs);
BENCHMARK(BM_present_still_frame);
