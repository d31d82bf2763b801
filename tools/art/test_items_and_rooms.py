#!/usr/bin/env python3
"""The items' drawings and the pictures of the owner's room, the boiler room and the
storehouse: every form of every item has a drawing of its own, every picture of those
rooms (and every item close-up) has a drawer rather than the fallback, and none of them
draws outside its picture."""
import pathlib
import re
import sys
import unittest
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import items  # noqa: E402
import make_art  # noqa: E402
import registry  # noqa: E402
import svg as svgmod  # noqa: E402
import world as worldmod  # noqa: E402

ROOMS = ("owner", "boiler", "storehouse")
NS = "{http://www.w3.org/2000/svg}"
SLACK = 12  # an outline may stand a little past the edge


def _points(el):
    """The corners of a shape drawn outside any group, in picture units."""
    tag = el.tag[len(NS):]
    f = lambda k: float(el.get(k, 0))
    if tag == "rect":
        return [(f("x"), f("y")), (f("x") + f("width"), f("y") + f("height"))]
    if tag == "circle":
        r = f("r")
        return [(f("cx") - r, f("cy") - r), (f("cx") + r, f("cy") + r)]
    if tag == "ellipse":
        return [(f("cx") - f("rx"), f("cy") - f("ry")), (f("cx") + f("rx"), f("cy") + f("ry"))]
    if tag == "line":
        return [(f("x1"), f("y1")), (f("x2"), f("y2"))]
    if tag in ("polygon", "polyline"):
        nums = [float(v) for v in re.split(r"[ ,]+", el.get("points").strip())]
        return list(zip(nums[::2], nums[1::2]))
    return []


class ItemsAndRooms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.world = worldmod.World()
        make_art.load_drawers()
        cls.mine = sorted(
            [f"view{n:03d}" for n, v in cls.world.views.items() if v.room in ROOMS]
            + [f"closeup_{n}" for n in cls.world.closeups]
            + ["kesi8"] + [f"sequence_panel{k}" for k in range(1, 10)])

    def test_every_form_of_every_item_has_its_drawing(self):
        for number, item in self.world.items.items():
            for form in range(1, len(item["forms"]) + 1):
                with self.subTest(item=number, form=form):
                    self.assertIn((number, form), items._DRAWERS)

    def test_every_picture_of_these_rooms_has_a_drawer(self):
        missing = [n for n in self.mine if n not in registry.DRAWERS]
        self.assertEqual(missing, [])

    def test_no_picture_draws_outside_itself(self):
        for name in self.mine:
            w, h = self.world.sizes[name]
            pic = svgmod.Svg(w, h)
            registry.DRAWERS[name](pic, self.world, name)
            root = ET.fromstring(pic.to_string())
            for el in root:
                for x, y in _points(el):
                    with self.subTest(picture=name, shape=el.tag[len(NS):]):
                        self.assertTrue(-SLACK <= x <= w + SLACK and -SLACK <= y <= h + SLACK,
                                        f"({x}, {y}) lies outside {w} x {h}")

    def test_an_item_stays_in_its_box(self):
        for (number, form), _ in items._DRAWERS.items():
            pic = svgmod.Svg(200, 200)
            items.draw_item(pic, number, form, worldmod.Box((50, 50, 100, 100)))
            group = ET.fromstring(pic.to_string()).find(f"{NS}g")
            for el in group.iter():
                for x, y in _points(el):
                    with self.subTest(item=number, form=form):
                        # the 100-unit square the drawing is designed in, and its outline
                        self.assertTrue(-8 <= x <= 108 and -8 <= y <= 108, (x, y))


if __name__ == "__main__":
    unittest.main()
