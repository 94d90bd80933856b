// The dialogs' font (assets/fonts/dialog.ttf, DejaVu Sans cut down by
// tools/fonts/make.py) has a glyph for every character the dialogs can
// draw: all of Latin-1, in which the catalogue's texts of the four
// languages and what the player types are kept, and the two dashes.  A
// character it lacks would show as a box in some language's dialog.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

uint32_t be16(const std::vector<uint8_t> &d, size_t at) { return at + 2 <= d.size() ? d[at] << 8 | d[at + 1] : 0; }
uint32_t be32(const std::vector<uint8_t> &d, size_t at) { return be16(d, at) << 16 | be16(d, at + 2); }

// The characters of the font's Unicode cmap (format 4) that map to a glyph.
std::set<uint32_t> mapped(const std::vector<uint8_t> &f)
{
    std::set<uint32_t> out;
    size_t cmap = 0;
    for (uint32_t t = 0, n = be16(f, 4); t < n; ++t)
        if (be32(f, 12 + 16 * t) == 0x636D6170) // "cmap"
            cmap = be32(f, 12 + 16 * t + 8);
    if (!cmap)
        return out;
    for (uint32_t s = 0, n = be16(f, cmap + 2); s < n; ++s) {
        size_t table = cmap + be32(f, cmap + 4 + 8 * s + 4);
        if (be16(f, table) != 4)
            continue;
        uint32_t segments = be16(f, table + 6) / 2;
        size_t ends = table + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
               offsets = deltas + 2 * segments;
        for (uint32_t i = 0; i < segments; ++i) {
            uint32_t end = be16(f, ends + 2 * i), start = be16(f, starts + 2 * i);
            uint32_t delta = be16(f, deltas + 2 * i), offset = be16(f, offsets + 2 * i);
            for (uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
                uint32_t glyph;
                if (offset == 0)
                    glyph = (c + delta) & 0xFFFF;
                else {
                    glyph = be16(f, offsets + 2 * i + offset + 2 * (c - start));
                    glyph = glyph ? (glyph + delta) & 0xFFFF : 0;
                }
                if (glyph)
                    out.insert(c);
            }
        }
    }
    return out;
}

TEST(DialogFont, HasAGlyphForEveryCharacterTheDialogsDraw)
{
    const char *src = std::getenv("SANDMERE_SOURCE_DIR");
    ASSERT_NE(src, nullptr) << "run through CTest (SANDMERE_SOURCE_DIR)";
    std::ifstream in(std::string(src) + "/assets/fonts/dialog.ttf", std::ios::binary);
    std::vector<uint8_t> font((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(font.size(), 1000u);
    std::set<uint32_t> have = mapped(font);
    std::vector<uint32_t> want = {0x2013, 0x2014};
    for (uint32_t c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c > 0x9F) // the controls of Latin-1 draw nothing
            want.push_back(c);
    for (uint32_t c : want)
        EXPECT_TRUE(have.count(c)) << "no glyph for U+" << std::hex << c;
    // Cut down: not the whole font of several thousand characters.
    EXPECT_LT(have.size(), 300u);
}

} // namespace
