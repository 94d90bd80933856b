// Headless surface loss and screenshots.
#include <cstdio>
#include <cstring>
#include <vector>
#include <zlib.h>
#include "../common/win_internal.h"
#include "../plat_vid.h"
#include "hl.h"
#include "hl_internal.h"

namespace {

// Builds 800 x 600 PNG screenshots in memory and writes each with a single fwrite. hl_write_png
// takes the composed RGB picture when a dialog was painted, and otherwise the indexed front buffer
// with its palette. write_png then compresses the rows and wraps each part with chunk, which uses
// put32 for the length and checksum. PNG numbers go most significant byte first, so 800 is stored
// as 00 00 03 20.
void put32(std::vector<uint8_t> &v, uint32_t x)
{
    v.push_back(uint8_t(x >> 24));
    v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

void chunk(std::vector<uint8_t> &png, const char *type, const std::vector<uint8_t> &data)
{
    put32(png, uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    uLong crc = crc32(0L, png.data() + start, uInt(png.size() - start));
    put32(png, uint32_t(crc));
}

} // namespace

void hl_video_lose_surfaces() { vid_internal_lose_all(); }

bool hl_screen_rgb(std::vector<uint8_t> *rgb)
{
    // 1,440,000 bytes: 600 rows of 2400, three bytes a pixel with no padding.
    rgb->assign(800 * 600 * 3, 0);
    return vid_screen_rgb(rgb->data());
}

// Writes an 800 x 600 PNG from rows of `row_bytes` each: true colour
// (`palette` null) or indexed with a 256-entry palette.
static bool write_png(const char *path, const uint8_t *pixels, size_t pitch, size_t row_bytes, const VidColour *palette,
                      int level)
{
    std::vector<uint8_t> raw;
    raw.reserve(600 * (row_bytes + 1));
    for (int y = 0; y < 600; ++y) {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), pixels + size_t(y) * pitch, pixels + size_t(y) * pitch + row_bytes);
    }
    uLongf zlen = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), uLong(raw.size()), level) != Z_OK)
        return false;
    z.resize(zlen);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, 800);
    put32(ihdr, 600);
    ihdr.insert(ihdr.end(), {8, uint8_t(palette ? 3 : 2), 0, 0, 0}); // 8-bit indexed or RGB
    chunk(png, "IHDR", ihdr);
    if (palette) {
        std::vector<uint8_t> plte;
        for (int i = 0; i < 256; ++i) {
            plte.push_back(palette[i].r);
            plte.push_back(palette[i].g);
            plte.push_back(palette[i].b);
        }
        chunk(png, "PLTE", plte);
    }
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});

    FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

bool hl_write_png(const char *path)
{
    int pitch = 0;
    const uint8_t *front = vid_internal_front(&pitch);
    if (!front || !path)
        return false;
    // A dialog open over the picture: the screenshot is in true colour.
    std::vector<uint8_t> rgb;
    if (hl_dialog_paint(&rgb))
        return write_png(path, rgb.data(), 2400, 2400, nullptr, 6);
    return write_png(path, front, size_t(pitch), 800, vid_internal_palette(), 9);
}
