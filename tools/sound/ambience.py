"""The rooms' quiet ambiences: loops that lie under the music, one a room (the level data
says which room plays which, assets/level/world.json).

Each is LOOP seconds long; every noise is filtered round the loop, every tone is a whole
number of cycles in it and every event is mixed in round its end, so the seam cannot be
heard. Small speakers give nothing below about 200 Hz, so a hum is written as its
harmonics as well as its fundamental.
"""
import math
import random
from typing import Callable

import synth as s

LOOP = 20.0


def _noise_band(rng: random.Random, low: float, high: float) -> list[float]:
    """Noise between two corners, filtered round the loop."""
    raw = s.noise(LOOP, rng)
    return s.loop_filter(lambda x: s.lowpass(s.lowpass(s.highpass(x, low), high), high), raw)


def _slow_swell(rng: random.Random, depth: float, rate: float = 0.4) -> list[float]:
    """A gain that wanders by ±depth round 1 over a few seconds."""
    wander = s.loop_filter(lambda x: s.lowpass(s.lowpass(x, rate), rate), s.noise(LOOP, rng))
    peak = max(abs(w) for w in wander) or 1.0
    return [1.0 + depth * w / peak for w in wander]


def _hum(fundamental: float, harmonics: list[float], beat: float = 0.05) -> list[float]:
    """A mains-driven hum: a fundamental and its harmonics, the upper ones slowly beating.
    Frequencies are whole cycles in the loop (LOOP * f an integer)."""
    n = s.samples(LOOP)
    out = [0.0] * n
    for k, amp in enumerate(harmonics, 1):
        w = s.TAU * fundamental * k / s.RATE
        wb = s.TAU * beat * k / s.RATE
        out = [o + amp * math.sin(w * i) * (1.0 - 0.3 * (k > 2) * (0.5 + 0.5 * math.sin(wb * i)))
               for i, o in enumerate(out)]
    return out


def _drip(rng: random.Random) -> list[float]:
    f = rng.uniform(900, 1700)
    return s.fade_in(s.decay(s.glide(f, f * 1.8, 0.09, curve=0.5), 45), 0.002)


def _bubble(rng: random.Random) -> list[float]:
    """A small bubble at the surface: a short rising chirp."""
    f = 300 * 2 ** rng.uniform(0, 2.2)
    chirp = s.glide(f, f * rng.uniform(1.2, 1.6), rng.uniform(0.03, 0.06), curve=0.7)
    return s.fade_out(s.fade_in(s.decay(chirp, rng.uniform(50, 110)), 0.002), 0.01)


def bath_hall() -> list[float]:
    """The bath hall: the hot tub's inflow trickling on with its small bubbles, a slow drip
    somewhere under the tiled vault that answers it, and the vault's low air."""
    rng = random.Random("amb_bath")
    trickle = _noise_band(rng, 350, 1400)
    swell = _slow_swell(rng, 0.2)
    out = [t * w * 0.5 for t, w in zip(trickle, swell)]
    air = _noise_band(rng, 40, 180)
    out = [o + 0.6 * a for o, a in zip(out, air)]
    bubbles = [_bubble(rng) for _ in range(24)]
    at = 0.0
    while True:
        at += rng.expovariate(30.0)
        if at >= LOOP:
            break
        s.mix_into(out, rng.choice(bubbles), at, rng.uniform(0.02, 0.08), wrap=True)
    at = rng.uniform(0.3, 1.2)
    while at < LOOP:
        s.mix_into(out, _drip(rng), at, rng.uniform(0.2, 0.35), wrap=True)
        at += rng.uniform(1.4, 3.2)
    return s.echoes(out, s.HALL_TAPS, tone=2600, wrap=True)


def _boiler_hum(rng: random.Random) -> list[float]:
    hum = _hum(50.0, [1.0, 0.7, 0.45, 0.35, 0.22, 0.15, 0.08])
    body = _noise_band(rng, 60, 400)
    return [0.25 * h + 0.9 * b for h, b in zip(hum, body)]


