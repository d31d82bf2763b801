#!/usr/bin/env python3
"""Writes the game's sound effects and music to assets/sounds/generated/ as OGG Vorbis.

Every clip is synthesised here from the standard library (effects.py, music.py), brought to
one loudness with the others, written as 16-bit WAV and encoded with oggenc (Debian's
vorbis-tools). The same run always writes the same files. A clip of the same name in
assets/sounds/ (OGG or WAV) is played instead of the generated one.

    tools/sound/make_sounds.py               write every clip, print the level table
    tools/sound/make_sounds.py se08 bgm_room  write only these
    tools/sound/make_sounds.py --wav DIR      also keep the WAV files in DIR

After encoding, each file is decoded again (oggdec) and checked: its length is the
rendered length, an effect starts and ends in silence, a loop's last sample runs into its
first with no step larger than the steps inside it, and no 4 s of a loop lie more than 4 dB
from its level.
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
from typing import Callable

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import synth  # noqa: E402
from effects import EFFECTS  # noqa: E402
from music import MUSIC  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "sounds" / "generated"

# Loudness targets in dBFS before each clip's trim: an effect's loudest 50 ms, a loop's
# whole RMS.
EFFECT_LOUDNESS = -12.0
MUSIC_RMS = -20.0
PEAK_CEILING = -1.0
QUALITY = {"effect": "4", "music": "2"}
# Where a loop's seam step counts as a click: larger than any step inside the loop.
SEAM_MARGIN = 1.0
# A loop is even: no stretch of this length further than this from its level.
STRETCH_SECONDS = 4.0
STRETCH_TOLERANCE_DB = 4.0


def recipes():
    table: list[tuple[str, str, str, float, Callable[..., list[float]]]] = [
        (name, "effect", use, trim, fn) for name, use, trim, fn in EFFECTS]
    table += [(name, "music", use, trim, fn) for name, use, trim, fn in MUSIC]
    return table


def render(entry):
    """Renders and levels one clip; returns (name, kind, use, trim, samples, peak-limited)."""
    name, kind, use, trim, fn = entry
    signal = fn(random.Random(name)) if kind == "effect" else fn()
    rms, loudest, peak = synth.measure(signal)
    if kind == "effect":
        target = 10 ** ((EFFECT_LOUDNESS + trim) / 20)
        factor = target / loudest
        # A few milliseconds of silence ahead keep the encoder's pre-echo of a sharp attack
        # off the first sample.
        signal = synth.silence(0.004) + synth.fade_out(synth.fade_in(signal, 0.0015), 0.004)
    else:
        factor = 10 ** ((MUSIC_RMS + trim) / 20) / rms
    ceiling = 10 ** (PEAK_CEILING / 20)
    limited = peak * factor > ceiling
    if limited:
        factor = ceiling / peak
    signal = [x * factor for x in signal]
    return name, kind, use, trim, signal, limited


def to_pcm(signal):
    return array("h", (max(-32767, min(32767, int(round(x * 32767)))) for x in signal))


def write_wav(path, pcm):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        frames = array("h", w.readframes(w.getnframes()))
        if w.getnchannels() != 1:
            frames = frames[::w.getnchannels()]
    return frames


def encode(wav, ogg, quality):
    # A fixed stream serial keeps the output the same from run to run.
    subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", "1", "-o", str(ogg), str(wav)], check=True)


def uneven_stretches(pcm):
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


def check_decoded(name, kind, ogg, rendered, workdir):
    """Problems with the encoded clip, as it will be played."""
    decoded_wav = workdir / f"{name}.decoded.wav"
    subprocess.run(["oggdec", "-Q", "-o", str(decoded_wav), str(ogg)], check=True)
    pcm = read_wav(decoded_wav)
    problems = []
    if len(pcm) != len(rendered):
        problems.append(f"decodes to {len(pcm)} samples, rendered {len(rendered)}")
    steps = [abs(b - a) for a, b in zip(pcm, pcm[1:])]
    seam = abs(pcm[0] - pcm[-1])
    if kind == "music":
        if seam > max(steps) * SEAM_MARGIN:
            problems.append(f"loop seam steps {seam}, more than any step inside ({max(steps)})")
        problems += uneven_stretches(pcm)
    elif max(abs(pcm[0]), abs(pcm[-1])) > 300:
        problems.append(f"does not start and end in silence ({pcm[0]}, {pcm[-1]})")
    return problems, seam, max(steps)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="clips to write (default: all)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT)
    parser.add_argument("--wav", type=pathlib.Path, help="keep the WAV files in this folder")
    args = parser.parse_args()

    for tool in ("oggenc", "oggdec"):
        if not shutil.which(tool):
            sys.exit(f"make_sounds: {tool} not found; install Debian's vorbis-tools")
    table = recipes()
    known = {entry[0] for entry in table}
    unknown = [n for n in args.names if n not in known]
    if unknown:
        sys.exit(f"make_sounds: no clip named {', '.join(unknown)}")
    if args.names:
        table = [entry for entry in table if entry[0] in args.names]

    started = time.monotonic()
    # The long pieces first, so that the pool is not left waiting on one of them.
    table.sort(key=lambda entry: entry[1] != "music")
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        rendered = pool.map(render, table, chunksize=1)
    args.out.mkdir(parents=True, exist_ok=True)
    if args.wav:
        args.wav.mkdir(parents=True, exist_ok=True)

    rows, failures = [], []
    with tempfile.TemporaryDirectory() as tmp:
        workdir = pathlib.Path(tmp)
        for name, kind, use, trim, signal, limited in sorted(rendered, key=lambda r: (r[1] != "effect", r[0])):
            pcm = to_pcm(signal)
            wav = (args.wav or workdir) / f"{name}.wav"
            write_wav(wav, pcm)
            ogg = args.out / f"{name}.ogg"
            encode(wav, ogg, QUALITY[kind])
            problems, seam, largest = check_decoded(name, kind, ogg, pcm, workdir)
            failures += [f"{name}: {p}" for p in problems]
            rms, loudest, peak = synth.measure(signal)
            rows.append((name, kind, len(signal) / synth.RATE, trim, synth.db(rms), synth.db(loudest),
                         synth.db(peak), limited, seam, largest, ogg.stat().st_size, use))
    elapsed = time.monotonic() - started

    print(f"{'clip':<12} {'s':>5} {'trim':>4} {'RMS':>6} {'loud':>6} {'peak':>6}  {'seam/step':>11} {'KiB':>5}  use")
    for name, kind, seconds, trim, rms, loud, peak, limited, seam, largest, size, use in rows:
        seam_text = f"{seam}/{largest}" if kind == "music" else ""
        flag = " (peak-limited)" if limited else ""
        print(f"{name:<12} {seconds:5.2f} {trim:4.0f} {rms:6.1f} {loud:6.1f} {peak:6.1f}  {seam_text:>11} "
              f"{size / 1024:5.0f}  {use}{flag}")
    total = sum(row[10] for row in rows)
    print(f"{len(rows)} clips, {total / 1024 / 1024:.2f} MiB, {elapsed:.1f} s "
          f"(levels in dBFS: RMS of the whole clip, loudest 50 ms, "
          f"peak; effects' loudest 50 ms at {EFFECT_LOUDNESS:.0f} + trim, loops' RMS at {MUSIC_RMS:.0f} + trim)")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
