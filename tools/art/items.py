"""The ten items in each of their forms, drawn inside a box: one drawing for the bar's icon,
the close-up and the item lying in a room, so the player recognises it everywhere.

    draw_item(svg, item, form, box)     item 1..10, form 1 (first) or 2 (later)

Items 1-5 change into another thing (form 2: the crank, the mallet, the bell, the door key,
the oil can); item 8's form 2 is the whole key, item 9's the pail full of water, item 10's
the music box open and playing. Items 6 and 7 have one form and draw it for either.

Each drawing is designed in a 100 × 100 square, centred and scaled into the box; its ink
line stays about 4 px thick in a bar slot and grows slowly with the size, so a close-up is
not drawn in a heavy marker."""
from __future__ import annotations

import math
from typing import Callable, Sequence

from art_types import Box, Point, Style, Svg
import palette as P


def draw_item(svg: Svg, item: int, form: int | str, b: Box, shadow: bool = True) -> None:
    """Item `item` in form `form` fitted in box b; shadow=False leaves out the floor shadow
    under it (for a thing held up in the air)."""
    x, y, w, h = b
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    ink = (3 + 0.8 * s) / s          # the outline width in the 100-unit square
    drawer = _DRAWERS.get((item, form)) or _DRAWERS.get((item, 1))
    if drawer is None:
        raise KeyError(f"items: no drawing of item {item} form {form}")
    with svg.group(f"translate({ox:.1f} {oy:.1f}) scale({s:.4f})"):
        drawer(_Pen(svg, ink, shadow))


class _Pen:
    """The picture with the item's outline width at hand: pen.o is the ink style."""

    def __init__(self, svg: Svg, ink: float, shadows: bool = True) -> None:
        self.svg = svg
        self.ink = ink
        self.shadows = shadows
        self.o: dict[str, Style] = {"stroke": P.INK, "stroke_width": ink}
        self.thin: dict[str, Style] = {"stroke": P.INK, "stroke_width": ink * 0.6}

    def shadow(self, cx: float, cy: float, rx: float, ry: float) -> None:
        if not self.shadows:
            return
        self.svg.ellipse(cx, cy, rx, ry, fill=P.SHADOW, fill_opacity=0.2)

    def bar(self, points: Sequence[Point], colour: str, width: float) -> None:
        """A thick rod along points, outlined in ink."""
        self.svg.polyline(points, stroke=P.INK, stroke_width=width + 2 * self.ink,
                          stroke_linecap="round")
        self.svg.polyline(points, stroke=colour, stroke_width=width, stroke_linecap="round")


def _pull(p: _Pen) -> None:
    """The sliding door's pull: a brass plate round a hollow cup that a finger slides in,
    the cup's top rim in shade and its lower curve catching the light."""
    s = p.svg
    p.shadow(53, 93, 26, 5)
    s.ellipse(50, 50, 29, 41, fill=P.BRASS, **p.o)
    s.ellipse(44, 34, 6, 12, fill=P.GOLD)
    s.ellipse(50, 52, 19, 29, fill=P.WOOD_DEEP, **p.thin)
    s.ellipse(50, 57, 16, 23, fill=P.BRASS_DARK)
    s.path("M 36 64 C 40 78 60 78 64 64 C 60 72 40 72 36 64 Z", fill=P.GOLD)
    for cy in (16, 86):
        s.circle(50, cy, 4, fill=P.GOLD, **p.thin)
        s.line(47.5, cy, 52.5, cy, stroke=P.INK, stroke_width=p.ink * 0.5)


def _crank(p: _Pen) -> None:
    """The window's crank: a square-holed boss at one end, a flat arm tapering from it, and
    a turned wooden grip standing out of the far end, the way a handle is turned."""
    s = p.svg
    p.shadow(55, 94, 40, 5)
    s.polygon([(14, 16), (30, 12), (78, 56), (72, 66)], fill=P.IRON, **p.o)
    s.line(24, 15, 74, 58, stroke=P.IRON_LIGHT, stroke_width=2.5)
    s.circle(22, 22, 14, fill=P.IRON_LIGHT, **p.o)
    s.rect(16, 16, 12, 12, fill=P.INK)
    s.circle(75, 61, 7, fill=P.IRON, **p.thin)
    # the grip: a wooden spool turning on its pin
    s.rect(66, 62, 18, 32, rx=8, fill=P.WOOD, **p.o)
    for y in (70, 84):
        s.line(67, y, 83, y, stroke=P.WOOD_DARK, stroke_width=2)
    s.line(71, 66, 71, 90, stroke=P.WOOD_LIGHT, stroke_width=3)


