#!/usr/bin/env python3
"""Writes the game's sound effects, music and room ambiences to assets/sounds/generated/ as OGG Vorbis.

Every clip is synthesised here from the standard library (effects.py, music.py,
ambience.py), levelled, written as 16-bit WAV and encoded with oggenc (Debian's
vorbis-tools). The same run always writes the same files. A clip of the same name in
assets/sounds/ (OGG or WAV) is played instead of the generated one.

    tools/sound/make_sounds.py               write every clip, print the level table
    tools/sound/make_sounds.py se08 bgm_room  write only these
    tools/sound/make_sounds.py --wav DIR      also keep the decoded WAV files in DIR
    tools/sound/make_sounds.py --check        exit 1 if a committed clip is not what this
                                              makes now, or a clip misses its level

Levels, measured on the decoded file as it will be played (loudness.py): every loop (music
and ambience) at one integrated loudness, LOOP_LOUDNESS; every effect's loudest 50 ms at
EFFECT_LOUDNESS plus its trim, its true peak inside EFFECT_PEAK_RANGE. Besides, an effect
starts and ends in silence, a loop's last sample runs into its first with no step larger
than the steps inside it, and no 4 s of a loop lie more than 4 dB from its level.
"""
import argparse
import multiprocessing
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time
import wave
from array import array
from typing import Callable, NamedTuple, Sequence

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import synth  # noqa: E402
from ambience import AMBIENCE  # noqa: E402
from effects import EFFECTS  # noqa: E402
from loudness import Loudness  # noqa: E402
from music import MUSIC  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "sounds" / "generated"

# Loops in LUFS, as played on two speakers. A phone game is heard on small speakers beside
# other apps: -18 is the usual level for handheld play, loud enough without turning the
# volume up and still 17 dB under the ceiling for the effects over it. The mix between
# the music and the quieter ambience is the scenes' volume, not the files'.
LOOP_LOUDNESS = -18.0
LOOP_TOLERANCE = 0.5
# Effects in dBFS: an effect's loudest 50 ms (a short effect is heard by its burst), before
# its trim; then its true peak, after encoding, inside this range.
EFFECT_LOUDNESS = -12.0
EFFECT_PEAK_RANGE = (-10.0, -1.0)
EFFECT_TOLERANCE = 1.0
PEAK_CEILING = -1.0
QUALITY = {"effect": "4", "music": "2", "ambience": "0"}
# Where a loop's seam step counts as a click: larger than any step inside the loop.
SEAM_MARGIN = 1.0
# A loop is even: no stretch of this length further than this from its level.
STRETCH_SECONDS = 4.0
STRETCH_TOLERANCE_DB = 4.0


class Recipe(NamedTuple):
    name: str
    kind: str  # "effect", "music" or "ambience"
    use: str
    trim: float  # effects only: dB against the other effects
    make: Callable[..., list[float]]


class Made(NamedTuple):
    """One clip as written, with its figures and what is wrong with it."""
    name: str
    kind: str
    use: str
    trim: float
    seconds: float
    after: Loudness  # decoded from the written file
    loudest_50ms: float  # dBFS, decoded
    limited: bool
    seam: int
    largest_step: int
    data: bytes
    problems: list[str]


def recipes() -> list[Recipe]:
    table = [Recipe(name, "effect", use, trim, fn) for name, use, trim, fn in EFFECTS]
    table += [Recipe(name, "music", use, 0.0, fn) for name, use, fn in MUSIC]
    table += [Recipe(name, "ambience", use, 0.0, fn) for name, use, fn in AMBIENCE]
    return table


def level(recipe: Recipe, signal: list[float], measured: Loudness) -> tuple[list[float], bool]:
    """The clip brought to its level; and whether the peak ceiling held it lower."""
    if recipe.kind == "effect":
        # A few milliseconds of silence ahead keep the encoder's pre-echo of a sharp attack
        # off the first sample.
        signal = synth.silence(0.004) + synth.fade_out(synth.fade_in(signal, 0.0015), 0.004)
        loudest = synth.measure(signal)[1]
        factor = 10 ** ((EFFECT_LOUDNESS + recipe.trim) / 20) / loudest
    else:
        factor = 10 ** ((LOOP_LOUDNESS - measured.integrated) / 20)
    # The encoder's overshoot is a fraction of a dB; half a dB of room keeps it under.
    ceiling = 10 ** ((PEAK_CEILING - 0.5 - measured.true_peak) / 20)
    limited = factor > ceiling
    return [x * min(factor, ceiling) for x in signal], limited


