"""The looping music: the title, the bathhouse at night, the running tap, the two endings.

Each piece is a whole number of bars whose bar is a whole number of samples. Every note is
mixed into the loop round its end, so a note still ringing at the seam rings on from the
start, and the loop's reflections wrap the same way: the seam cannot be heard.

Melodies are written as "NOTE:EIGHTHS" tokens ("F#5:3", "-:2" a rest), one string a bar.
"""
import random
from typing import Callable, Sequence

import synth as s
from synth import Signal, midi_hz

# Each chord's notes by its root's name.
Chords = dict[str, list[int]]

_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9,
          "A#": 10, "B": 11}


def note_number(name: str) -> int:
    letters, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + _NAMES[letters]


def parse_bars(bars: Sequence[str]) -> list[tuple[int, int, int]]:
    """(start in eighths, MIDI note, length in eighths) of every note in the bars."""
    notes, at = [], 0
    for number, bar in enumerate(bars, 1):
        bar_start = at
        for token in bar.split():
            name, length = token.split(":")
            if name != "-":
                notes.append((at, note_number(name), int(length)))
            at += int(length)
        if at - bar_start != 8:
            raise ValueError(f"bar {number} ({bar!r}) holds {at - bar_start} eighths, not 8")
    return notes


class Piece:
    def __init__(self, name: str, bpm: float, bars: int) -> None:
        bar_seconds = 240.0 / bpm
        bar_samples = bar_seconds * s.RATE
        if abs(bar_samples - round(bar_samples)) > 1e-9:
            raise ValueError(f"{name}: a bar at {bpm} BPM is not a whole number of samples")
        self.name = name
        self.eighth = bar_seconds / 8
        self.out = [0.0] * (int(round(bar_samples)) * bars)
        self._cache: dict[tuple[str, int, float], Signal] = {}

    def _voice(self, instrument: str, note: int, seconds: float) -> Signal:
        key = (instrument, note, round(seconds, 4))
        if key not in self._cache:
            rng = random.Random(f"{self.name}:{instrument}:{note}:{seconds:.4f}")
            f = midi_hz(note)
            if instrument == "koto":
                voice = s.pluck(f, seconds, rng, softness=3, damping=0.9965)
            elif instrument == "koto_low":
                voice = s.lowpass(s.pluck(f, seconds, rng, softness=4, damping=0.998), 1800)
            elif instrument == "flute":
                voice = s.flute(f, seconds, rng)
            elif instrument == "bell":
                voice = s.bell(f, seconds, bright=0.6, decay=1.6)
            elif instrument == "pad":
                voice = s.adsr(s.mix((s.sine(f, seconds), 0, 0.7), (s.sine(f * 2.003, seconds), 0, 0.12),
                                     (s.sine(f * 0.998, seconds), 0, 0.3)),
                               attack=seconds * 0.35, release=seconds * 0.45)
            else:
                raise ValueError(f"{self.name}: no instrument {instrument!r}")
            self._cache[key] = voice
        return self._cache[key]

    def play(self, instrument: str, note: int, at_eighths: float, seconds: float, amp: float) -> None:
        s.mix_into(self.out, self._voice(instrument, note, seconds), at_eighths * self.eighth, amp, wrap=True)

    def melody(self, instrument: str, bars: Sequence[str], amp: float, ring: float | None = None, from_bar: int = 0,
               transpose: int = 0) -> None:
        for at, note, length in parse_bars(bars):
            seconds = ring if ring else length * self.eighth + 0.4
            self.play(instrument, note + transpose, at + 8 * from_bar, seconds, amp)

    def arpeggios(self, chords: Chords, roots: Sequence[str], pattern: Sequence[int], step: int, amp: float,
                  ring: float = 2.2, instrument: str = "koto_low") -> None:
        """Broken chords: for each bar its root's notes, picked in the pattern every step eighths."""
        for bar, root in enumerate(roots):
            for k, index in enumerate(pattern):
                accent = 1.0 if k == 0 else 0.7 if (k * step) % 4 == 0 else 0.55
                self.play(instrument, chords[root][index], 8 * bar + k * step, ring, amp * accent)

    def drone(self, chords: Chords, roots: Sequence[str], amp: float) -> None:
        for bar, root in enumerate(roots):
            for note in chords[root][:2]:
                self.play("pad", note, 8 * bar - 2, 12 * self.eighth, amp)

    def finish(self, taps: Sequence[tuple[float, float]] = s.HALL_TAPS, tone: float = 4200) -> Signal:
        return s.echoes(self.out, taps, tone=tone, wrap=True)


