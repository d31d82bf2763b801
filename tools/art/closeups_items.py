"""The items whose one drawing (bar, room and close-up alike, through items.draw_item) needs
more than a few shapes, and the details of their close-ups: the winding key whole and in
halves and its joint, the music box shut, playing and from behind, the cat teaser.

Everything is designed in the 100-unit square of items.draw_item and drawn with its pen.
No dashed strokes: SDL2_image's reader draws a dashed curve in a scaled group as a line
across the whole screen at some sizes, so stitches and ghost outlines are short strokes of
their own (dashes())."""
from __future__ import annotations

import math
from typing import Callable, Iterable, Sequence

from art_types import Box, Point, Style, Svg
import items
import palette as P


def place(svg: Svg, box: Box, drawer: Callable[..., None], *args: str) -> None:
    """drawer(pen, *args) in the 100-unit square fitted (centred) in box, as draw_item does."""
    x, y, w, h = box
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    with svg.group(f"translate({ox:.1f} {oy:.1f}) scale({s:.4f})"):
        drawer(items._Pen(svg, (3 + 0.8 * s) / s), *args)


def to_screen(box: Box, ux: int, uy: int) -> Point:
    """A point of the 100-unit square placed in box, on the screen."""
    x, y, w, h = box
    s = min(w, h) / 100
    return x + (w - 100 * s) / 2 + ux * s, y + (h - 100 * s) / 2 + uy * s


def dashes(svg: Svg, points: Sequence[Point], dash: float, gap: float, **style: Style) -> None:
    """Short strokes along the polyline points, dash long with gap between them."""
    style.setdefault("stroke_linecap", "round")
    at, on = 0.0, True
    left = dash
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        t = 0.0
        while seg - t > 1e-6:
            step = min(left, seg - t)
            if on:
                a, b = t / seg, (t + step) / seg
                svg.line(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a,
                         x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, **style)
            t += step
            left -= step
            if left <= 1e-6:
                on = not on
                left = dash if on else gap
        at += seg


def ellipse_points(cx: float, cy: float, rx: float, ry: float, a0: int = 0, a1: int = 360,
                   steps: int = 48) -> list[Point]:
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps)))
            for k in range(steps + 1)]


def wave_points(x0: float, x1: float, y: float, amp: int, waves: int,
                steps: int = 40) -> list[Point]:
    return [(x0 + (x1 - x0) * k / steps,
             y + amp * math.sin(2 * math.pi * waves * k / steps)) for k in range(steps + 1)]


