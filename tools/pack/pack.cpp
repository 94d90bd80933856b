// Compresses one asset for embedding (cmake/resources.cmake): the file
// from byte SKIP on, deflated with zlib at its best after a 4-byte
// little-endian count of the bytes it holds unpacked, so that the program
// carries its large pictures in about a quarter of their size and inflates
// them once when they are first asked for (platform/common/res.cpp).
//
//   sandmere-pack IN OUT SKIP
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <zlib.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: sandmere-pack IN OUT SKIP\n");
        return 2;
    }
    FILE *in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "sandmere-pack: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> data;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(in);
    size_t skip = size_t(std::strtoul(argv[3], nullptr, 10));
    if (skip > data.size()) {
        std::fprintf(stderr, "sandmere-pack: %s is shorter than %zu bytes\n", argv[1], skip);
        return 1;
    }
    uLongf packed_size = compressBound(uLong(data.size() - skip));
    std::vector<unsigned char> packed(packed_size);
    if (compress2(packed.data(), &packed_size, data.data() + skip, uLong(data.size() - skip), 9) != Z_OK) {
        std::fprintf(stderr, "sandmere-pack: cannot compress %s\n", argv[1]);
        return 1;
    }
    uint32_t size = uint32_t(data.size() - skip);
    const unsigned char head[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)};
    FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(head, 1, 4, out) != 4 || std::fwrite(packed.data(), 1, packed_size, out) != packed_size ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "sandmere-pack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
