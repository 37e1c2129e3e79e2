#!/usr/bin/env python3
"""Writes the six sound effects into SE/ beside this script: short tones and chirps, mono,
16-bit, 22050 Hz. The WAVs are kept beside it, so a build never needs to run this."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent / "SE"


def envelope(t, length, attack=0.006, release=0.04):
    """Soft start and end, so no effect begins or stops with a click."""
    rise = min(1.0, t / attack)
    fall = min(1.0, (length - t) / release)
    return max(0.0, min(rise, fall))


def bell(frequency, t, decay):
    """A sine with a quieter octave and twelfth above it, dying away like a small bell."""
    tone = (math.sin(2 * math.pi * frequency * t)
            + 0.30 * math.sin(2 * math.pi * 2 * frequency * t)
            + 0.12 * math.sin(2 * math.pi * 3 * frequency * t))
    return tone * math.exp(-t * decay) / 1.42


def notes(sequence, length, decay, gap):
    """Notes starting `gap` seconds apart and ringing on together."""
    def sample(t):
        value = 0.0
        for index, frequency in enumerate(sequence):
            start = index * gap
            if t >= start:
                value += bell(frequency, t - start, decay)
        return value / len(sequence) * 1.6
    return sample, length


def chirp(start_frequency, end_frequency, length, decay):
    """A sine gliding between two pitches; the phase is summed so the glide stays smooth."""
    state = {"phase": 0.0}

    def sample(t):
        frequency = start_frequency + (end_frequency - start_frequency) * t / length
        state["phase"] += 2 * math.pi * frequency / RATE
        return math.sin(state["phase"]) * math.exp(-t * decay)
    return sample, length


def swoosh(length, seed):
    """Noise through a one-pole low-pass filter whose opening rises and falls: a soft slash."""
    noise = random.Random(seed)
    state = {"low": 0.0}

    def sample(t):
        opening = 0.04 + 0.5 * math.sin(math.pi * t / length) ** 2
        state["low"] += opening * (noise.uniform(-1.0, 1.0) - state["low"])
        return state["low"] * 1.1
    return sample, length


def write(name, effect, volume=0.55):
    sample, length = effect
    count = int(RATE * length)
    frames = bytearray()
    for n in range(count):
        t = n / RATE
        value = sample(t) * envelope(t, length) * volume
        frames += struct.pack("<h", int(max(-1.0, min(1.0, value)) * 32767))
    with wave.open(str(FOLDER / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main():
    FOLDER.mkdir(exist_ok=True)
    # C6, E6, G6 rising: a bright "right".
    write("correct_answer.wav", notes([1046.5, 1318.5, 1568.0], 0.55, 7.0, 0.07))
    # Two low notes falling a tritone apart: a gentle "not quite".
    write("wrong_answer.wav", notes([311.1, 220.0], 0.50, 6.0, 0.16), volume=0.6)
    # Slash!: a short airy swoosh.
    write("lifeline1_click.wav", swoosh(0.20, 1983))
    # Randolute: a bubbly rising blip.
    write("lifeline2_click.wav", chirp(520.0, 1560.0, 0.14, 12.0))
    # The prediction is shown: a quick sparkle of three high notes.
    write("voice_result.wav", notes([1568.0, 2093.0, 2637.0], 0.45, 9.0, 0.05), volume=0.45)
    # Later: a soft glide down, the item slipping away.
    write("skip_item.wav", chirp(900.0, 420.0, 0.18, 8.0))


if __name__ == "__main__":
    main()
