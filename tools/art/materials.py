"""Light and materials shared by every picture: one light per room, soft gradients for walls
and floors, the shade a thing casts behind and under itself, and textures drawn as shapes
(the SVG reader draws gradients but no filters or patterns): wood grain, tile grout, tatami,
paper, brass, plaster, steam and water.

Every texture takes a `seed` (any string, usually the picture's or the thing's name) and
draws the same shapes for the same seed, so an unchanged picture writes the same bytes.
Boxes are anything with x, y, w, h, right, bottom, cx, cy (world.Box)."""
from __future__ import annotations

import math
import random
import zlib
from typing import NamedTuple, Protocol, Sequence

import palette as P
from svg import Svg
from world import box


class Area(Protocol):
    @property
    def x(self) -> float: ...
    @property
    def y(self) -> float: ...
    @property
    def w(self) -> float: ...
    @property
    def h(self) -> float: ...
    @property
    def right(self) -> float: ...
    @property
    def bottom(self) -> float: ...
    @property
    def cx(self) -> float: ...
    @property
    def cy(self) -> float: ...


class Light(NamedTuple):
    """Where a room's light comes from and what it is like. (dx, dy) is the way the light
    travels, so shadows fall that way and the faces turned against it are lit: (0.6, 0.8)
    is a lamp or window up and to the left. warmth 0 is cool daylight, 1 lamplight;
    strength 0..1 scales how dark the shade and how bright the shine."""
    dx: float
    dy: float
    warmth: float
    strength: float

    @property
    def tint(self) -> str:
        """The colour of the light itself, for shine and lit faces."""
        return mix("#eef4ff", "#fff0cc", self.warmth)

    @property
    def shade(self) -> str:
        """The colour shade takes in this light: cool light gives blue-grey shade."""
        return mix("#1f2a3c", "#4a2810", self.warmth)

    def offset(self, depth: float) -> tuple[float, float]:
        """How far a shadow cast `depth` away from its thing lies, in x and y."""
        n = math.hypot(self.dx, self.dy) or 1.0
        return self.dx / n * depth, self.dy / n * depth


# One light per room: the bath hall and the changing room by their high windows, the lobby
# and the owner's room by lamps, the boiler room by its fire, the storehouse by its small
# window up on the right, the yard by the moon.
LIGHTS: dict[str, Light] = {
    "changing": Light(0.55, 0.85, 0.6, 0.8),
    "bath": Light(0.5, 0.85, 0.25, 0.7),
    "lobby": Light(-0.45, 0.9, 0.8, 0.85),
    "owner": Light(0.6, 0.8, 0.9, 0.9),
    "boiler": Light(-0.6, 0.8, 1.0, 1.0),
    "storehouse": Light(-0.55, 0.85, 0.3, 0.85),
    "yard": Light(0.35, 0.95, 0.1, 0.75),
}


def light(room: str | None) -> Light:
    """The light of `room`; a picture of no room (an icon) is lit as the changing room."""
    return LIGHTS[room or "changing"]


# --- colours ------------------------------------------------------------------------------

def _rgb(c: str) -> tuple[int, int, int]:
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def mix(a: str, b: str, t: float) -> str:
    """The colour t of the way from a to b."""
    t = min(1.0, max(0.0, t))
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def lit(colour: str, lt: Light, amount: float = 0.25) -> str:
    """`colour` where the room's light falls on it."""
    return mix(colour, lt.tint, amount * lt.strength)


def shaded(colour: str, lt: Light, amount: float = 0.25) -> str:
    """`colour` turned away from the room's light."""
    return mix(colour, lt.shade, amount * lt.strength)


def seeded(seed: str) -> random.Random:
    """A random source that gives the same numbers for the same seed on every run (str's
    hash() changes between runs, crc32 does not)."""
    return random.Random(zlib.crc32(seed.encode("utf-8")))


def seed_of(name: str, b: Area) -> str:
    """A seed for the texture of a thing: by its kind and size, not its place, so a thing
    moved keeps its grain."""
    return f"{name}.{round(b.w)}x{round(b.h)}"


