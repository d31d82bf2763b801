"""Small things the bathhouse's public rooms share (changing room, bath hall, lobby, yard):
water, steam, taps, noren marks, bottles, coins, moths, tile grids, and the helpers that
put a vanishing object (a kesi picture) in its own frame. Each takes design coordinates."""
from __future__ import annotations

from typing import Callable, Sequence

from art_types import Point, Svg, World
import materials as M
import palette as P
import symbols
from world import Box

# A sign drawn centred at (cx, cy) in a square of `size`: svg, cx, cy, size, colour.
Mark = Callable[[Svg, float, float, float, str], None]


def box(x: float, y: float, w: float, h: float) -> Box:
    return Box((x, y, w, h))


def at(spot: Box, dx: float, dy: float, w: float | None = None, h: float | None = None) -> Box:
    """A box placed from a hotspot: (dx, dy) from its top left, w × h (the hotspot's own
    size where not given). A wall view draws each thing from its hotspot so that moving the
    hotspot in the level data moves the drawing with it."""
    return box(spot.x + dx, spot.y + dy, spot.w if w is None else w,
               spot.h if h is None else h)


def region(world: World, number: int) -> Box:
    """Where kesi `number` lies on its view: the thing it shows is drawn there, on the view
    under it as on its own picture, so neither can drift from the level's data."""
    return Box(world.kesi[number]["region"])


def kesi(svg: Svg, world: World, number: int, draw: Callable[[Svg, Box], None]) -> None:
    """Draw `draw(svg, region)` (in view coordinates) into kesi `number`'s own picture."""
    r = region(world, number)
    with svg.group(f"translate({-r.x} {-r.y})"):
        draw(svg, r)


def floor_band(svg: Svg, room: str, y: float, bottom: float = 1590) -> None:
    """The room's floor seen in a close view, from y down to the item bar."""
    import backdrop
    backdrop.floor(svg, room, box(0, y, 1080, bottom - y), f"band{y}")


def floor_shadow(svg: Svg, b: Box) -> None:
    """The shadow of a thing standing on the floor, attached under its foot and drawn out
    away from the room's light."""
    M.contact_shadow(svg, b, M.light(svg.room))


def tiles(svg: Svg, b: Box, step: float = 90, fill: str | None = None, line: str = P.TILE) -> None:
    """Square wall or floor tiles: a few a shade off the rest, the grout as lines, the
    glaze catching the light."""
    if fill:
        svg.rect(b.x, b.y, b.w, b.h, fill=fill)
    M.grout(svg, b, M.light(svg.room), M.seed_of("tiles", b), step, line=line)


def steam(svg: Svg, cx: float, y: float, height: float = 220, n: int = 3, spread: float = 90,
          opacity: float = 0.7) -> None:
    """Wisps rising from y upwards: each in a soft wider haze, thinning and fading as it
    climbs, so it reads as vapour rather than a painted stroke."""
    for k in range(n):
        x = cx + (k - (n - 1) / 2) * spread
        low = f"c -30 -{height * .2} 30 -{height * .35} 0 -{height * .55}"
        high = f"c -30 -{height * .2} -30 -{height * .3} 0 -{height * .45}"
        svg.path(f"M {x} {y} {low} s -30 -{height * .3} 0 -{height * .45}", stroke=P.WHITE,
                 stroke_width=36, stroke_linecap="round", opacity=round(opacity * 0.18, 3))
        svg.path(f"M {x} {y} {low}", stroke=P.WHITE, stroke_width=14, stroke_linecap="round",
                 opacity=opacity)
        svg.path(f"M {x} {y - height * .55:.1f} {high}", stroke=P.WHITE, stroke_width=9,
                 stroke_linecap="round", opacity=round(opacity * 0.5, 3))


def stream(svg: Svg, x: float, y1: float, y2: float, width: float = 26) -> None:
    svg.rect(x - width / 2, y1, width, y2 - y1, rx=width / 2, fill=P.WATER_LIGHT,
             stroke=P.WATER, stroke_width=P.THIN)


def drop(svg: Svg, cx: float, cy: float, r: float = 18) -> None:
    svg.path(f"M {cx} {cy - 2.2 * r} Q {cx + r} {cy - r * .6} {cx + r} {cy} "
             f"A {r} {r} 0 0 1 {cx - r} {cy} Q {cx - r} {cy - r * .6} {cx} {cy - 2.2 * r} Z",
             fill=P.WATER_LIGHT, stroke=P.WATER, stroke_width=P.THIN)


