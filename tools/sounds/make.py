#!/usr/bin/python3
"""Synthesises the 19 sound effects into assets/sounds/NNN.wav.

    tools/sounds/make.py

Deterministic: every run writes the same bytes.  One musical idea runs
through all of them: the Hijaz scale on D (D Eb F# G A Bb C, with C# as the
leading tone), played on oud and harp, with ney flute, small bells, finger
cymbals and a frame drum.
"""

import os
import sys

sys.dont_write_bytecode = True

import numpy as np  # noqa: E402

import synth  # noqa: E402
import wavfile  # noqa: E402
from synth import bell, drum, harp, hoot, hz, ney, oud, partials, place, samples, zill  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'assets', 'sounds')


# --- the recipes: fs, n -> float samples (any scale; levels are set later) ----------

def select(fs, n):
    # A muted pluck on the tonic with a little wooden knock: soft, since it
    # comes with every click on a tile.
    m = samples(fs, 0.12)
    t = np.arange(m) / fs
    pluck = harp(fs, hz('D5'), 0.12, release=0.06) * np.exp(-t / 0.022)
    knock = partials(fs, m, 700.0, [(1.0, 1.0, 0.006), (2.1, 0.3, 0.004)]) * synth.shape(m, fs, 0.0005, 0.02)
    x = np.zeros(n)
    place(x, fs, 0.001, pluck + 0.3 * knock)
    return x


def pair(fs, n):
    # Two small bells a sixth apart, the higher one last: bright but short.
    x = np.zeros(n)
    place(x, fs, 0.002, bell(fs, hz('F#5'), 0.30, ring=0.35, release=0.12), 0.8)
    place(x, fs, 0.070, bell(fs, hz('D6'), 0.32, ring=0.35, release=0.14), 1.0)
    return x


def wood(fs, n, seconds, pitch, overtones, band, seed, snap, crack, release):
    # A knock on wood: a damped tone at pitch with its overtones (partials'
    # ratio, gain, decay) and a crack of band noise that dies within snap
    # seconds at the crack's gain, over in the given seconds; no ring.
    m = samples(fs, seconds)
    t = np.arange(m) / fs
    knock = partials(fs, m, pitch, overtones)
    noise = synth.band_noise(fs, m, band[0], band[1], seed) * np.exp(-t / snap) * crack
    x = np.zeros(n)
    place(x, fs, 0.001, (knock + noise) * synth.shape(m, fs, 0.0004, release))
    return x


def tick(fs, n):
    # A dry wooden tick: a short crack and a damped knock, no ring.
    return wood(fs, n, 0.06, 1650.0, [(1.0, 1.0, 0.007), (1.5, 0.4, 0.004)], (2200.0, 4800.0), seed=21,
                snap=0.0015, crack=0.6, release=0.02)


def level_start(fs, n):
    # The oud climbs the Hijaz tetrachords over a frame drum and arrives on
    # the octave, where harp, bell and ney take over.
    x = np.zeros(n)
    steps = [('D4', 0.00), ('Eb4', 0.16), ('F#4', 0.32), ('G4', 0.48), ('A4', 0.64),
             ('G4', 0.88), ('A4', 1.00)]
    for i, (note, when) in enumerate(steps):
        place(x, fs, when, oud(fs, hz(note), 0.5, seed=30 + i, release=0.12), 0.8)
    for kind, when, g in [('doum', 0.0, 0.9), ('tek', 0.32, 0.5), ('ka', 0.48, 0.35), ('doum', 0.64, 0.7),
                          ('tek', 0.88, 0.5), ('tek', 1.00, 0.45), ('ka', 1.08, 0.3), ('doum', 1.20, 1.0)]:
        place(x, fs, when, drum(fs, kind, seed=40 + int(when * 100)), g)
    for i, note in enumerate(['D3', 'A3', 'D4', 'F#4', 'A4', 'D5']):
        place(x, fs, 1.20 + 0.025 * i, harp(fs, hz(note), 1.15 - 0.025 * i, release=0.45), 0.45)
    place(x, fs, 1.20, bell(fs, hz('D6'), 1.1, ring=0.8, release=0.4), 0.3)
    place(x, fs, 1.24, ney(fs, hz('D5'), 1.05, seed=50, attack=0.12, release=0.45), 0.35)
    return x


