#!/usr/bin/env python3
"""Writes login.wav: the short rising chime played on a successful administrator login."""
import math
import struct
import wave

RATE = 22050
NOTES = [(659.25, 0.09), (783.99, 0.09), (987.77, 0.09), (1318.51, 0.28)]  # E5 G5 B5 E6


def tone(frequency, seconds):
    count = int(RATE * seconds)
    for n in range(count):
        attack = min(1.0, n / (RATE * 0.005))
        decay = math.exp(-3.0 * n / count)
        value = math.sin(2 * math.pi * frequency * n / RATE) + 0.3 * math.sin(4 * math.pi * frequency * n / RATE)
        yield 0.35 * attack * decay * value / 1.3


def main():
    samples = [s for frequency, seconds in NOTES for s in tone(frequency, seconds)]
    with wave.open("login.wav", "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(32767 * s)) for s in samples))


if __name__ == "__main__":
    main()
