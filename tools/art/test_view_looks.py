#!/usr/bin/env python3
"""How full the room views look: per view, the number of shapes in its picture and the
largest share of the rendered picture that one single colour covers. A view where one flat
colour covers half the screen reads as an empty wall; the test fails on any such view and
prints the table (shapes, share) with the median, so a drawer can see where a room stands.

    tools/art/test_view_looks.py           the test
    tools/art/test_view_looks.py --table   the table for every view, then the test

Rendered by rsvg-convert at a fifth of the design size; skipped where it or ImageMagick's
convert is missing."""
from __future__ import annotations

import collections
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import World  # noqa: E402
import world as worldmod  # noqa: E402

GENERATED = worldmod.ROOT / "assets" / "pictures" / "generated"
SHAPE = re.compile(r"<(rect|circle|ellipse|line|polygon|polyline|path)\b")
W, H = 216, 384
LIMIT = 0.5


def shapes(text: str) -> int:
    return len(SHAPE.findall(text))


def largest_colour_share(svg_file: pathlib.Path) -> float:
    """The share of the picture's pixels that have its commonest colour, exactly."""
    png = subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), str(svg_file)],
                         check=True, capture_output=True).stdout
    raw = subprocess.run(["convert", "png:-", "-alpha", "off", "rgb:-"], input=png,
                         check=True, capture_output=True).stdout
    counts = collections.Counter(raw[i:i + 3] for i in range(0, len(raw), 3))
    return counts.most_common(1)[0][1] / (len(raw) // 3)


def measure(world: World) -> dict[int, tuple[int, float]]:
    """{view number: (shapes, largest colour share)} of every view picture."""
    out: dict[int, tuple[int, float]] = {}
    for n in sorted(world.views):
        f = GENERATED / f"view{n:03d}.svg"
        out[n] = (shapes(f.read_text(encoding="utf-8")), largest_colour_share(f))
    return out


class Measure(unittest.TestCase):
    def test_share_counts_the_commonest_colour_of_the_rendered_picture(self) -> None:
        # half a flat red, a quarter blue and a quarter a gradient: red's half is the most
        with tempfile.TemporaryDirectory() as d:
            self._half(pathlib.Path(d) / "half.svg")

    def _half(self, tmp: pathlib.Path) -> None:
        tmp.write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">'
            '<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>'
            '<stop offset="1" stop-color="#fff"/></linearGradient></defs>'
            '<rect width="1080" height="960" fill="#c00"/>'
            '<rect y="960" width="540" height="960" fill="#00c"/>'
            '<path d="M 540 960 H 1080 V 1920 H 540 Z" fill="url(#g)"/></svg>')
        self.assertAlmostEqual(largest_colour_share(tmp), 0.5, delta=0.01)
        self.assertEqual(shapes(tmp.read_text()), 3)

    def test_no_view_is_half_one_colour(self) -> None:
        table = measure(worldmod.World())
        if "--table" in sys.argv:
            for n, (count, share) in table.items():
                print(f"view{n:03d} {count:5d} shapes {share:6.1%}", file=sys.stderr)
        counts = [c for c, _ in table.values()]
        worst = max(table.items(), key=lambda kv: kv[1][1])
        print(f"{len(table)} views: median {statistics.median(counts):.0f} shapes "
              f"(fewest {min(counts)}), largest one-colour share {worst[1][1]:.1%} "
              f"(view{worst[0]:03d})", file=sys.stderr)
        flat = {f"view{n:03d}": f"{s:.0%}" for n, (_, s) in table.items() if s > LIMIT}
        self.assertEqual(flat, {}, "views with one colour over half of the picture")

    @classmethod
    def setUpClass(cls) -> None:
        if not (shutil.which("rsvg-convert") and shutil.which("convert")):
            raise unittest.SkipTest("needs rsvg-convert and ImageMagick's convert")


if __name__ == "__main__":
    argv = [a for a in sys.argv if a != "--table"]
    unittest.main(argv=argv)
