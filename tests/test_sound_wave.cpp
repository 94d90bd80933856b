// The RIFF WAVE parser: what it takes from a good image, which damaged
// images it refuses, and a short deterministic mutation run that checks it
// never accepts samples outside the image (the fuzz target's check).
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "../sound/wave.h"
#include "fuzz/wave_fuzz.h"
#include "wave_images.h"

namespace {

// Parses a copy of exactly the image's size, so that a sanitizer build sees
// any read past its end.
bool parse(const std::vector<uint8_t> &img, WaveInfo *w, size_t *data_offset = nullptr)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[img.size() ? img.size() : 1]);
    if (!img.empty())
        std::memcpy(copy.get(), img.data(), img.size());
    bool ok = wave_parse(copy.get(), uint32_t(img.size()), w);
    if (ok && data_offset)
        *data_offset = size_t(w->data - copy.get());
    return ok;
}

std::vector<uint8_t> bytes(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

TEST(WaveParse, ReadsFormatAndSamples)
{
    std::vector<uint8_t> img = wave_image(10000, 16, 6, 0x11);
    WaveInfo w;
    size_t at = 0;
    ASSERT_TRUE(parse(img, &w, &at));
    EXPECT_EQ(w.format.format_tag, 1);
    EXPECT_EQ(w.format.channels, 1);
    EXPECT_EQ(w.format.samples_per_sec, 10000u);
    EXPECT_EQ(w.format.avg_bytes_per_sec, 20000u);
    EXPECT_EQ(w.format.block_align, 2);
    EXPECT_EQ(w.format.bits_per_sample, 16);
    EXPECT_EQ(at, 12u + 8 + 16 + 8);
    EXPECT_EQ(w.size, 6u);
}

// Images that are not what the resources hold but that a RIFF walk must
// still take: other chunks (odd ones padded), the chunks in any order, a
// short format block, a RIFF size that claims more than the image.
TEST(WaveParse, AcceptsWhatTheWalkAllows)
{
    std::vector<uint8_t> fmt = wave_fmt_body(11025, 8);
    std::vector<uint8_t> fmt14(fmt.begin(), fmt.begin() + 14);
    // clang-format off
    struct Case {
        const char *name;
        std::vector<uint8_t> image;
        uint32_t data_size;
        uint16_t bits;
    } cases[] = {
        {"odd chunk first", wave_riff({{"LIST", bytes(3, 'x')}, {"fmt ", fmt}, {"data", bytes(5, 1)}}), 5, 8},
        {"data before fmt", wave_riff({{"data", bytes(4, 1)}, {"fmt ", fmt}}), 4, 8},
        {"second fmt ignored", wave_riff({{"fmt ", fmt}, {"fmt ", bytes(16, 0xFF)}, {"data", bytes(2, 1)}}), 2, 8},
        {"14-byte fmt", wave_riff({{"fmt ", fmt14}, {"data", bytes(2, 1)}}), 2, 0},
        {"riff size too large", wave_riff({{"fmt ", fmt}, {"data", bytes(2, 1)}}, 1000), 2, 8},
        {"pad byte missing at the end", [&] {
             std::vector<uint8_t> v = wave_riff({{"fmt ", fmt}, {"data", bytes(3, 1)}});
             v.pop_back();
             return v;
         }(), 3, 8},
    };
    // clang-format on
    for (const Case &c : cases) {
        WaveInfo w;
        ASSERT_TRUE(parse(c.image, &w)) << c.name;
        EXPECT_EQ(w.size, c.data_size) << c.name;
        EXPECT_EQ(w.format.bits_per_sample, c.bits) << c.name;
        EXPECT_EQ(w.format.samples_per_sec, 11025u) << c.name;
    }
}

TEST(WaveParse, RefusesDamagedImages)
{
    std::vector<uint8_t> fmt = wave_fmt_body(11025, 8);
    std::vector<uint8_t> good = wave_image(11025, 8, 8);
    auto with = [&](size_t at, std::vector<uint8_t> patch) {
        std::vector<uint8_t> v = good;
        std::memcpy(v.data() + at, patch.data(), patch.size());
        return v;
    };
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
    const size_t data_size_at = 12 + 8 + 16 + 4;
    struct Case {
        const char *name;
        std::vector<uint8_t> image;
    } cases[] = {
        {"empty", {}},
        {"shorter than the header", cut(11)},
        {"header only", cut(12)},
        {"not RIFF", with(0, {'R', 'I', 'F', 'X'})},
        {"not WAVE", with(8, {'A', 'V', 'I', ' '})},
        {"no fmt", wave_riff({{"data", bytes(4, 1)}})},
        {"no data", wave_riff({{"fmt ", fmt}})},
        {"fmt of 13 bytes", wave_riff({{"fmt ", bytes(13, 1)}, {"data", bytes(4, 1)}})},
        {"chunk header cut off", cut(12 + 8 + 16 + 5)},
        {"samples cut off", cut(good.size() - 1)},
        {"data size past the end", with(data_size_at, {9, 0, 0, 0})},
        {"data size wraps", with(data_size_at, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"fmt size wraps", with(16, {0xF8, 0xFF, 0xFF, 0xFF})},
        {"riff ends before data", wave_riff({{"fmt ", fmt}, {"data", bytes(4, 1)}}, -12)},
        {"riff size zero", with(4, {0, 0, 0, 0})},
    };
    for (const Case &c : cases) {
        WaveInfo w;
        EXPECT_FALSE(parse(c.image, &w)) << c.name;
    }
    WaveInfo w;
    EXPECT_FALSE(wave_parse(nullptr, 100, &w));
}

// xorshift32: the same mutations on every run.
struct Rng {
    uint32_t s;
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    uint32_t below(uint32_t n) { return n ? next() % n : 0; }
};

void mutate(std::vector<uint8_t> &v, Rng &rng)
{
    static const uint32_t interesting[] = {0,    1,    2,    7,      8,          13,         14,         15,        16,
                                           0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF8, 0xFFFFFFFF};
    switch (rng.below(6)) {
    case 0: // flip a bit
        if (!v.empty())
            v[rng.below(uint32_t(v.size()))] ^= uint8_t(1u << rng.below(8));
        break;
    case 1: // a random byte
        if (!v.empty())
            v[rng.below(uint32_t(v.size()))] = uint8_t(rng.next());
        break;
    case 2: { // an interesting 32-bit value, most often over a size field
        if (v.size() < 4)
            break;
        uint32_t x = interesting[rng.below(sizeof interesting / sizeof *interesting)];
        size_t at = rng.below(uint32_t(v.size() - 3));
        for (int i = 0; i < 4; ++i)
            v[at + size_t(i)] = uint8_t(x >> 8 * i);
        break;
    }
    case 3: // cut off
        v.resize(rng.below(uint32_t(v.size()) + 1));
        break;
    case 4: // drop bytes from the middle
        if (!v.empty()) {
            size_t at = rng.below(uint32_t(v.size()));
            size_t n = 1 + rng.below(8);
            v.erase(v.begin() + long(at), v.begin() + long(std::min(v.size(), at + n)));
        }
        break;
    default: // insert bytes
        v.insert(v.begin() + long(rng.below(uint32_t(v.size()) + 1)), 1 + rng.below(8), uint8_t(rng.next()));
        break;
    }
}

bool check(const std::vector<uint8_t> &img)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[img.size() ? img.size() : 1]);
    if (!img.empty())
        std::memcpy(copy.get(), img.data(), img.size());
    return wave_fuzz_one(copy.get(), img.size());
}