def title() -> Signal:
    """Kogane-yu at dusk: D major pentatonic, a koto tune over broken chords."""
    p = Piece("bgm_title", 75, 16)
    chords = {"D": [50, 57, 62, 64], "B": [47, 54, 59, 62], "A": [45, 52, 57, 59], "E": [52, 59, 64, 66]}
    roots = ["D", "D", "B", "A", "E", "D", "B", "D", "D", "B", "E", "A", "D", "E", "A", "D"]
    tune = ["D5:3 B4:1 A4:2 B4:2", "D5:2 E5:2 F#5:4", "A5:3 F#5:1 E5:2 D5:2", "B4:2 A4:2 D5:4",
            "A4:3 B4:1 D5:2 E5:2", "F#5:2 E5:2 D5:4", "B4:3 A4:1 F#4:2 A4:2", "E4:2 F#4:2 D4:4",
            "-:2 D5:1 E5:1 F#5:2 A5:2", "B5:3 A5:1 F#5:4", "E5:2 F#5:1 E5:1 D5:2 B4:2", "A4:4 -:4",
            "F#5:3 E5:1 D5:2 E5:2", "F#5:2 A5:2 B5:4", "A5:3 F#5:1 E5:2 F#5:2", "D5:6 -:2"]
    p.melody("koto", tune, 0.55, ring=2.4)
    p.arpeggios(chords, roots, [0, 1, 2, 3, 2, 1, 2, 1], 1, 0.3)
    p.drone(chords, roots, 0.08)
    for bar, note in [(0, "D6"), (4, "A5"), (8, "F#6"), (12, "D6")]:
        p.play("bell", note_number(note), 8 * bar, 3.0, 0.12)
    return p.finish()


def room() -> Signal:
    """The bathhouse after midnight: G major pentatonic, slow and sparse, a flute in the second half."""
    p = Piece("bgm_room", 60, 12)
    chords = {"G": [43, 50, 55, 57], "E": [40, 47, 52, 55], "A": [45, 52, 57, 59], "D": [38, 45, 50, 52]}
    roots = ["G", "E", "A", "D", "G", "E", "A", "G", "E", "D", "A", "D"]
    koto = ["B4:4 A4:2 G4:2", "E4:6 -:2", "A4:3 B4:1 D5:4", "E5:4 D5:2 B4:2",
            "D5:4 B4:2 A4:2", "G4:6 -:2", "E4:2 G4:2 A4:4", "-:8"]
    flute = ["B4:6 A4:2", "G4:4 E4:4", "A4:3 B4:1 A4:2 G4:2", "E4:4 D4:4"]
    p.melody("koto", koto, 0.5, ring=2.6)
    p.melody("flute", flute, 0.1, from_bar=8)
    p.arpeggios(chords, roots, [0, 1, 2, 1], 2, 0.3, ring=3.0)
    p.drone(chords, roots, 0.09)
    for bar, note in [(0, "B5"), (6, "E6"), (8, "D6")]:
        p.play("bell", note_number(note), 8 * bar + 4, 3.5, 0.08)
    return p.finish()