# --- surfaces -----------------------------------------------------------------------------

def _lit_stops(colour: str, lt: Light, along: float, spread: float) -> list[tuple[float, str]]:
    """Gradient stops from the lit end (along < 0 means the light comes from the far end)."""
    a, b = lit(colour, lt, spread), shaded(colour, lt, spread)
    if along < 0:
        a, b = b, a
    return [(0, a), (0.55, colour), (1, b)]


def wall(svg: Svg, b: Area, colour: str, lt: Light, seed: str = "wall") -> None:
    """A wall lit from the room's light: brightest high on the side the light comes from,
    falling off into the far lower corner. One linear gradient for the whole wall: the
    reader's time goes with the area it fills (a radial gradient costs more per pixel), so
    layers the size of the wall are kept few."""
    x1, x2 = (0.1, 0.9) if lt.dx > 0 else (0.9, 0.1)
    svg.rect(b.x, b.y, b.w, b.h, fill=svg.linear(
        [(0, lit(colour, lt, 0.4)), (0.5, colour), (1, shaded(colour, lt, 0.28))],
        x1=x1, y1=0, x2=x2, y2=1))


def floor(svg: Svg, b: Area, colour: str, lt: Light) -> None:
    """A floor seen from the front: darker far off under the wall, lighter towards the
    viewer. Linear and even across, so no side of the floor reads as a smear."""
    svg.rect(b.x, b.y, b.w, b.h, fill=svg.linear(
        [(0, shaded(colour, lt, 0.4)), (0.45, colour), (1, lit(colour, lt, 0.2))]))


def ceiling_shade(svg: Svg, b: Area, lt: Light, depth: float = 40) -> None:
    """The shade a beam or a shelf board casts on the wall just under it: darkest where it
    meets the board, fading out to nothing."""
    a = round(0.3 * lt.strength, 2)
    svg.rect(b.x, b.bottom, b.w, depth * 2, fill=svg.linear(
        [(0, lt.shade, a), (0.35, lt.shade, round(a * 0.4, 3)), (1, lt.shade, 0)]))


def corners(svg: Svg, b: Area, lt: Light, reach: float = 150) -> None:
    """The room's far corners and edges a little darker than its middle: a strip down each
    side fading inwards (narrow strips, not a picture-sized layer, to keep decoding quick)."""
    a = round(0.32 * lt.strength, 2)
    svg.rect(b.x, b.y, reach, b.h, fill=svg.linear(
        [(0, lt.shade, a), (1, lt.shade, 0)], x2=1, y2=0))
    svg.rect(b.right - reach, b.y, reach, b.h, fill=svg.linear(
        [(0, lt.shade, 0), (1, lt.shade, a)], x2=1, y2=0))


# --- shade and shadows --------------------------------------------------------------------

def cast_shadow(svg: Svg, b: Area, lt: Light, depth: float = 18, rx: float = 12) -> None:
    """The shadow a thing hung on or standing against the wall casts on it: away from the
    light, in three soft steps that touch the thing, so it does not float."""
    # each step reaches no further than `depth` from the thing, and none past the picture
    for reach, pad, alpha in ((0.45, 0.0, 0.24), (0.6, 0.15, 0.12), (0.75, 0.25, 0.06)):
        ox, oy = lt.offset(depth * reach)
        # grown only on its far sides: grown all round it would ring the thing as a halo
        p = depth * pad
        px0, px1 = (0.0, p) if lt.dx > 0 else (p, 0.0)
        py0, py1 = (0.0, p) if lt.dy > 0 else (p, 0.0)
        x0, y0 = max(0.0, b.x + ox - px0), max(0.0, b.y + oy - py0)
        x1, y1 = min(svg.width, b.right + ox + px1), min(svg.height, b.bottom + oy + py1)
        if x1 > x0 and y1 > y0:
            svg.rect(x0, y0, x1 - x0, y1 - y0, rx=rx + p, fill=lt.shade,
                     fill_opacity=round(alpha * lt.strength + 0.02, 3))


