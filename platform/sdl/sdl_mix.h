// The sound device's mixer: every playing buffer (a voice) read straight
// from the samples the game wrote, at their own rate, 8 or 16 bit, mono or
// stereo, resampled on the fly to the device's rate and summed into 16-bit
// frames.  So each sound is kept once, as it was written, and nothing is
// converted ahead.  Plain code without SDL, so the tests can run it.
#pragma once
#include <cstdint>

struct MixVoice {
    const uint8_t *data; // the samples; nullptr: the voice is free
    uint32_t frames;     // whole frames in data
    uint8_t bits;        // 8 (unsigned) or 16 (signed, little-endian)
    uint8_t channels;    // 1 or 2
    bool playing;        // cleared by the mixer when a sound that does not loop ends
    bool looping;
    uint64_t step; // source frames per device frame, 32.32 fixed point
    uint64_t pos;  // the next source frame, 32.32 fixed point
};

// Sets a voice to play `frames` frames of `data` from the beginning.
void sdl_mix_start(MixVoice *v, const uint8_t *data, uint32_t frames, int bits, int channels, uint32_t rate,
                   uint32_t device_rate, bool looping);
// Adds every playing voice into `out` (`frames` frames of `out_channels`
// interleaved 16-bit samples, cleared first), clipping the sum.
void sdl_mix_voices(MixVoice *voices, int count, int16_t *out, int frames, int out_channels);