def steam(svg: Svg, x: float, y: float, height: float, width: float, n: int = 3,
          opacity: float = 0.6) -> None:
    """Wisps rising from a hot surface at (x, y): n soft curls, the middle one tallest,
    fading as they rise (each wisp a broad faint stroke under a narrow brighter one)."""
    for k in range(n):
        cx = x + (k - (n - 1) / 2) * width / max(n - 1, 1)
        h = height * (1.0 if k == (n - 1) // 2 else 0.75)
        sway = width * 0.14 * (1 if k % 2 else -1)
        low = (f"M {cx:.1f} {y:.1f} C {cx - sway:.1f} {y - h * 0.2:.1f} "
               f"{cx + sway:.1f} {y - h * 0.35:.1f} {cx:.1f} {y - h * 0.5:.1f}")
        high = (f"M {cx:.1f} {y - h * 0.5:.1f} C {cx - sway:.1f} {y - h * 0.65:.1f} "
                f"{cx + sway * 0.6:.1f} {y - h * 0.85:.1f} {cx - sway * 0.3:.1f} {y - h:.1f}")
        for d, fade in ((low, 1.0), (high, 0.55)):
            svg.path(d, stroke=P.STEAM, stroke_width=width * 0.1, stroke_opacity=opacity * fade * 0.6,
                     stroke_linecap="round")
            svg.path(d, stroke=P.WHITE, stroke_width=width * 0.035, stroke_opacity=opacity * fade,
                     stroke_linecap="round")


# ---- the winding key ------------------------------------------------------------------------
# Bow at the left (two pierced wings round a boss, like a wing nut: what a music box's key
# is turned by), a collar, the shaft to the right, the square socket at its end. The key
# broke at x 60: the bow half ends in a tongue, the socket half in the slot it fits.
BREAK = 60
TONGUE = 8


def _key_bow(p: items._Pen) -> None:
    """The bow: two round pierced lobes either side of the boss, like a butterfly's wings,
    so that it reads as a key's bow (not a propeller's blades) even in the bar."""
    s = p.svg
    for sign in (-1, 1):
        cy = 50 + sign * 21
        s.path(f"M 26 {50 + sign * 6} C 30 {cy + sign * 4} 26 {cy + sign * 17} 15 "
               f"{cy + sign * 16} C 3 {cy + sign * 15} 1 {cy - sign * 4} 10 {cy - sign * 11} "
               f"C 14 {50 + sign * 3} 20 {50 + sign * 2} 26 {50 + sign * 6} Z", fill=P.BRASS,
               **p.o)
        s.circle(14.5, cy + sign * 2, 6, fill=P.WOOD_DEEP, **p.thin)
        s.path(f"M 6 {cy - sign * 2} C 6 {cy + sign * 6} 9 {cy + sign * 11} 14 "
               f"{cy + sign * 12}", stroke=P.GOLD, stroke_width=2.2)
    s.circle(22, 50, 9, fill=P.BRASS, **p.o)
    s.circle(22, 50, 4, fill=P.GOLD, **p.thin)
    s.rect(29, 43, 6, 14, rx=2, fill=P.BRASS_DARK, **p.o)


def _shaft(p: items._Pen, x0: float, x1: float, fill: str = P.BRASS) -> None:
    s = p.svg
    s.rect(x0, 45, x1 - x0, 10, fill=fill, **p.o)
    s.line(x0 + 2, 47.8, x1 - 2, 47.8, stroke=P.GOLD, stroke_width=2)


def _broken_end(p: items._Pen, x: float) -> None:
    """The bow half's end at x: a jagged face with the tongue standing out of it."""
    s = p.svg
    s.polygon([(x, 45), (x, 47.5), (x + TONGUE, 47.5), (x + TONGUE, 52.5), (x, 52.5),
               (x, 55)], fill=P.BRASS, **p.thin)
    for y0 in (45, 52.5):
        s.polyline([(x, y0), (x + 1.6, y0 + 0.8), (x - 0.6, y0 + 1.6), (x + 1.2, y0 + 2.5)],
                   stroke=P.INK, stroke_width=p.ink * 0.5)


def _socket(p: items._Pen, x0: float) -> None:
    s = p.svg
    s.rect(x0, 41, 12, 18, rx=2, fill=P.BRASS_DARK, **p.o)
    s.rect(x0 + 9, 46, 4, 8, fill=P.INK)


def winding_key(p: items._Pen, whole: bool) -> None:
    s = p.svg
    p.shadow(52, 92, 42, 4)
    if whole:
        _shaft(p, 34, 86)
        _socket(p, 84)
        # where the halves joined: a fine stepped seam
        s.polyline([(BREAK, 45), (BREAK, 47.5), (BREAK + TONGUE, 47.5), (BREAK + TONGUE, 52.5),
                    (BREAK, 52.5), (BREAK, 55)], stroke=P.BRASS_DARK, stroke_width=1.4)
    else:
        _shaft(p, 34, BREAK)
        _broken_end(p, BREAK)
        # the missing half, as a faint outline
        ghost: dict[str, Style] = dict(stroke=P.PAPER_SHADE, stroke_width=1.6, stroke_opacity=0.7)
        dashes(s, [(BREAK + TONGUE + 2, 45), (84, 45), (84, 41), (96, 41), (96, 59), (84, 59),
                   (84, 55), (BREAK + TONGUE + 2, 55)], 3, 2.5, **ghost)
    _key_bow(p)


def key_break(p: items._Pen, joined: bool) -> None:
    """The shaft where it broke, large: the bow half's tongue; joined, the socket half fitted
    over it."""
    s = p.svg
    tongue = [(50, 30), (50, 42), (70, 42), (70, 58), (50, 58), (50, 70)]
    if joined:
        s.rect(0, 30, 52, 40, fill=P.BRASS, **p.o)
        s.rect(4, 35, 44, 6, rx=3, fill=P.GOLD)
        s.polygon([(50, 30), (100, 30), (100, 70), (50, 70)], fill=P.BRASS, **p.o)
        s.polyline(tongue, stroke=P.BRASS_DARK, stroke_width=2.5)
        s.rect(56, 35, 40, 6, rx=3, fill=P.GOLD)
        for a in (-40, 0, 40):
            r0, r1 = 24, 34
            s.line(60 + r0 * math.sin(math.radians(a)), 24 - r0 * math.cos(math.radians(a)) + 4,
                   60 + r1 * math.sin(math.radians(a)), 24 - r1 * math.cos(math.radians(a)) + 4,
                   stroke=P.WHITE, stroke_width=3)
    else:
        s.polygon([(0, 30), (50, 30), (54, 33), (49, 36.5), (54, 39.5), (50, 42), (70, 42),
                   (70, 58), (50, 58), (54, 60.5), (49, 63.5), (54, 67), (50, 70), (0, 70)],
                  fill=P.BRASS, **p.o)
        s.rect(4, 35, 44, 6, rx=3, fill=P.GOLD)
        ghost: dict[str, Style] = dict(stroke=P.PAPER_SHADE, stroke_width=2.2, stroke_opacity=0.7)
        dashes(s, [(76, 30), (100, 30), (100, 70), (76, 70)], 5, 4, **ghost)


# ---- the music box --------------------------------------------------------------------------
def _works_window(p: items._Pen) -> None:
    """The glass front: the brass cylinder with its pins over the steel comb."""
    s = p.svg
    s.rect(18, 47, 64, 24, rx=2, fill="#3a261c", **p.thin)
    s.rect(24, 50, 52, 10, rx=5, fill=P.BRASS, **p.thin)
    for k in range(12):
        x = 27 + k * 4.2
        s.circle(x, 52.5 + (k * 7 % 5), 0.9, fill=P.INK)
    s.rect(24, 63, 52, 5, fill=P.IRON_LIGHT, **p.thin)
    for k in range(13):
        x = 26 + k * 4
        s.line(x, 60.5, x, 63, stroke=P.STONE_LIGHT, stroke_width=1.6, stroke_linecap="butt")
    s.line(22, 69, 34, 48, stroke=P.WHITE, stroke_width=2.4, stroke_opacity=0.45)


def _blossom(s: Svg, cx: float, cy: float, r: float) -> None:
    for k in range(5):
        a = math.radians(90 + 72 * k)
        s.circle(cx + r * math.cos(a), cy - r * math.sin(a), r * 0.7, fill=P.GOLD)
    s.circle(cx, cy, r * 0.45, fill=P.BRASS_DARK)


def music_box(p: items._Pen, open_: bool) -> None:
    """The lacquered music box: the works behind glass in its front, the letter's drawer in
    its base; shut, the blossom on the lid; open, the mirror in the lid and the dancer."""
    s = p.svg
    p.shadow(52, 93, 42, 5)
    s.rect(10, 42, 80, 48, rx=3, fill=P.LACQUER, **p.o)
    _works_window(p)
    s.rect(10, 75, 80, 15, rx=2, fill=P.RED_DARK, **p.thin)
    s.rect(43, 80, 14, 5, rx=2.5, fill=P.GOLD, **p.thin)
    if open_:
        s.polygon([(10, 42), (90, 42), (85, 6), (15, 6)], fill=P.LACQUER, **p.o)
        s.polygon([(19, 38), (81, 38), (77, 11), (23, 11)], fill=P.WATER_LIGHT,
                  fill_opacity=0.75, stroke=P.GOLD, stroke_width=1.6)
        s.line(28, 34, 40, 14, stroke=P.WHITE, stroke_width=2, stroke_opacity=0.6)
        s.rect(12, 38, 76, 6, fill=P.RED_DARK, **p.thin)
        # the dancer on her turning post, arms up
        s.line(50, 40, 50, 31, stroke=P.BRASS, stroke_width=2.4)
        s.ellipse(50, 39.5, 7, 1.8, fill=P.GOLD, **p.thin)
        s.polygon([(42, 31), (58, 31), (52, 24), (48, 24)], fill=P.WHITE, **p.thin)
        s.rect(48, 17, 4, 8, rx=2, fill=P.PAPER, **p.thin)
        s.circle(50, 14.5, 3.2, fill=P.PAPER, **p.thin)
        s.path("M 48.5 19 C 44 16 43 12 45 9 M 51.5 19 C 56 16 57 12 55 9", stroke=P.INK,
               stroke_width=1.3)
    else:
        s.rect(6, 30, 88, 14, rx=3, fill=P.LACQUER, **p.o)
        s.line(10, 40, 90, 40, stroke=P.GOLD, stroke_width=1.6)
        _blossom(s, 50, 35.5, 3.2)
    s.line(14, 45, 86, 45, stroke=P.GOLD, stroke_width=1.4)


def box_back(p: items._Pen) -> None:
    """The music box from behind: the same lid and base, and in the middle the brass plate of
    its winding hole, square and empty."""
    s = p.svg
    s.rect(6, 24, 88, 16, rx=3, fill=P.LACQUER, **p.o)
    s.rect(10, 38, 80, 48, rx=3, fill=P.LACQUER, **p.o)
    s.rect(10, 74, 80, 12, rx=2, fill=P.RED_DARK, **p.thin)
    s.line(14, 42, 86, 42, stroke=P.GOLD, stroke_width=1.4)
    s.circle(50, 57, 13, fill=P.BRASS, **p.o)
    s.circle(50, 57, 9, fill=P.GOLD, **p.thin)
    s.rect(46, 53, 8, 8, fill=P.INK)
    for cx in (39.5, 60.5):          # the plate's two screws
        s.circle(cx, 57, 1.6, fill=P.BRASS_DARK)


def notes(svg: Svg, spots: Iterable[Point], size: float) -> None:
    """Musical notes floating round a playing box: (x, y) of each note's head."""
    for k, (x, y) in enumerate(spots):
        stem = size * 2.6
        svg.line(x + size * 0.9, y, x + size * 0.9, y - stem, stroke=P.GOLD,
                 stroke_width=size * 0.42)
        if k % 2:
            svg.path(f"M {x + size * 0.9:.1f} {y - stem:.1f} C {x + size * 1.8:.1f} "
                     f"{y - stem + size * 0.4:.1f} {x + size * 2.2:.1f} {y - stem + size:.1f} "
                     f"{x + size * 1.7:.1f} {y - stem + size * 1.8:.1f}", stroke=P.GOLD,
                     stroke_width=size * 0.42)
        svg.ellipse(x, y, size * 1.1, size * 0.8, fill=P.GOLD, stroke=P.INK,
                    stroke_width=P.THIN)


# ---- the cat teaser -------------------------------------------------------------------------
def felt_fish_body(s: Svg, cx: float, cy: float, rx: float, ry: float, ink: float,
                   thin: float) -> None:
    """The felt fish lying along x: body, tail to the right, stitched eye and seam."""
    s.polygon([(cx + rx * 0.8, cy), (cx + rx * 1.5, cy - ry * 1.1), (cx + rx * 1.4, cy),
               (cx + rx * 1.5, cy + ry * 1.1)], fill=P.FIRE, stroke=P.INK, stroke_width=thin)
    s.ellipse(cx, cy, rx, ry, fill=P.FIRE, stroke=P.INK, stroke_width=ink)
    dashes(s, ellipse_points(cx, cy, rx * 0.8, ry * 0.7, 200, 340, 24), rx * 0.12, rx * 0.09,
           stroke=P.FIRE_LIGHT, stroke_width=max(rx * 0.05, 1.2))
    e = rx * 0.16
    ex, ey = cx - rx * 0.55, cy - ry * 0.2
    s.path(f"M {ex - e} {ey - e} l {2 * e} {2 * e} m 0 {-2 * e} l {-2 * e} {2 * e}",
           stroke=P.INK, stroke_width=max(rx * 0.07, 1.4))


TEASER_MOUTH = (69.5, 58.5)   # in the fish's head as rotate(70 74 70) turns it


def teaser(p: items._Pen) -> None:
    """The teaser (bamboo stick, string, felt fish), its seam stitched in strokes, in the bar
    and in its close-up alike. The string runs from the stick's tip into the fish's mouth:
    it ends inside the head (the fish, drawn over it, hides its end)."""
    s = p.svg
    p.shadow(50, 94, 38, 4)
    s.path(f"M 56 16 C 72 18 74 36 {TEASER_MOUTH[0]} {TEASER_MOUTH[1]}", stroke=P.INK,
           stroke_width=1.6)
    p.bar([(12, 92), (56, 14)], P.BRASS, 5)
    for t in (0.3, 0.6):
        s.line(12 + 44 * t - 4, 92 - 78 * t - 2, 12 + 44 * t + 4, 92 - 78 * t + 2,
               stroke=P.BRASS_DARK, stroke_width=2)
    with s.group("rotate(70 74 70)"):
        felt_fish_body(s, 76, 70, 16, 10, p.ink, p.ink * 0.6)


# ---- placing -------------------------------------------------------------------------------
def place_transform(box: Box) -> str:
    """The transform place() draws the 100-unit square with."""
    x, y, w, h = box
    s = min(w, h) / 100
    return f"translate({x + (w - 100 * s) / 2:.1f} {y + (h - 100 * s) / 2:.1f}) scale({s:.4f})"


def pen_width(box: Box) -> float:
    s = min(box[2], box[3]) / 100
    return (3 + 0.8 * s) / s