def click(fs, n):
    # Shorter, lower and softer than the tick: it comes with every key.
    return wood(fs, n, 0.035, 900.0, [(1.0, 1.0, 0.005), (2.3, 0.3, 0.003)], (1500.0, 3800.0), seed=61,
                snap=0.001, crack=0.4, release=0.012)


def question(fs, n):
    # Up a semitone from the fifth, and left hanging there.
    x = np.zeros(n)
    place(x, fs, 0.002, harp(fs, hz('A4'), 0.14, release=0.05), 0.8)
    place(x, fs, 0.002, oud(fs, hz('A4'), 0.14, seed=70, release=0.05), 0.35)
    place(x, fs, 0.105, harp(fs, hz('Bb4'), 0.16, release=0.09), 0.9)
    place(x, fs, 0.105, oud(fs, hz('Bb4'), 0.16, seed=71, release=0.09), 0.35)
    return x


def count(fs, n):
    # A round blip, nearly a pure tone, soft at the front and gone within a
    # tenth of a second: the bonus count fires it every 40 ms over three
    # copies, so each one is cut 120 ms in and must be silent by then.
    m = samples(fs, 0.2)
    tone = partials(fs, m, hz('A5'), [(1.0, 1.0, 0.026), (2.0, 0.12, 0.014), (3.0, 0.03, 0.01)])
    x = np.zeros(n)
    place(x, fs, 0.001, tone * synth.shape(m, fs, 0.002, 0.08))
    return x


def level_done(fs, n):
    # A quick harp run up the scale into a bell on the octave.
    x = np.zeros(n)
    for i, note in enumerate(['D5', 'Eb5', 'F#5', 'G5', 'A5']):
        place(x, fs, 0.002 + 0.045 * i, harp(fs, hz(note), 0.6 - 0.045 * i, release=0.3), 0.55)
    place(x, fs, 0.23, bell(fs, hz('D6'), 0.46, ring=0.5, release=0.25), 0.8)
    place(x, fs, 0.23, harp(fs, hz('D5'), 0.46, release=0.25), 0.5)
    place(x, fs, 0.23, harp(fs, hz('A4'), 0.46, release=0.25), 0.4)
    return x


def owl(fs, n):
    # "Hoo-hooo": a short call and a longer one a little higher.
    x = np.zeros(n)
    place(x, fs, 0.005, hoot(fs, 410.0, 0.12, seed=80), 0.8)
    place(x, fs, 0.155, hoot(fs, 440.0, 0.205, seed=81), 1.0)
    return x


def life_lost(fs, n):
    # The scale falls back to the tonic, the drum drops, and the ney sighs
    # down past it to the leading tone.
    x = np.zeros(n)
    for i, (note, when) in enumerate([('A4', 0.0), ('G4', 0.18), ('F#4', 0.36), ('Eb4', 0.54)]):
        place(x, fs, when, oud(fs, hz(note), 0.45, seed=90 + i, release=0.15), 0.8)
    place(x, fs, 0.80, oud(fs, hz('D4'), 0.9, seed=95, release=0.4), 0.8)
    place(x, fs, 0.80, harp(fs, hz('D3'), 1.2, release=0.5), 0.6)
    place(x, fs, 0.80, drum(fs, 'doum', seed=96), 0.8)
    place(x, fs, 1.00, ney(fs, hz('A4'), 1.05, seed=97, attack=0.15, release=0.45, glide=hz('D4') / hz('A4')), 0.45)
    return x


