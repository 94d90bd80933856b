// The sound device on SDL's audio, with our own small mixer (sdl_mix.h).
// Every buffer owns one voice, so its copies overlap exactly as the game
// counts them; the voices play the samples the game wrote, kept once and
// shared by duplicates, resampled as they are mixed.  The game stops one
// looping sound from a ticker's thread, so every call takes the lock
// below; the voices the audio thread reads are changed only under SDL's
// device lock as well.
#include <SDL.h>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <vector>
#include "../plat_aud.h"
#include "sdl_internal.h"
#include "sdl_mix.h"

namespace {

constexpr int DEVICE_RATE = 22050; // well above every sample rate the game uses
constexpr int DEVICE_CHUNK = 512;  // about 23 ms: clicks follow the click
constexpr uint32_t MAX_BYTES = 64u << 20;
constexpr int MAX_VOICES = 64; // the game makes 30 buffers

struct AudSamples {
    int sharers;
    AudFormat format;
    std::vector<uint8_t> bytes; // what the game wrote: what is played
};

} // namespace

struct AudBuffer {
    AudSamples *samples;
    int voice;
    bool looping;
};

namespace {

// What the audio thread reads: plain data with nothing to destroy, since
// SDL's audio thread may still run while the program ends (see
// aud_device_release).
struct SdlMixer {
    MixVoice voices[MAX_VOICES];
    int channels;
};

SdlMixer mixer;

struct SdlAudio {
    std::mutex lock;
    SDL_AudioDeviceID device = 0; // stays open once made (see aud_device_release)
    bool open = false;            // the game holds the device
    int rate = 0;
    AudBuffer *by_voice[MAX_VOICES] = {}; // nullptr: a free voice
};

SdlAudio audio;

void mix(void *, Uint8 *stream, int len)
{
    int frames = len / int(sizeof(int16_t)) / (mixer.channels > 0 ? mixer.channels : 1);
    sdl_mix_voices(mixer.voices, MAX_VOICES, reinterpret_cast<int16_t *>(stream), frames, mixer.channels);
}

// The voices change only while the audio thread is not mixing them.
struct DeviceLock {
    DeviceLock()
    {
        if (audio.device)
            SDL_LockAudioDevice(audio.device);
    }
    ~DeviceLock()
    {
        if (audio.device)
            SDL_UnlockAudioDevice(audio.device);
    }
    DeviceLock(const DeviceLock &) = delete;
    DeviceLock &operator=(const DeviceLock &) = delete;
};

bool format_ok(const AudFormat *f)
{
    return f && f->format_tag == 1 && (f->channels == 1 || f->channels == 2) &&
           (f->bits_per_sample == 8 || f->bits_per_sample == 16) && f->samples_per_sec >= 1000 &&
           f->samples_per_sec <= 192000;
}

int take_voice(AudBuffer *b)
{
    for (int i = 0; i < MAX_VOICES; ++i)
        if (!audio.by_voice[i]) {
            audio.by_voice[i] = b;
            return i;
        }
    return -1;
}

void silence(int voice)
{
    DeviceLock g;
    mixer.voices[voice] = MixVoice{};
}

// Stops every voice that plays these samples, before they change or go.
void halt_sharers(const AudSamples *s)
{
    for (int i = 0; i < MAX_VOICES; ++i)
        if (audio.by_voice[i] && audio.by_voice[i]->samples == s)
            silence(i);
}

AudBuffer *new_buffer(AudSamples *s)
{
    AudBuffer *b = new AudBuffer{s, -1, false};
    b->voice = take_voice(b);
    if (b->voice < 0) {
        delete b;
        return nullptr;
    }
    ++s->sharers;
    return b;
}

// ALSA reports on standard error what it could not open (eight lines on a
// machine without a sound card) through a handler that can be replaced;
// the game says in one line of its own that it plays silently.
void alsa_quiet(const char *, int, const char *, int, const char *, ...) {}

void keep_alsa_quiet()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Already loaded where SDL links it, loaded now where SDL would load it.
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(alsa_quiet);
    // Kept loaded: the handler must stay in place for as long as ALSA runs.
}

bool open_device()
{
    keep_alsa_quiet();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want = {}, have = {};
    want.freq = DEVICE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = DEVICE_CHUNK;
    want.callback = mix;
    // Without changes allowed SDL converts to whatever the device takes.
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio.device)
        return false;
    audio.rate = have.freq;
    mixer.channels = have.channels;
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

} // namespace

bool aud_device_create()
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (audio.open)
        return true;
    if (!audio.device && !open_device()) {
        // SDL's audio stays initialised until the program ends: ending it
        // now would wait for its device watcher in the middle of start-up.
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "sandmere: no sound device; the game plays without sound\n");
        told = true;
        return false;
    }
    audio.open = true;
    return true;
}

