// Builds packed bitmaps (the form of a "BITMAP" resource: 40-byte header,
// colour table, bottom-up rows) for tests, benchmarks and tools that put
// synthetic pictures in place of the program's own.
#pragma once
#include <cstdint>
#include <vector>

struct DibRgb {
    uint8_t r, g, b;
};

// bits is 4 or 8; pixel(x, y) gives the colour-table index of each pixel,
// y counted from the top.  The colours-used field holds colours.size().
template <class PixelFn>
std::vector<uint8_t> dib_build(int w, int h, int bits, const std::vector<DibRgb> &colours, PixelFn pixel)
{
    int stride = ((w * bits + 31) / 32) * 4;
    std::vector<uint8_t> d(40 + 4 * colours.size() + size_t(stride) * size_t(h), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, uint32_t(w));
    put32(8, uint32_t(h));
    d[12] = 1;
    d[14] = uint8_t(bits);
    put32(32, uint32_t(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        d[40 + 4 * i] = colours[i].b;
        d[41 + 4 * i] = colours[i].g;
        d[42 + 4 * i] = colours[i].r;
    }
    uint8_t *rows = d.data() + 40 + 4 * colours.size();
    for (int y = 0; y < h; ++y) {
        uint8_t *row = rows + size_t(h - 1 - y) * size_t(stride);
        for (int x = 0; x < w; ++x) {
            int v = pixel(x, y);
            if (bits == 8)
                row[x] = uint8_t(v);
            else if (x & 1)
                row[x >> 1] |= uint8_t(v & 15);
            else
                row[x >> 1] |= uint8_t((v & 15) << 4);
        }
    }
    return d;
}
