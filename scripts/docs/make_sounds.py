#!/usr/bin/env python3
"""Generates the game's three short sounds into resources/sounds/.

The WAVs are committed; run this again only to change a sound. Uses the
standard library alone, and a fixed noise seed, so every run writes the same
bytes.

  10-swap.wav     jigsaw swap: PCM mono 8-bit 44100 Hz, 2874 sample bytes
  11-click.wav    slide and select: PCM mono 8-bit 22050 Hz, 314 sample
                  bytes, followed by a "smpl" chunk
  end-of-game.wav the chime of a solved puzzle: PCM mono 16-bit 22050 Hz
"""

import math
import os
import random
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sounds")


def riff(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def chunk(tag, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return tag + struct.pack("<I", len(payload)) + payload + pad


def fmt_chunk(rate, bits, channels=1):
    block = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits))


def smpl_chunk(rate, unity_note=60):
    # Sampler information without loops: manufacturer, product, sample period
    # in nanoseconds, MIDI unity note, pitch fraction, SMPTE format and
    # offset, loop count, sampler data size.
    period = round(1_000_000_000 / rate)
    return chunk(b"smpl", struct.pack("<9I", 0, 0, period, unity_note, 0, 0, 0, 0, 0))


def to_u8(samples):
    return bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)


def to_s16(samples):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(32767 * s))))) for s in samples)


def fade(samples, rate, ms_in, ms_out):
    n_in = max(1, int(rate * ms_in / 1000))
    n_out = max(1, int(rate * ms_out / 1000))
    n = len(samples)
    out = []
    for i, s in enumerate(samples):
        g = 1.0
        if i < n_in:
            g *= i / n_in
        if i >= n - n_out:
            g *= (n - 1 - i) / n_out
        out.append(s * g)
    return out


def lowpass(samples, alpha):
    out, y = [], 0.0
    for s in samples:
        y += alpha * (s - y)
        out.append(y)
    return out


def click():
    # A soft wooden tick: a short damped tone with a breath of noise on top.
    rate, n = 22050, 314
    rnd = random.Random(11)
    noise = lowpass([rnd.uniform(-1, 1) for _ in range(n)], 0.35)
    out = []
    for i in range(n):
        t = i / rate
        env = math.exp(-t / 0.0035)
        tone = math.sin(2 * math.pi * 1850 * t) + 0.35 * math.sin(2 * math.pi * 3300 * t)
        out.append(0.42 * env * (0.8 * tone + 0.9 * noise[i]))
    return fade(out, rate, 0.3, 2.0), rate


def swap():
    # A short knock that drops in pitch, with a soft whoosh under it.
    rate, n = 44100, 2874
    rnd = random.Random(10)
    noise = lowpass(lowpass([rnd.uniform(-1, 1) for _ in range(n)], 0.12), 0.2)
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        freq = 260 + 520 * math.exp(-t / 0.012)
        phase += 2 * math.pi * freq / rate
        knock = math.sin(phase) * math.exp(-t / 0.018)
        whoosh = noise[i] * 2.2 * math.sin(math.pi * i / n) ** 2
        out.append(0.55 * knock + 0.35 * whoosh)
    return fade(out, rate, 1.0, 8.0), rate


def chime():
    # A rising major arpeggio of soft bells, the last note left to ring out.
    rate = 22050
    notes = [(0.00, 523.25), (0.11, 659.25), (0.22, 783.99), (0.33, 1046.50)]
    length = 1.15
    n = int(rate * length)
    out = [0.0] * n
    for start, f in notes:
        first = int(start * rate)
        decay = 0.45 if f > 1000 else 0.28
        for i in range(first, n):
            t = (i - first) / rate
            env = math.exp(-t / decay) * min(1.0, t / 0.004)
            s = (math.sin(2 * math.pi * f * t)
                 + 0.32 * math.sin(2 * math.pi * 2 * f * t) * math.exp(-t / 0.12)
                 + 0.12 * math.sin(2 * math.pi * 3.01 * f * t) * math.exp(-t / 0.06))
            out[i] += 0.21 * env * s
    return fade(out, rate, 0.5, 60.0), rate


def main():
    os.makedirs(OUT, exist_ok=True)
    samples, rate = swap()
    data = to_u8(samples)
    assert len(data) == 2874
    with open(os.path.join(OUT, "10-swap.wav"), "wb") as f:
        f.write(riff([fmt_chunk(rate, 8), chunk(b"data", data)]))

    samples, rate = click()
    data = to_u8(samples)
    assert len(data) == 314
    with open(os.path.join(OUT, "11-click.wav"), "wb") as f:
        f.write(riff([fmt_chunk(rate, 8), chunk(b"data", data), smpl_chunk(rate)]))

    samples, rate = chime()
    with open(os.path.join(OUT, "end-of-game.wav"), "wb") as f:
        f.write(riff([fmt_chunk(rate, 16), chunk(b"data", to_s16(samples))]))


if __name__ == "__main__":
    main()
