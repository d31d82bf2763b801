"""The game's 31 sound effects, se00 … se30, each a recipe fitting what plays it.

EFFECTS lists (name, what plays it, loudness trim in dB, recipe). The trim sets an effect
against the others after they are all brought to one loudness: an interface click sits
below a lock's answer, an ending's sting a little above.
"""
import math
import random
from typing import Callable, Sequence

import synth as s
from synth import Signal, midi_hz

# The pentatonic notes the chimes use (D major pentatonic, as the title's music).
D5, E5, FS5, A5, B5 = 74, 76, 78, 81, 83
D6, E6, FS6, A6, B6 = 86, 88, 90, 93, 95


def _wood(freq: float, seconds: float = 0.18, hollow: float = 1.0, *, rng: random.Random) -> Signal:
    """A knock on wood: a short resonant body and a click of the strike."""
    body = s.partials(seconds, [(freq, 1.0, 38), (freq * 2.3, 0.45 * hollow, 60),
                                (freq * 3.9, 0.2, 90)], attack=0.0008)
    click = s.decay(s.bandpass(s.noise(0.02, rng), 2600, q=1.5), 400)
    return s.mix((body, 0, 1.0), (click, 0, 0.6))


def _swish(seconds: float, rng: random.Random, centre: float, centre_end: float, q: float = 2.0,
           shape: Callable[[float], float] | None = None) -> Signal:
    """Friction: filtered noise with an envelope (a drawer, a sliding door, a breath)."""
    n = s.samples(seconds)
    raw = s.bandpass(s.noise(seconds, rng), centre, q=q, centre_end=centre_end)
    shape = shape or (lambda t: math.sin(math.pi * t) ** 1.5)
    return [x * shape(i / n) for i, x in enumerate(raw)]


def _drops(rng: random.Random, count: int, seconds: float, low: float = 900, high: float = 1800) -> Signal:
    """Water drops: short sines gliding upward, as a drop's bubble rings."""
    out = s.silence(seconds)
    for _ in range(count):
        f = rng.uniform(low, high)
        drop = s.decay(s.glide(f, f * 1.9, 0.06, curve=0.6), 60)
        s.mix_into(out, s.fade_in(drop, 0.002), rng.uniform(0.0, seconds - 0.08), rng.uniform(0.3, 0.7))
    return out[:s.samples(seconds)]


def _water(seconds: float, rng: random.Random, centre: float = 1400, drops: int = 12) -> Signal:
    """Moving water: a bubbling band of noise with drops in it."""
    n = s.samples(seconds)
    wobble = s.lowpass(s.noise(seconds, rng), 12)
    body = s.bandpass(s.noise(seconds, rng), centre, q=1.2)
    body = [b * (0.5 + 8.0 * abs(w)) for b, w in zip(body, wobble)]
    shape = [math.sin(math.pi * i / n) ** 0.7 for i in range(n)]
    body = [b * e for b, e in zip(body, shape)]
    return s.mix((body, 0, 0.8), (_drops(rng, drops, seconds), 0, 0.5))


def _chime(notes: Sequence[int], step: float, ring: float = 1.2, bright: float = 1.0) -> Signal:
    out: list[float] = []
    for k, note in enumerate(notes):
        s.mix_into(out, s.bell(midi_hz(note), ring, bright=bright), k * step, 1.0 - 0.08 * k)
    return out


def _koto_phrase(notes: Sequence[int], step: float, rng: random.Random, ring: float = 1.6) -> Signal:
    out: list[float] = []
    for k, note in enumerate(notes):
        s.mix_into(out, s.pluck(midi_hz(note), ring, rng), k * step, 1.0)
    return out


def saved(rng: random.Random) -> Signal:
    return s.echoes(_chime([A5, D6], 0.14, ring=1.1), s.ROOM_TAPS[:6], tail=0.3)