def dynasty(fs, n):
    # One bar of the slow maqsum rhythm under a harp ostinato and a drone on
    # the tonic and fifth.  Notes run past the end into the start, and the
    # drones hold a whole number of periods, so the bar loops seamlessly.
    x = np.zeros(n)
    step = n / fs / 8.0
    notes = ['D4', 'A4', 'D5', 'Eb5', 'D5', 'A4', 'F#5', 'Eb5']
    for i, note in enumerate(notes):
        place(x, fs, i * step, harp(fs, hz(note), 0.9, release=0.3), 0.5 if i % 2 else 0.6, wrap=True)
    for kind, slot, g in [('doum', 0, 1.0), ('tek', 1, 0.55), ('tek', 3, 0.6), ('doum', 4, 0.8), ('tek', 6, 0.55),
                          ('ka', 7, 0.35)]:
        place(x, fs, slot * step, drum(fs, kind, seed=100 + slot), g, wrap=True)
    t = np.arange(n) / fs
    swell = 0.8 + 0.2 * np.cos(2 * np.pi * t * synth.loop_freq(fs, n, 1.0 / (n / fs)))
    for note, g in [('D3', 0.09), ('A3', 0.05)]:
        f = synth.loop_freq(fs, n, hz(note))
        x += partials(fs, n, f, [(1, 1.0, None), (2, 0.5, None), (3, 0.25, None), (4, 0.1, None)]) * g * swell
    return x


def curse_armed(fs, n):
    # A beating low drone of tonic and minor second swells, a breathy line
    # climbs a tritone, a drum roll tightens, and a deep stroke arms it.
    x = np.zeros(n)
    m = samples(fs, 0.86)
    t = np.arange(m) / fs
    saw = [(k, 1.0 / k, None) for k in range(1, 12)]
    drone = partials(fs, m, hz('D3'), saw) + partials(fs, m, hz('Eb3') * 0.997, saw) * 0.8
    tremolo = 1.0 - 0.35 * (0.5 + 0.5 * np.sin(2 * np.pi * 7.0 * t))
    drone *= tremolo * synth.smooth_step(t / 0.6) * synth.shape(m, fs, 0.01, 0.3)
    place(x, fs, 0.0, drone, 0.25)
    place(x, fs, 0.05, ney(fs, hz('G#3'), 0.78, seed=110, attack=0.5, release=0.3, glide=hz('D4') / hz('G#3'),
                           breath=0.3), 0.5)
    for i, when in enumerate([0.16, 0.29, 0.39, 0.47, 0.53, 0.58]):
        place(x, fs, when, drum(fs, 'ka', seed=111 + i), 0.15 + 0.06 * i)
    place(x, fs, 0.62, drum(fs, 'doum', dur=0.3, seed=120), 1.0)
    place(x, fs, 0.62, oud(fs, hz('D3'), 0.28, seed=121, release=0.15), 0.6)
    return x


def curse_cast(fs, n):
    # The strike: a hard stroke and a crack, a falling zap, and a pair of
    # bells a semitone apart clashing as it dies away.
    x = np.zeros(n)
    place(x, fs, 0.001, drum(fs, 'doum', dur=0.34, seed=130), 1.0)
    place(x, fs, 0.001, drum(fs, 'tek', seed=131), 0.7)
    m = samples(fs, 0.28)
    t = np.arange(m) / fs
    f = 180.0 + 1250.0 * np.exp(-t / 0.06)
    zap = partials(fs, m, f, [(1, 1.0, 0.12), (2, 0.5, 0.08), (3, 0.3, 0.05), (5, 0.15, 0.03)])
    place(x, fs, 0.001, zap * synth.shape(m, fs, 0.001, 0.1), 0.6)
    place(x, fs, 0.03, bell(fs, hz('D5'), 0.32, ring=0.3, release=0.15), 0.3)
    place(x, fs, 0.03, bell(fs, hz('Eb5'), 0.32, ring=0.3, release=0.15), 0.3)
    return x


