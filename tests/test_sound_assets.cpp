// The 19 embedded samples: RIFF layout, format, length, level and ends.
// The sound code copies these bytes straight into device buffers, so a
// wrong rate or depth plays at the wrong pitch and a bad end clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/plat_res.h"
#include "sound/sound.h"

namespace {

struct SoundAssetCase {
    int32_t id;
    const char *name;
    int resource;
    uint32_t rate;
    uint16_t bits;
    double seconds;
    bool looped;
};

const SoundAssetCase kSoundAssets[] = {
    {SOUND_SELECT, "SOUND_SELECT", 158, 11025, 8, 0.15, false},
    {SOUND_PAIR, "SOUND_PAIR", 172, 11025, 8, 0.40, false},
    {SOUND_TICK, "SOUND_TICK", 178, 11025, 8, 0.08, false},
    {SOUND_LEVEL_START, "SOUND_LEVEL_START", 175, 11025, 8, 2.46, false},
    {SOUND_CLICK, "SOUND_CLICK", 174, 11025, 8, 0.05, false},
    {SOUND_QUESTION, "SOUND_QUESTION", 162, 11025, 8, 0.27, false},
    {SOUND_COUNT, "SOUND_COUNT", 187, 11025, 8, 0.22, false},
    {SOUND_LEVEL_DONE, "SOUND_LEVEL_DONE", 164, 11025, 8, 0.70, false},
    {SOUND_OWL, "SOUND_OWL", 165, 11025, 8, 0.37, false},
    {SOUND_LIFE_LOST, "SOUND_LIFE_LOST", 166, 8000, 8, 2.18, false},
    {SOUND_DYNASTY, "SOUND_DYNASTY", 169, 11025, 8, 1.33, true},
    {SOUND_CURSE_ARMED, "SOUND_CURSE_ARMED", 170, 11025, 8, 0.94, false},
    {SOUND_CURSE_CAST, "SOUND_CURSE_CAST", 171, 11025, 8, 0.36, false},
    {SOUND_FANFARE, "SOUND_FANFARE", 173, 11025, 8, 3.81, false},
    {SOUND_HIGH_SCORE, "SOUND_HIGH_SCORE", 176, 11025, 8, 0.83, false},
    {SOUND_GAME_OVER, "SOUND_GAME_OVER", 177, 11025, 8, 0.71, false},
    {SOUND_LOGO, "SOUND_LOGO", 179, 8000, 8, 3.80, false},
    {SOUND_NEXT_PLAYER, "SOUND_NEXT_PLAYER", 180, 11025, 8, 0.46, false},
    {SOUND_MENU_MUSIC, "SOUND_MENU_MUSIC", 273, 10000, 16, 5.00, true},
};
static_assert(std::size(kSoundAssets) == SOUND_IDS, "one row per sound");

void PrintTo(const SoundAssetCase &c, std::ostream *os) { *os << c.name << " (WAVE " << c.resource << ")"; }

uint32_t rd32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t rd16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

struct Chunk {
    std::string id;
    uint32_t offset; // of the chunk's data
    uint32_t size;
};

struct Wave {
    uint16_t format_tag, channels, block_align, bits;
    uint32_t rate, avg_bytes;
    std::vector<double> samples; // -1 .. 1, 0 is silence
    double step;                 // one quantisation step
};

// Walks the RIFF image strictly: every byte must belong to a chunk.
::testing::AssertionResult parse_riff(const uint8_t *d, uint32_t size, std::vector<Chunk> *chunks)
{
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return ::testing::AssertionFailure() << "no RIFF/WAVE header";
    if (rd32(d + 4) != size - 8)
        return ::testing::AssertionFailure() << "RIFF size " << rd32(d + 4) << " for " << size << " bytes";
    uint32_t pos = 12;
    while (pos < size) {
        if (size - pos < 8)
            return ::testing::AssertionFailure() << "truncated chunk header at " << pos;
        uint32_t n = rd32(d + pos + 4);
        uint32_t padded = n + (n & 1);
        if (padded > size - pos - 8)
            return ::testing::AssertionFailure() << "chunk at " << pos << " runs past the end";
        chunks->push_back({std::string(reinterpret_cast<const char *>(d + pos), 4), pos + 8, n});
        pos += 8 + padded;
    }
    return ::testing::AssertionSuccess();
}

Wave decode(const uint8_t *d, const Chunk &fmt, const Chunk &data)
{
    Wave w{};
    const uint8_t *f = d + fmt.offset;
    w.format_tag = rd16(f);
    w.channels = rd16(f + 2);
    w.rate = rd32(f + 4);
    w.avg_bytes = rd32(f + 8);
    w.block_align = rd16(f + 12);
    w.bits = rd16(f + 14);
    const uint8_t *s = d + data.offset;
    if (w.bits == 8) {
        w.step = 1.0 / 128;
        for (uint32_t i = 0; i < data.size; ++i)
            w.samples.push_back((s[i] - 128) / 128.0);
    } else if (w.bits == 16) {
        w.step = 1.0 / 32768;
        for (uint32_t i = 0; i + 1 < data.size; i += 2)
            w.samples.push_back(int16_t(rd16(s + i)) / 32768.0);
    }
    return w;
}

// Loads the sound's resource; fails the test when it is not a clean
// "fmt " + "data" image.
bool load(const SoundAssetCase &c, Wave *w)
{
    const uint8_t *d = nullptr;
    uint32_t size = 0;
    if (!res_find("WAVE", c.resource, &d, &size)) {
        ADD_FAILURE() << "no WAVE resource " << c.resource;
        return false;
    }
    std::vector<Chunk> chunks;
    ::testing::AssertionResult riff = parse_riff(d, size, &chunks);
    EXPECT_TRUE(riff);
    if (!riff)
        return false;
    if (chunks.size() != 2 || chunks[0].id != "fmt " || chunks[1].id != "data") {
        std::string seen;
        for (const Chunk &k : chunks)
            seen += "'" + k.id + "' ";
        ADD_FAILURE() << "chunks are " << seen << "instead of 'fmt ' 'data'";
        return false;
    }
    EXPECT_EQ(chunks[0].size, 16u) << "the format block is plain PCM";
    if (chunks[0].size != 16)
        return false;
    *w = decode(d, chunks[0], chunks[1]);
    EXPECT_EQ(chunks[1].size % (c.bits / 8u), 0u) << "a partial sample at the end of the data";
    return true;
}

double peak(const std::vector<double> &x, size_t from, size_t to)
{
    double m = 0;
    for (size_t i = from; i < to; ++i)
        m = std::max(m, std::fabs(x[i]));
    return m;
}

class SoundAsset : public ::testing::TestWithParam<SoundAssetCase> {};

TEST_P(SoundAsset, FormatMatchesTheSoundTable)
{
    const SoundAssetCase &c = GetParam();
    Wave w;
    ASSERT_TRUE(load(c, &w));
    EXPECT_EQ(w.format_tag, 1) << "plain PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, c.rate);
    EXPECT_EQ(w.bits, c.bits);
    EXPECT_EQ(w.block_align, c.bits / 8);
    EXPECT_EQ(w.avg_bytes, c.rate * (c.bits / 8u));
    double seconds = double(w.samples.size()) / c.rate;
    EXPECT_NEAR(seconds, c.seconds, c.seconds * 0.03) << "length " << seconds << " s";
}

TEST_P(SoundAsset, LevelIsCleanAndCentred)
{
    const SoundAssetCase &c = GetParam();
    Wave w;
    ASSERT_TRUE(load(c, &w));
    ASSERT_FALSE(w.samples.empty());
    // No clipped sample, and headroom for the copies of a sound that
    // overlap: every sample at least 1 dB below full scale.
    double p = peak(w.samples, 0, w.samples.size());
    EXPECT_LE(20 * std::log10(p), -1.0) << "peak " << p;
    EXPECT_GE(20 * std::log10(p), -30.0) << "nearly silent, peak " << p;
    double sum = 0;
    for (double v : w.samples)
        sum += v;
    EXPECT_LE(std::fabs(sum / double(w.samples.size())), 0.005) << "DC offset";
}

TEST_P(SoundAsset, EndsInSilenceOrLoopsSeamlessly)
{
    const SoundAssetCase &c = GetParam();
    Wave w;
    ASSERT_TRUE(load(c, &w));
    const std::vector<double> &x = w.samples;
    const size_t n = x.size();
    ASSERT_GT(n, 300u);
    if (!c.looped) {
        // Starting or stopping away from silence is a click.
        EXPECT_LE(std::fabs(x[0]), w.step) << "first sample";
        EXPECT_LE(std::fabs(x[n - 1]), w.step) << "last sample";
        size_t tail = c.rate / 100; // 10 ms
        EXPECT_LE(peak(x, n - tail, n), 0.1) << "the sound is cut off rather than faded";
        return;
    }
    // Played in a loop, the first sample follows the last: it must continue
    // the line through the last two about as well as the samples near the
    // end continue theirs (a cut note or a broken period misses by far more).
    const size_t window = 256;
    double sq = 0;
    for (size_t i = n - window; i + 2 < n; ++i) {
        double e = x[i + 2] - 2 * x[i + 1] + x[i];
        sq += e * e;
    }
    double typical = std::sqrt(sq / double(window - 2));
    double miss = std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]);
    EXPECT_LE(miss, 2 * typical + w.step) << "the join misses by " << miss << ", typically " << typical;
}

std::string case_name(const ::testing::TestParamInfo<SoundAssetCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, SoundAsset, ::testing::ValuesIn(kSoundAssets), case_name);

} // namespace
