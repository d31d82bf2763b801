#!/usr/bin/env python3
"""The items' drawings and the pictures of the owner's room, the boiler room and the
storehouse: every form of every item has a drawing of its own, every picture of those
rooms (and every item close-up) has a drawer rather than the fallback, and none of them
draws outside its picture; the bath hall's and the boiler room's views and the item
close-ups keep off the top strip and the bar, the bath hall's floor panel is one, and no
picture paints a word that the game writes over a view in the player's language."""
from __future__ import annotations

import json
import pathlib
import re
import sys
from typing import Any
import unittest
import unittest.mock
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import Point  # noqa: E402
import items  # noqa: E402
import make_art  # noqa: E402
import registry  # noqa: E402
import svg as svgmod  # noqa: E402
import symbols  # noqa: E402
import world as worldmod  # noqa: E402

ROOMS = ("owner", "boiler", "storehouse")
NS = "{http://www.w3.org/2000/svg}"
SLACK = 12  # an outline may stand a little past the edge


def _points(el: ET.Element) -> list[Point]:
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
        nums = [float(v) for v in re.split(r"[ ,]+", el.attrib["points"].strip())]
        return list(zip(nums[::2], nums[1::2]))
    return []


class ItemsAndRooms(unittest.TestCase):
    world: worldmod.World
    mine: list[str]   # the pictures of these rooms and the item close-ups

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()
        cls.mine = sorted(
            [f"view{n:03d}" for n, v in cls.world.views.items() if v.room in ROOMS]
            + [f"closeup_{n}" for n in cls.world.closeups]
            + ["kesi8"] + [f"sequence_panel{k}" for k in range(1, 10)])

    def test_every_form_of_every_item_has_its_drawing(self) -> None:
        for number, item in self.world.items.items():
            for form in range(1, len(item["forms"]) + 1):
                with self.subTest(item=number, form=form):
                    self.assertIn((number, form), items._DRAWERS)

    def test_every_picture_of_these_rooms_has_a_drawer(self) -> None:
        missing = [n for n in self.mine if n not in registry.DRAWERS]
        self.assertEqual(missing, [])

    def test_no_picture_draws_outside_itself(self) -> None:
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

    def test_the_bath_hall_boiler_room_and_item_close_ups_keep_off_the_strips(self) -> None:
        """Nothing but the backdrop's own bands (shapes the full width of the screen) reaches
        into the top strip or the bar: a flue through the ceiling beam or a door's shadow
        over the slots once did."""
        import backdrop
        names = ([f"view{n:03d}" for n, v in self.world.views.items()
                  if v.room in ("bath", "boiler")]
                 + [f"closeup_{n}" for n in self.world.closeups])
        for name in names:
            pic = svgmod.Svg(1080, 1920)
            registry.DRAWERS[name](pic, self.world, name)
            for el in ET.fromstring(pic.to_string()):
                pts = _points(el)
                if not pts or (min(x for x, _ in pts) <= 0 and max(x for x, _ in pts) >= 1080):
                    continue
                ys = [y for _, y in pts]
                with self.subTest(picture=name, shape=el.tag[len(NS):]):
                    self.assertTrue(backdrop.TOP <= min(ys) and max(ys) <= backdrop.BAR,
                                    f"{el.tag[len(NS):]} spans y {min(ys)}..{max(ys)}")

    def test_the_floor_panel_is_one_panel_with_its_crack_inside_one_tile(self) -> None:
        """The wall view and both close views of the bath hall's floor: four by two tiles,
        the crack within the top-left one."""
        import palette as P
        for n in (33, 52, 201):
            name = f"view{n:03d}"
            pic = svgmod.Svg(1080, 1920)
            registry.DRAWERS[name](pic, self.world, name)
            root = ET.fromstring(pic.to_string())
            tiles = [[float(el.attrib[k]) for k in ("x", "y", "width", "height")]
                     for el in root.iter(f"{NS}rect") if el.get("stroke") == P.TILE_DARK
                     and el.get("width") == el.get("height")]
            cracks = [_points(el) for el in root.iter(f"{NS}polyline")
                      if el.get("stroke") == P.INK]
            with self.subTest(view=n):
                self.assertEqual(len(tiles), 8)
                self.assertEqual(len(cracks), 1)
                top_left = min(tiles, key=lambda t: (t[1], t[0]))
                x, y, w, h = top_left
                for px, py in cracks[0]:
                    self.assertTrue(x + w * .05 < px < x + w * .95 and
                                    y + h * .05 < py < y + h * .95, (px, py, top_left))

    def test_no_picture_paints_a_word_the_game_writes(self) -> None:
        """A sign written by the game on one view and painted on the next changes its font
        as the player steps nearer (the boiler-room plate once did)."""
        texts = json.loads((worldmod.ROOT / "assets" / "level" / "texts.json")
                           .read_text(encoding="utf-8"))["texts"]
        looks = list(self.world.views.values()) + list(self.world.closeups.values())
        written = {texts[w["key"]]["en"].upper() for look in looks
                   for w in look.entry.get("writing", [])}
        painted: list[str] = []
        real_word = symbols.word

        def word(svg: svgmod.Svg, text: str, *args: Any, **kwargs: Any) -> None:
            painted.append(text)
            real_word(svg, text, *args, **kwargs)
        with unittest.mock.patch.object(symbols, "word", word):
            for name in [f"view{n:03d}" for n in self.world.views] + \
                    [f"closeup_{n}" for n in self.world.closeups]:
                painted.clear()
                registry.DRAWERS[name](svgmod.Svg(*self.world.sizes[name]), self.world, name)
                with self.subTest(picture=name):
                    self.assertEqual([t for t in painted if t.upper() in written], [])

    def test_an_item_stays_in_its_box(self) -> None:
        for (number, form), _ in items._DRAWERS.items():
            pic = svgmod.Svg(200, 200)
            items.draw_item(pic, number, form, worldmod.Box((50, 50, 100, 100)))
            group = ET.fromstring(pic.to_string()).find(f"{NS}g")
            if group is None:
                self.fail(f"item {number} form {form} draws no group")
            for el in group.iter():
                for x, y in _points(el):
                    with self.subTest(item=number, form=form):
                        # the 100-unit square the drawing is designed in, and its outline
                        self.assertTrue(-8 <= x <= 108 and -8 <= y <= 108, (x, y))


if __name__ == "__main__":
    unittest.main()
