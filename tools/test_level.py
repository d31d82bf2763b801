#!/usr/bin/env python3
"""Mistakes in the level data are reported with their view and entry (run by ctest)."""
import copy
import json
import pathlib
import sys
import tempfile
import unittest
from typing import Any, Callable

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import level  # noqa: E402
import level_shape  # noqa: E402

LEVEL = json.loads(level.LEVEL.read_text(encoding="utf-8"))
TEXTS = json.loads(level.TEXTS.read_text(encoding="utf-8"))["texts"]


def view(data: dict[str, Any], n: int) -> dict[str, Any]:
    return next(v for v in data["views"] if v["view"] == n)


class LevelCheck(unittest.TestCase):
    def problems(self, change: Callable[[Any], object]) -> list[str]:
        data = copy.deepcopy(LEVEL)
        change(data)
        return level.check(data, TEXTS)

    def test_the_bundled_level_is_clean(self) -> None:
        self.assertEqual(level.check(LEVEL, TEXTS), [])

    def test_each_mistake_names_its_place(self) -> None:
        cases = [
            ("unknown operation",
             lambda d: view(d, 5)["hotspots"][0]["calls"].append("Idou99vexa"),
             "view 5, hotspot 'Locker8': unknown operation 'Idou99vexa'"),
            ("outside the screen",
             lambda d: view(d, 6).setdefault("hotspots", []).append(
                 {"name": "Edge", "region": [1000, 300, 200, 200], "calls": ["STAGE002"]}),
             "view 6, hotspot 'Edge': region [1000, 300, 200, 200] lies outside the 1080 x 1920 screen"),
            ("on top of another",
             lambda d: view(d, 5)["hotspots"].append(
                 {"name": "Twin", "region": view(d, 5)["hotspots"][0]["region"], "calls": ["STAGE002"]}),
             "view 5: hotspot 'Locker8'"),
            ("too small to tap",
             lambda d: view(d, 6).setdefault("hotspots", []).append(
                 {"name": "Dot", "region": [300, 300, 60, 60], "calls": ["STAGE002"]}),
             "view 6, hotspot 'Dot': region [300, 300, 60, 60] is smaller than 120 x 120"),
            ("over the bar",
             lambda d: view(d, 6).setdefault("hotspots", []).append(
                 {"name": "Low", "region": [300, 1500, 200, 200], "calls": ["STAGE002"]}),
             "view 6, hotspot 'Low': region [300, 1500, 200, 200] covers the inventory bar"),
            ("a view nothing leads to",
             lambda d: view(d, 2)["hotspots"].remove(
                 next(h for h in view(d, 2)["hotspots"] if h["calls"] == ["STAGE006"])),
             "view 6: nothing leads to it"),
            ("two hotspots of one name",
             lambda d: view(d, 5)["hotspots"].append(
                 {"name": "Locker8", "region": [170, 620, 200, 200], "calls": ["STAGE002"]}),
             "view 5, hotspot 'Locker8': names must be unique"),
            ("a lock answer off its dials",
             lambda d: d["locks"]["Vexabox3Answer"]["answer"].__setitem__(0, "moon"),
             "lock Vexabox3Answer: answer"),
            ("a dial lock with more dials than its class has",
             lambda d: d["locks"]["Vexabox2Answer"].update(dials=5, answer=["rat"] * 5),
             "lock Vexabox2Answer: 5 dials, but the class offers 4 PushBotton operations"),
            ("a question with an answer no class offers",
             lambda d: view(d, 48)["confirm"].__setitem__("yes", ["GameEnding3"]),
             "view 48, confirm 'yes': unknown operation 'GameEnding3'"),
            ("a question over a hotspot, which it would hide",
             lambda d: view(d, 48)["hotspots"].append(
                 {"name": "Rungs", "region": [200, 360, 680, 880], "calls": ["STAGE040"]}),
             "view 48: hotspot 'Rungs' [200, 360, 680, 880] lies under the confirm [40, 960, 1000, 460]"),
            ("a question whose text is missing",
             lambda d: view(d, 48)["confirm"].__setitem__("question", "confirm.nothing"),
             "view 48, confirm: question 'confirm.nothing': no such text"),
            ("a dial lock opening on a view its class has no operation for",
             lambda d: d["locks"]["Vexabox4Answer"].__setitem__("successView", 125),
             "lock Vexabox4Answer: successView 125, but the class offers no STAGE125"),
            ("a loop of life faster than a few frames a second",
             lambda d: view(d, 43)["life"][0].__setitem__("seconds", 0.05),
             "view 43, life 'Steam': 'seconds' must be at least 0.25"),
            ("a loop of one frame",
             lambda d: view(d, 43)["life"][0].__setitem__("frames", 1),
             "view 43, life 'Steam': 'frames' must be 2 .. 8"),
            ("a loop named as a state of its view",
             lambda d: view(d, 30)["life"][0].__setitem__("name", "BigTubFull"),
             "view 30, life 'BigTubFull': a life needs a name of letters and digits, unique on its view"),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                found = self.problems(change)
                self.assertTrue(any(expected in p for p in found), found)


class HostileFiles(unittest.TestCase):
    """A broken or hostile world.json is one message per mistake naming the place, checked
    before anything is built: no traceback, no run that builds a billion views."""

    def message(self, content: str | bytes) -> str:
        with tempfile.TemporaryDirectory() as d:
            path = pathlib.Path(d) / "world.json"
            path.write_bytes(content if isinstance(content, bytes) else content.encode("utf-8"))
            with self.assertRaises(level_shape.ShapeError) as caught:
                level_shape.load(path, level_shape.WORLD, "world.json")
            return str(caught.exception)

    def changed(self, change: Callable[[Any], object]) -> str:
        data = copy.deepcopy(LEVEL)
        change(data)
        return json.dumps(data)

    def test_each_names_the_file_and_the_place(self) -> None:
        text = level.LEVEL.read_text(encoding="utf-8")
        cases: list[tuple[str, str | bytes, str]] = [
            ("truncated", text[:5000], "world.json: line "),
            ("deep nesting", '{"views": ' + "[" * 100000 + "]" * 100000 + "}", "nested deeper than"),
            ("binary bytes", b"\x89PNG\r\n\x1a\n\x00\xff", "world.json: byte 0 is not UTF-8"),
            ("views as a text", self.changed(lambda d: d.__setitem__("views", "all of them")),
             "world.json: views: expected a list, found a text"),
            ("a bad region", self.changed(lambda d: d["views"][0]["hotspots"][0].__setitem__("region", [1, 2, 3])),
             "world.json: views[0].hotspots[0].region: expected a list of 4"),
            ("a null arrow", self.changed(lambda d: d["views"][0]["arrows"].__setitem__("left", None)),
             "world.json: views[0].arrows.left: expected a text, found null"),
            ("NaN", text.replace('"cellWidth": 2500', '"cellWidth": NaN'), "NaN is not a number JSON allows"),
            ("a billion views", self.changed(lambda d: d.__setitem__("viewCount", 1000000000)),
             "world.json: viewCount: 1000000000 is outside 1..1000"),
        ]
        for what, content, expected in cases:
            with self.subTest(what):
                found = self.message(content)
                self.assertIn(expected, found)
                self.assertNotIn("Traceback", found)


if __name__ == "__main__":
    unittest.main()
