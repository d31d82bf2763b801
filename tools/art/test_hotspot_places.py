#!/usr/bin/env python3
"""Each thing on the walls of the changing room, the bath hall, the lobby and the yard is
drawn from its hotspot: with one hotspot moved in a copy of the level data, what was drawn
inside it is drawn again moved by as much."""
from __future__ import annotations

import collections
import copy
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import Box, Point, World  # noqa: E402
import make_art  # noqa: E402
import registry  # noqa: E402
import shape_bounds  # noqa: E402
import world as worldmod  # noqa: E402
from world import Json  # noqa: E402

ROOMS = ("changing", "bath", "lobby", "yard")
MOVE = (40, 30)
# Hotspots that tap a part of a thing drawn from another of the view's hotspots: the
# doorway's lower half, the far leaf of a double door, the door under its brass plate.
# The basin and the pail are drawn from their vanishing pictures' regions instead, the
# plaque under the lobby's beam from the words written on it.
PARTS = {1: {"DoorwayBelow"}, 4: {"LobbyDoorRight"}, 31: {"Basin"}, 32: {"Pail"},
         33: {"BoilerDoor"}, 166: {"FrontDoorLow"}, 168: {"ChangingDoor", "Beam"},
         178: {"HouseBack", "Shed"}}
# The yard's wall runs on to the picture's edge: it follows its hotspot up and down.
WIDE = {(179, "WallTop")}


def moved_level(level: Json, view: int, spot: str, d: Point) -> Json:
    level = copy.deepcopy(level)
    for v in level["views"]:
        if v["view"] == view:
            for h in v["hotspots"]:
                if h["name"] == spot:
                    x, y, w, hh = h["region"]
                    h["region"] = [x + d[0], y + d[1], w, hh]
                    return level
    raise KeyError((view, spot))


def boxes(world: World, n: int) -> collections.Counter[tuple[float, ...]]:
    name = f"view{n:03d}"
    return collections.Counter(tuple(round(v, 1) for v in b[:4]) for b in shape_bounds.record(
        registry.DRAWERS[name], world, name, world.sizes[name]))


def inside(b: tuple[float, ...], r: Box, slack: float = 40) -> bool:
    """Box b (x0, y0, x1, y1) within region r (x, y, w, h), give or take `slack`."""
    return (b[0] >= r[0] - slack and b[1] >= r[1] - slack and b[2] <= r[0] + r[2] + slack
            and b[3] <= r[1] + r[3] + slack)


class HotspotPlaces(unittest.TestCase):
    world: worldmod.World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def test_moving_a_hotspot_moves_its_drawing(self) -> None:
        for n, look in sorted(self.world.views.items()):
            if look.room not in ROOMS or not look.wall:
                continue
            before = boxes(self.world, n)
            for spot, r in look.hotspots.items():
                if spot in PARTS.get(n, ()):
                    continue
                dx, dy = (0, MOVE[1]) if (n, spot) in WIDE else MOVE
                # a smaller hotspot inside this one has its own thing
                nested = [o for k, o in look.hotspots.items()
                          if k != spot and o[2] * o[3] < r[2] * r[3]
                          and inside((o.x, o.y, o.right, o.bottom), r, 0)]
                with self.subTest(view=n, hotspot=spot):
                    moved = worldmod.World(moved_level(self.world.level, n, spot, (dx, dy)))
                    after = boxes(moved, n)
                    gone = before - after        # shapes no longer where they were
                    mine = [b for b in gone.elements() if inside(b, r)
                            and not any(inside(b, o) for o in nested)]
                    self.assertTrue(mine, "nothing drawn in the hotspot moved with it")
                    followed = [b for b in mine
                                if (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy) in after]
                    self.assertGreaterEqual(len(followed), 0.8 * len(mine),
                                            f"{len(mine) - len(followed)} of {len(mine)} "
                                            "shapes in the hotspot did not move by as much")


if __name__ == "__main__":
    unittest.main()