def boiler_cold() -> list[float]:
    """The boiler room, the fire out: the boiler's steady electric hum, a breath of air in
    its flue, and now and then a tick of cooling pipes."""
    rng = random.Random("amb_boiler")
    out = _boiler_hum(rng)
    at = rng.uniform(0.5, 2.0)
    while at < LOOP:
        tick = s.decay(s.bandpass(s.noise(0.03, rng), rng.uniform(2200, 3200), q=6.0), 180)
        s.mix_into(out, s.fade_in(tick, 0.001), at, 0.6, wrap=True)
        at += rng.uniform(2.5, 5.0)
    return s.echoes(out, s.ROOM_TAPS[:6], tone=2000, wrap=True)


def boiler_burning() -> list[float]:
    """The boiler room with the fire lit: the same hum under the roar of the firebox, its
    flicker, and small crackles of coal."""
    rng = random.Random("amb_boiler_lit")
    out = _boiler_hum(rng)
    roar = _noise_band(rng, 70, 700)
    flicker = _slow_swell(rng, 0.35, rate=3.0)
    out = [o + 1.4 * r * f for o, r, f in zip(out, roar, flicker)]
    at = 0.0
    while True:
        at += rng.expovariate(4.0)
        if at >= LOOP:
            break
        crack = s.decay(s.bandpass(s.noise(0.02, rng), rng.uniform(1800, 4200), q=2.0), 260)
        s.mix_into(out, s.fade_in(crack, 0.0005), at, rng.uniform(0.3, 0.9), wrap=True)
    return s.echoes(out, s.ROOM_TAPS[:6], tone=2400, wrap=True)


def _cricket(rng: random.Random, carrier: float, pulses: int) -> list[float]:
    """One chirp: a few pulses of a high tone, about 30 a second."""
    pulse = s.adsr(s.sine(carrier, 0.018), 0.004, 0.01)
    out: list[float] = []
    for k in range(pulses):
        s.mix_into(out, pulse, k * 0.032, 1.0)
    return out


def yard_night() -> list[float]:
    """Night in the walled yard: a soft wind over the wall, two crickets in the grass at
    different pitches and paces, far from each other."""
    rng = random.Random("amb_yard")
    wind = _noise_band(rng, 120, 900)
    gust = _slow_swell(rng, 0.3, rate=0.25)
    out = [0.7 * w * g for w, g in zip(wind, gust)]
    for carrier, pulses, period, amp in [(4400.0, 3, 0.62, 0.05), (3700.0, 4, 0.91, 0.035)]:
        chirp = _cricket(rng, carrier, pulses)
        at = rng.uniform(0, period)
        while at < LOOP:
            # Now and then the cricket pauses for a breath.
            if rng.random() > 0.12:
                s.mix_into(out, chirp, at, amp * rng.uniform(0.8, 1.0), wrap=True)
            at += period * rng.uniform(0.95, 1.05)
    return out


def room_tone() -> list[float]:
    """A closed room at night: the faint, even air of a quiet room, nothing in it."""
    rng = random.Random("amb_room")
    low = _noise_band(rng, 40, 300)
    high = _noise_band(rng, 300, 2500)
    return [lo + 0.12 * hi for lo, hi in zip(low, high)]


# (name, what plays it, recipe). Every ambience is levelled like the music; the scenes set
# how far under it each lies.
AMBIENCE: list[tuple[str, str, Callable[[], list[float]]]] = [
    ("amb_bath", "the bath hall", bath_hall),
    ("amb_boiler", "the boiler room, the fire out", boiler_cold),
    ("amb_boiler_lit", "the boiler room, the fire lit", boiler_burning),
    ("amb_yard", "the back yard at night", yard_night),
    ("amb_room", "the indoor rooms: a faint room tone", room_tone),
]