def contact_shadow(svg: Svg, b: Area, lt: Light, spread: float = 0.52) -> None:
    """The shadow on the floor under a thing standing on it: a dark core right under its
    foot and a soft wider shadow drawn out away from the light."""
    foot_shadow(svg, b.cx, b.bottom, min(b.w * spread, b.w / 2 + 30), lt,
                min(24.0, max(10.0, b.h * 0.05)))


def foot_shadow(svg: Svg, cx: float, foot: float, half: float, lt: Light,
                depth: float = 14) -> None:
    """The shadow on the floor under a foot or a base `half` wide each side of cx: a thin
    dark line where it touches, a softer shade hugging it and drawn out away from the
    light. Its top edge lies just above the foot, so the thing never floats over it."""
    ox, _ = lt.offset(half * 0.12)
    rx = min(half * 1.08, cx + ox, svg.width - cx - ox)      # no wider than the picture
    svg.ellipse(cx + ox, foot + depth * 0.15, rx, depth * 0.85, fill=lt.shade,
                fill_opacity=round(0.16 * lt.strength + 0.04, 3))
    svg.ellipse(cx + ox * 0.5, foot + depth * 0.1, rx * 0.9, depth * 0.55, fill=lt.shade,
                fill_opacity=round(0.22 * lt.strength + 0.04, 3))
    svg.rect(cx - half * 0.96, foot - 3, half * 1.92, 7, rx=3.5, fill=lt.shade,
             fill_opacity=round(0.38 * lt.strength, 3))


def shade_under(svg: Svg, b: Area, lt: Light, depth: float = 36) -> None:
    """The shade just under a board, a shelf or a lid: dark where it meets and fading."""
    svg.rect(b.x, b.bottom, b.w, depth, fill=svg.linear([(0, lt.shade), (1, lt.shade)]),
             opacity=round(0.18 * lt.strength, 2))
    svg.rect(b.x, b.bottom, b.w, depth * 0.35, fill=lt.shade,
             fill_opacity=round(0.16 * lt.strength, 3))


def side_shade(svg: Svg, b: Area, lt: Light, share: float = 0.3, rx: float = 0) -> None:
    """Over a thing already drawn: its side away from the light in shade, the side towards
    it catching the light."""
    w = b.w * share
    far = b.right - w if lt.dx > 0 else b.x
    near = b.x if lt.dx > 0 else b.right - w
    svg.rect(far, b.y, w, b.h, rx=rx, fill=lt.shade, fill_opacity=round(0.2 * lt.strength, 3))
    svg.rect(near, b.y, w * 0.4, b.h, rx=rx, fill=lt.tint,
             fill_opacity=round(0.14 * lt.strength, 3))


def top_light(svg: Svg, b: Area, lt: Light, depth: float = 10) -> None:
    """The thin bright edge where the light catches a thing's top."""
    svg.rect(b.x + 4, b.y + 2, b.w - 8, depth, rx=depth / 2, fill=lt.tint,
             fill_opacity=round(0.35 * lt.strength, 3))


# --- textures -----------------------------------------------------------------------------

