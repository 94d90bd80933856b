#!/usr/bin/python3
"""Review of the generated sounds: measures each file (length, peak, RMS,
DC offset, the samples at its ends, the join of the loops) into
docs/sounds/analysis.md, and draws docs/sounds/NNN.png: the waveform, a
spectrogram and, for the loops, the last and first samples of the join.

    tools/sounds/review.py      (after tools/sounds/make.py)
"""

import math
import os
import sys

sys.dont_write_bytecode = True

import numpy as np  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import make  # noqa: E402
import wavfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, '..', '..', 'docs', 'sounds')
WIDTH = 512
WAVE_H = 110
SPEC_H = 128
JOIN_H = 90
TITLE_H = 14


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -math.inf


def join_error(x):
    """How far the first sample misses the line through the last two, in
    units of the typical miss inside the file: near 1 means the loop
    continues the waveform; a click gives tens."""
    pred_err = np.abs(x[2:] - 2.0 * x[1:-1] + x[:-2])
    typical = float(np.percentile(pred_err, 90)) or 1e-9
    e1 = abs(x[0] - 2.0 * x[-1] + x[-2])
    e2 = abs(x[1] - 2.0 * x[0] + x[-1])
    return max(e1, e2) / typical, abs(x[0] - x[-1])


def measure(entry, x, fs, bits):
    sid, name, resource, _, _, seconds, looped, _, _ = entry
    step = 1.0 / (1 << (bits - 1))
    r = int(0.02 * fs)
    m = {
        'id': sid, 'name': name, 'resource': resource, 'rate': fs, 'bits': bits,
        'seconds': len(x) / fs, 'table': seconds,
        'peak': db(float(np.max(np.abs(x)))),
        'rms': db(math.sqrt(float(np.mean(x * x)))),
        'dc': float(np.mean(x)) * 100.0,
        'first': float(x[0]) / step, 'last': float(x[-1]) / step,
        'tail': db(float(np.max(np.abs(x[-r:])))),
        'looped': looped,
        'ends': '%s | %s' % (' '.join('%d' % round(v / step) for v in x[-3:]),
                             ' '.join('%d' % round(v / step) for v in x[:3])),
    }
    if looped:
        m['join'], m['jump'] = join_error(x)
        m['jump'] /= step
    return m


