"""Quantising to 8- or 16-bit PCM and writing the RIFF bytes ourselves, so
the layout is exactly "RIFF", size, "WAVE", one 16-byte "fmt " chunk and one
"data" chunk, padded to an even size; and reading such a file back for the
review."""

import struct

import numpy as np

import synth


def _dither(x, bits, seed, loop):
    """Triangular dither of one step, only where there is signal: silence
    stays exact silence and the quiet tails of decays turn into a faint hiss
    rather than the gritty steps of bare 8-bit rounding."""
    n = len(x)
    step = 1.0 / (1 << (bits - 1))
    tpdf = 0.5 * (synth.noise(n, seed) + synth.noise(n, seed + 1))
    w = np.hanning(257)
    w /= w.sum()
    a = np.abs(x)
    if loop:
        level = np.convolve(np.concatenate([a[-128:], a, a[:128]]), w, mode='valid')
    else:
        level = np.convolve(a, w, mode='same')
    gate = np.clip(level / (2.0 * step) - 0.25, 0.0, 1.0)
    if not loop:
        # The first and last samples are silence, exactly.
        edge = np.minimum(1.0, np.minimum(np.arange(n), np.arange(n)[::-1]) / 32.0)
        gate *= edge
    return tpdf * gate


def quantise(x, bits, seed, loop):
    """Float samples in (-1, 1) -> PCM bytes: 8-bit unsigned with silence at
    128, 16-bit signed little-endian."""
    d = _dither(x, bits, seed, loop)
    if bits == 8:
        q = np.floor(x * 128.0 + 128.0 + d + 0.5)
        return np.clip(q, 1, 254).astype(np.uint8).tobytes()
    q = np.floor(x * 32768.0 + d + 0.5)
    return np.clip(q, -32767, 32766).astype('<i2').tobytes()


def wav_bytes(rate, bits, data):
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * bits // 8, bits // 8, bits)
    pad = b'\0' if len(data) % 2 else b''
    body = (b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt +
            b'data' + struct.pack('<I', len(data)) + data + pad)
    return b'RIFF' + struct.pack('<I', len(body)) + body


def read(path):
    """-> (rate, bits, samples as floats in [-1, 1)); only our own layout."""
    with open(path, 'rb') as f:
        b = f.read()
    assert b[:4] == b'RIFF' and b[8:12] == b'WAVE' and b[12:16] == b'fmt '
    tag, channels, rate, _, _, bits = struct.unpack('<HHIIHH', b[20:36])
    assert tag == 1 and channels == 1 and b[36:40] == b'data'
    size = struct.unpack('<I', b[40:44])[0]
    raw = b[44:44 + size]
    if bits == 8:
        x = (np.frombuffer(raw, dtype=np.uint8).astype(np.float64) - 128.0) / 128.0
    else:
        x = np.frombuffer(raw, dtype='<i2').astype(np.float64) / 32768.0
    return rate, bits, x
