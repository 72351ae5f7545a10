#!/usr/bin/env python3
"""Synthesises the game's sounds as 16-bit mono WAV files (Python 3 standard library only).

    python3 scripts/make_sounds.py [OUT_DIR]     # default: game/assets/sounds

Every sound is made here from sine, triangle, square and noise voices with simple envelopes,
so the files are the game's own. Noise comes from a seeded generator: a second run writes the
same bytes.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def seconds(n):
    return int(n * RATE)


def silence(duration):
    return [0.0] * seconds(duration)


def sine(phase):
    return math.sin(2.0 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def square(phase, duty=0.5):
    # Centred, so a narrow pulse adds no offset.
    return (1.0 if phase % 1.0 < duty else -1.0) - (2.0 * duty - 1.0)


def tone(duration, start_hz, end_hz=None, wave_fn=sine, attack=0.005, decay=None, volume=1.0):
    """A voice gliding from start_hz to end_hz, with a short attack and an exponential decay
    (decay = seconds to fall to about a third; None: held to the end with a short release)."""
    end_hz = start_hz if end_hz is None else end_hz
    n = seconds(duration)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = start_hz + (end_hz - start_hz) * (i / max(1, n - 1))
        phase += f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        else:
            env *= min(1.0, (duration - t) / 0.02)
        out.append(volume * env * wave_fn(phase))
    return out


def noise(duration, rng, attack=0.002, decay=None, volume=1.0, cutoff_start=None, cutoff_end=None):
    """White noise through a one-pole low-pass whose cutoff glides (None: unfiltered)."""
    n = seconds(duration)
    out = []
    y = 0.0
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        if cutoff_start is not None:
            c = cutoff_start + (cutoff_end - cutoff_start) * (i / max(1, n - 1))
            a = 1.0 - math.exp(-2.0 * math.pi * c / RATE)
            y += a * (x - y)
            x = y
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        else:
            env *= min(1.0, (duration - t) / 0.02)
        out.append(volume * env * x)
    return out


def high_pass(samples, cutoff):
    a = math.exp(-2.0 * math.pi * cutoff / RATE)
    out, prev_x, prev_y = [], 0.0, 0.0
    for x in samples:
        y = a * (prev_y + x - prev_x)
        out.append(y)
        prev_x, prev_y = x, y
    return out


def mix(*layers, at=None):
    """Sums layers; `at` gives each layer's start in seconds (default 0)."""
    at = at or [0.0] * len(layers)
    length = max(seconds(s) + len(layer) for layer, s in zip(layers, at))
    out = [0.0] * length
    for layer, s in zip(layers, at):
        o = seconds(s)
        for i, v in enumerate(layer):
            out[o + i] += v
    return out


def fade_out(samples, duration=0.012):
    """Ends at silence, so a sound cut short by its file's end does not click."""
    n = min(len(samples), seconds(duration))
    for i in range(n):
        samples[len(samples) - n + i] *= 1.0 - (i + 1) / n
    return samples


def normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2.0 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12.0)


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = bytearray()
        for v in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        out.writeframes(bytes(frames))


# --- the effects -------------------------------------------------------------------------------

def tap(rng):
    return normalise(tone(0.06, 1300, 900, sine, attack=0.001, decay=0.015), 0.6)


def stroke_start(rng):
    rise = tone(0.14, 420, 880, triangle, attack=0.01, decay=0.08)
    air = noise(0.12, rng, attack=0.01, decay=0.05, volume=0.2, cutoff_start=1500, cutoff_end=4000)
    return normalise(mix(rise, air), 0.55)


def dash(rng):
    n = seconds(0.32)
    body = noise(0.32, rng, attack=0.0, decay=None, cutoff_start=600, cutoff_end=3500)
    # Swells in, then falls away: air pushed past the hero.
    shaped = [v * math.sin(math.pi * min(1.0, i / n)) ** 2 for i, v in enumerate(body)]
    return normalise(shaped, 0.75)


def enemy_cut(rng):
    ring = tone(0.22, 2400, 1500, sine, attack=0.001, decay=0.06, volume=0.6)
    slice_ = high_pass(noise(0.09, rng, attack=0.001, decay=0.025), 2500)
    thud = tone(0.12, 180, 90, sine, attack=0.002, decay=0.04, volume=0.8)
    return normalise(mix(slice_, ring, thud), 0.85)


def gun_shot(rng):
    crack = noise(0.25, rng, attack=0.0005, decay=0.035, cutoff_start=7000, cutoff_end=1500)
    thump = tone(0.18, 140, 55, sine, attack=0.001, decay=0.05, volume=0.9)
    return normalise(mix(crack, thump), 0.85)