# The folded fan: a narrow wedge of paper ribs fanning a little from the rivet, its top
# edge an arc, so it reads as a fan even at the bar's size. The shrine's fan-shaped hollow
# is cut to the same outline (fan_outline).
_FAN_PIVOT, _FAN_R, _FAN_SPREAD = (50, 90), 82, (62, 118)


def _fan_point(a: float, r: float) -> Point:
    a = math.radians(a)
    return (_FAN_PIVOT[0] + r * math.cos(a), _FAN_PIVOT[1] - r * math.sin(a))


def _fan_wedge(r0: float = 0, r1: float = _FAN_R, steps: int = 8) -> list[Point]:
    lo, hi = _FAN_SPREAD
    arc = [_fan_point(lo + (hi - lo) * k / steps, r1) for k in range(steps + 1)]
    if r0 == 0:
        return [_FAN_PIVOT] + arc
    return arc + [_fan_point(hi - (hi - lo) * k / steps, r0) for k in range(steps + 1)]


def fan_outline(b: Box, grow: int = 0) -> list[Point]:
    """The folded fan's outline in box b (as draw_item places it), grown outward by grow
    units of its 100-unit square."""
    x, y, w, h = b
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    cx, cy = 50, 55
    pts = []
    for px, py in _fan_wedge():
        d = math.hypot(px - cx, py - cy) or 1
        pts.append((ox + (px + (px - cx) / d * grow) * s, oy + (py + (py - cy) / d * grow) * s))
    return pts


# The brass bell's outline in its 100-unit square, its handle cord left out: the body from
# its crown to the rim's lower edge, as _bell draws it (scaled 0.95 and moved down 5).
_BELL_BODY = [(26, 80), (27, 62), (29, 45), (33, 32), (40, 24), (50, 22), (60, 24), (67, 32),
              (71, 45), (73, 62), (74, 80), (78, 80), (74, 85), (62, 87), (50, 87.5),
              (38, 87), (26, 85), (22, 80)]


def koi_outline(b: Box, grow: float = 0) -> tuple[tuple[float, float, float, float],
                                                   list[Point]]:
    """The wooden koi's outline in box b (as draw_item places it), grown outward by grow
    units of its 100-unit square: its body (cx, cy, rx, ry) and its tail's corners."""
    x, y, w, h = b
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    body = (ox + 46 * s, oy + 50 * s, (34 + grow) * s, (17 + grow) * s)
    tail = [(ox + (px + dx * grow) * s, oy + (py + dy * grow) * s) for px, py, dx, dy in
            ((76, 50, -1, 0), (96, 30, 0.7, -0.7), (91, 50, 1, 0), (96, 70, 0.7, 0.7))]
    return body, tail


def bell_outline(b: Box, grow: float = 0) -> list[Point]:
    """The bell's body outline in box b (as draw_item places it), grown outward by grow
    units of its 100-unit square (shrunk for a negative grow)."""
    x, y, w, h = b
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    cx, cy = 50, 60
    pts = []
    for px, py in _BELL_BODY:
        py = 5 + py * 0.95
        d = math.hypot(px - cx, py - cy) or 1
        pts.append((ox + (px + (px - cx) / d * grow) * s, oy + (py + (py - cy) / d * grow) * s))
    return pts


def _fan_folded(p: _Pen) -> None:
    s = p.svg
    lo, hi = _FAN_SPREAD
    p.shadow(50, 95, 24, 4)
    # the bare ribs below the paper, then the paper leaf with its pleats
    s.polygon(_fan_wedge(), fill=P.WOOD, **p.o)
    for k in range(1, 8):
        a = lo + (hi - lo) * k / 8
        s.line(*_fan_point(a, 6), *_fan_point(a, 40), stroke=P.WOOD_DARK, stroke_width=2)
    s.polygon(_fan_wedge(38), fill=P.PAPER, **p.thin)
    for k in range(1, 10):
        a = lo + (hi - lo) * k / 10
        s.line(*_fan_point(a, 39), *_fan_point(a, _FAN_R - 2),
               stroke=P.PAPER_SHADE, stroke_width=2.5 if k % 2 else 1.2)
    for a in (lo + 1.5, hi - 1.5):   # the two dark guard sticks
        s.line(*_fan_point(a, 6), *_fan_point(a, _FAN_R - 1), stroke=P.WOOD_DARK,
               stroke_width=5)
    s.polygon(_fan_wedge(), **p.o)
    # the red cord wound round it, its tassel hanging from the rivet
    s.polygon([_fan_point(lo - 4, 22), _fan_point(lo - 4, 29), _fan_point(hi + 4, 29),
               _fan_point(hi + 4, 22)], fill=P.RED, **p.thin)
    s.path(f"M {_FAN_PIVOT[0] + 2} {_FAN_PIVOT[1]} C 66 97 76 92 80 84", stroke=P.RED,
           stroke_width=3)
    s.circle(81, 82, 4, fill=P.RED_DARK, **p.thin)
    s.circle(*_FAN_PIVOT, 3.5, fill=P.BRASS, **p.thin)