def ending_real() -> Signal:
    """Out of the front door into the first light: C major pentatonic, bells over the koto."""
    p = Piece("bgm_ending1", 80, 8)
    chords = {"C": [48, 55, 60, 62], "A": [45, 52, 57, 60], "G": [43, 50, 55, 57], "D": [50, 57, 62, 64]}
    roots = ["C", "C", "A", "G", "C", "A", "D", "G"]
    tune = ["E5:2 G5:2 A5:4", "G5:2 E5:2 D5:2 C5:2", "E5:3 D5:1 C5:2 A4:2", "G4:4 -:2 G4:2",
            "C5:2 D5:2 E5:2 G5:2", "A5:3 G5:1 E5:4", "D5:2 E5:2 G5:2 A5:2", "G5:6 -:2"]
    p.melody("koto", tune, 0.5, ring=2.2)
    p.melody("bell", tune, 0.1, ring=2.5, transpose=12)
    p.arpeggios(chords, roots, [0, 1, 2, 3, 2, 1, 2, 3], 1, 0.28)
    p.drone(chords, roots, 0.08)
    return p.finish()


def ending_early() -> Signal:
    """Sooty and cold on the roof: the in scale on E, a flute over a low drone."""
    p = Piece("bgm_ending2", 60, 8)
    chords = {"E": [40, 47, 52, 53], "A": [45, 52, 57, 60], "F": [41, 48, 53, 57]}
    roots = ["E", "E", "A", "E", "E", "A", "F", "E"]
    tune = ["B4:4 A4:2 F4:2", "E4:8", "A4:3 B4:1 C5:4", "B4:4 A4:4",
            "E5:4 C5:2 B4:2", "A4:6 -:2", "F4:3 A4:1 B4:2 A4:2", "E4:8"]
    p.melody("flute", tune, 0.4)
    p.arpeggios(chords, roots, [0, 1, 2, 3], 2, 0.3, ring=3.2)
    p.drone(chords, roots, 0.1)
    for bar, note in [(1, "E5"), (5, "A4")]:
        p.play("koto", note_number(note), 8 * bar + 2, 2.6, 0.3)
    return p.finish()


def water() -> Signal:
    """The blue tap running into its basin: a soft rush under a dense field of small bubbles,
    the sound running water makes, with now and then a larger drop."""
    seconds = 16.0
    rng = random.Random("mizu")
    n = s.samples(seconds)
    rush = s.loop_filter(lambda x: s.lowpass(s.bandpass(x, 700, q=0.7), 2500), s.noise(seconds, rng))
    swell = s.loop_filter(lambda x: s.lowpass(s.lowpass(x, 1.5), 1.5), s.noise(seconds, rng))
    peak = max(abs(w) for w in swell)
    swell = [0.75 + 0.25 * w / peak for w in swell]
    out = [r * w * 0.35 for r, w in zip(rush, swell)]
    bubbles = []
    for _ in range(48):
        f = 350 * 2 ** rng.uniform(0, 2.8)
        length = rng.uniform(0.03, 0.07)
        chirp = s.glide(f, f * rng.uniform(1.2, 1.8), length, curve=0.7)
        bubbles.append(s.fade_out(s.fade_in(s.decay(chirp, rng.uniform(45, 110)), 0.002), 0.01))
    at = 0.0
    while True:
        at += rng.expovariate(170.0)
        if at >= seconds:
            break
        level = swell[int(at * s.RATE) % n]
        s.mix_into(out, rng.choice(bubbles), at, rng.uniform(0.05, 0.25) * level, wrap=True)
    for _ in range(9):
        f = rng.uniform(700, 1300)
        drop = s.fade_in(s.decay(s.glide(f, f * 2.0, 0.12, curve=0.5), 30), 0.002)
        s.mix_into(out, drop, rng.uniform(0, seconds), 0.35, wrap=True)
    return s.echoes(out, s.ROOM_TAPS, tone=3000, wrap=True)


# (name, what plays it, recipe). Every loop is levelled to one loudness; the running tap
# lies under the play scene's music by its source's volume in the scene.
MUSIC: list[tuple[str, str, Callable[[], list[float]]]] = [
    ("bgm_title", "the title", title),
    ("bgm_room", "the play scene", room),
    ("mizu", "the play scene's second source: the running tap", water),
    ("bgm_ending1", "the first ending", ending_real),
    ("bgm_ending2", "the second ending", ending_early),
]
