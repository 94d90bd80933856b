// The header of a packed device-independent bitmap (a bitmap resource: a
// 40-byte information header, the colour table, the pixel rows).
#pragma once
#include <cstdint>

struct DibInfo {
    int width, height;    // height > 0: rows stored bottom-up
    int bits;             // 1, 4 or 8
    int colours;          // entries in the colour table
    const uint8_t *table; // blue, green, red, reserved per entry
};

// False when the bytes do not hold a whole uncompressed 1, 4 or 8-bit
// bitmap (header, colour table and every row inside size).
bool dib_read_info(const uint8_t *data, uint32_t size, DibInfo *out);
