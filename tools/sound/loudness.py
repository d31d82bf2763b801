"""Loudness of a clip as a listener hears it: K-weighted, gated integrated loudness (the
broadcast loudness measure, in LUFS), the loudest 400 ms (momentary loudness) and the true
peak, the peak between the samples as well as on them.

The game plays its one-channel clips on both speakers, so a clip is measured as two equal
channels: 3 LU above the same samples measured as one. Standard library only, like the rest
of the generator; a minute of sound is measured in about a second.
"""
import itertools
import math
from typing import Sequence

BLOCK_SECONDS = 0.4
STEP_SECONDS = 0.1  # blocks overlap by three quarters
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
CHANNELS_PLAYED = 2

Coefficients = tuple[tuple[float, float, float], tuple[float, float, float]]


def k_weighting(rate: int) -> list[Coefficients]:
    """The two sections of the K-weighting (a high shelf for the head, then a high pass),
    derived for any sample rate from their analogue prototypes: (b, a) with a[0] = 1."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = (((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0),
             (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_pass = ((1.0, -2.0, 1.0), (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))
    return [shelf, high_pass]


def _k_weighted(signal: Sequence[float], rate: int) -> list[float]:
    """Both sections in one pass (direct form I each)."""
    ((b0, b1, b2), (_, a1, a2)), ((c0, c1, c2), (_, d1, d2)) = k_weighting(rate)
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = z1 = z2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        z = c0 * y + c1 * y1 + c2 * y2 - d1 * z1 - d2 * z2
        out[i] = z
        x2, x1, y2, y1, z2, z1 = x1, x, y1, y, z1, z
    return out


def block_powers(signal: Sequence[float], rate: int) -> list[float]:
    """Mean square of the K-weighted signal in every 400 ms block, stepping 100 ms; a clip
    shorter than a block is one block padded with silence."""
    weighted = _k_weighted(signal, rate)
    width = int(round(BLOCK_SECONDS * rate))
    step = int(round(STEP_SECONDS * rate))
    sums = [0.0, *itertools.accumulate(w * w for w in weighted)]
    if len(weighted) <= width:
        return [sums[-1] / width]
    return [(sums[start + width] - sums[start]) / width for start in range(0, len(weighted) - width + 1, step)]


def lufs(power: float) -> float:
    return -0.691 + 10 * math.log10(CHANNELS_PLAYED * power) if power > 0 else float("-inf")


def integrated(blocks: Sequence[float]) -> float:
    """Gated loudness: blocks below -70 LUFS left out, then those 10 LU below the rest."""
    above = [p for p in blocks if lufs(p) > ABSOLUTE_GATE]
    if not above:
        return float("-inf")
    relative = lufs(sum(above) / len(above)) + RELATIVE_GATE
    gated = [p for p in above if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def _sinc(x: float) -> float:
    return 1.0 if x == 0 else math.sin(math.pi * x) / (math.pi * x)


def true_peak(signal: Sequence[float], oversample: int = 4, taps: int = 24, candidates: int = 64) -> float:
    """The largest magnitude on or between samples (linear), found by windowed-sinc
    interpolation around the loudest samples: an overshoot lies next to a large sample."""
    n = len(signal)
    if not n:
        return 0.0
    loudest = sorted(range(n), key=lambda i: -abs(signal[i]))[:candidates]
    peak = abs(signal[loudest[0]])
    for centre in loudest:
        for i in (centre - 1, centre):
            for phase in range(1, oversample):
                t = i + phase / oversample
                total = 0.0
                for k in range(int(t) - taps + 1, int(t) + taps + 1):
                    if 0 <= k < n:
                        d = t - k
                        window = 0.5 + 0.5 * math.cos(math.pi * d / taps)
                        total += signal[k] * _sinc(d) * window
                peak = max(peak, abs(total))
    return peak


class Loudness:
    """The figures of one clip: integrated and loudest-400-ms loudness in LUFS, true peak
    in dBFS."""

    def __init__(self, signal: Sequence[float], rate: int) -> None:
        blocks = block_powers(signal, rate)
        self.integrated = integrated(blocks)
        self.momentary_max = lufs(max(blocks))
        peak = true_peak(signal)
        self.true_peak = 20 * math.log10(peak) if peak > 0 else float("-inf")