def spectrogram(x, fs, height):
    nfft = 256
    win = np.hanning(nfft)
    pad = np.concatenate([np.zeros(nfft // 2), x, np.zeros(nfft // 2)])
    centres = np.linspace(0, len(x) - 1, WIDTH).astype(int)
    frames = np.stack([pad[c:c + nfft] * win for c in centres])
    mag = np.abs(np.fft.rfft(frames, axis=1)) / (win.sum() / 2)
    level = 20.0 * np.log10(np.maximum(mag, 1e-6))
    img = np.clip((level + 75.0) / 75.0, 0.0, 1.0)          # -75 .. 0 dB
    img = (img.T[::-1] * 255).astype(np.uint8)                # low frequencies at the bottom
    return Image.fromarray(img, 'L').resize((WIDTH, height), Image.BILINEAR)


def waveform(draw, x, fs, top, height, colour):
    mid = top + height // 2
    draw.line([(0, mid), (WIDTH - 1, mid)], fill=(70, 70, 70))
    if len(x) <= 4 * WIDTH:
        # Short sounds: every sample.
        draw.line([(i * (WIDTH - 1) / (len(x) - 1), mid - v * height / 2) for i, v in enumerate(x)], fill=colour)
        return
    # Long ones: the range of each column, taken over at least 10 ms so that
    # a tone's cycles do not beat against the columns.
    half = max(len(x) // WIDTH, fs // 100) // 2 + 1
    for c in range(WIDTH):
        centre = int((c + 0.5) * len(x) / WIDTH)
        seg = x[max(0, centre - half):centre + half]
        lo, hi = float(seg.min()), float(seg.max())
        draw.line([(c, mid - hi * height / 2), (c, mid - lo * height / 2)], fill=colour)


def heat(img_l):
    """Greyscale spectrogram -> a dark-to-gold colour map."""
    v = np.asarray(img_l, dtype=np.float64) / 255.0
    rgb = np.stack([np.clip(v * 1.6, 0, 1), np.clip(v * 1.3 - 0.25, 0, 1), np.clip(v * 2.2 - 1.4, 0, 1) * 0.9 + 0.1 * v],
                   axis=2)
    return Image.fromarray((rgb * 255).astype(np.uint8), 'RGB')


def picture(m, x, fs, path):
    h = TITLE_H + WAVE_H + SPEC_H + (JOIN_H if m['looped'] else 0)
    im = Image.new('RGB', (WIDTH, h), (16, 14, 12))
    d = ImageDraw.Draw(im)
    font = ImageFont.load_default()
    d.text((4, 1), '%03d %s %.3fs %dHz %d-bit peak %.1f rms %.1f dBFS' % (
        m['resource'], m['name'], m['seconds'], fs, m['bits'], m['peak'], m['rms']),
        fill=(230, 220, 190), font=font)
    waveform(d, x, fs, TITLE_H, WAVE_H, (220, 180, 90))
    im.paste(heat(spectrogram(x, fs, SPEC_H)), (0, TITLE_H + WAVE_H))
    if m['looped']:
        # 80 samples before the end, then 80 from the start: the join in the middle.
        top = TITLE_H + WAVE_H + SPEC_H
        k = 80
        seg = np.concatenate([x[-k:], x[:k]])
        mid = top + JOIN_H // 2
        scale = (JOIN_H - 8) / 2 / max(1e-9, float(np.max(np.abs(seg))))
        pts = [(i * WIDTH / (2 * k - 1), mid - v * scale) for i, v in enumerate(seg)]
        d.line([(WIDTH // 2, top), (WIDTH // 2, top + JOIN_H)], fill=(120, 40, 40))
        d.line(pts, fill=(150, 210, 150))
        d.text((4, top + 1), 'loop join (last %d | first %d samples)' % (k, k), fill=(200, 200, 200), font=font)
    im = im.convert('P', palette=Image.ADAPTIVE, colors=16)
    im.save(path, optimize=True)


def main():
    os.makedirs(DOCS, exist_ok=True)
    rows = []
    for entry in make.SOUNDS:
        resource = entry[2]
        fs, bits, x = wavfile.read(os.path.join(make.OUT, '%03d.wav' % resource))
        m = measure(entry, x, fs, bits)
        picture(m, x, fs, os.path.join(DOCS, '%03d.png' % resource))
        rows.append(m)
    lines = ['# Sound review', '',
             'Written by tools/sounds/review.py.  Peak and RMS in dBFS; DC in % of full scale; first,',
             'last: the end samples in steps from silence; tail: the peak of the last 20 ms; ends: the',
             'last three and the first three samples, in steps from silence, as a loop plays them; join:',
             'the miss of the loop join against the typical one inside the file (1 = as smooth as any sample).',
             '',
             '| id | name | res | format | length s (table) | peak | RMS | DC % | first | last | tail | ends | join |',
             '|---|---|---|---|---|---|---|---|---|---|---|---|---|']
    for m in rows:
        join = '%.2f (step %.0f)' % (m['join'], m['jump']) if m['looped'] else '-'
        tail = 'silent' if m['tail'] == -math.inf else '%.0f' % m['tail']
        lines.append('| %d | %s | %d | %d Hz %d-bit | %.3f (%.2f) | %.1f | %.1f | %+.3f | %+.0f | %+.0f | %s | %s | %s |' % (
            m['id'], m['name'], m['resource'], m['rate'], m['bits'], m['seconds'], m['table'], m['peak'], m['rms'],
            m['dc'], m['first'], m['last'], tail, m['ends'], join))
    with open(os.path.join(DOCS, 'analysis.md'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    print('\n'.join(lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
