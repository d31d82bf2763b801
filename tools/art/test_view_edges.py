#!/usr/bin/env python3
"""What players saw go wrong at the edges of the changing room's and the lobby's views: a
bottle's cap drawn over the top strip, a stand's pole running on under the down arrow.
Every shape of those views (the backdrop aside) keeps off the top strip and the bar and
clear of the arrows the view has; a surface as wide as the view (a drawer front filling a
close look) lies under its arrow as the wall does. The bounds themselves are checked on
small pictures whose answer is known."""
from __future__ import annotations

import pathlib
import sys
import unittest
from typing import Callable, Sequence

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_types import Svg  # noqa: E402
import make_art  # noqa: E402
import registry  # noqa: E402
import shape_bounds  # noqa: E402
import world as worldmod  # noqa: E402

ROOMS = ("changing", "lobby")
SLACK = 0.5


def overlaps(b: shape_bounds.Bounds, r: Sequence[float]) -> bool:
    return b[0] < r[0] + r[2] - SLACK and b[2] > r[0] + SLACK and \
        b[1] < r[1] + r[3] - SLACK and b[3] > r[1] + SLACK


class Bounds(unittest.TestCase):
    """The recorder finds a shape where it is drawn: through groups, along arcs and curves,
    widened by its stroke."""

    def drawn(self, draw: Callable[[shape_bounds.RecordingSvg], None]) -> list[tuple[int, ...]]:
        svg = shape_bounds.RecordingSvg(1080, 1920)
        draw(svg)
        return [tuple(round(v) for v in b[:4]) for b in svg.boxes]

    def test_shapes_and_transforms(self) -> None:
        cases = [
            ("rect with stroke", lambda s: s.rect(100, 200, 50, 60, stroke="#000",
                                                  stroke_width=10), (95, 195, 155, 265)),
            ("translated", lambda s: self._in(s, "translate(10 20)",
                                              lambda: s.circle(0, 0, 5, fill="#000")),
             (5, 15, 15, 25)),
            ("scaled", lambda s: self._in(s, "translate(100 100) scale(2)",
                                          lambda: s.rect(0, 0, 10, 10, fill="#000")),
             (100, 100, 120, 120)),
            ("rotated a quarter", lambda s: self._in(s, "rotate(90 0 0)",
                                                     lambda: s.line(0, 0, 10, 0, stroke="#000",
                                                                    stroke_width=0)),
             (0, 0, 0, 10)),
            # a half ellipse over its chord bulges up by its height
            ("arc", lambda s: s.path("M 100 500 A 50 200 0 0 1 200 500 Z", fill="#000"),
             (100, 300, 200, 500)),
            ("relative moves and lines", lambda s: s.path("m 10 10 20 0 v 30 h -5 z",
                                                          fill="#000"), (10, 10, 30, 40)),
        ]
        for what, draw, want in cases:
            with self.subTest(what):
                self.assertEqual(self.drawn(draw), [want])

    def _in(self, svg: Svg, transform: str, draw: Callable[..., None]) -> None:
        with svg.group(transform):
            draw()


class ViewEdges(unittest.TestCase):
    world: worldmod.World
    top: list[float]       # the screen's top strip, its item bar and its arrows: x, y, w, h
    bar: list[float]
    arrows: dict[str, list[float]]

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()
        screen = cls.world.level["screen"]
        cls.top, cls.bar, cls.arrows = screen["top"], screen["bar"], screen["arrows"]

    def test_no_shape_on_the_top_strip_the_bar_or_an_arrow(self) -> None:
        for n, look in sorted(self.world.views.items()):
            if look.room not in ROOMS:
                continue
            name = f"view{n:03d}"
            w, h = self.world.sizes[name]
            with self.subTest(name):
                wrong: list[tuple[str, shape_bounds.Bounds]] = []
                for b in shape_bounds.record(registry.DRAWERS[name], self.world, name, (w, h)):
                    if overlaps(b, self.top) or overlaps(b, self.bar):
                        wrong.append(("strip or bar", b))
                    surface = b[0] <= 0 and b[2] >= w
                    for arrow in look.entry.get("arrows", {}):
                        if not surface and overlaps(b, self.arrows[arrow]):
                            wrong.append((f"{arrow} arrow", b))
                self.assertEqual(wrong, [], f"{name}: shapes over the screen's furniture")


if __name__ == "__main__":
    unittest.main()