def fanfare(fs, n):
    # Two phrases of oud over the maqsum rhythm, a drum roll, then the full
    # tonic chord on harp with bells, finger cymbals and ney.
    x = np.zeros(n)
    s = 0.15
    melody = [('D4', 0), ('F#4', 1), ('G4', 2), ('A4', 3), ('A4', 4), ('Bb4', 5), ('A4', 6), ('G4', 7),
              ('A4', 8), ('D5', 9), ('C#5', 10), ('D5', 11), ('Eb5', 12), ('D5', 13), ('C#5', 14), ('A4', 15)]
    for i, (note, slot) in enumerate(melody):
        place(x, fs, 0.01 + slot * s, oud(fs, hz(note), 0.45, seed=140 + i, release=0.12), 0.7)
    for bar in range(2):
        for kind, slot, g in [('doum', 0, 0.8), ('tek', 1, 0.4), ('tek', 3, 0.45), ('doum', 4, 0.6), ('tek', 6, 0.4)]:
            place(x, fs, 0.01 + (bar * 8 + slot) * s, drum(fs, kind, seed=160 + bar * 8 + slot), g)
    for i in range(6):
        place(x, fs, 0.01 + 14 * s + i * s / 3.0, drum(fs, 'ka', seed=180 + i), 0.2 + 0.06 * i)
    place(x, fs, 0.01, harp(fs, hz('D3'), 1.2, release=0.4), 0.4)
    place(x, fs, 0.01, bell(fs, hz('D5'), 0.8, ring=0.5, release=0.3), 0.25)
    end = 0.01 + 16 * s
    place(x, fs, end, drum(fs, 'doum', seed=190), 1.0)
    for i, note in enumerate(['D3', 'A3', 'D4', 'F#4', 'A4', 'D5', 'F#5']):
        place(x, fs, end + 0.02 * i, harp(fs, hz(note), 1.3, release=0.6), 0.4)
    place(x, fs, end, oud(fs, hz('D4'), 0.8, seed=191, release=0.4), 0.6)
    place(x, fs, end, bell(fs, hz('D6'), 1.3, ring=0.9, release=0.6), 0.35)
    place(x, fs, end + 0.1, bell(fs, hz('A5'), 1.2, ring=0.9, release=0.6), 0.25)
    place(x, fs, end, zill(fs, 2750.0, 0.6, release=0.3), 0.18)
    place(x, fs, end + 0.3, zill(fs, 2750.0, 0.6, release=0.3), 0.12)
    place(x, fs, end + 0.02, ney(fs, hz('D5'), 1.3, seed=192, attack=0.1, release=0.6), 0.4)
    return x


def high_score(fs, n):
    # Bells climb the tonic chord to the octave, where a finger cymbal rings.
    x = np.zeros(n)
    for i, note in enumerate(['D5', 'F#5', 'A5', 'D6']):
        when = 0.002 + 0.08 * i
        place(x, fs, when, bell(fs, hz(note), 0.78 - 0.08 * i, ring=0.45, release=0.3), 0.55)
        place(x, fs, when, harp(fs, hz(note), 0.78 - 0.08 * i, release=0.3), 0.35)
    place(x, fs, 0.34, bell(fs, hz('A5'), 0.46, ring=0.5, release=0.25), 0.4)
    place(x, fs, 0.34, harp(fs, hz('D4'), 0.46, release=0.25), 0.5)
    place(x, fs, 0.34, zill(fs, 2750.0, 0.45, release=0.25), 0.12)
    return x


