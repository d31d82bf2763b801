"""Sound building blocks on plain lists of floats (one channel, full scale ±1).

Everything is written as list comprehensions or short loops over whole signals, so the
standard library alone renders the game's clips in seconds. Randomness always comes from a
`random.Random` that the caller seeded, so the same recipe gives the same samples.
"""
import math
import random
from typing import Callable, Sequence

RATE = 32000
# A clip: one channel, full scale ±1.
Signal = list[float]
TAU = 2.0 * math.pi


def samples(seconds: float) -> int:
    return max(0, int(round(seconds * RATE)))


def silence(seconds: float) -> Signal:
    return [0.0] * samples(seconds)


def midi_hz(note: float) -> float:
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- sources --------------------------------------------------------------------------------


def partials(seconds: float, parts: Sequence[tuple[float, float, float]], attack: float = 0.004) -> Signal:
    """A sum of decaying sines: parts are (frequency, amplitude, decay per second)."""
    n = samples(seconds)
    out = [0.0] * n
    for freq, amp, decay in parts:
        if freq <= 0 or freq >= RATE / 2:
            continue
        w = TAU * freq / RATE
        k = decay / RATE
        out = [o + amp * math.exp(-k * i) * math.sin(w * i) for i, o in enumerate(out)]
    return fade_in(out, attack)


def bell(freq: float, seconds: float, bright: float = 1.0, decay: float = 3.0) -> Signal:
    """A small struck bell: slightly inharmonic partials, the high ones dying first."""
    ratios = [(1.0, 1.0, 1.0), (2.01, 0.45, 1.8), (2.99, 0.22 * bright, 2.6),
              (4.17, 0.12 * bright, 3.6), (5.43, 0.06 * bright, 5.0)]
    return partials(seconds, [(freq * r, a, decay * d) for r, a, d in ratios], attack=0.002)


def singing_bowl(freq: float, seconds: float) -> Signal:
    """A temple bowl: wide inharmonic partials, a slow beat between two close ones."""
    parts = [(freq, 1.0, 0.9), (freq * 1.004, 0.6, 0.9), (freq * 2.71, 0.5, 1.6),
             (freq * 2.716, 0.3, 1.6), (freq * 5.04, 0.22, 2.8), (freq * 8.2, 0.08, 4.5)]
    return partials(seconds, parts, attack=0.003)


def pluck(freq: float, seconds: float, rng: random.Random, softness: int = 2, damping: float = 0.996) -> Signal:
    """A plucked string (Karplus-Strong): a burst of noise in a delay loop that damps it.

    softness smooths the burst (a gentler plectrum); an allpass keeps the loop in tune."""
    period = RATE / freq
    length = max(2, int(period - 1.1))
    frac = period - length - 0.5  # what the allpass delays, within 0.1 .. 1.1
    coef = (1.0 - frac) / (1.0 + frac)
    line = [rng.uniform(-1.0, 1.0) for _ in range(length)]
    for _ in range(softness):
        line = [(line[i - 1] + line[i]) * 0.5 for i in range(length)]
    mean = sum(line) / length
    line = [x - mean for x in line]
    n = samples(seconds)
    out = [0.0] * n
    pos = 0
    last = 0.0
    ap_in = ap_out = 0.0
    half = 0.5 * damping
    for i in range(n):
        x = line[pos]
        avg = half * (x + last)
        last = x
        ap_out = coef * avg + ap_in - coef * ap_out
        ap_in = avg
        out[i] = ap_out
        line[pos] = ap_out
        pos = pos + 1 if pos + 1 < length else 0
    return fade_out(fade_in(out, 0.002), min(0.05, seconds / 4))


def flute(freq: float, seconds: float, rng: random.Random, breath: float = 0.08, vibrato: float = 0.006) -> Signal:
    """A soft bamboo flute: a nearly pure tone, slow breath-in, vibrato after the onset."""
    n = samples(seconds)
    w = TAU * freq / RATE
    vib_w = TAU * 5.0 / RATE
    onset = samples(0.35)
    phase = 0.0
    out = [0.0] * n
    for i in range(n):
        depth = vibrato * min(1.0, i / onset) if onset else vibrato
        phase += w * (1.0 + depth * math.sin(vib_w * i))
        out[i] = math.sin(phase) + 0.22 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase)
    air = lowpass(highpass([rng.uniform(-1.0, 1.0) for _ in range(n)], 600.0), 3000.0)
    out = [o + breath * a for o, a in zip(out, air)]
    return adsr(out, attack=min(0.18, seconds / 3), release=min(0.35, seconds / 2.5))


def sine(freq: float, seconds: float, amp: float = 1.0) -> Signal:
    w = TAU * freq / RATE
    return [amp * math.sin(w * i) for i in range(samples(seconds))]


