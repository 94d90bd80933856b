// The RIFF walk: "RIFF", its size, "WAVE", then chunks of a four-byte id,
// a 32-bit little-endian size and the data, each padded to an even size.
// The RIFF size says where the walk ends, but a damaged file may claim more
// than it has, so every read is bounded by the image's real size as well.
#include "wave.h"
#include <cstring>

namespace {

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint32_t FMT_MIN = 14; // up to the block alignment
constexpr uint32_t FMT_FULL = 16;

void read_format(const uint8_t *p, uint32_t n, AudFormat *f)
{
    *f = AudFormat{};
    f->format_tag = le16(p);
    f->channels = le16(p + 2);
    f->samples_per_sec = le32(p + 4);
    f->avg_bytes_per_sec = le32(p + 8);
    f->block_align = le16(p + 12);
    if (n >= FMT_FULL)
        f->bits_per_sample = le16(p + 14);
}

} // namespace

bool wave_parse(const uint8_t *image, uint32_t size, WaveInfo *out)
{
    if (!image || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0)
        return false;
    uint64_t end = uint64_t(8) + le32(image + 4);
    if (end > size)
        end = size;
    bool have_fmt = false, have_data = false;
    WaveInfo w = {};
    uint64_t pos = 12;
    while (pos < end) {
        if (pos + 8 > size)
            return false; // a chunk header cut off
        const uint8_t *chunk = image + pos;
        uint32_t n = le32(chunk + 4);
        uint64_t body = pos + 8;
        if (body + n > size)
            return false; // a chunk that claims more than the image holds
        if (!have_fmt && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (n < FMT_MIN)
                return false;
            read_format(image + body, n, &w.format);
            have_fmt = true;
        } else if (!have_data && std::memcmp(chunk, "data", 4) == 0) {
            w.data = image + body;
            w.size = n;
            have_data = true;
        }
        if (have_fmt && have_data) {
            *out = w;
            return true;
        }
        pos = body + n + (n & 1);
    }
    return false;
}