def game_over(fs, n):
    # Down the lower tetrachord to a low tonic with a deep stroke.
    x = np.zeros(n)
    for i, (note, when) in enumerate([('G3', 0.0), ('F#3', 0.14), ('Eb3', 0.28)]):
        place(x, fs, 0.002 + when, oud(fs, hz(note), 0.3, seed=200 + i, release=0.12), 0.8)
    place(x, fs, 0.42, oud(fs, hz('D3'), 0.28, seed=203, release=0.18), 0.9)
    place(x, fs, 0.42, harp(fs, hz('D2') * 2, 0.28, release=0.18), 0.5)
    place(x, fs, 0.42, drum(fs, 'doum', dur=0.28, seed=204), 0.9)
    return x


def logo(fs, n):
    # Swells while the logo fades in (1.3 s), a harp sweep rising with it,
    # then a bell stroke as the logo stands complete, ringing out.
    x = np.zeros(n)
    full = 1.3
    place(x, fs, 0.0, ney(fs, hz('D4'), 2.6, seed=210, attack=full, release=1.2), 0.35)
    place(x, fs, 0.0, ney(fs, hz('A4'), 2.6, seed=211, attack=full, release=1.2, vibrato=0.003), 0.25)
    sweep = ['D4', 'Eb4', 'F#4', 'G4', 'A4', 'Bb4', 'C#5', 'D5', 'Eb5', 'F#5', 'G5', 'A5']
    for i, note in enumerate(sweep):
        when = 0.55 + i * (full - 0.6) / len(sweep)
        place(x, fs, when, harp(fs, hz(note), 0.8, release=0.4), 0.2 + 0.02 * i)
    place(x, fs, full, bell(fs, hz('D5'), 2.4, ring=1.4, release=1.0), 0.7)
    place(x, fs, full + 0.002, bell(fs, hz('D6'), 2.0, ring=1.0, release=0.9), 0.3)
    place(x, fs, full, drum(fs, 'doum', dur=0.6, seed=212), 0.8)
    for i, note in enumerate(['D3', 'A3', 'D4', 'F#4']):
        place(x, fs, full + 0.02 * i, harp(fs, hz(note), 2.3, release=1.0), 0.3)
    return x


def next_player(fs, n):
    # A call up a fourth, from the fifth to the octave: "your turn".
    x = np.zeros(n)
    place(x, fs, 0.002, ney(fs, hz('A4'), 0.15, seed=220, attack=0.02, release=0.04), 0.8)
    place(x, fs, 0.002, harp(fs, hz('A4'), 0.15, release=0.05), 0.4)
    place(x, fs, 0.15, ney(fs, hz('D5'), 0.29, seed=221, attack=0.025, release=0.14), 0.9)
    place(x, fs, 0.15, harp(fs, hz('D5'), 0.29, release=0.14), 0.45)
    return x


def menu_music(fs, n):
    # What a player hears longest, so it asks for nothing: a soft drone on D
    # and A that swells and settles once a loop, with a few far-apart harp
    # and bell notes from the scale drifting over it, and no beat and no
    # tune to follow.  Every sustained tone holds a whole number of periods
    # and every swell a whole number of cycles in the loop, and notes that
    # run past the end sound again at its start, so the join cannot be heard.
    x = np.zeros(n)
    t = np.arange(n) / fs
    period = n / fs

    def swell(cycles, phase, depth):
        return 1.0 - depth + depth * 0.5 * (1.0 - np.cos(2 * np.pi * (cycles * t / period + phase)))

    # The drone: each voice a pair of slightly apart twins that beat slowly.
    for note, g, cycles, phase in [('D3', 0.30, 1, 0.0), ('A3', 0.17, 1, 0.5), ('D4', 0.09, 2, 0.25),
                                   ('F#4', 0.035, 1, 0.75)]:
        for detune in (1.0, 1.004):
            f = synth.loop_freq(fs, n, hz(note) * detune)
            x += partials(fs, n, f, [(1, 1.0, None), (2, 0.3, None), (3, 0.08, None)]) * g * 0.5 * swell(cycles, phase, 0.45)
    # Sparse plucks and one bell, quiet and long, in no rhythm.
    for when, note, g in [(0.35, 'A4', 0.16), (1.9, 'D5', 0.12), (3.15, 'F#4', 0.13), (4.3, 'G4', 0.1)]:
        place(x, fs, when, harp(fs, hz(note), 2.2, release=1.2, bright=0.7), g, wrap=True)
    place(x, fs, 2.6, bell(fs, hz('A5'), 2.4, ring=1.4, release=1.0), 0.05, wrap=True)
    return x