def _mallet(p: _Pen) -> None:
    s = p.svg
    p.shadow(52, 94, 34, 5)
    with s.group("rotate(-24 50 50)"):
        s.rect(44, 40, 12, 56, rx=5, fill=P.WOOD, **p.o)
        s.rect(16, 12, 68, 32, rx=10, fill=P.WOOD_LIGHT, **p.o)
        s.ellipse(21, 28, 4, 14, fill=P.WOOD, **p.thin)
        s.ellipse(79, 28, 4, 14, fill=P.WOOD, **p.thin)
        s.rect(30, 16, 24, 6, rx=3, fill=P.PAPER, fill_opacity=0.45)


def _boiler_key(p: _Pen) -> None:
    s = p.svg
    p.shadow(55, 94, 36, 5)
    s.circle(24, 22, 14, stroke=P.IRON_LIGHT, stroke_width=4)
    s.circle(24, 22, 16, stroke=P.INK, stroke_width=p.ink * 0.5)
    # the tag on its string
    s.line(16, 33, 14, 44, stroke=P.WOOD_DARK, stroke_width=2)
    with s.group("rotate(-12 16 60)"):
        s.rect(4, 44, 24, 34, rx=3, fill=P.PAPER, **p.o)
        s.circle(16, 49, 2.5, fill=P.INK)
        for yy in (58, 64, 70):
            s.line(9, yy, 23, yy, stroke=P.PAPER_SHADE, stroke_width=2)
    p.bar([(43, 42), (86, 85)], P.IRON, 7)
    s.circle(37, 36, 11, fill=P.IRON, **p.o)
    s.circle(37, 36, 4.5, fill=P.PAPER_SHADE, **p.thin)
    s.polygon([(74, 80), (80, 74), (88, 66), (93, 71), (86, 79), (90, 83), (82, 90)],
              fill=P.IRON, **p.o)


def _bell(p: _Pen) -> None:
    s = p.svg
    p.shadow(50, 95, 26, 4)
    with s.group("translate(0 5) scale(1 0.95)"):
        s.path("M 50 22 C 46 10 36 8 40 2 M 50 22 C 54 10 64 8 60 2", stroke=P.RED,
               stroke_width=3.5)
        s.path("M 40 2 C 44 -2 56 -2 60 2", stroke=P.RED, stroke_width=3.5)
        s.path("M 26 80 C 28 50 30 24 50 22 C 70 24 72 50 74 80 Z", fill=P.BRASS, **p.o)
        s.ellipse(50, 80, 28, 7, fill=P.BRASS_DARK, **p.o)
        s.line(31, 58, 69, 58, stroke=P.BRASS_DARK, stroke_width=2.5)
        s.line(29, 66, 71, 66, stroke=P.BRASS_DARK, stroke_width=2.5)
        s.path("M 38 50 C 38 38 42 30 48 28", stroke=P.GOLD, stroke_width=4)
        s.circle(50, 89, 5, fill=P.BRASS_DARK, **p.thin)


def _koi(p: _Pen) -> None:
    s = p.svg
    p.shadow(50, 79, 38, 4)
    s.polygon([(76, 50), (96, 30), (91, 50), (96, 70)], fill=P.RED, **p.o)
    s.polygon([(44, 36), (58, 22), (62, 38)], fill=P.RED, **p.thin)
    s.polygon([(42, 64), (52, 76), (56, 62)], fill=P.WHITE, **p.thin)
    s.ellipse(46, 50, 34, 17, fill=P.WHITE, **p.o)
    s.path("M 30 34 C 40 30 54 34 60 44 C 52 52 40 48 30 38 Z", fill=P.RED)
    s.path("M 58 56 C 66 50 74 52 78 50 C 76 60 66 64 58 62 Z", fill=P.RED)
    s.circle(22, 47, 3.5, fill=P.INK)
    s.path("M 12 54 C 15 56 17 56 19 55", stroke=P.INK, stroke_width=1.8)
    s.ellipse(46, 50, 34, 17, **p.o)
    for x in (38, 46, 54):
        s.path(f"M {x} 58 C {x + 3} 55 {x + 6} 55 {x + 8} 58", stroke=P.WOOD_LIGHT,
               stroke_width=1.5)


