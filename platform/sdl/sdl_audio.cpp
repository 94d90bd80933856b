// The sound device on SDL_mixer.  Every buffer owns one mixer channel, so
// its copies overlap exactly as the game counts them; the samples are
// converted to the device's format once, when the buffer is unlocked after
// filling, and duplicates share them.  What is kept is what is played,
// once: the converted block, cut to its length, and not the game's own copy
// as well.  The game stops one looping sound from a ticker's thread, so
// every call takes the one lock below.
#include <SDL_mixer.h>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <vector>
#include "../plat_aud.h"
#include "sdl_internal.h"

namespace {

constexpr int DEVICE_RATE = 22050; // well above every sample rate the game uses
constexpr int DEVICE_CHUNK = 512;  // about 23 ms: clicks follow the click
constexpr uint32_t MAX_BYTES = 64u << 20;

struct AudSamples {
    int sharers;
    AudFormat format;
    uint32_t bytes;           // the buffer's size as the game made it
    std::vector<uint8_t> raw; // what the game writes, until it is converted
    Uint8 *converted;         // in the device's format (SDL_malloc)
    Mix_Chunk chunk;          // over `converted`
};

} // namespace

struct AudBuffer {
    AudSamples *samples;
    int channel;
    bool looping;
};

namespace {

struct SdlAudio {
    std::mutex lock;
    bool open = false;      // the game holds the device
    bool mixer = false;     // the mixer's device is open (it stays open, see aud_device_release)
    bool subsystem = false; // SDL's audio is initialised (once)
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<AudBuffer *> by_channel; // nullptr: a free channel
};

SdlAudio audio;

bool format_ok(const AudFormat *f)
{
    return f && f->format_tag == 1 && (f->channels == 1 || f->channels == 2) &&
           (f->bits_per_sample == 8 || f->bits_per_sample == 16) && f->samples_per_sec >= 1000 &&
           f->samples_per_sec <= 192000;
}

// A free channel for a new buffer; the mixer grows by one when none is free.
int take_channel(AudBuffer *b)
{
    for (size_t i = 0; i < audio.by_channel.size(); ++i)
        if (!audio.by_channel[i]) {
            audio.by_channel[i] = b;
            return int(i);
        }
    int n = int(audio.by_channel.size()) + 1;
    if (Mix_AllocateChannels(n) != n)
        return -1;
    audio.by_channel.push_back(b);
    return n - 1;
}

// Stops every channel that plays these samples, before they change or go.
void halt_sharers(const AudSamples *s)
{
    for (size_t i = 0; i < audio.by_channel.size(); ++i)
        if (audio.by_channel[i] && audio.by_channel[i]->samples == s)
            Mix_HaltChannel(int(i));
}

bool convert(AudSamples *s)
{
    if (s->raw.empty()) // converted already and not written since
        return s->converted != nullptr;
    const AudFormat &f = s->format;
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, f.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB, Uint8(f.channels),
                                 int(f.samples_per_sec), audio.format, Uint8(audio.channels), audio.rate);
    if (need < 0)
        return false;
    size_t frame = size_t(f.bits_per_sample / 8) * f.channels;
    size_t len = s->raw.size() / frame * frame; // whole frames only
    if (len == 0)
        return false;
    // The conversion works in place in a block len_mult times as large as
    // the input; what it leaves is len_cvt bytes, and only those are kept.
    Uint8 *buf = static_cast<Uint8 *>(SDL_malloc(len * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1)));
    if (!buf)
        return false;
    std::memcpy(buf, s->raw.data(), len);
    cvt.buf = buf;
    cvt.len = int(len);
    if (need == 1 && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(buf);
        return false;
    }
    size_t kept = need == 1 ? size_t(cvt.len_cvt) : len;
    if (Uint8 *cut = static_cast<Uint8 *>(SDL_realloc(buf, kept > 0 ? kept : 1)))
        buf = cut;
    halt_sharers(s);
    SDL_free(s->converted);
    s->converted = buf;
    s->chunk = Mix_Chunk{};
    s->chunk.abuf = buf;
    s->chunk.alen = Uint32(kept);
    s->chunk.volume = MIX_MAX_VOLUME;
    // The game's copy has done its work: a buffer is filled once.  Should it
    // be locked again, it gets a fresh silent one to fill (lock_raw).
    std::vector<uint8_t>().swap(s->raw);
    return true;
}