def to_pcm(signal: Sequence[float]) -> array:
    return array("h", (max(-32767, min(32767, int(round(x * 32767)))) for x in signal))


def write_wav(path: pathlib.Path, pcm: array) -> None:
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path: pathlib.Path) -> array:
    with wave.open(str(path), "rb") as w:
        frames = array("h", w.readframes(w.getnframes()))
        if w.getnchannels() != 1:
            frames = frames[::w.getnchannels()]
    return frames


def encode(wav: pathlib.Path, ogg: pathlib.Path, quality: str) -> None:
    # A fixed stream serial keeps the output the same from run to run.
    subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", "1", "-o", str(ogg), str(wav)], check=True)


def uneven_stretches(pcm: array) -> list[str]:
    """Stretches of a loop whose level strays from the whole loop's: background music that
    swells or drops out is heard as a fault."""
    rms = synth.measure([x / 32768 for x in pcm])[0]
    width = synth.samples(STRETCH_SECONDS)
    problems = []
    for start in range(0, len(pcm) - width + 1, width):
        part = synth.measure([x / 32768 for x in pcm[start:start + width]])[0]
        off = synth.db(part) - synth.db(rms)
        if abs(off) > STRETCH_TOLERANCE_DB:
            problems.append(f"{start / synth.RATE:.0f}-{(start + width) / synth.RATE:.0f} s is "
                            f"{off:+.1f} dB from the loop's level")
    return problems


def level_problems(recipe: Recipe, after: Loudness, loudest_50ms: float, limited: bool) -> list[str]:
    """How the decoded clip misses its level."""
    problems = []
    if recipe.kind == "effect":
        low, high = EFFECT_PEAK_RANGE
        if not low <= after.true_peak <= high:
            problems.append(f"true peak {after.true_peak:.1f} dBFS, outside {low:.0f} .. {high:.0f}")
        target = EFFECT_LOUDNESS + recipe.trim
        if not limited and abs(loudest_50ms - target) > EFFECT_TOLERANCE:
            problems.append(f"loudest 50 ms at {loudest_50ms:.1f} dBFS, not {target:.1f}")
        return problems
    if abs(after.integrated - LOOP_LOUDNESS) > LOOP_TOLERANCE:
        problems.append(f"integrated loudness {after.integrated:.1f} LUFS, not {LOOP_LOUDNESS:.0f}"
                        + (" (its peaks hold it down)" if limited else ""))
    if after.true_peak > PEAK_CEILING:
        problems.append(f"true peak {after.true_peak:.1f} dBFS, over {PEAK_CEILING:.0f}")
    return problems


def make(recipe: Recipe) -> Made:
    """Renders, levels, encodes and decodes one clip, and measures it as it will be played."""
    signal = recipe.make(random.Random(recipe.name)) if recipe.kind == "effect" else recipe.make()
    signal, limited = level(recipe, signal, Loudness(signal, synth.RATE))
    rendered = to_pcm(signal)
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        wav, ogg, decoded_wav = work / "clip.wav", work / "clip.ogg", work / "decoded.wav"
        write_wav(wav, rendered)
        encode(wav, ogg, QUALITY[recipe.kind])
        subprocess.run(["oggdec", "-Q", "-o", str(decoded_wav), str(ogg)], check=True)
        pcm = read_wav(decoded_wav)
        data = ogg.read_bytes()
    decoded = [x / 32768 for x in pcm]
    after = Loudness(decoded, synth.RATE)
    loudest_50ms = synth.db(synth.measure(decoded)[1])
    problems = level_problems(recipe, after, loudest_50ms, limited)
    if len(pcm) != len(rendered):
        problems.append(f"decodes to {len(pcm)} samples, rendered {len(rendered)}")
    steps = [abs(b - a) for a, b in zip(pcm, pcm[1:])]
    seam = abs(pcm[0] - pcm[-1])
    if recipe.kind != "effect":
        if seam > max(steps) * SEAM_MARGIN:
            problems.append(f"loop seam steps {seam}, more than any step inside ({max(steps)})")
        problems += uneven_stretches(pcm)
    elif max(abs(pcm[0]), abs(pcm[-1])) > 300:
        problems.append(f"does not start and end in silence ({pcm[0]}, {pcm[-1]})")
    return Made(recipe.name, recipe.kind, recipe.use, recipe.trim, len(rendered) / synth.RATE, after, loudest_50ms, limited, seam, max(steps), data, problems)