def _door_key(p: _Pen) -> None:
    s = p.svg
    p.shadow(52, 72, 40, 4)
    p.bar([(42, 50), (90, 50)], P.BRASS, 8)
    s.polygon([(76, 54), (76, 68), (82, 68), (82, 62), (88, 62), (88, 54)], fill=P.BRASS,
              **p.o)
    # the bow: a little fish
    s.polygon([(8, 36), (16, 50), (8, 64)], fill=P.BRASS, **p.o)
    s.ellipse(30, 50, 18, 13, fill=P.BRASS, **p.o)
    s.circle(39, 47, 2.8, fill=P.INK)
    s.ellipse(27, 52, 6, 4, fill=P.BRASS_DARK)
    s.path("M 22 40 C 26 44 26 56 22 60", stroke=P.BRASS_DARK, stroke_width=1.8)
    # rime: it came out of the ice box
    for cx, cy in ((60, 44), (84, 45), (30, 40)):
        s.path(f"M {cx - 4} {cy} H {cx + 4} M {cx} {cy - 4} V {cy + 4}", stroke=P.ICE,
               stroke_width=1.8)


def _charcoal(p: _Pen) -> None:
    s = p.svg
    p.shadow(52, 94, 32, 5)
    s.polygon([(20, 30), (80, 30), (84, 92), (16, 92)], fill=P.WOOD_LIGHT, **p.o)
    for cx, cy, r in ((32, 28, 9), (48, 24, 11), (64, 27, 9), (40, 30, 7), (58, 31, 8)):
        s.circle(cx, cy, r, fill=P.COAL, **p.thin)
    s.polygon([(18, 34), (82, 34), (80, 42), (20, 42)], fill=P.WOOD, **p.thin)
    s.rect(30, 52, 40, 26, rx=2, fill=P.PAPER, **p.thin)
    s.rect(34, 57, 32, 4, fill=P.RED)
    s.line(35, 67, 65, 67, stroke=P.PAPER_SHADE, stroke_width=2.5)
    s.line(35, 72, 58, 72, stroke=P.PAPER_SHADE, stroke_width=2.5)


def _oil_can(p: _Pen) -> None:
    s = p.svg
    p.shadow(45, 93, 32, 5)
    s.path("M 14 62 C 2 58 4 76 16 78", stroke=P.INK, stroke_width=p.ink + 4)
    s.path("M 14 62 C 2 58 4 76 16 78", stroke=P.IRON_LIGHT, stroke_width=4)
    s.line(52, 44, 94, 8, stroke=P.INK, stroke_width=p.ink + 4)
    s.line(52, 44, 94, 8, stroke=P.STONE_LIGHT, stroke_width=4)
    s.polygon([(18, 88), (72, 88), (64, 54), (26, 54)], fill=P.IRON_LIGHT, **p.o)
    s.polygon([(26, 54), (64, 54), (50, 38), (40, 38)], fill=P.STONE_LIGHT, **p.o)
    s.rect(14, 84, 62, 8, rx=3, fill=P.IRON, **p.o)
    s.rect(28, 62, 8, 20, fill=P.STONE_LIGHT, fill_opacity=0.6)
    s.circle(93, 12, 2.5, fill=P.BRASS)


def _glasses(p: _Pen) -> None:
    s = p.svg
    p.shadow(52, 90, 42, 5)
    s.rect(6, 50, 88, 36, rx=17, fill=P.COAL, **p.o)
    s.rect(14, 56, 72, 4, rx=2, fill=P.IRON_LIGHT, fill_opacity=0.5)
    s.path("M 20 38 L 8 26 M 80 38 L 92 26", stroke=P.INK, stroke_width=3)
    s.path("M 42 40 C 46 34 54 34 58 40", stroke=P.INK, stroke_width=3)
    for cx in (29, 71):
        s.circle(cx, 44, 14, fill=P.WATER_LIGHT, fill_opacity=0.7, stroke=P.INK,
                 stroke_width=3.2)
        s.path(f"M {cx - 7} {40} C {cx - 5} {35} {cx - 1} {34} {cx + 2} {34}",
               stroke=P.WHITE, stroke_width=2.2)


def _teaser(p: _Pen) -> None:
    """The teaser's one drawing, the close-up's (closeups_items.teaser): its seam stitched
    in short strokes, as the reader draws no dashes."""
    import closeups_items      # it imports this module: fetched when first drawn
    closeups_items.teaser(p)