def wood_grain(svg: Svg, b: Area, seed: str, colour: str = P.WOOD_DARK, vertical: bool = False,
               lines: int = 0, opacity: float = 0.35, knots: bool = True) -> None:
    """Wood grain over a board already drawn: long wavy lines along it and, on a board big
    enough and unless `knots` is False, a knot or two."""
    rng = seeded(seed)
    length, across = (b.h, b.w) if vertical else (b.w, b.h)
    n = lines or max(2, min(14, int(across / 22)))
    for k in range(n):
        t = (k + 0.5 + rng.uniform(-0.3, 0.3)) / n
        off = across * t
        wave = across / n * rng.uniform(0.2, 0.6)
        segs = max(2, int(length / 160))
        pts = []
        for s in range(segs + 1):
            # across, kept inside the board, stroke and all; along, a grain across a
            # board that spans the picture runs on to its edges, up and down it stops
            # short of the board's ends
            a = (4 + (length - 8) * s / segs) if vertical else (length + 4) * s / segs - 2
            o = off + math.sin(s * 1.7 + rng.uniform(0, 6)) * wave
            pts.append((a, min(across - 4, max(4.0, o))))
        d = _wavy(pts, vertical, b)
        svg.path(d, stroke=colour, stroke_width=round(rng.uniform(1.5, 3.5), 1),
                 opacity=round(opacity * rng.uniform(0.6, 1.0), 2))
    for _ in range(rng.randint(0, 2) if knots and b.w * b.h > 20000 else 0):
        kx = b.x + rng.uniform(0.15, 0.85) * b.w
        ky = b.y + rng.uniform(0.2, 0.8) * b.h
        r = min(b.w, b.h) * rng.uniform(0.04, 0.08)
        svg.ellipse(kx, ky, r * (0.6 if vertical else 1.6), r * (1.6 if vertical else 0.6),
                    stroke=colour, stroke_width=2, opacity=round(opacity, 2))


def _wavy(pts: Sequence[tuple[float, float]], vertical: bool, b: Area) -> str:
    def at(a: float, o: float) -> tuple[float, float]:
        return (b.x + o, b.y + a) if vertical else (b.x + a, b.y + o)
    x, y = at(*pts[0])
    d = [f"M {x:.1f} {y:.1f}"]
    for (a0, o0), (a1, o1) in zip(pts, pts[1:]):
        cx, cy = at((a0 + a1) / 2, o0)
        ex, ey = at(a1, o1)
        d.append(f"Q {cx:.1f} {cy:.1f} {ex:.1f} {ey:.1f}")
    return " ".join(d)


def planks(svg: Svg, b: Area, lt: Light, seed: str, colour: str = P.WOOD, width: float = 120,
           vertical: bool = False) -> None:
    """A surface of boards (a wall of boards, a door, a lid): each board its own shade and
    lit across from the light's side, the joints dark, grain along each board. The boards
    cover b, so nothing need be drawn under them."""
    rng = seeded(seed)
    across = b.w if vertical else b.h
    n = max(1, round(across / width))
    step = across / n
    x1, x2 = (0, 1) if lt.dx > 0 else (1, 0)
    for k in range(n):
        c = mix(colour, lt.shade if rng.random() < 0.5 else lt.tint, rng.uniform(0.03, 0.12))
        if vertical:
            board = box(b.x + k * step, b.y, step, b.h)
            fill = svg.linear([(0, lit(c, lt, 0.12)), (1, shaded(c, lt, 0.3))], x1=x1, x2=x2,
                              y2=0)
        else:
            board = box(b.x, b.y + k * step, b.w, step)
            fill = svg.linear([(0, lit(c, lt, 0.2)), (1, shaded(c, lt, 0.3))])
        svg.rect(board.x, board.y, board.w, board.h, fill=fill)
        wood_grain(svg, board, f"{seed}.{k}", mix(colour, P.WOOD_DEEP, 0.6), vertical=vertical,
                   lines=3, opacity=0.3, knots=False)
        if k:
            if vertical:
                svg.line(board.x, b.y + 2, board.x, b.bottom - 2, stroke=P.WOOD_DEEP,
                         stroke_width=4, opacity=0.7)
            else:
                svg.line(b.x, board.y, b.right, board.y, stroke=P.WOOD_DEEP, stroke_width=4,
                         opacity=0.7)