def pickup(rng: random.Random) -> Signal:
    return s.echoes(_chime([D6, FS6, A6], 0.07, ring=0.8, bright=0.8), s.ROOM_TAPS[:5], tail=0.3)


def soft_tap(rng: random.Random) -> Signal:
    return _wood(520, 0.16, rng=rng)


def dial_turn(rng: random.Random) -> Signal:
    tick = _wood(1500, 0.05, hollow=0.3, rng=rng)
    return s.mix((tick, 0, 0.7), (_wood(1100, 0.07, hollow=0.3, rng=rng), 0.035, 1.0))


def lock_accept(rng: random.Random) -> Signal:
    latch = s.mix((_wood(300, 0.12, rng=rng), 0, 1.0), (_wood(700, 0.08, rng=rng), 0.05, 0.6))
    chime = _chime([A5, E6], 0.1, ring=0.9)
    return s.echoes(s.mix((latch, 0, 0.8), (chime, 0.09, 0.7)), s.ROOM_TAPS[:5], tail=0.25)


def lock_reject(rng: random.Random) -> Signal:
    def buzz(freq: float) -> Signal:
        tone = s.glide(freq, freq * 0.94, 0.13, harmonics=((1, 1.0), (2, 0.35), (3, 0.2)))
        return s.adsr(s.lowpass(tone, 1500), 0.005, 0.04)
    return s.mix((buzz(196), 0, 1.0), (buzz(165), 0.16, 1.0))


def music_box_clock(rng: random.Random) -> Signal:
    tune = [B6, A6, FS6, E6, FS6, D6]
    out: list[float] = []
    for k, note in enumerate(tune):
        f = midi_hz(note)
        tine = s.partials(0.9, [(f, 1.0, 4.0), (f * 3.0, 0.25, 9.0), (f * 5.2, 0.08, 14.0)], attack=0.001)
        s.mix_into(out, tine, 0.05 + k * 0.2, 0.8)
    whirr = s.decay(s.bandpass(s.noise(1.4, rng), 3500, q=3.0), 2.0)
    ratchet = s.silence(0.3)
    for k in range(4):
        s.mix_into(ratchet, _wood(1800, 0.03, hollow=0.2, rng=rng), k * 0.055, 0.5)
    return s.echoes(s.mix((ratchet, 0, 0.6), (out, 0.12, 1.0), (whirr, 0.1, 0.05)), s.ROOM_TAPS[:6], tail=0.3)


def wind_chime(rng: random.Random) -> Signal:
    out: list[float] = []
    for k in range(5):
        f = midi_hz(rng.choice([D6, E6, FS6, A6, B6]))
        s.mix_into(out, s.partials(1.2, [(f, 1.0, 3.5), (f * 2.76, 0.3, 6), (f * 5.4, 0.1, 9)], 0.001),
                   k * 0.11 + rng.uniform(0, 0.04), 0.8 - 0.1 * k)
    return s.echoes(out, s.ROOM_TAPS[:5], tail=0.2)


def click(rng: random.Random) -> Signal:
    burst = s.decay(s.bandpass(s.noise(0.03, rng), 3200, q=1.2), 220)
    blip = s.decay(s.sine(1900, 0.03), 160)
    return s.adsr(s.mix((burst, 0, 0.7), (blip, 0, 0.5)), 0.0006, 0.008)


def opens(rng: random.Random) -> Signal:
    slide = _swish(0.3, rng, 700, 1100, q=1.8)
    return s.mix((slide, 0, 0.8), (_wood(380, 0.12, rng=rng), 0.27, 0.7))


def drop(rng: random.Random) -> Signal:
    f = 1100.0
    ring = s.decay(s.glide(f, f * 2.1, 0.12, curve=0.5), 35)
    return s.echoes(s.fade_in(ring, 0.002), s.ROOM_TAPS[:6], tail=0.3)


