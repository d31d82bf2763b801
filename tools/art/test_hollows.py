#!/usr/bin/env python3
"""Hollows that things sit in, as the player sees them:

- a gift set down on the shrine shelf hides its carved hollow: no rim of the dark hollow
  shows round it (rendered: the hollow's own colour left where the gift lies);
- the high-seat drawer's hollows sit behind the game's dials, one round each dial, clear of
  their neighbours (their places are the lock's own layout).

Rendered by rsvg-convert; the rendered test is skipped where it or ImageMagick's convert is
missing."""
from __future__ import annotations

import pathlib
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.append(str(HERE.parent))

from art_types import Box  # noqa: E402
import palette as P  # noqa: E402
import world as worldmod  # noqa: E402
from scene_locks import dial_regions  # noqa: E402
from test_kesi import NS  # noqa: E402

GENERATED = worldmod.ROOT / "assets" / "pictures" / "generated"
HOLLOW = bytes.fromhex(P.WOOD_DEEP[1:])


def rendered(view: int, region: Box) -> list[bytes]:
    """The pixels of the view's picture in region, at the design size, row by row."""
    png = subprocess.run(["rsvg-convert", "-w", "1080", "-h", "1920",
                          str(GENERATED / f"view{view:03d}.svg")],
                         check=True, capture_output=True).stdout
    x, y, w, h = (int(v) for v in region)
    raw = subprocess.run(["convert", "png:-", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-alpha", "off", "rgb:-"], input=png, check=True,
                         capture_output=True).stdout
    return [raw[i:i + 3] for i in range(0, len(raw), 3)]


class Hollows(unittest.TestCase):
    world: worldmod.World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()

    @unittest.skipUnless(shutil.which("rsvg-convert") and shutil.which("convert"),
                         "rsvg-convert and convert are needed to render")
    def test_a_gift_set_down_hides_its_hollow(self) -> None:
        board = self.world.views[92].spot("Hollows")
        empty = rendered(92, board)
        cell_w = int(board.w) / 3
        # the views with one gift each; the hollows are fish, bell, fan from the left
        for view, cell in ((93, 0), (94, 1), (95, 2)):
            with self.subTest(view=view):
                lying = rendered(view, board)
                hollow = left = 0
                for i, (before, after) in enumerate(zip(empty, lying)):
                    if before == HOLLOW and int(i % int(board.w) // cell_w) == cell:
                        hollow += 1
                        left += after == HOLLOW
                self.assertGreater(hollow, 1000, "the empty shelf shows the hollow")
                self.assertLess(left, hollow * 0.005,
                                f"{left} of the hollow's {hollow} pixels show round the gift")

    def test_the_drawers_hollows_hold_the_dials_apart(self) -> None:
        lock = self.world.level["locks"]["Vexabox3Answer"]
        dials = [Box(r) for r in dial_regions(lock["dials"])]
        tree = ET.parse(GENERATED / f"view{lock['view']:03d}.svg")
        hollows = []
        for el in tree.iter(f"{NS}rect"):
            if el.get("fill") != P.WOOD_DEEP:
                continue
            b = Box(tuple(float(el.get(k, 0)) for k in ("x", "y", "width", "height")))
            if any(b.x <= d.x and d.right <= b.right and b.y <= d.y and d.bottom <= b.bottom
                   for d in dials) and b.w < 2 * dials[0].w:
                hollows.append((b, float(el.get("stroke-width", 0))))
        self.assertEqual(len(hollows), len(dials), "one hollow round each dial")
        hollows.sort()
        for (a, sa), (b, sb) in zip(hollows, hollows[1:]):
            with self.subTest(left=tuple(a), right=tuple(b)):
                self.assertLess(a.right + sa / 2, b.x - sb / 2, "hollows overlap")


if __name__ == "__main__":
    unittest.main()
