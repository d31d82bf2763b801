#!/usr/bin/env python3
"""Faults in the generated room art that a glance at one picture does not show:

- a vanishing object's own picture (kesiN) is drawn at its view's coordinates and shifted
  into its small frame; a wrong shift or a region moved in the level leaves it empty or
  cut off, and the game then shows nothing where the object should be;
- a room whose views have drawers but one state view left to the fallback (a view added to
  the level, or a state forgotten) shows a plain box in the middle of drawn art.
"""
from __future__ import annotations

import pathlib
import sys
import unittest
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import Point, World  # noqa: E402
import make_art  # noqa: E402
import registry  # noqa: E402
from shape_bounds import compose, parse_transform  # noqa: E402
import svg as svgmod  # noqa: E402
import world as worldmod  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"


def _points(el: ET.Element) -> list[Point]:
    """Corner points of a shape's geometry (paths are left out: their outline is rough)."""
    tag = el.tag.replace(NS, "")
    f = lambda k: float(el.get(k, 0))  # noqa: E731
    if tag == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    if tag in ("circle", "ellipse"):
        rx = f("r") if tag == "circle" else f("rx")
        ry = f("r") if tag == "circle" else f("ry")
        return [(f("cx") - rx, f("cy") - ry), (f("cx") + rx, f("cy") + ry),
                (f("cx") - rx, f("cy") + ry), (f("cx") + rx, f("cy") - ry)]
    if tag == "line":
        return [(f("x1"), f("y1")), (f("x2"), f("y2"))]
    if tag in ("polygon", "polyline"):
        pairs = [p.split(",") for p in el.get("points", "").split()]
        return [(float(x), float(y)) for x, y in pairs]
    return []


def drawn_bounds(text: str) -> tuple[float, float, float, float] | None:
    """The box around every shape of an SVG, in the picture's own units."""
    xs: list[float] = []
    ys: list[float] = []

    def walk(node: ET.Element, m: tuple[float, ...]) -> None:
        for el in node:
            tag = el.tag.replace(NS, "")
            if tag == "defs":
                continue
            here = compose(m, parse_transform(el.get("transform")))
            if tag == "g":
                walk(el, here)
                continue
            for x, y in _points(el):
                xs.append(here[0] * x + here[2] * y + here[4])
                ys.append(here[1] * x + here[3] * y + here[5])

    walk(ET.fromstring(text), (1, 0, 0, 1, 0, 0))
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def draw(world: World, name: str) -> str:
    w, h = world.sizes[name]
    pic = svgmod.Svg(w, h)
    registry.DRAWERS[name](pic, world, name)
    return pic.to_string()


class KesiTest(unittest.TestCase):
    world: World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def test_each_drawn_kesi_lies_in_its_own_frame(self) -> None:
        for k in sorted(self.world.kesi):
            name = f"kesi{k}"
            if name not in registry.DRAWERS:
                continue
            with self.subTest(name):
                w, h = self.world.sizes[name]
                bounds = drawn_bounds(draw(self.world, name))
                if bounds is None:
                    self.fail(f"{name} draws nothing")
                x0, y0, x1, y1 = bounds
                slack = 0.25      # a shadow or an outline may reach a little past the frame
                self.assertLess(x0, w, f"{name} is drawn right of its frame")
                self.assertLess(y0, h, f"{name} is drawn below its frame")
                self.assertGreater(x1, 0, f"{name} is drawn left of its frame")
                self.assertGreater(y1, 0, f"{name} is drawn above its frame")
                self.assertGreater(x0, -w * slack, f"{name} spills far left: {bounds}")
                self.assertGreater(y0, -h * slack, f"{name} spills far up: {bounds}")
                self.assertLess(x1, w * (1 + slack), f"{name} spills far right: {bounds}")
                self.assertLess(y1, h * (1 + slack), f"{name} spills far down: {bounds}")

    def test_a_drawn_room_has_every_view_drawn(self) -> None:
        rooms: dict[str, list[str]] = {}
        for n, look in self.world.views.items():
            rooms.setdefault(look.room, []).append(f"view{n:03d}")
        for room, names in sorted(rooms.items()):
            drawn = [n for n in names if n in registry.DRAWERS]
            if drawn:
                with self.subTest(room):
                    self.assertEqual(sorted(set(names) - set(drawn)), [],
                                     f"{room}: views left to the fallback")

    def test_bounds_follow_the_transforms(self) -> None:
        text = ('<svg xmlns="http://www.w3.org/2000/svg"><g transform="translate(-100 -50)">'
                '<g transform="translate(110 60) scale(2)"><rect x="0" y="0" width="10" '
                'height="5"/></g></g></svg>')
        self.assertEqual(drawn_bounds(text), (10, 10, 30, 20))


if __name__ == "__main__":
    unittest.main()