def barrel_explosion(rng):
    boom = noise(1.3, rng, attack=0.003, decay=0.35, cutoff_start=1800, cutoff_end=250)
    rumble = tone(1.0, 75, 35, sine, attack=0.005, decay=0.3, volume=0.9)
    crackle = []
    for i in range(seconds(0.9)):
        crackle.append(rng.uniform(-1, 1) * math.exp(-i / seconds(0.25)) if rng.random() < 0.01 else 0.0)
    return normalise(mix(boom, rumble, crackle, at=[0.0, 0.0, 0.05]), 0.9)


def coin(rng):
    first = tone(0.09, note_hz("B5"), None, lambda p: square(p, 0.25), attack=0.002, volume=0.5)
    second = tone(0.35, note_hz("E6"), None, lambda p: square(p, 0.25), attack=0.002, decay=0.12, volume=0.5)
    return normalise(mix(first, second, at=[0.0, 0.08]), 0.5)


def win(rng):
    notes = ["C5", "E5", "G5", "C6"]
    layers, at = [], []
    for i, name in enumerate(notes):
        last = i == len(notes) - 1
        layers.append(tone(0.7 if last else 0.16, note_hz(name), None, triangle, attack=0.004,
                           decay=0.3 if last else 0.1))
        at.append(0.11 * i)
    for name in ["E5", "G5"]:  # the closing chord under the top note
        layers.append(tone(0.7, note_hz(name), None, lambda p: square(p, 0.3), attack=0.01, decay=0.3,
                           volume=0.15))
        at.append(0.33)
    return normalise(mix(*layers, at=at), 0.7)


def fail(rng):
    layers, at = [], []
    for i, name in enumerate(["G4", "F#4", "F4"]):
        layers.append(tone(0.22, note_hz(name), None, triangle, attack=0.01, decay=0.15))
        at.append(0.22 * i)
    # The last note sags and wobbles.
    n, phase, last = seconds(0.8), 0.0, []
    for i in range(n):
        t = i / RATE
        f = note_hz("E4") * (1.0 - 0.06 * t) * (1.0 + 0.012 * math.sin(2 * math.pi * 6.0 * t))
        phase += f / RATE
        last.append(triangle(phase) * math.exp(-t / 0.35) * min(1.0, t / 0.01))
    layers.append(last)
    at.append(0.66)
    return normalise(mix(*layers, at=at), 0.7)


# --- the music loop ------------------------------------------------------------------------------

def music(rng):
    """Four bars at 128 beats a minute, I-vi-IV-V in C; every voice's tail wraps round the loop's
    end, so it repeats without a seam."""
    beat = 60.0 / 128.0
    length = seconds(16 * beat)
    out = [0.0] * length

    def place(samples, start_beats):
        o = seconds(start_beats * beat)
        for i, v in enumerate(samples):
            out[(o + i) % length] += v

    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    roots = ["C2", "A1", "F1", "G1"]
    melody = [["E5", "G5", "E5", "D5"], ["C5", "E5", "C5", "A4"], ["A4", "C5", "F5", "E5"],
              ["D5", "B4", "G4", "B4"]]
    for bar in range(4):
        for b in range(4):
            start = bar * 4 + b
            # Bass on every beat, an octave jump on the off-beat.
            place(tone(beat * 0.45, note_hz(roots[bar]), None, triangle, attack=0.004, decay=0.12,
                       volume=0.55), start)
            up = roots[bar][:-1] + str(int(roots[bar][-1]) + 1)
            place(tone(beat * 0.4, note_hz(up), None, triangle, attack=0.004, decay=0.1, volume=0.35),
                  start + 0.5)
            # Chord stabs on the off-beats.
            for name in chords[bar]:
                place(tone(beat * 0.3, note_hz(name), None, lambda p: square(p, 0.25), attack=0.003,
                           decay=0.06, volume=0.07), start + 0.5)
            # Kick on 1 and 3, hat on every half beat.
            if b % 2 == 0:
                place(tone(0.15, 130, 45, sine, attack=0.001, decay=0.05, volume=0.6), start)
            for half in (0.0, 0.5):
                place(high_pass(noise(0.05, rng, attack=0.0005, decay=0.012, volume=0.18), 5000),
                      start + half)
            # A soft lead over it.
            place(tone(beat * 0.9, note_hz(melody[bar][b]), None, triangle, attack=0.01, decay=0.25,
                       volume=0.22), start)
    return normalise(out, 0.5)


LOOPS = {"music"}  # their ends meet their starts; the rest fade out

SOUNDS = {
    "tap": tap,
    "stroke_start": stroke_start,
    "dash": dash,
    "enemy_cut": enemy_cut,
    "gun_shot": gun_shot,
    "barrel_explosion": barrel_explosion,
    "coin": coin,
    "win": win,
    "fail": fail,
    "music": music,
}


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "game", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for index, (name, make) in enumerate(SOUNDS.items()):
        samples = make(random.Random(1000 + index))
        if name not in LOOPS:
            samples = fade_out(samples)
        path = os.path.join(out_dir, name + ".wav")
        write(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