// The game's copy to write into: the one being filled, or a silent one when
// the samples were converted already.
std::vector<uint8_t> &lock_raw(AudSamples *s)
{
    if (s->raw.empty())
        s->raw.assign(s->bytes, s->format.bits_per_sample == 8 ? 0x80 : 0x00);
    return s->raw;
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

bool open_mixer()
{
    keep_alsa_quiet();
    if (!audio.subsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    audio.subsystem = true;
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, 2, DEVICE_CHUNK) != 0)
        return false;
    if (!Mix_QuerySpec(&audio.rate, &audio.format, &audio.channels)) {
        Mix_CloseAudio();
        return false;
    }
    audio.mixer = true;
    return true;
}

AudBuffer *new_buffer(AudSamples *s)
{
    AudBuffer *b = new AudBuffer{s, -1, false};
    b->channel = take_channel(b);
    if (b->channel < 0) {
        delete b;
        return nullptr;
    }
    ++s->sharers;
    return b;
}

} // namespace

bool aud_device_create()
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (audio.open)
        return true;
    if (!audio.mixer && !open_mixer()) {
        // No device: the game runs silently.  SDL's audio stays up until
        // the program ends: ending it now would wait for its device
        // watcher (about 100 ms) in the middle of start-up.
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "sandmere: no sound device; the game plays without sound\n");
        told = true;
        return false;
    }
    Mix_AllocateChannels(0); // one per buffer, added as buffers are made
    audio.by_channel.clear();
    audio.open = true;
    return true;
}

bool aud_set_cooperative()
{
    std::lock_guard<std::mutex> g(audio.lock);
    return audio.open;
}

// Every channel goes silent and the game's buffers let go of theirs, but
// the mixer's device stays open until the program ends: closing it waits
// for the audio thread's period and its drain of two more (about 70 ms),
// and ending SDL's audio waits for ALSA's device watcher to finish its
// sleep and its probe of every card slot.  A halted channel refers to no
// samples, so the audio thread mixes silence until the process is gone.
void aud_device_release()
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!audio.open)
        return;
    Mix_HaltChannel(-1);
    audio.open = false;
    // Buffers the game still holds keep their slots' memory until released.
    for (AudBuffer *b : audio.by_channel)
        if (b)
            b->channel = -1;
    audio.by_channel.clear();
}

AudBuffer *aud_buffer_create(const AudFormat *format, uint32_t bytes)
{
    if (!format_ok(format) || bytes == 0 || bytes > MAX_BYTES)
        return nullptr;
    std::lock_guard<std::mutex> g(audio.lock);
    if (!audio.open)
        return nullptr;
    uint8_t silence = format->bits_per_sample == 8 ? 0x80 : 0x00;
    AudSamples *s = new AudSamples{0, *format, bytes, std::vector<uint8_t>(bytes, silence), nullptr, Mix_Chunk{}};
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
    std::vector<uint8_t> &raw = lock_raw(b->samples);
    if (offset > raw.size() || bytes > raw.size() - offset)
        return false;
    *part1 = raw.data() + offset;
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
    return b && audio.open && convert(b->samples);
}

bool aud_buffer_play(AudBuffer *b, bool looping)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b || !audio.open || b->channel < 0 || !b->samples->converted)
        return false;
    // A buffer that plays already goes on, as a sound device's buffer does;
    // only a change of the looping flag starts it again.
    if (Mix_Playing(b->channel) && b->looping == looping)
        return true;
    if (Mix_PlayChannel(b->channel, &b->samples->chunk, looping ? -1 : 0) != b->channel)
        return false;
    b->looping = looping;
    return true;
}

bool aud_buffer_stop(AudBuffer *b)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b)
        return false;
    if (audio.open && b->channel >= 0)
        Mix_HaltChannel(b->channel);
    b->looping = false;
    return true;
}

// Every play starts at the beginning, so a rewind is all there is to do;
// the game never sets another position.
bool aud_buffer_set_position(AudBuffer *b, uint32_t byte_position) { return b && byte_position == 0; }

uint32_t aud_buffer_status(AudBuffer *b)
{
    std::lock_guard<std::mutex> g(audio.lock);
    if (!b || !audio.open || b->channel < 0 || !Mix_Playing(b->channel)) {
        if (b)
            b->looping = false;
        return 0;
    }
    return AUD_STATUS_PLAYING | (b->looping ? uint32_t(AUD_STATUS_LOOPING) : 0u);
}

// Mixer memory is never lost.
bool aud_buffer_restore(AudBuffer *b) { return b != nullptr; }

void aud_buffer_release(AudBuffer *b)
{
    if (!b)
        return;
    std::lock_guard<std::mutex> g(audio.lock);
    if (audio.open && b->channel >= 0) {
        Mix_HaltChannel(b->channel);
        audio.by_channel[size_t(b->channel)] = nullptr;
    }
    AudSamples *s = b->samples;
    if (--s->sharers == 0) {
        if (audio.open)
            halt_sharers(s);
        SDL_free(s->converted);
        delete s;
    }
    delete b;
}