def glide(f0: float, f1: float, seconds: float, amp: float = 1.0, curve: float = 1.0,
          harmonics: Sequence[tuple[float, float]] = ((1, 1.0),)) -> Signal:
    """A tone whose pitch moves from f0 to f1 (curve > 1 lingers near f0)."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = (i / n) ** curve if n else 0.0
        phase += TAU * (f0 + (f1 - f0) * t) / RATE
        out[i] = amp * sum(a * math.sin(h * phase) for h, a in harmonics)
    return out


def noise(seconds: float, rng: random.Random) -> Signal:
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


# --- filters --------------------------------------------------------------------------------


def lowpass(signal: Sequence[float], cutoff: float, state: float = 0.0) -> Signal:
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    out = [0.0] * len(signal)
    y = state
    for i, x in enumerate(signal):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal: Sequence[float], cutoff: float) -> Signal:
    low = lowpass(signal, cutoff)
    return [x - y for x, y in zip(signal, low)]


def bandpass(signal: Sequence[float], centre: float, q: float = 4.0, centre_end: float | None = None) -> Signal:
    """A resonant band (two-pole); the centre may sweep linearly to centre_end."""
    n = len(signal)
    out = [0.0] * n
    y1 = y2 = 0.0
    end = centre if centre_end is None else centre_end
    for i, x in enumerate(signal):
        f = centre + (end - centre) * (i / n)
        r = math.exp(-math.pi * f / (q * RATE))
        c = 2.0 * r * math.cos(TAU * f / RATE)
        y = (1.0 - r) * x + c * y1 - r * r * y2
        out[i] = y
        y2, y1 = y1, y
    return out


# --- envelopes and mixing -------------------------------------------------------------------


def fade_in(signal: Signal, seconds: float) -> Signal:
    n = min(len(signal), samples(seconds))
    for i in range(n):
        signal[i] *= i / n
    return signal


def fade_out(signal: Signal, seconds: float) -> Signal:
    n = min(len(signal), samples(seconds))
    total = len(signal)
    for i in range(n):
        signal[total - 1 - i] *= i / n
    return signal


def adsr(signal: Signal, attack: float, release: float) -> Signal:
    return fade_out(fade_in(signal, attack), release)


def decay(signal: Sequence[float], per_second: float) -> Signal:
    k = per_second / RATE
    return [x * math.exp(-k * i) for i, x in enumerate(signal)]


def gain(signal: Sequence[float], factor: float) -> Signal:
    return [x * factor for x in signal]


def mix_into(target: Signal, signal: Sequence[float], at_seconds: float = 0.0, amp: float = 1.0,
             wrap: bool = False) -> Signal:
    """Adds signal into target from a time on; grows the target, or wraps round a loop."""
    if wrap:
        n = len(target)
        pos = int(round(at_seconds * RATE)) % n  # a note may start before the loop's start
        rest = signal
        while rest:
            room = n - pos
            head, rest = rest[:room], rest[room:]
            target[pos:pos + len(head)] = [t + amp * s for t, s in zip(target[pos:pos + len(head)], head)]
            pos = 0
        return target
    start = samples(at_seconds)
    end = start + len(signal)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    target[start:end] = [t + amp * s for t, s in zip(target[start:end], signal)]
    return target


def mix(*layers: tuple[Sequence[float], float, float]) -> Signal:
    """Layers as (signal, start seconds, amplitude); the result is as long as the longest."""
    out: list[float] = []
    for signal, at, amp in layers:
        mix_into(out, signal, at, amp)
    return out


def echoes(signal: Signal, taps: Sequence[tuple[float, float]], tone: float = 5000.0, wrap: bool = False,
           tail: float = 0.0) -> Signal:
    """A room's reflections: delayed copies (seconds, amplitude), darkened together."""
    dry = signal + [0.0] * samples(tail) if not wrap else signal
    wet = [0.0] * len(dry)
    for delay_s, amp in taps:
        d = samples(delay_s)
        if wrap:
            shifted = dry[-d:] + dry[:-d] if d else dry
        else:
            shifted = [0.0] * d + dry[:len(dry) - d]
        wet = [w + amp * s for w, s in zip(wet, shifted)]
    wet = loop_filter(lambda x: lowpass(x, tone), wet) if wrap else lowpass(wet, tone)
    return [d + w for d, w in zip(dry, wet)]


ROOM_TAPS = [(0.037, 0.30), (0.061, 0.24), (0.089, 0.2), (0.131, 0.16), (0.173, 0.13),
             (0.229, 0.1), (0.293, 0.08), (0.367, 0.06), (0.457, 0.045), (0.571, 0.03)]


def measure(signal: Sequence[float], window: float = 0.05) -> tuple[float, float, float]:
    """(RMS, loudest short-window RMS, peak) of a signal, all as linear full-scale values."""
    n = len(signal)
    if not n:
        return 0.0, 0.0, 0.0
    squares = [x * x for x in signal]
    rms = math.sqrt(sum(squares) / n)
    w = max(1, samples(window))
    loudest = 0.0
    for start in range(0, max(1, n - w + 1), max(1, w // 2)):
        loudest = max(loudest, sum(squares[start:start + w]) / w)
    return rms, math.sqrt(loudest), max(abs(x) for x in signal)


def db(value: float) -> float:
    return 20.0 * math.log10(value) if value > 0 else float("-inf")


def loop_filter(filter_fn: Callable[[Signal], Signal], signal: Signal) -> Signal:
    """A filter applied to a loop: run over two rounds and keep the second, so the state at
    the seam is the one the loop's own end leaves."""
    n = len(signal)
    return filter_fn(signal + signal)[n:]


HALL_TAPS = ROOM_TAPS + [(0.691, 0.022), (0.823, 0.016), (0.977, 0.011), (1.151, 0.008)]
