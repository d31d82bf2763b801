#!/usr/bin/env python3
"""The state pictures of the boiler room and the lobby (boiler_states.py): each is its view
drawn whole in another state and cut to the state's region, so two faults stay invisible
until someone reaches that state in the game:

- the state changes something outside its region: the game shows that part cut off, or
  not at all, while the rest of the view still shows the old state;
- the state changes nothing: the player's deed leaves no mark.

Both are found by drawing the view and its state side by side and comparing shapes."""
from __future__ import annotations

import difflib
import pathlib
import re
import sys
import unittest
import xml.etree.ElementTree as ET
from typing import Callable

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import Point, World  # noqa: E402
import boiler_states  # noqa: E402
import make_art  # noqa: E402
import palette  # noqa: E402
import registry  # noqa: E402
import svg as svgmod  # noqa: E402
import world as worldmod  # noqa: E402
from shape_bounds import compose, parse_transform  # noqa: E402
from test_kesi import NS, _points  # noqa: E402

# A drawn shape: its markup with gradient ids left out, and its corner points on the screen.
Shape = tuple[str, list[Point]]
SLACK = 8   # an outline's half width may stand past the region's edge


def shapes(text: str) -> list[Shape]:
    """Every drawn shape as (its markup with gradient ids left out, its corner points on
    the screen), in drawing order."""
    out: list[Shape] = []

    def walk(node: ET.Element, m: tuple[float, ...]) -> None:
        for el in node:
            tag = el.tag.replace(NS, "")
            if tag == "defs":
                continue
            here = compose(m, parse_transform(el.get("transform")))
            if tag == "g":
                walk(el, here)
                continue
            key = re.sub(r"url\(#g\d+\)", "url(#g)", ET.tostring(el, encoding="unicode"))
            pts = [(here[0] * x + here[2] * y + here[4], here[1] * x + here[3] * y + here[5])
                   for x, y in _points(el)]
            out.append((f"{here}:{key}", pts))

    walk(ET.fromstring(text), (1, 0, 0, 1, 0, 0))
    return out


def draw(fn: Callable[..., None], world: World, *args: str) -> list[Shape]:
    pic = svgmod.Svg(1080, 1920)
    fn(pic, world, *args)
    return shapes(pic.to_string())


class BoilerAndLobbyStates(unittest.TestCase):
    world: World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def test_every_state_of_these_rooms_is_drawn(self) -> None:
        for n in sorted(self.world.views):
            if self.world.views[n].room not in ("boiler", "lobby"):
                continue
            for st in self.world.views[n].entry.get("states", []):
                with self.subTest(view=n, state=st["name"]):
                    self.assertIn((n, st["name"]), boiler_states.STATES)

    def test_a_state_changes_its_view_inside_its_region_only(self) -> None:
        for (n, name), draw_state in sorted(boiler_states.STATES.items()):
            with self.subTest(view=n, state=name):
                r = boiler_states.region(self.world, n, name)
                base = draw(registry.DRAWERS[f"view{n:03d}"], self.world, f"view{n:03d}")
                state = draw(draw_state, self.world)
                changed: list[Shape] = []
                ops = difflib.SequenceMatcher(None, [k for k, _ in base], [k for k, _ in state],
                                              autojunk=False).get_opcodes()
                for op, i1, i2, j1, j2 in ops:
                    if op != "equal":
                        changed += base[i1:i2] + state[j1:j2]
                self.assertTrue(changed, "the state draws the view unchanged")
                for key, pts in changed:
                    for x, y in pts:
                        self.assertTrue(r.x - SLACK <= x <= r.right + SLACK
                                        and r.y - SLACK <= y <= r.bottom + SLACK,
                                        f"({x:.0f}, {y:.0f}) of {key[-120:]} lies outside {tuple(r)}")

    def test_the_charcoal_burns_only_once_the_bellows_have_lit_it(self) -> None:
        # put in (flag 111) it lies unlit; flames belong to the pictures of flag 106 alone
        fire = [f'fill="{c}"' for c in (palette.FIRE, palette.FIRE_LIGHT)]
        for n in (40, 55, 57, 59):
            name = f"view{n:03d}"
            pictures: list[tuple[str, list[int], list[Shape]]] = [
                (name, [], draw(registry.DRAWERS[name], self.world, name))]
            for st in self.world.views[n].entry.get("states", []):
                pictures.append((st["name"], st.get("when", []),
                                 draw(boiler_states.STATES[(n, st["name"])], self.world)))
            for label, when, drawn in pictures:
                with self.subTest(view=n, picture=label):
                    burns = any(f in key for key, _ in drawn for f in fire)
                    self.assertEqual(burns, label in ("Burning", "FireBurning"))
                    if burns:
                        self.assertIn(106, when)


if __name__ == "__main__":
    unittest.main()
