// The SDL backend's mixer (plain code, compiled in here since the test
// executable does not link the SDL backend): what the game wrote comes out
// at the device's rate, interpolated, summed, clipped, once or looped.
#include <gtest/gtest.h>
#include <vector>
#include "platform/sdl/sdl_mix.cpp"

namespace {

std::vector<uint8_t> pcm16(std::initializer_list<int> values)
{
    std::vector<uint8_t> b;
    for (int v : values) {
        b.push_back(uint8_t(v & 0xFF));
        b.push_back(uint8_t((v >> 8) & 0xFF));
    }
    return b;
}

// Mixes `frames` stereo frames of one voice; the left and right samples.
struct Mixed {
    std::vector<int> left, right;
    bool playing;
};

Mixed mix_one_voice(const std::vector<uint8_t> &data, int bits, int channels, uint32_t rate, uint32_t device_rate,
                    bool looping, int frames)
{
    MixVoice v = {};
    uint32_t frame_bytes = uint32_t(bits / 8 * channels);
    sdl_mix_start(&v, data.data(), uint32_t(data.size()) / frame_bytes, bits, channels, rate, device_rate, looping);
    std::vector<int16_t> out(size_t(frames) * 2, 1234); // not silence: the mixer clears it
    sdl_mix_voices(&v, 1, out.data(), frames, 2);
    Mixed m{{}, {}, v.playing};
    for (int f = 0; f < frames; ++f) {
        m.left.push_back(out[size_t(f) * 2]);
        m.right.push_back(out[size_t(f) * 2 + 1]);
    }
    return m;
}

struct MixCase {
    const char *what;
    std::vector<uint8_t> data;
    int bits, channels;
    uint32_t rate, device_rate;
    bool looping;
    std::vector<int> left, right; // right empty: the same as left
    bool still_playing;
};

// clang-format off
const MixCase mix_cases[] = {
    {"8-bit mono at the device's rate: centred on 128, both sides", {128, 192, 64, 255, 0}, 8, 1, 22050, 22050, false,
     {0, 16384, -16384, 32512, -32768, 0, 0}, {}, false},
    {"16-bit mono", pcm16({1000, -1000, 32767, -32768}), 16, 1, 22050, 22050, false, {1000, -1000, 32767, -32768, 0}, {}, false},
    {"16-bit stereo keeps its sides", pcm16({100, -100, 200, -200}), 16, 2, 22050, 22050, false,
     {100, 200, 0}, {-100, -200, 0}, false},
    {"half the rate: every other frame halfway between", pcm16({0, 1000, 2000}), 16, 1, 11025, 22050, false,
     {0, 500, 1000, 1500, 2000, 2000, 0, 0}, {}, false},
    {"a loop goes on from its start, interpolating across the seam", pcm16({0, 1000}), 16, 1, 11025, 22050, true,
     {0, 500, 1000, 500, 0, 500, 1000, 500}, {}, true},
    {"a sound longer than the mix plays on", pcm16({1, 2, 3, 4, 5, 6}), 16, 1, 22050, 22050, false, {1, 2, 3}, {}, true},
    {"a sound that ends leaves silence and stops", pcm16({7}), 16, 1, 22050, 22050, false, {7, 0, 0}, {}, false},
};
// clang-format on

TEST(SdlMix, PlaysWhatTheGameWroteAtTheDeviceRate)
{
    for (const MixCase &c : mix_cases) {
        int frames = int(c.left.size());
        Mixed m = mix_one_voice(c.data, c.bits, c.channels, c.rate, c.device_rate, c.looping, frames);
        EXPECT_EQ(m.left, c.left) << c.what;
        EXPECT_EQ(m.right, c.right.empty() ? c.left : c.right) << c.what;
        EXPECT_EQ(m.playing, c.still_playing) << c.what;
    }
}

TEST(SdlMix, EightThousandHertzTakesItsLengthInDeviceFrames)
{
    // The logo's rate: 8000 frames last a second, 22050 device frames.
    std::vector<uint8_t> data(8000, 200);
    Mixed before = mix_one_voice(data, 8, 1, 8000, 22050, false, 22049);
    EXPECT_TRUE(before.playing);
    Mixed after = mix_one_voice(data, 8, 1, 8000, 22050, false, 22052);
    EXPECT_FALSE(after.playing);
    EXPECT_EQ(after.left[22048], (200 - 128) * 256);
    EXPECT_EQ(after.left[22051], 0);
}

TEST(SdlMix, VoicesAddUpAndClip)
{
    std::vector<uint8_t> loud = pcm16({30000, -30000, 100});
    std::vector<uint8_t> quiet = pcm16({-20000, 20000, 50});
    MixVoice v[4] = {};
    sdl_mix_start(&v[0], loud.data(), 3, 16, 1, 22050, 22050, false);
    sdl_mix_start(&v[1], loud.data(), 3, 16, 1, 22050, 22050, false);
    sdl_mix_start(&v[2], quiet.data(), 3, 16, 1, 22050, 22050, false);
    // v[3] is a free voice and adds nothing.
    std::vector<int16_t> out(3 * 2);
    sdl_mix_voices(v, 4, out.data(), 3, 2);
    EXPECT_EQ(out[0], 32767);  // 30000 + 30000 - 20000 = 40000, clipped
    EXPECT_EQ(out[2], -32768); // -40000, clipped
    EXPECT_EQ(out[4], 250);
    EXPECT_EQ(out[5], 250);
}

TEST(SdlMix, LongMixesRunOnAcrossTheirPieces)
{
    // More frames than the mixer sums at a time: the ramp comes out whole.
    std::vector<int> ramp;
    for (int i = 0; i < 5000; ++i)
        ramp.push_back(i - 2500);
    std::vector<uint8_t> data;
    for (int v : ramp) {
        data.push_back(uint8_t(v & 0xFF));
        data.push_back(uint8_t((v >> 8) & 0xFF));
    }
    Mixed m = mix_one_voice(data, 16, 1, 22050, 22050, false, 5000);
    EXPECT_EQ(m.left, ramp);
    EXPECT_EQ(m.right, ramp);
}

TEST(SdlMix, MonoOutputTakesTheMiddleOfStereo)
{
    std::vector<uint8_t> data = pcm16({1000, 3000});
    MixVoice v = {};
    sdl_mix_start(&v, data.data(), 1, 16, 2, 22050, 22050, false);
    int16_t out[2] = {99, 99};
    sdl_mix_voices(&v, 1, out, 2, 1);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 0);
}

TEST(SdlMix, AnEmptyOrFreeVoiceDoesNotPlay)
{
    MixVoice v = {};
    sdl_mix_start(&v, nullptr, 10, 16, 1, 22050, 22050, false);
    EXPECT_FALSE(v.playing);
    uint8_t byte = 128;
    sdl_mix_start(&v, &byte, 0, 8, 1, 22050, 22050, true);
    EXPECT_FALSE(v.playing);
    int16_t out[4] = {5, 5, 5, 5};
    sdl_mix_voices(&v, 1, out, 2, 2);
    for (int16_t s : out)
        EXPECT_EQ(s, 0);
}

} // namespace