# --- the sound table --------------------------------------------------------------------
# id, name, resource, rate, bits, seconds, looped, peak dBFS, recipe

SOUNDS = [
    (0, 'SOUND_SELECT', 158, 11025, 8, 0.15, False, -12.0, select),
    (1, 'SOUND_PAIR', 172, 11025, 8, 0.40, False, -5.0, pair),
    (2, 'SOUND_TICK', 178, 11025, 8, 0.08, False, -10.0, tick),
    (3, 'SOUND_LEVEL_START', 175, 11025, 8, 2.46, False, -3.0, level_start),
    (4, 'SOUND_CLICK', 174, 11025, 8, 0.05, False, -14.0, click),
    (5, 'SOUND_QUESTION', 162, 11025, 8, 0.27, False, -6.0, question),
    (6, 'SOUND_COUNT', 187, 11025, 8, 0.22, False, -13.0, count),
    (7, 'SOUND_LEVEL_DONE', 164, 11025, 8, 0.70, False, -4.0, level_done),
    (8, 'SOUND_OWL', 165, 11025, 8, 0.37, False, -6.0, owl),
    (9, 'SOUND_LIFE_LOST', 166, 8000, 8, 2.18, False, -4.0, life_lost),
    (10, 'SOUND_DYNASTY', 169, 11025, 8, 1.33, True, -6.0, dynasty),
    (11, 'SOUND_CURSE_ARMED', 170, 11025, 8, 0.94, False, -4.0, curse_armed),
    (12, 'SOUND_CURSE_CAST', 171, 11025, 8, 0.36, False, -3.0, curse_cast),
    (13, 'SOUND_FANFARE', 173, 11025, 8, 3.81, False, -3.0, fanfare),
    (14, 'SOUND_HIGH_SCORE', 176, 11025, 8, 0.83, False, -4.0, high_score),
    (15, 'SOUND_GAME_OVER', 177, 11025, 8, 0.71, False, -4.0, game_over),
    (16, 'SOUND_LOGO', 179, 8000, 8, 3.80, False, -3.0, logo),
    (17, 'SOUND_NEXT_PLAYER', 180, 11025, 8, 0.46, False, -5.0, next_player),
    (18, 'SOUND_MENU_MUSIC', 273, 10000, 16, 5.00, True, -10.0, menu_music),
]


def render(entry):
    """-> the float samples of one sound, at its level, ready to quantise."""
    _, _, _, fs, _, seconds, looped, peak_db, recipe = entry
    n = samples(fs, seconds)
    x = synth.highpass(recipe(fs, n), fs, 30.0, circular=looped)
    if not looped:
        # Whatever is left of a tail fades to silence over the last 20 ms.
        r = samples(fs, 0.02)
        x[-r:] *= synth.ramp(r)[::-1]
        x[0] = 0.0
    return x * (10.0 ** (peak_db / 20.0) / float(np.max(np.abs(x))))


def main():
    os.makedirs(OUT, exist_ok=True)
    for entry in SOUNDS:
        sid, _, resource, fs, bits, _, looped, _, _ = entry
        data = wavfile.quantise(render(entry), bits, 1000 + sid, looped)
        with open(os.path.join(OUT, '%03d.wav' % resource), 'wb') as f:
            f.write(wavfile.wav_bytes(fs, bits, data))
    return 0


if __name__ == '__main__':
    sys.exit(main())
