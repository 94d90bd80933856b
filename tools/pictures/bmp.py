"""Reading and writing the plain BMP files the program embeds.

A file is the 14-byte file header, the 40-byte BITMAPINFOHEADER, the colour
table (blue, green, red, 0 per entry, biClrUsed entries) and bottom-up rows
padded to 4 bytes, without compression.  Only 4 and 8 bits per pixel occur.
"""
import struct
import numpy as np


def encode(pixels, bits, table):
    """pixels: 2-D uint8 array of colour-table indices; table: list of (r, g, b)."""
    h, w = pixels.shape
    n = len(table)
    if bits not in (4, 8):
        raise ValueError("only 4 and 8 bits per pixel")
    if n > (1 << bits):
        raise ValueError("colour table too long")
    if pixels.size and int(pixels.max()) >= n:
        raise ValueError("pixel index outside the colour table")
    row_bytes = ((w * bits + 31) // 32) * 4
    rows = bytearray()
    for y in range(h - 1, -1, -1):
        line = pixels[y].astype(np.uint8)
        if bits == 8:
            data = line.tobytes()
        else:
            padded = np.zeros(((w + 1) // 2) * 2, np.uint8)
            padded[:w] = line
            data = ((padded[0::2] << 4) | padded[1::2]).astype(np.uint8).tobytes()
        rows += data + bytes(row_bytes - len(data))
    ctab = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in table)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(rows), 2835, 2835, n, 0)
    off = 14 + len(info) + len(ctab)
    head = struct.pack("<2sIHHI", b"BM", off + len(rows), 0, 0, off)
    return head + info + ctab + bytes(rows)


def decode(data):
    """The inverse of encode: returns (pixels, bits, table)."""
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    (off,) = struct.unpack_from("<I", data, 10)
    size, w, h, planes, bits, comp, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data, 14)
    if size != 40 or planes != 1 or comp != 0 or h <= 0 or bits not in (4, 8):
        raise ValueError("unsupported BMP header")
    n = used or (1 << bits)
    table = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(n)]
    row_bytes = ((w * bits + 31) // 32) * 4
    pix = np.zeros((h, w), np.uint8)
    for y in range(h):
        row = np.frombuffer(data, np.uint8, row_bytes, off + (h - 1 - y) * row_bytes)
        if bits == 8:
            pix[y] = row[:w]
        else:
            both = np.empty(row.size * 2, np.uint8)
            both[0::2] = row >> 4
            both[1::2] = row & 15
            pix[y] = both[:w]
    return pix, bits, table