def print_table(made: list[Made]) -> None:
    print(f"{'clip':<14} {'s':>5} {'trim':>4} {'LUFS':>6} {'400ms':>6} {'50ms':>6} {'peak':>6} "
          f"{'seam/step':>11} {'KiB':>4}  use")
    for m in made:
        seam_text = f"{m.seam}/{m.largest_step}" if m.kind != "effect" else ""
        flag = " (peak-limited)" if m.limited else ""
        a = m.after
        print(f"{m.name:<14} {m.seconds:5.2f} {m.trim:4.0f} {a.integrated:6.1f} {a.momentary_max:6.1f} "
              f"{m.loudest_50ms:6.1f} {a.true_peak:6.1f} {seam_text:>11} {len(m.data) / 1024:4.0f}  {m.use}{flag}")


def main() -> int:
    parser = argparse.ArgumentParser(description=(__doc__ or "").splitlines()[0])
    parser.add_argument("names", nargs="*", help="clips to write (default: all)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT)
    parser.add_argument("--wav", type=pathlib.Path, help="keep the WAV files in this folder")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a written clip differs or misses its level")
    args = parser.parse_args()

    for tool in ("oggenc", "oggdec"):
        if not shutil.which(tool):
            print(f"make_sounds: {tool} not found; install Debian's vorbis-tools "
                  f"(tools/ensure-packages.sh sound)", file=sys.stderr)
            return 1
    table = recipes()
    known = {r.name for r in table}
    unknown = [n for n in args.names if n not in known]
    if unknown:
        print(f"make_sounds: no clip named {', '.join(unknown)}", file=sys.stderr)
        return 1
    if args.names:
        table = [r for r in table if r.name in args.names]

    started = time.monotonic()
    # The long loops first, so that the pool is not left waiting on one of them.
    table.sort(key=lambda r: r.kind == "effect")
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        made = pool.map(make, table, chunksize=1)
    made.sort(key=lambda m: (["effect", "music", "ambience"].index(m.kind), m.name))

    failures = [f"{m.name}: {p}" for m in made for p in m.problems]
    stale = []
    for m in made:
        ogg = args.out / f"{m.name}.ogg"
        if not ogg.exists() or ogg.read_bytes() != m.data:
            stale.append(m.name)
    if not args.names:
        stale += sorted(f.stem for f in args.out.glob("*.ogg") if f.stem not in known)
    if not args.check:
        args.out.mkdir(parents=True, exist_ok=True)
        for m in made:
            (args.out / f"{m.name}.ogg").write_bytes(m.data)
        if not args.names:
            for f in args.out.glob("*.ogg"):
                if f.stem not in known:
                    f.unlink()
        if args.wav:
            args.wav.mkdir(parents=True, exist_ok=True)
            for m in made:
                subprocess.run(["oggdec", "-Q", "-o", str(args.wav / f"{m.name}.wav"),
                                str(args.out / f"{m.name}.ogg")], check=True)
        print_table(made)
    total = sum(len(m.data) for m in made)
    print(f"make_sounds: {len(made)} clips, {total / 1024 / 1024:.2f} MiB, {time.monotonic() - started:.1f} s "
          f"(decoded: integrated and loudest 400 ms in LUFS, loudest 50 ms and true peak in dBFS; loops at {LOOP_LOUDNESS:.0f} LUFS, effects' loudest "
          f"50 ms at {EFFECT_LOUDNESS:.0f} dBFS + trim, their true peak in {EFFECT_PEAK_RANGE[0]:.0f} .. "
          f"{EFFECT_PEAK_RANGE[1]:.0f} dBFS)")
    if failures:
        print("\n".join(failures), file=sys.stderr)
    if args.check and stale:
        print(f"make_sounds: out of date: {' '.join(stale)} (run tools/sound/make_sounds.py)", file=sys.stderr)
    return 1 if failures or (args.check and stale) else 0


if __name__ == "__main__":
    sys.exit(main())