def lid_opens(rng: random.Random) -> Signal:
    latch = _wood(1300, 0.05, hollow=0.3, rng=rng)
    lid = s.mix((_wood(240, 0.2, rng=rng), 0, 1.0), (_wood(420, 0.12, rng=rng), 0.07, 0.5))
    creak = s.lowpass(s.glide(240, 300, 0.18, harmonics=((1, 1), (2, 0.5), (3, 0.35), (4, 0.2))), 1800)
    creak = [x * (0.5 + 0.5 * math.sin(s.TAU * 38 * i / s.RATE)) for i, x in enumerate(creak)]
    return s.mix((latch, 0, 0.6), (s.adsr(creak, 0.03, 0.06), 0.05, 0.18), (lid, 0.2, 0.8))


def paper(rng: random.Random) -> Signal:
    n = s.samples(0.4)
    flick = s.lowpass(s.noise(0.4, rng), 30)
    raw = s.highpass(s.noise(0.4, rng), 2500)
    return [r * (0.2 + 6 * abs(f)) * math.sin(math.pi * i / n) for i, (r, f) in enumerate(zip(raw, flick))]


def iron_door(rng: random.Random) -> Signal:
    clank = s.partials(0.9, [(110, 1.0, 5), (173, 0.6, 7), (297, 0.5, 9), (461, 0.3, 14), (733, 0.2, 20)], 0.001)
    hit = s.decay(s.lowpass(s.noise(0.2, rng), 900), 30)
    return s.echoes(s.mix((clank, 0, 0.8), (hit, 0, 0.7)), s.ROOM_TAPS, tone=2500, tail=0.3)


def splash(rng: random.Random) -> Signal:
    return s.echoes(_water(0.6, rng, centre=1200, drops=14), s.ROOM_TAPS[:6], tail=0.3)


def firebox(rng: random.Random) -> Signal:
    hatch = s.partials(0.5, [(180, 1.0, 9), (291, 0.5, 12), (505, 0.3, 18)], 0.001)
    roar = _swish(0.8, rng, 250, 400, q=0.8, shape=lambda t: (1 - t) ** 1.5 * min(1, t * 10))
    crackle = s.silence(0.8)
    for _ in range(14):
        s.mix_into(crackle, s.decay(s.bandpass(s.noise(0.01, rng), rng.uniform(1500, 4000), 2), 500),
                   rng.uniform(0.05, 0.75), rng.uniform(0.2, 0.6))
    return s.mix((hatch, 0, 0.6), (roar, 0.05, 1.0), (crackle[:s.samples(0.8)], 0.05, 0.5))


def bellows_fire(rng: random.Random) -> Signal:
    whoosh = _swish(1.8, rng, 300, 700, q=0.7, shape=lambda t: math.sin(math.pi * min(1, t * 1.3)) ** 1.2 if t < 0.77 else 0.0)
    roar = _swish(1.8, rng, 160, 220, q=0.6, shape=lambda t: min(1.0, t * 2.5) * (1 - t) ** 0.8)
    return s.mix((whoosh, 0, 0.8), (roar, 0, 1.0))


def frost_melts(rng: random.Random) -> Signal:
    out: list[float] = []
    notes = [B6, A6, FS6, E6, D6, B5, A5]
    for k, note in enumerate(notes):
        f = midi_hz(note + 12)
        glass = s.partials(0.8, [(f, 1.0, 5), (f * 2.4, 0.3, 9)], 0.001)
        s.mix_into(out, glass, k * 0.16 + rng.uniform(0, 0.03), 0.6)
    return s.echoes(out, s.ROOM_TAPS, tail=0.4)


