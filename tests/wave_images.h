// Synthetic WAVE images for the tests: the real samples are generated
// elsewhere, and the sound code must not depend on their exact bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct WaveChunk {
    std::string id;
    std::vector<uint8_t> body;
};

inline void wave_put32(std::vector<uint8_t> &v, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(uint8_t(x >> 8 * i));
}

inline void wave_put16(std::vector<uint8_t> &v, uint16_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

// A 16-byte PCM "fmt " body.
inline std::vector<uint8_t> wave_fmt_body(uint32_t rate, uint16_t bits, uint16_t channels = 1)
{
    std::vector<uint8_t> b;
    uint16_t align = uint16_t(channels * bits / 8);
    wave_put16(b, 1);
    wave_put16(b, channels);
    wave_put32(b, rate);
    wave_put32(b, rate * align);
    wave_put16(b, align);
    wave_put16(b, bits);
    return b;
}

// "RIFF", its size, "WAVE" and the chunks, each padded to an even size.
// riff_size_delta corrupts the RIFF size on purpose.
inline std::vector<uint8_t> wave_riff(const std::vector<WaveChunk> &chunks, int64_t riff_size_delta = 0)
{
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const WaveChunk &c : chunks) {
        v.insert(v.end(), c.id.begin(), c.id.end());
        wave_put32(v, uint32_t(c.body.size()));
        v.insert(v.end(), c.body.begin(), c.body.end());
        if (c.body.size() & 1)
            v.push_back(0);
    }
    uint32_t riff = uint32_t(int64_t(v.size()) - 8 + riff_size_delta);
    for (int i = 0; i < 4; ++i)
        v[size_t(4 + i)] = uint8_t(riff >> 8 * i);
    return v;
}

// A plain mono PCM sound of `bytes` sample bytes, every byte `fill`.
inline std::vector<uint8_t> wave_image(uint32_t rate, uint16_t bits, uint32_t bytes, uint8_t fill = 0x80)
{
    return wave_riff({{"fmt ", wave_fmt_body(rate, bits)}, {"data", std::vector<uint8_t>(bytes, fill)}});
}
