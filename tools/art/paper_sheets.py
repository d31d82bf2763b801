"""Letters and notes as paper: a washi sheet with soft torn edges, its fibres, the creases
it was folded along, the shadow it lies in. The words on it are scene text, written by the
game in the player's language over the sheet, so the sheet stays plain where they go."""
from __future__ import annotations

import math

from art_types import Point, Rect, Svg
from world import Box
import materials as M
import palette as P
import props


def _deckle(box: Box, seed: str, step: int = 26, depth: float = 5) -> list[Point]:
    """The outline of a sheet whose edges were torn, not cut: small seeded wobbles along
    each side."""
    rng = M.seeded(seed)
    x, y, w, h = box
    pts = []
    for (x0, y0), (x1, y1), (nx, ny) in (((x, y), (x + w, y), (0, -1)),
                                         ((x + w, y), (x + w, y + h), (1, 0)),
                                         ((x + w, y + h), (x, y + h), (0, 1)),
                                         ((x, y + h), (x, y), (-1, 0))):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / step))
        for k in range(n):
            t = k / n
            d = rng.uniform(-0.3, 1.0) * depth
            pts.append((x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d))
    return pts


def sheet(svg: Svg, box: Rect, room: str, seed: str, folds: int = 0,
          colour: str = P.PAPER) -> None:
    """A sheet of washi lying flat in room's light; folds: how many creases cross it (a
    letter folded in three has two)."""
    lt = M.light(room)
    box = Box(box)
    # one soft shadow away from the light: a sheet lies flat, and a big picture decodes
    # faster with fewer see-through layers
    ox, oy = lt.offset(14)
    svg.rect(box.x + ox, box.y + oy, box.w, box.h, rx=6, fill=lt.shade, fill_opacity=0.2)
    svg.polygon(_deckle(box, seed), fill=M.shaded(colour, lt, 0.25))
    M.paper(svg, box.inset(3), lt, seed, colour, rx=2)
    rng = M.seeded(seed + ".fibres")
    for _ in range(int(box.w * box.h / 40000) + 3):      # long fibres, the washi's own
        x0 = box.x + rng.uniform(0.05, 0.95) * box.w
        y0 = box.y + rng.uniform(0.05, 0.9) * box.h
        a = rng.uniform(0, math.pi)
        L = rng.uniform(30, 70)
        svg.path(f"M {x0:.1f} {y0:.1f} q {math.cos(a) * L / 2 + 8:.1f} "
                 f"{math.sin(a) * L / 2:.1f} {math.cos(a) * L:.1f} {math.sin(a) * L:.1f}",
                 stroke=M.shaded(colour, lt, 0.6), stroke_width=1.4, opacity=0.3)
    for k in range(1, folds + 1):                          # the creases: a shade, a light
        y = box.y + box.h * k / (folds + 1)
        svg.line(box.x + 4, y, box.right - 4, y, stroke=lt.shade, stroke_width=3,
                 opacity=0.12)
        svg.line(box.x + 4, y + 3, box.right - 4, y + 3, stroke=lt.tint, stroke_width=3,
                 opacity=0.5)


def seal(svg: Svg, cx: float, cy: float, size: float) -> None:
    """The bathhouse's red seal pressed at a letter's end: the hot-water mark in a square."""
    s = size
    svg.rect(cx - s / 2, cy - s / 2, s, s, rx=s * 0.12, fill=P.RED, fill_opacity=0.85)
    svg.rect(cx - s * 0.42, cy - s * 0.42, s * 0.84, s * 0.84, rx=s * 0.08, stroke=P.PAPER,
             stroke_width=s * 0.05, opacity=0.8)
    props.yu_mark(svg, cx, cy, s * 0.7, colour=P.PAPER)