def meow(rng: random.Random) -> Signal:
    n = s.samples(0.62)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / n
        pitch = 560 + 260 * math.sin(math.pi * t ** 0.8) - 120 * t
        phase += s.TAU * pitch / s.RATE
        out[i] = sum(math.sin(h * phase) / h for h in range(1, 9))
    mouth = s.mix((s.bandpass(out, 900, q=3, centre_end=1400), 0, 1.0),
                  (s.bandpass(out, 2300, q=4, centre_end=2900), 0, 0.6),
                  (s.bandpass(out, 700, q=2, centre_end=600), 0, 0.5))
    shape = [math.sin(math.pi * min(1.0, (i / n) * 1.15)) ** 0.8 for i in range(n)]
    return s.echoes([m * e for m, e in zip(mouth, shape)], s.ROOM_TAPS[:5], tail=0.2)


def small_drum(rng: random.Random) -> Signal:
    f = 95.0
    body = s.decay(s.glide(f * 1.5, f, 0.6, curve=0.3), 7)
    skin = s.decay(s.lowpass(s.noise(0.08, rng), 1200), 60)
    return s.echoes(s.fade_in(s.mix((body, 0, 1.0), (skin, 0, 0.4)), 0.002), s.ROOM_TAPS, tone=2000, tail=0.3)


def steam(rng: random.Random) -> Signal:
    return _swish(0.9, rng, 5000, 4200, q=0.7, shape=lambda t: min(1, t * 8) * (1 - t) ** 1.3)


def ending_real(rng: random.Random) -> Signal:
    """The front door opens on the first light: the title's scale rising, a bowl over it."""
    koto = _koto_phrase([62, 66, 69, 71, 74, 78, 81], 0.11, rng, ring=2.2)
    bowl = s.singing_bowl(midi_hz(62), 2.6)
    return s.echoes(s.mix((koto, 0, 0.9), (bowl, 0.66, 0.5), (s.bell(midi_hz(86), 2.0), 0.7, 0.35)),
                    s.ROOM_TAPS, tail=0.4)


def gifts_complete(rng: random.Random) -> Signal:
    return s.echoes(s.singing_bowl(midi_hz(69), 2.6), s.ROOM_TAPS, tail=0.3)


def sliding_door(rng: random.Random) -> Signal:
    slide = _swish(0.6, rng, 500, 800, q=1.3, shape=lambda t: math.sin(math.pi * t) ** 0.8)
    rumble = s.lowpass(s.noise(0.6, rng), 160)
    return s.mix((slide, 0, 0.7), (s.adsr(rumble, 0.1, 0.2), 0, 0.8), (_wood(210, 0.2, rng=rng), 0.55, 0.8))


def ending_early(rng: random.Random) -> Signal:
    """Out through the chimney: a puff of soot, then the dark scale falling."""
    puff = _swish(0.5, rng, 300, 200, q=0.6, shape=lambda t: (1 - t) ** 2 * min(1, t * 20))
    koto = _koto_phrase([76, 72, 71, 69, 65, 64], 0.16, rng, ring=2.2)
    bowl = s.singing_bowl(midi_hz(52), 2.6)
    return s.echoes(s.mix((puff, 0, 0.8), (koto, 0.25, 0.9), (bowl, 1.05, 0.4)), s.ROOM_TAPS, tail=0.4)


def reveal(rng: random.Random) -> Signal:
    out: list[float] = []
    for k, note in enumerate([D6, E6, FS6, A6, B6, D6 + 12]):
        f = midi_hz(note)
        s.mix_into(out, s.partials(0.7, [(f, 1.0, 6), (f * 2.0, 0.2, 10)], 0.002), k * 0.06, 0.5 + 0.05 * k)
    shimmer = _swish(0.5, rng, 6000, 8000, q=1.0)
    return s.echoes(s.mix((out, 0, 1.0), (shimmer, 0, 0.12)), s.ROOM_TAPS, tail=0.3)