bool aud_set_cooperative()
{
    std::lock_guard<std::mutex> g(audio.lock);
    return audio.open;
}

// The voices go silent and the game's buffers let go of them, but the
// device stays open until the program ends: closing it waits for the audio
// thread's period and its drain of two more (about 70 ms), and ending SDL's
// audio waits for ALSA's device watcher to finish its sleep and its probe
// of every card slot.  The mixer's data has nothing to destroy, so the
// audio thread mixes silence until the process is gone.
void aud_device_release()
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!audio.open)
        return;
    audio.open = false;
    for (int i = 0; i < MAX_VOICES; ++i) {
        silence(i);
        // Buffers the game still holds keep their samples until released.
        if (audio.by_voice[i])
            audio.by_voice[i]->voice = -1;
        audio.by_voice[i] = nullptr;
    }
}

AudBuffer *aud_buffer_create(const AudFormat *format, uint32_t bytes)
{
    if (!format_ok(format) || bytes == 0 || bytes > MAX_BYTES)
        return nullptr;
    std::lock_guard<std::mutex> g(audio.lock);
    if (!audio.open)
        return nullptr;
    uint8_t quiet = format->bits_per_sample == 8 ? 0x80 : 0x00;
    AudSamples *s = new AudSamples{0, *format, std::vector<uint8_t>(bytes, quiet)};
    AudBuffer *b = new_buffer(s);
    if (!b)
        delete s;
    return b;
}

AudBuffer *aud_buffer_duplicate(AudBuffer *src)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!audio.open || !src)
        return nullptr;
    return new_buffer(src->samples);
}

bool aud_buffer_lock(AudBuffer *b, uint32_t offset, uint32_t bytes, void **part1, uint32_t *bytes1, void **part2,
                     uint32_t *bytes2)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b || !part1 || !bytes1)
        return false;
    std::vector<uint8_t> &data = b->samples->bytes;
    if (offset > data.size() || bytes > data.size() - offset)
        return false;
    // The voices read these bytes; they stop before the game writes.
    halt_sharers(b->samples);
    *part1 = data.data() + offset;
    *bytes1 = bytes;
    if (part2)
        *part2 = nullptr;
    if (bytes2)
        *bytes2 = 0;
    return true;
}

bool aud_buffer_unlock(AudBuffer *b)
{
    std::lock_guard<std::mutex> g(audio.lock);
    return b && audio.open;
}

bool aud_buffer_play(AudBuffer *b, bool looping)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b || !audio.open || b->voice < 0)
        return false;
    const AudSamples &s = *b->samples;
    uint32_t frame = uint32_t(s.format.bits_per_sample / 8) * s.format.channels;
    uint32_t frames = uint32_t(s.bytes.size()) / frame; // whole frames only
    if (frames == 0)
        return false;
    DeviceLock d;
    MixVoice &v = mixer.voices[b->voice];
    // A buffer that plays already goes on, as a sound device's buffer does;
    // only a change of the looping flag starts it again.
    if (v.playing && v.looping == looping)
        return true;
    sdl_mix_start(&v, s.bytes.data(), frames, s.format.bits_per_sample, s.format.channels, s.format.samples_per_sec,
                  uint32_t(audio.rate), looping);
    b->looping = looping;
    return true;
}

bool aud_buffer_stop(AudBuffer *b)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b)
        return false;
    if (audio.open && b->voice >= 0)
        silence(b->voice);
    b->looping = false;
    return true;
}

// Every play starts at the beginning, so a rewind is all there is to do;
// the game never sets another position.
bool aud_buffer_set_position(AudBuffer *b, uint32_t byte_position) { return b && byte_position == 0; }

uint32_t aud_buffer_status(AudBuffer *b)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b)
        return 0;
    bool playing = false, looping = false;
    if (audio.open && b->voice >= 0) {
        DeviceLock d;
        playing = mixer.voices[b->voice].playing;
        looping = mixer.voices[b->voice].looping;
    }
    b->looping = playing && looping;
    return playing ? AUD_STATUS_PLAYING | (looping ? uint32_t(AUD_STATUS_LOOPING) : 0u) : 0u;
}

// Memory of ours is never lost.
bool aud_buffer_restore(AudBuffer *b) { return b != nullptr; }

void aud_buffer_release(AudBuffer *b)
{
    if (!b)
        return;
    std::lock_guard<std::mutex> g(audio.lock);
    if (audio.open && b->voice >= 0) {
        silence(b->voice);
        audio.by_voice[b->voice] = nullptr;
    }
    AudSamples *s = b->samples;
    if (--s->sharers == 0) {
        if (audio.open)
            halt_sharers(s);
        delete s;
    }
    delete b;
}