def tap(svg: Svg, cx: float, cy: float, size: float, handle: str, drip: bool = False) -> None:
    """A wall tap seen square on: a round cross-handle over a spout. size ~ spout length."""
    s = size
    svg.rect(cx - s * .18, cy - s * .5, s * .36, s * .9, rx=s * .08, fill=P.IRON_LIGHT,
             stroke=P.INK, stroke_width=P.OUTLINE)                      # wall plate
    svg.rect(cx - s * .09, cy - s * .1, s * .18, s * .55, fill=P.STONE_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)                                    # body
    svg.path(f"M {cx - s * .09} {cy + s * .3} h {s * .5} q {s * .14} 0 {s * .14} {s * .14} "
             f"v {s * .12} h -{s * .18} v -{s * .06} h -{s * .46} Z",
             fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)  # spout
    svg.rect(cx - s * .36, cy - s * .28, s * .72, s * .14, rx=s * .07, fill=handle,
             stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(cx, cy - s * .21, s * .14, fill=handle, stroke=P.INK, stroke_width=P.OUTLINE)
    if drip:
        drop(svg, cx + s * .46, cy + s * .78, r=s * .06)


def yu_mark(svg: Svg, cx: float, cy: float, size: float, colour: str = P.WHITE) -> None:
    """The hiragana for hot water, as brush strokes."""
    s = size / 100
    d = (f"M {cx - 34 * s} {cy - 26 * s} C {cx - 44 * s} {cy + 10 * s} {cx - 38 * s} "
         f"{cy + 30 * s} {cx - 28 * s} {cy + 24 * s} "
         f"M {cx - 30 * s} {cy - 6 * s} C {cx - 10 * s} {cy - 30 * s} {cx + 40 * s} "
         f"{cy - 30 * s} {cx + 38 * s} {cy + 2 * s} C {cx + 36 * s} {cy + 30 * s} "
         f"{cx - 4 * s} {cy + 30 * s} {cx - 10 * s} {cy + 14 * s} "
         f"M {cx + 2 * s} {cy - 40 * s} C {cx + 14 * s} {cy - 10 * s} {cx + 12 * s} "
         f"{cy + 30 * s} {cx - 10 * s} {cy + 46 * s}")
    svg.path(d, stroke=colour, stroke_width=11 * s, stroke_linecap="round")


def man_mark(svg: Svg, cx: float, cy: float, size: float, colour: str = P.WHITE) -> None:
    """The character for 'man': a field over strength."""
    s = size / 100
    w = 12 * s
    svg.rect(cx - 30 * s, cy - 46 * s, 60 * s, 44 * s, stroke=colour, stroke_width=w)
    svg.line(cx, cy - 46 * s, cx, cy - 2 * s, stroke=colour, stroke_width=w)
    svg.line(cx - 30 * s, cy - 24 * s, cx + 30 * s, cy - 24 * s, stroke=colour,
             stroke_width=w)
    svg.path(f"M {cx - 38 * s} {cy + 14 * s} H {cx + 34 * s} C {cx + 34 * s} {cy + 36 * s} "
             f"{cx + 30 * s} {cy + 48 * s} {cx + 14 * s} {cy + 46 * s} M {cx + 2 * s} "
             f"{cy + 2 * s} C {cx} {cy + 26 * s} {cx - 14 * s} {cy + 40 * s} {cx - 36 * s} "
             f"{cy + 48 * s}", stroke=colour, stroke_width=w, stroke_linecap="round")


def woman_mark(svg: Svg, cx: float, cy: float, size: float, colour: str = P.WHITE) -> None:
    """The character for 'woman'."""
    s = size / 100
    svg.path(f"M {cx - 4 * s} {cy - 46 * s} C {cx - 14 * s} {cy - 10 * s} {cx - 26 * s} "
             f"{cy + 20 * s} {cx - 30 * s} {cy + 26 * s} C {cx} {cy + 30 * s} {cx + 24 * s} "
             f"{cy + 38 * s} {cx + 36 * s} {cy + 48 * s} M {cx + 20 * s} {cy - 20 * s} "
             f"C {cx + 18 * s} {cy + 14 * s} {cx} {cy + 36 * s} {cx - 32 * s} {cy + 48 * s} "
             f"M {cx - 44 * s} {cy - 18 * s} H {cx + 44 * s}",
             stroke=colour, stroke_width=12 * s, stroke_linecap="round")


def noren(svg: Svg, b: Box, colour: str = P.NOREN_BLUE,
          mark: Mark | list[Mark] | tuple[Mark, ...] | None = yu_mark, halves: int = 2,
          mark_colour: str = P.WHITE) -> None:
    """A split curtain hanging from a rod along the top of b, frayed at the hem."""
    svg.rect(b.x - 20, b.y - 14, b.w + 40, 24, rx=12, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.THIN)
    w = b.w / halves
    for k in range(halves):
        x = b.x + k * w
        hem = " ".join(f"L {x + w - j * w / 8 - (w / 16 if j % 2 else 0)} "
                       f"{b.bottom - (10 if j % 2 else 0)}" for j in range(9))
        svg.path(f"M {x + 4} {b.y + 10} H {x + w - 4} {hem} Z", fill=colour, stroke=P.INK,
                 stroke_width=P.OUTLINE)
    if mark:
        if isinstance(mark, (list, tuple)):
            for k, m in enumerate(mark):
                m(svg, b.x + (k + .5) * w, b.y + b.h * .5, min(w, b.h) * .6, mark_colour)
        else:
            mark(svg, b.cx, b.y + b.h * .5, min(b.w, b.h) * .6, mark_colour)


def bottle(svg: Svg, cx: float, bottom: float, h: float, body: str, cap: str = P.IRON_LIGHT,
           label: str | None = P.PAPER, w: float | None = None) -> None:
    w = w or h * .42
    neck = w * .38
    svg.rect(cx - w / 2, bottom - h * .72, w, h * .72, rx=w * .25, fill=body, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(cx - neck / 2, bottom - h * .92, neck, h * .24, fill=body, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(cx - neck * .7, bottom - h, neck * 1.4, h * .12, rx=4, fill=cap, stroke=P.INK,
             stroke_width=P.THIN)
    if label:
        svg.rect(cx - w * .36, bottom - h * .55, w * .72, h * .3, rx=6, fill=label,
                 stroke=P.INK, stroke_width=P.THIN)


def coin(svg: Svg, cx: float, cy: float, r: float, value: str = "10",
         fill: str = "#b8733a") -> None:
    svg.circle(cx, cy, r, fill=fill, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx, cy, r * .78, stroke=P.RED_DARK, stroke_width=max(2, r * .06))
    symbols.word(svg, value, (cx - r * .6, cy - r * .4, r * 1.2, r * .8), P.RED_DARK)


def moth(svg: Svg, cx: float, cy: float, size: float, colour: str = P.STONE_DARK) -> None:
    s = size / 100
    for side in (-1, 1):
        svg.path(f"M {cx} {cy - 10 * s} C {cx + side * 50 * s} {cy - 50 * s} "
                 f"{cx + side * 56 * s} {cy + 10 * s} {cx + side * 8 * s} {cy + 14 * s} Z",
                 fill=colour, stroke=P.INK, stroke_width=P.THIN)
        svg.path(f"M {cx} {cy + 6 * s} C {cx + side * 36 * s} {cy + 20 * s} "
                 f"{cx + side * 30 * s} {cy + 44 * s} {cx + side * 6 * s} {cy + 30 * s} Z",
                 fill=colour, stroke=P.INK, stroke_width=P.THIN)
        svg.line(cx, cy - 20 * s, cx + side * 16 * s, cy - 40 * s, stroke=P.INK,
                 stroke_width=P.THIN)
    svg.ellipse(cx, cy + 6 * s, 7 * s, 30 * s, fill=P.INK)


def paw_prints(svg: Svg, points: Sequence[Point], size: float = 40,
               colour: str = P.STONE_DARK) -> None:
    for x, y in points:
        svg.ellipse(x, y, size * .45, size * .38, fill=colour)
        for dx, dy in ((-.5, -.6), (-.18, -.85), (.18, -.85), (.5, -.6)):
            svg.circle(x + dx * size, y + dy * size, size * .16, fill=colour)


def zero_fill(svg: Svg, b: Box, colour: str) -> None:
    """A plain ground in a region (for a kesi's background or a panel)."""
    svg.rect(b.x, b.y, b.w, b.h, fill=colour)


def wooden_box(svg: Svg, b: Box, lid_open: bool = False, fill: str = P.WOOD_LIGHT,
               inside: str = P.WOOD_DEEP) -> None:
    """A small wooden box seen from the front and a little above."""
    top = b.h * .28
    if lid_open:
        svg.polygon([(b.x + 10, b.y + top), (b.right - 10, b.y + top),
                     (b.right - 30, b.y - b.h * .35), (b.x + 30, b.y - b.h * .35)],
                    fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.polygon([(b.x, b.y + top), (b.right, b.y + top), (b.right - 24, b.y + top * .2),
                     (b.x + 24, b.y + top * .2)], fill=inside, stroke=P.INK,
                    stroke_width=P.OUTLINE)
    else:
        svg.polygon([(b.x, b.y + top), (b.right, b.y + top), (b.right - 24, b.y),
                     (b.x + 24, b.y)], fill=P.WOOD_LIGHT, stroke=P.INK,
                    stroke_width=P.OUTLINE)
    svg.rect(b.x, b.y + top, b.w, b.h - top, rx=6, fill=fill, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.line(b.x + 10, b.y + top + (b.h - top) * .5, b.right - 10,
             b.y + top + (b.h - top) * .5, stroke=P.WOOD_DARK, stroke_width=P.THIN)