TEST(WaveParse, MutatedImagesNeverReadPastTheirEnd)
{
    std::vector<uint8_t> fmt = wave_fmt_body(11025, 8);
    const std::vector<uint8_t> seeds[] = {
        wave_image(11025, 8, 24, 0x80),
        wave_riff({{"LIST", bytes(5, 'i')}, {"fmt ", fmt}, {"fact", bytes(4, 0)}, {"data", bytes(9, 2)}}),
        wave_riff({{"data", bytes(6, 3)}, {"fmt ", std::vector<uint8_t>(fmt.begin(), fmt.begin() + 14)}}, 40),
    };
    // Every truncation of every seed.
    for (const std::vector<uint8_t> &s : seeds)
        for (size_t n = 0; n <= s.size(); ++n)
            ASSERT_TRUE(check(std::vector<uint8_t>(s.begin(), s.begin() + long(n)))) << "cut at " << n;
    Rng rng{0x5A4D0001};
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        std::vector<uint8_t> v = seeds[rng.below(3)];
        for (uint32_t m = 1 + rng.below(4); m > 0; --m)
            mutate(v, rng);
        ASSERT_TRUE(check(v)) << "mutation " << i;
        WaveInfo w;
        accepted += parse(v, &w);
    }
    // The run must reach both answers to mean anything.
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 3900);
}

} // namespace