def _wing_key(p: _Pen, whole: bool) -> None:
    """The winding key's one drawing, the close-up's (closeups_items.winding_key): the bow
    half shows where its other half is missing."""
    import closeups_items      # it imports this module: fetched when first drawn
    closeups_items.winding_key(p, whole)


def _wing_key_teeth(p: _Pen) -> None:
    """The other half of the winding key: the shaft with its toothed bit, and at its broken
    end the notched socket the first half's tongue fits into."""
    s = p.svg
    p.shadow(64, 86, 30, 5)
    p.bar([(44, 50), (86, 50)], P.BRASS, 9)
    s.rect(82, 42, 12, 16, rx=2, fill=P.BRASS_DARK, **p.o)
    s.line(88, 42, 88, 58, stroke=P.INK, stroke_width=p.ink * 0.5)
    s.polygon([(38, 42), (50, 42), (50, 58), (38, 58), (38, 53), (44, 53), (44, 47),
               (38, 47)], fill=P.BRASS, **p.o)


def draw_half_key_teeth(svg: Svg, b: Box) -> None:
    """The winding key's toothed half, as it lies under locker 8's floor; in the bar both
    halves are one item (item 8, form 1)."""
    draw_item(svg, 8, "teeth", b)


def _pail(p: _Pen, full: bool) -> None:
    """The wooden pail, its mouth seen a little from above: empty, the dark inside and its
    bottom; full, the water (cold or hot is the close-up's to say)."""
    s = p.svg
    p.shadow(50, 94, 32, 5)
    s.polygon([(20, 10), (28, 10), (28, 40), (20, 40)], fill=P.WOOD_LIGHT, **p.o)
    s.polygon([(72, 10), (80, 10), (80, 40), (72, 40)], fill=P.WOOD_LIGHT, **p.o)
    s.rect(18, 12, 64, 8, rx=3, fill=P.WOOD, **p.o)
    s.polygon([(18, 40), (82, 40), (74, 90), (26, 90)], fill=P.WOOD_LIGHT, **p.o)
    for x in (33, 44, 56, 67):
        s.line(x, 46, x - (x - 50) * 0.2, 89, stroke=P.WOOD, stroke_width=1.8)
    for y0, y1 in ((52, 58), (78, 84)):
        k0, k1 = (y0 - 40) / 50 * 8, (y1 - 40) / 50 * 8
        s.polygon([(18 + k0, y0), (82 - k0, y0), (82 - k1, y1), (18 + k1, y1)],
                  fill=P.BRASS_DARK, **p.thin)
    s.ellipse(50, 40, 32, 9, fill=P.WOOD, **p.o)
    if full:
        s.ellipse(50, 41, 27, 6.5, fill=P.WATER)
        s.ellipse(43, 39.5, 11, 2.2, fill=P.WATER_LIGHT)
        s.path("M 52 43 C 56 41.5 62 41.5 66 43", stroke=P.WATER_LIGHT, stroke_width=1.4)
    else:
        s.ellipse(50, 41, 27, 6.5, fill=P.WOOD_DEEP)
        for x in (36, 50, 64):
            s.line(x, 35.5, x, 39, stroke=P.WOOD_DARK, stroke_width=1.4)
        s.ellipse(50, 44, 17, 3, fill=P.WOOD_DARK)
    s.ellipse(50, 40, 32, 9, **p.o)


def _music_box(p: _Pen, open_: bool) -> None:
    """The music box's one drawing, the close-up's (closeups_items.music_box): the works
    behind glass in its front are what tell it from any other lacquered box."""
    import closeups_items      # it imports this module: fetched when first drawn
    closeups_items.music_box(p, open_)


# (item, form) -> its drawing; a form may also be a named part (the wing key's teeth).
_DRAWERS: dict[tuple[int, int | str], Callable[[_Pen], None]] = {
    (1, 1): _pull, (1, 2): _crank,
    (2, 1): _fan_folded, (2, 2): _mallet,
    (3, 1): _boiler_key, (3, 2): _bell,
    (4, 1): _koi, (4, 2): _door_key,
    (5, 1): _charcoal, (5, 2): _oil_can,
    (6, 1): _glasses,
    (7, 1): _teaser,
    (8, 1): lambda p: _wing_key(p, False), (8, 2): lambda p: _wing_key(p, True),
    (8, "teeth"): _wing_key_teeth,
    (9, 1): lambda p: _pail(p, False), (9, 2): lambda p: _pail(p, True),
    (10, 1): lambda p: _music_box(p, False), (10, 2): lambda p: _music_box(p, True),
}