def grout(svg: Svg, b: Area, lt: Light, seed: str, step: float = 90, tile: str = P.TILE,
          line: str = P.TILE_DARK, shine: bool = True) -> None:
    """Square tiles over a surface already drawn (in `tile`): a few tiles a shade off their
    neighbours, the grout as lines, and a glint on some tiles' corners towards the light."""
    rng = seeded(seed)
    cols = max(1, int(b.w // step))
    rows = max(1, int(b.h // step))
    x = b.x + step
    while x < b.right - 1:
        svg.line(x, b.y, x, b.bottom, stroke=line, stroke_width=3)
        x += step
    y = b.y + step
    while y < b.bottom - 1:
        svg.line(b.x, y, b.right, y, stroke=line, stroke_width=3)
        y += step
    if shine:
        # a glint on every few tiles' lit corner, as glaze catches a light
        for j in range(rows):
            for i in range(cols):
                if (i * 7 + j * 3 + rng.randrange(4)) % 5:
                    continue
                gx = b.x + i * step + (step * 0.2 if lt.dx > 0 else step * 0.65)
                gy = b.y + j * step + step * 0.18
                svg.rect(gx, gy, step * 0.15, step * 0.06, rx=step * 0.03, fill=lt.tint,
                         fill_opacity=round(0.5 * lt.strength, 2))


def tatami(svg: Svg, b: Area, lt: Light, seed: str, colour: str = "#c9b27a",
           border: str = P.NOREN_BLUE, vertical: bool = False) -> None:
    """A tatami mat: rush weave as fine lines across it, a cloth border along its long
    sides."""
    rng = seeded(seed)
    # shaded from the far edge to the near one, the same on every mat: shaded across, each
    # mat's dark edge beside its neighbour's lit one reads as a stripe
    svg.rect(b.x, b.y, b.w, b.h, fill=svg.linear([(0, shaded(colour, lt, 0.15)),
                                                   (1, lit(colour, lt, 0.12))]))
    weave = shaded(colour, lt, 0.6)
    gap = 14
    if vertical:
        y = b.y + gap
        while y < b.bottom:
            svg.line(b.x, y, b.right, y, stroke=weave, stroke_width=1.5,
                     opacity=round(rng.uniform(0.25, 0.5), 2))
            y += gap
        for x in (b.x, b.right - 22):
            svg.rect(x, b.y, 22, b.h, fill=border)
    else:
        x = b.x + gap
        while x < b.right:
            svg.line(x, b.y, x, b.bottom, stroke=weave, stroke_width=1.5,
                     opacity=round(rng.uniform(0.25, 0.5), 2))
            x += gap
        for y in (b.y, b.bottom - 22):
            svg.rect(b.x, y, b.w, 22, fill=border)
    svg.rect(b.x, b.y, b.w, b.h, stroke=shaded(colour, lt, 0.7), stroke_width=3)


def paper(svg: Svg, b: Area, lt: Light, seed: str, colour: str = P.PAPER, rx: float = 6) -> None:
    """A sheet of paper: lit from the light's side, a few fibres and a curled corner's
    shade."""
    rng = seeded(seed)
    svg.rect(b.x, b.y, b.w, b.h, rx=rx, fill=svg.linear(
        [(0, lit(colour, lt, 0.3)), (1, shaded(colour, lt, 0.12))],
        x1=0 if lt.dx > 0 else 1, y1=0, x2=1 if lt.dx > 0 else 0, y2=1))
    fibre = shaded(colour, lt, 0.5)
    for _ in range(max(3, int(b.w * b.h / 9000))):
        x = b.x + rng.uniform(0.05, 0.9) * b.w
        y = b.y + rng.uniform(0.05, 0.95) * b.h
        L = rng.uniform(8, 22)
        a = rng.uniform(0, math.pi)
        svg.line(x, y, x + math.cos(a) * L, y + math.sin(a) * L, stroke=fibre,
                 stroke_width=1.2, opacity=0.35)
    c = min(b.w, b.h) * 0.12
    cx = b.right if lt.dx > 0 else b.x
    sx = -1 if lt.dx > 0 else 1
    svg.polygon([(cx, b.bottom - c), (cx + sx * c, b.bottom), (cx, b.bottom)], fill=lt.shade,
                fill_opacity=0.15)


def brass(svg: Svg, b: Area, lt: Light, rx: float = 0, base: str = P.BRASS) -> None:
    """A brass plate or fitting: a gradient from a bright streak to its dark side and one
    hard glint towards the light."""
    toward = 0.25 if lt.dx > 0 else 0.75
    svg.rect(b.x, b.y, b.w, b.h, rx=rx, fill=svg.linear(
        [(0, P.BRASS_DARK), (toward, mix(base, lt.tint, 0.55)), (0.6, base), (1, P.BRASS_DARK)],
        x1=0, y1=0, x2=1, y2=1))
    gx = b.x + b.w * toward
    svg.rect(gx - b.w * 0.04, b.y + b.h * 0.12, max(2.0, b.w * 0.08), b.h * 0.3,
             rx=max(1.0, b.w * 0.04), fill=P.WHITE, fill_opacity=0.7)


def brass_fill(svg: Svg, lt: Light, base: str = P.BRASS) -> str:
    """The fill for a round brass thing (a knob, a bell): shine towards the light."""
    cx = 0.35 if lt.dx > 0 else 0.65
    return svg.radial([(0, mix(base, lt.tint, 0.7)), (0.45, base), (1, P.BRASS_DARK)],
                      cx=cx, cy=0.3, r=0.7)


def plaster(svg: Svg, b: Area, lt: Light, seed: str, colour: str, patches: int = 0) -> None:
    """Trowelled plaster: broad faint patches a shade lighter or darker, and a few hair
    cracks."""
    rng = seeded(seed)
    n = patches or max(4, int(b.w * b.h / 120000))
    for _ in range(n):
        x = b.x + rng.uniform(0, 1) * b.w
        y = b.y + rng.uniform(0, 1) * b.h
        rx = min(rng.uniform(40, 110), x - b.x, b.right - x)
        ry = min(rx * rng.uniform(0.3, 0.7), y - b.y, b.bottom - y)
        if rx < 8 or ry < 4:
            continue
        # only lighter: a darker patch under a shelf or a frame reads as its shadow,
        # cast where nothing is
        rng.random()   # drawn still, so the specks and cracks after it stay where they were
        svg.ellipse(x, y, rx, ry, fill=lt.tint, fill_opacity=round(rng.uniform(0.025, 0.05), 3))
    # grit in the trowelled surface: specks a shade darker or lighter
    for _ in range(max(6, int(b.w * b.h / 25000))):
        x = b.x + rng.uniform(0.02, 0.98) * b.w
        y = b.y + rng.uniform(0.02, 0.98) * b.h
        r = rng.uniform(1.5, 3.5)
        svg.ellipse(x, y, r * 1.6, r, fill=shaded(colour, lt, 0.9) if rng.random() < 0.7
                    else lt.tint, opacity=0.35)
    for _ in range(max(1, n // 4)):
        x = b.x + rng.uniform(0.05, 0.95) * b.w
        y = b.y + rng.uniform(0.1, 0.9) * b.h
        pts = [(x, y)]
        for _ in range(3):
            x = min(b.right - 4, max(b.x + 4, x + rng.uniform(-14, 14)))
            y = min(b.bottom - 4, y + rng.uniform(8, 22))
            pts.append((x, y))
        svg.polyline(pts, stroke=shaded(colour, lt, 0.6), stroke_width=1.5, opacity=0.25)


def steam(svg: Svg, cx: float, y: float, seed: str, height: float = 260, n: int = 4,
          spread: float = 90, opacity: float = 0.5) -> None:
    """Steam rising from y: soft puffs that thin out as they rise, with a few wisps."""
    rng = seeded(seed)
    for k in range(n):
        x = cx + (k - (n - 1) / 2) * spread + rng.uniform(-0.2, 0.2) * spread
        for s in range(4):
            t = s / 4
            py = y - height * (0.15 + t * 0.75)
            r = spread * (0.35 + t * 0.5) * rng.uniform(0.8, 1.2)
            svg.ellipse(x + math.sin(t * 5 + k) * spread * 0.3, py, r, r * 0.7, fill=P.WHITE,
                        fill_opacity=round(opacity * (1 - t) * 0.45, 3))
        h = height * rng.uniform(0.7, 1.0)
        sway = rng.uniform(18, 34)
        d = (f"M {x:.1f} {y:.1f} c -{sway:.1f} -{h * .2:.1f} {sway:.1f} -{h * .35:.1f} "
             f"0 -{h * .55:.1f} s -{sway:.1f} -{h * .3:.1f} 0 -{h * .45:.1f}")
        svg.path(d, stroke=P.WHITE, stroke_width=round(rng.uniform(8, 13), 1),
                 stroke_linecap="round", opacity=round(opacity, 2))


def water(svg: Svg, b: Area, lt: Light, seed: str, colour: str = P.WATER, rx: float = 0) -> None:
    """A water surface seen from the front and a little above: deeper colour far off,
    ripples as short arcs and the light's reflection as broken streaks."""
    rng = seeded(seed)
    svg.rect(b.x, b.y, b.w, b.h, rx=rx, fill=svg.linear(
        [(0, shaded(colour, lt, 0.35)), (0.6, colour), (1, mix(colour, P.WATER_LIGHT, 0.5))]))
    rows = max(2, int(b.h / 18))
    for j in range(rows):
        y = b.y + b.h * (j + 0.6) / rows
        for _ in range(max(1, int(b.w / 140))):
            x = b.x + rng.uniform(0.05, 0.85) * b.w
            L = rng.uniform(0.05, 0.15) * b.w
            svg.path(f"M {x:.1f} {y:.1f} q {L / 2:.1f} -{b.h / rows * .4:.1f} {L:.1f} 0",
                     stroke=P.WATER_LIGHT, stroke_width=2.5, opacity=0.6)
    gx = b.x + b.w * (0.3 if lt.dx > 0 else 0.7)
    for k in range(3):
        w = b.w * (0.12 - k * 0.03)
        svg.rect(gx - w / 2 + rng.uniform(-10, 10), b.y + b.h * (0.3 + 0.2 * k), w, 4, rx=2,
                 fill=lt.tint, fill_opacity=0.7)


def floor_boards(svg: Svg, b: Area, lt: Light, seed: str, colour: str = P.WOOD) -> None:
    """Floor boards seen from the front: boards running across, narrow far off and wider
    near, each its own shade and lit from the light's side, grain along them and their
    joints dark. The boards cover b, so no floor need be drawn under them."""
    rng = seeded(seed)
    y, k = b.y, 0
    h = 34.0
    x1, x2 = (0, 1) if lt.dx > 0 else (1, 0)
    while y < b.bottom - 2:
        hh = min(h, b.bottom - y)
        far = 0.3 * (1 - (y - b.y) / b.h)     # boards far off lie in the wall's shade
        c = mix(colour, lt.shade if rng.random() < 0.5 else lt.tint, rng.uniform(0.03, 0.12))
        c = shaded(c, lt, far)
        svg.rect(b.x, y, b.w, hh, fill=svg.linear([(0, lit(c, lt, 0.12)),
                                                    (1, shaded(c, lt, 0.2))],
                                                   x1=x1, x2=x2, y2=0))
        wood_grain(svg, box(b.x, y, b.w, hh), f"{seed}.{k}", mix(colour, P.WOOD_DEEP, 0.55),
                   lines=2, opacity=0.3)
        # the butt joints, staggered from board to board, nailed either side
        for x in (b.x + rng.uniform(0.05, 0.4) * b.w, b.x + rng.uniform(0.55, 0.95) * b.w):
            svg.line(x, y, x, y + hh, stroke=P.WOOD_DEEP, stroke_width=2, opacity=0.5)
            for side in (-1, 1):
                svg.circle(x + side * 8, y + hh / 2, 1.5 + hh * 0.03, fill=P.WOOD_DEEP,
                           opacity=0.35)
        if k:
            svg.line(b.x, y, b.right, y, stroke=P.WOOD_DEEP, stroke_width=2 + k * 0.5,
                     opacity=0.55)
        y += hh
        h *= 1.3
        k += 1
