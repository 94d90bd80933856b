"""Building blocks for the sound effects: band-limited partials, the
instruments (oud, harp, ney, small bells, frame drum), noise, filters and
the mixing buffer.

Everything is plain numpy and deterministic.  Noise comes from a hash of the
sample index rather than from numpy's random generators, whose streams are
not promised to stay the same between numpy versions.

Band-limiting: every tone is a sum of sine partials, and a partial fades out
before it reaches 0.45 of the sample rate, so nothing folds back; noise is
filtered to a band below the same limit.
"""

import math

import numpy as np

LIMIT = 0.45   # highest partial, as a fraction of the sample rate
MASK64 = (1 << 64) - 1

# --- pitches --------------------------------------------------------------------

_LETTERS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def hz(name):
    """'D4', 'Eb4', 'F#4', 'C#5' -> frequency (equal temperament, A4 = 440)."""
    semis = _LETTERS[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        semis += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def samples(fs, seconds):
    return int(round(fs * seconds))


# --- noise and filters ------------------------------------------------------------

def noise(n, seed):
    """White noise in [-1, 1): splitmix64 of the sample index."""
    z = np.arange(n, dtype=np.uint64) + np.uint64((seed * 0x9E3779B97F4A7C15) & MASK64)
    z = z * np.uint64(0x9E3779B97F4A7C15)
    z ^= z >> np.uint64(30)
    z *= np.uint64(0xBF58476D1CE4E5B9)
    z ^= z >> np.uint64(27)
    z *= np.uint64(0x94D049BB133111EB)
    z ^= z >> np.uint64(31)
    return (z >> np.uint64(11)).astype(np.float64) * (2.0 / 2 ** 53) - 1.0


def _lowpass_kernel(fs, cutoff, taps):
    m = np.arange(taps) - (taps - 1) / 2.0
    h = np.sinc(2.0 * cutoff / fs * m) * np.blackman(taps)
    return h / h.sum()


def band_noise(fs, n, lo, hi, seed, taps=127):
    """Noise filtered to lo..hi Hz (windowed-sinc band-pass, zero gain at DC)."""
    hi = min(hi, LIMIT * fs)
    h = _lowpass_kernel(fs, hi, taps)
    if lo > 0:
        h = h - _lowpass_kernel(fs, lo, taps)
    x = np.convolve(noise(n + taps, seed), h, mode='valid')[:n]
    rms = math.sqrt(float(np.mean(x * x))) or 1.0
    return x / (rms * 3.0)   # peaks near 1


def highpass(x, fs, cutoff, circular=False):
    """Second-order Butterworth high-pass: removes DC and sub-audible rumble.
    circular: the input is one period of a loop, filter it in its steady state."""
    w = 2.0 * math.pi * cutoff / fs
    alpha = math.sin(w) / (2.0 * math.sqrt(0.5))
    c = math.cos(w)
    a0 = 1.0 + alpha
    b0, b1, b2 = (1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0
    a1, a2 = -2 * c / a0, (1 - alpha) / a0
    src = np.concatenate([x, x, x]) if circular else x
    out = np.empty_like(src)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(src.tolist()):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out[2 * len(x):] if circular else out


# --- envelopes ----------------------------------------------------------------------

def ramp(n):
    """Raised-cosine rise over n samples (0 at the first sample)."""
    if n <= 0:
        return np.ones(0)
    return 0.5 - 0.5 * np.cos(np.pi * np.arange(n) / n)


def shape(n, fs, attack, release):
    """1 inside, raised-cosine rise from 0 over `attack` and fall to 0 over
    `release` (the last sample is 0)."""
    env = np.ones(n)
    a = min(samples(fs, attack), n)
    r = min(samples(fs, release), n)
    env[:a] *= ramp(a)
    if r > 0:
        env[n - r:] *= ramp(r)[::-1]
    return env


def smooth_step(x):
    x = np.clip(x, 0.0, 1.0)
    return x * x * (3.0 - 2.0 * x)


# --- partials -------------------------------------------------------------------------

def partials(fs, n, freq, parts):
    """Sum of sine partials over an instantaneous fundamental `freq` (Hz, a
    number or an array of n values).  parts: (ratio, amplitude, decay seconds
    or None).  A partial fades out as it nears the band limit."""
    t = np.arange(n) / fs
    f = np.broadcast_to(np.asarray(freq, dtype=np.float64), (n,))
    phase = 2.0 * np.pi * (np.cumsum(f) - f) / fs
    out = np.zeros(n)
    top = LIMIT * fs
    for ratio, amp, decay in parts:
        gain = np.clip((top - f * ratio) / (0.05 * fs), 0.0, 1.0)
        if not gain.any():
            continue
        wave = amp * gain * np.sin(ratio * phase)
        if decay:
            wave *= np.exp(-t / decay)
        out += wave
    return out


def _fit(x, peak=1.0):
    m = float(np.max(np.abs(x)))
    return x * (peak / m) if m > 0 else x


# --- instruments ------------------------------------------------------------------------

def _body(f):
    """A rough oud body: a low air resonance and a wooden mid hump."""
    return 0.55 + 1.0 * np.exp(-((f - 290.0) / 110.0) ** 2) + 0.5 * np.exp(-((f - 1150.0) / 420.0) ** 2)


def oud(fs, f0, dur, seed=1, release=0.05, bright=1.0):
    """Plucked fretless lute: two slightly detuned strings of a course,
    plucked near the bridge, with a small pitch settle and a pick noise."""
    n = samples(fs, dur)
    t = np.arange(n) / fs
    settle = 1.0 - 0.008 * np.exp(-t / 0.02)
    sustain = 0.65 * (196.0 / f0) ** 0.35
    parts = []
    for k in range(1, 60):
        ratio = k * math.sqrt(1.0 + 0.00012 * k * k)
        if ratio * f0 > LIMIT * fs:
            break
        amp = abs(math.sin(math.pi * k * 0.13)) / k ** (1.05 / bright) * float(_body(k * f0))
        parts.append((ratio, amp, sustain / (1.0 + 0.5 * (k - 1) ** 1.1)))
    x = partials(fs, n, f0 * settle * 0.9993, parts) + partials(fs, n, f0 * settle * 1.0007, parts)
    pick = band_noise(fs, n, 1200.0, 4200.0, seed) * np.exp(-t / 0.004) * 0.05
    x = _fit(x) + pick
    return x * shape(n, fs, 0.0015, release)


def harp(fs, f0, dur, release=0.08, bright=1.0):
    """Plucked gut string: rounder than the oud, rings longer."""
    n = samples(fs, dur)
    sustain = 1.3 * (262.0 / f0) ** 0.5
    parts = []
    for k in range(1, 40):
        if k * f0 > LIMIT * fs:
            break
        amp = abs(math.sin(math.pi * k * 0.29)) / k ** (1.7 / bright)
        parts.append((k * (1.0 + 0.00005 * k * k), amp, sustain / (1.0 + 0.7 * (k - 1))))
    x = _fit(partials(fs, n, f0, parts))
    return x * shape(n, fs, 0.003, release)


# A small cast bell: hum, fundamental, minor third, fifth, octave and the
# inharmonic upper partials, each beating slightly against a twin.
_BELL = [(0.5, 0.12, 1.0), (1.0, 1.0, 1.0), (1.19, 0.28, 0.55), (1.5, 0.32, 0.5),
         (2.0, 0.45, 0.45), (2.52, 0.18, 0.3), (2.67, 0.16, 0.28), (3.01, 0.1, 0.22),
         (4.17, 0.07, 0.15), (5.43, 0.04, 0.1)]


def bell(fs, f0, dur, ring=0.6, release=0.08):
    n = samples(fs, dur)
    parts = []
    for ratio, amp, d in _BELL:
        parts.append((ratio, amp * 0.5, ring * d))
        parts.append((ratio * 1.0012, amp * 0.5, ring * d))
    x = _fit(partials(fs, n, f0, parts))
    return x * shape(n, fs, 0.001, release)


def zill(fs, f0, dur, release=0.05):
    """Finger cymbal: a cluster of high inharmonic partials."""
    n = samples(fs, dur)
    parts = [(1.0, 1.0, 0.5), (1.48, 0.6, 0.35), (1.93, 0.5, 0.3), (2.41, 0.35, 0.2), (2.94, 0.25, 0.15)]
    x = _fit(partials(fs, n, f0, parts))
    return x * shape(n, fs, 0.0008, release)


def ney(fs, f0, dur, seed=1, attack=0.07, release=0.12, vibrato=0.004, breath=0.16, glide=None):
    """End-blown reed flute: a nearly pure tone with a delayed vibrato, a
    scoop into the note, breath noise around the tone and a chiff at the
    start.  glide: an optional (ratio at the end) for a slow bend."""
    n = samples(fs, dur)
    t = np.arange(n) / fs
    vib = 1.0 + vibrato * np.sin(2 * np.pi * 5.2 * t) * smooth_step(t / 0.3)
    f = f0 * vib * (1.0 - 0.02 * np.exp(-t / 0.04))
    if glide:
        f = f * glide ** smooth_step(t / dur)
    tone = partials(fs, n, f, [(1, 1.0, None), (2, 0.22, None), (3, 0.09, None), (4, 0.04, None)])
    air = band_noise(fs, n, f0 * 0.7, f0 * 1.6, seed) * 0.6 + band_noise(fs, n, f0 * 1.6, f0 * 6.0, seed + 7) * 0.4
    chiff = band_noise(fs, n, 1500.0, 4500.0, seed + 13) * np.exp(-t / 0.015)
    x = tone + air * breath + chiff * 0.12
    return x * shape(n, fs, attack, release)


def hoot(fs, f0, dur, seed=1):
    """An owl's hoot: a breathy, rounded tone that rises a little and falls."""
    n = samples(fs, dur)
    t = np.arange(n) / fs
    f = f0 * (1.0 + 0.05 * np.sin(np.pi * t / dur) - 0.06 * smooth_step(t / dur))
    tone = partials(fs, n, f, [(1, 1.0, None), (2, 0.12, None), (3, 0.03, None)])
    air = band_noise(fs, n, f0 * 0.6, f0 * 2.5, seed)
    env = np.sin(np.pi * np.arange(n) / (n - 1)) ** 1.5
    return (tone + air * 0.12) * env


def drum(fs, kind, dur=None, seed=1):
    """Frame drum strokes: 'doum' (the deep centre stroke), 'tek' (the
    bright rim stroke with the jingle of its snares) and 'ka' (a soft tek)."""
    if kind == 'doum':
        n = samples(fs, dur or 0.45)
        t = np.arange(n) / fs
        f = 104.0 * (1.0 + 0.7 * np.exp(-t / 0.012))
        skin = partials(fs, n, f, [(1.0, 1.0, 0.2), (1.59, 0.45, 0.08), (2.14, 0.25, 0.06), (2.65, 0.15, 0.045)])
        thump = band_noise(fs, n, 60.0, 900.0, seed) * np.exp(-t / 0.008) * 0.35
        x = skin + thump
        return x * shape(n, fs, 0.001, 0.05)
    n = samples(fs, dur or 0.2)
    t = np.arange(n) / fs
    crack = band_noise(fs, n, 1600.0, 4600.0, seed) * np.exp(-t / 0.012)
    ring = partials(fs, n, 530.0, [(1.0, 0.6, 0.03), (1.65, 0.35, 0.02), (2.3, 0.2, 0.015)])
    jingle = band_noise(fs, n, 2600.0, 5000.0, seed + 3) * np.exp(-t / 0.07) * 0.18
    x = crack + ring + jingle
    if kind == 'ka':
        x = crack * 0.6 + ring * 0.5 + jingle * 0.5
    return x * shape(n, fs, 0.0005, 0.03)


# --- the mixing buffer -------------------------------------------------------------------

def place(buf, fs, when, sig, gain=1.0, wrap=False):
    """Adds sig into buf starting at `when` seconds.  wrap: buf is one period
    of a loop, and whatever runs past its end continues at its start (so the
    loop sounds as it would when played over and over)."""
    start = samples(fs, when)
    if wrap:
        idx = (start + np.arange(len(sig))) % len(buf)
        np.add.at(buf, idx, sig * gain)
        return
    end = min(len(buf), start + len(sig))
    if end > start:
        buf[start:end] += sig[:end - start] * gain


def loop_freq(fs, n, f):
    """The nearest frequency that fits a whole number of periods into a loop
    of n samples, for tones that sustain across the loop's join."""
    cycles = max(1, round(f * n / fs))
    return cycles * fs / n
