// Reading the header of a packed bitmap, with every field checked against
// the size, so that a damaged resource is refused rather than read past.
#include "dib.h"

namespace {

uint32_t rd32(const uint8_t *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t rd16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

} // namespace

bool dib_read_info(const uint8_t *d, uint32_t size, DibInfo *out)
{
    if (!d || size < 40)
        return false;
    uint32_t header = rd32(d);
    int32_t w = int32_t(rd32(d + 4)), h = int32_t(rd32(d + 8));
    int bits = rd16(d + 14);
    uint32_t compression = rd32(d + 16), used = rd32(d + 32);
    if (header < 40 || header > size || compression != 0)
        return false;
    if (w <= 0 || w > 16384 || h == 0 || h < -16384 || h > 16384)
        return false;
    if (bits != 1 && bits != 4 && bits != 8)
        return false;
    uint32_t full = 1u << bits;
    uint32_t colours = used ? used : full;
    if (colours > full)
        return false;
    uint64_t stride = (uint64_t(w) * uint64_t(bits) + 31) / 32 * 4;
    uint64_t rows = uint64_t(h < 0 ? -h : h);
    if (uint64_t(header) + uint64_t(colours) * 4 + stride * rows > size)
        return false;
    out->width = w;
    out->height = h;
    out->bits = bits;
    out->colours = int(colours);
    out->table = d + header;
    return true;
}