def ice_box(rng: random.Random) -> Signal:
    thunk = s.mix((_wood(150, 0.3, rng=rng), 0, 1.0), (s.decay(s.lowpass(s.noise(0.15, rng), 600), 35), 0, 0.5))
    ice = s.silence(0.5)
    for k in range(4):
        f = rng.uniform(2800, 4200)
        s.mix_into(ice, s.partials(0.25, [(f, 1.0, 28), (f * 1.51, 0.5, 40)], 0.0005), 0.02 + k * 0.07, 0.35)
    return s.echoes(s.mix((thunk, 0, 0.9), (ice, 0.08, 1.0)), s.ROOM_TAPS[:6], tone=3000, tail=0.2)


def clappers(rng: random.Random) -> Signal:
    return s.echoes(s.mix((_wood(900, 0.1, hollow=0.5, rng=rng), 0, 1.0),
                          (_wood(950, 0.1, hollow=0.5, rng=rng), 0.22, 1.0)), s.ROOM_TAPS, tail=0.3)


def drawer_rattle(rng: random.Random) -> Signal:
    out: list[float] = []
    for k, (f, at) in enumerate([(260, 0.0), (300, 0.09), (240, 0.2)]):
        s.mix_into(out, _wood(f, 0.16, rng=rng), at, 1.0 - 0.15 * k)
    return out


def mallet(rng: random.Random) -> Signal:
    knock = s.mix((_wood(170, 0.35, rng=rng), 0, 1.0), (_wood(420, 0.15, rng=rng), 0, 0.4))
    return s.echoes(knock, s.ROOM_TAPS[:6], tone=2500, tail=0.2)


def hot_pour(rng: random.Random) -> Signal:
    pour = _water(1.4, rng, centre=900, drops=22)
    hiss = _swish(1.4, rng, 4500, 3500, q=0.8, shape=lambda t: min(1.0, max(0.0, t - 0.2) * 4) * (1 - t))
    return s.mix((pour, 0, 0.9), (hiss, 0, 0.7))


EFFECTS = [
    ("se00", "the game saved from the menu", -2, saved),
    ("se01", "an item picked up; most item uses", -1, pickup),
    ("se02", "free for a sound button: a soft wooden tap", -5, soft_tap),
    ("se03", "a dial turned", -6, dial_turn),
    ("se04", "a lock accepts its input; a box or door opens", 0, lock_accept),
    ("se05", "a lock rejects its input or is cleared", -2, lock_reject),
    ("se06", "the music box held by the karakuri clock", -1, music_box_clock),
    ("se07", "free for a sound button: a wind bell", -3, wind_chime),
    ("se08", "interface click: bar selection, panels, close-up closed", -8, click),
    ("se09", "a drawer, box or shelf shows its changed state", -4, opens),
    ("se10", "free for a sound button: a water drop", -4, drop),
    ("se11", "a lid or drawer opened (second opening sound)", -3, lid_opens),
    ("se12", "free for a sound button: paper", -6, paper),
    ("se13", "the boiler-room door", 0, iron_door),
    ("se14", "the cold tub; locker 8's false bottom", -2, splash),
    ("se15", "the firebox hatch", -1, firebox),
    ("se16", "the timed sequence begins: bellows and fire", 0, bellows_fire),
    ("se17", "the timed sequence begins: the frost melts", -3, frost_melts),
    ("se18", "the cat answers the teaser", -2, meow),
    ("se19", "free for a sound button: a small drum", -2, small_drum),
    ("se20", "free for a sound button: steam", -6, steam),
    ("se21", "the first ending begins: the front door opens", 1, ending_real),
    ("se22", "the three gifts lie on the shrine shelf", 0, gifts_complete),
    ("se23", "the owner's sliding door opens", -2, sliding_door),
    ("se24", "the second ending begins: out through the chimney", 1, ending_early),
    ("se25", "the glasses read the mural's fine print", -3, reveal),
    ("se26", "the ice box", -2, ice_box),
    ("se27", "free for a sound button: wooden clappers", -4, clappers),
    ("se28", "the tansu chest", -3, drawer_rattle),
    ("se29", "a mallet's knock; item uses with force", -2, mallet),
    ("se30", "hot water over the frozen latch", -1, hot_pour),
]
