// The mixer (see sdl_mix.h).
#include "sdl_mix.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t ONE = uint64_t(1) << 32;

int32_t sample_at(const MixVoice &v, uint32_t frame, int channel)
{
    uint32_t i = frame * v.channels + uint32_t(channel < v.channels ? channel : 0);
    if (v.bits == 8)
        return (int32_t(v.data[i]) - 128) * 256;
    return int16_t(uint16_t(v.data[2 * i] | v.data[2 * i + 1] << 8));
}

// Linear between the frame at `pos` and the next one; past the last frame
// a loop goes on with the first, a sound that ends holds its last.
int32_t sample(const MixVoice &v, uint64_t pos, int channel)
{
    uint32_t i = uint32_t(pos >> 32);
    uint32_t next = i + 1 < v.frames ? i + 1 : (v.looping ? 0 : i);
    int32_t a = sample_at(v, i, channel), b = sample_at(v, next, channel);
    int64_t frac = int64_t((pos & (ONE - 1)) >> 16);
    return a + int32_t((int64_t(b - a) * frac) >> 16);
}

void mix_one(MixVoice &v, int32_t *acc, int frames, int out_channels)
{
    uint64_t end = uint64_t(v.frames) << 32;
    for (int f = 0; f < frames; ++f) {
        if (v.pos >= end) {
            if (!v.looping) {
                v.playing = false;
                return;
            }
            v.pos %= end;
        }
        int32_t left = sample(v, v.pos, 0);
        int32_t right = v.channels == 2 ? sample(v, v.pos, 1) : left;
        int32_t *a = acc + size_t(f) * size_t(out_channels);
        if (out_channels == 1) {
            a[0] += (left + right) / 2;
        } else {
            a[0] += left;
            a[1] += right;
        }
        v.pos += v.step;
    }
}

} // namespace

void sdl_mix_start(MixVoice *v, const uint8_t *data, uint32_t frames, int bits, int channels, uint32_t rate,
                   uint32_t device_rate, bool looping)
{
    v->data = data;
    v->frames = frames;
    v->bits = uint8_t(bits);
    v->channels = uint8_t(channels);
    v->looping = looping;
    v->step = device_rate ? (uint64_t(rate) << 32) / device_rate : ONE;
    v->pos = 0;
    v->playing = data && frames > 0;
}

void sdl_mix_voices(MixVoice *voices, int count, int16_t *out, int frames, int out_channels)
{
    constexpr int ACC = 2048; // samples summed at a time, on the stack
    if (frames <= 0 || out_channels <= 0 || out_channels > ACC)
        return;
    int32_t acc[ACC];
    int per = ACC / out_channels;
    for (int done = 0; done < frames;) {
        int n = std::min(frames - done, per);
        size_t samples = size_t(n) * size_t(out_channels);
        std::memset(acc, 0, samples * sizeof acc[0]);
        for (int i = 0; i < count; ++i)
            if (voices[i].playing && voices[i].data && voices[i].frames > 0)
                mix_one(voices[i], acc, n, out_channels);
        int16_t *o = out + size_t(done) * size_t(out_channels);
        for (size_t s = 0; s < samples; ++s)
            o[s] = int16_t(std::clamp(acc[s], -32768, 32767));
        done += n;
    }
}
