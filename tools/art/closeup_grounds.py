"""What an item's close-up lies on: the surface of the place the item came from (the high
seat's counter, the tatami, the tub's tiled rim, the boiler room's floor, the storehouse
shelf, the shed's bench, the vanity top), the wall behind it, in that room's colours and
light. A close-up opens first where the item is picked up, so the player sees it where they
are; every later look shows the same place.

    ground(svg, key)            the whole screen behind close-up `key` (ITEM1_1 ...)
    ground_in(svg, key, region) the same, for a state picture covering region

The ground is drawn from shapes with the screen's own coordinates only, so a state picture
that redraws it under a changed thing matches the close-up around it to the pixel."""
from __future__ import annotations

import math
from typing import Sequence

from art_types import Light, Svg
import backdrop
import materials as M
import palette as P
from world import Box, box


W, H = backdrop.W, backdrop.H
EDGE = 820           # where the wall meets the surface the item lies on
LIP = 1470           # a shelf's or counter's front edge; below it its front face

# The room and the surface of each item's place, by close-up: (room, surface).
_PLACE_OF_ITEM = {
    1: ("lobby", "counter"),        # the high seat's drawer
    2: ("boiler", "crate"),         # the cat's crate
    3: ("bath", "rim"),             # the floating box in the tub
    4: ("bath", "rim"),             # the cold tub
    5: ("boiler", "floor"),         # the coal bin
    6: ("changing", "vanity"),      # the valuables box
    7: ("changing", "vanity"),      # the melody box
    8: ("changing", "vanity"),      # locker 8
    9: ("bath", "rim"),             # the pail shelf, the taps
    10: ("changing", "vanity"),     # the vanity shelf
}
# Second forms found elsewhere than the first.
_PLACE_OF_CLOSEUP = {
    "ITEM1_2": ("owner", "tatami"),      # the tansu chest
    "ITEM2_2": ("owner", "tatami"),      # the zodiac drawer
    "ITEM3_2": ("boiler", "shelf"),      # the tool locker
    "ITEM4_2": ("storehouse", "shelf"),  # the ice box
    "ITEM5_2": ("yard", "bench"),        # the shed
}


def place(key: str) -> tuple[str, str]:
    """(room, surface) of close-up key."""
    if key in _PLACE_OF_CLOSEUP:
        return _PLACE_OF_CLOSEUP[key]
    return _PLACE_OF_ITEM[int(key[len("ITEM"):].split("_")[0])]


def room(key: str) -> str:
    return place(key)[0]


def ground_in(svg: Svg, key: str, region: Sequence[float]) -> None:
    """The ground of close-up key drawn on a picture that covers region of the screen."""
    with svg.group(f"translate({-region[0]} {-region[1]})"):
        ground(svg, key)


def ground(svg: Svg, key: str) -> None:
    where, surface = place(key)
    lt = M.light(where)
    seed = f"closeup.{where}.{surface}"     # one place, one look, on all its close-ups
    backdrop.top_band(svg, where)           # the strip under the menu buttons, as in a view
    _WALLS[where](svg, box(0, backdrop.TOP, W, EDGE - backdrop.TOP), lt, seed)
    _SURFACES[surface](svg, where, lt, seed)
    # the shade along the foot of the wall, where the surface runs under it
    svg.rect(0, EDGE, W, 70, fill=svg.linear([(0, lt.shade), (1, lt.shade)]),
             opacity=round(0.3 * lt.strength, 2))
    backdrop.bar_band(svg)


# ---- walls ---------------------------------------------------------------------------------
def _lit_wall(svg: Svg, b: Box, colour: str, lt: Light) -> None:
    """The wall in the room's light: brighter on the light's side and under the ceiling's
    shade, every shape the wall's full width (so none reaches past the screen)."""
    a, z = M.lit(colour, lt, 0.28), M.shaded(colour, lt, 0.28)
    if lt.dx < 0:
        a, z = z, a
    svg.rect(*b, fill=svg.linear([(0, a), (0.55, colour), (1, z)], x2=1, y2=0))
    svg.rect(*b, fill=svg.radial([(0, lt.tint), (1, colour)], cx=0.3 if lt.dx > 0 else 0.7,
                                 cy=0.35, r=0.6), opacity=round(0.2 * lt.strength, 2))
    svg.rect(b.x, b.y, b.w, 80, fill=svg.linear([(0, lt.shade), (1, colour)]),
             opacity=round(0.25 * lt.strength, 2))


def _plaster(svg: Svg, b: Box, lt: Light, seed: str, colour: str, patches: int = 0) -> None:
    """Trowelled plaster, its patches kept inside the wall."""
    M.plaster(svg, box(b.x + 200, b.y + 140, b.w - 400, b.h - 280), lt, seed, colour,
              patches)


def _panel_wall(svg: Svg, b: Box, lt: Light, seed: str, where: str) -> None:
    wall, shade, _, _ = P.ROOMS[where]
    _lit_wall(svg, b, wall, lt)
    _plaster(svg, b, lt, seed, wall)
    for x in (150, 930):                       # the posts of the wall's frame
        post = box(x - 28, b.y, 56, b.h)
        svg.rect(*post, fill=P.WOOD_DARK)
        M.wood_grain(svg, post, f"{seed}.post{x}", P.WOOD_DEEP, vertical=True, lines=2)
        M.side_shade(svg, post, lt)
    rail = box(0, b.bottom - 150, b.w, 34)   # the rail along the wall
    M.cast_shadow(svg, rail, lt, 10, 0)
    svg.rect(*rail, fill=P.WOOD)
    M.top_light(svg, rail, lt, 6)
    svg.line(0, rail.bottom, b.w, rail.bottom, stroke=shade, stroke_width=3)


def _changing_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    _panel_wall(svg, b, lt, seed, "changing")
    # the vanity's mirror edge, catching the window's light
    m = box(260, b.y + 40, 560, b.bottom - b.y - 250)
    M.cast_shadow(svg, m, lt, 16, 8)
    svg.rect(*m, rx=8, fill=P.WOOD_DARK)
    glass = m.inset(22)
    svg.rect(*glass, fill=svg.linear([(0, "#d9e4e6"), (0.5, "#b8c9cc"), (1, "#9fb2b6")],
                                     x2=1, y2=1))
    for k, off in enumerate((0.18, 0.32)):
        x0 = glass.x + glass.w * off
        svg.polygon([(x0, glass.bottom), (x0 + 60 + 30 * k, glass.bottom),
                     (x0 + 200 + 30 * k, glass.y), (x0 + 140, glass.y)],
                    fill=P.WHITE, fill_opacity=0.35 - 0.12 * k)


def _lobby_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    _panel_wall(svg, b, lt, seed, "lobby")
    # the wainscot of dark boards under the rail
    low = box(0, b.bottom - 116, b.w, 116)
    M.planks(svg, low, lt, f"{seed}.wainscot", P.WOOD_DARK, 90, vertical=True)


def _owner_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    wall, shade, _, _ = P.ROOMS["owner"]
    _lit_wall(svg, b, wall, lt)
    # a shoji's paper panes glowing with the lamp, in its wooden lattice
    s = box(120, b.y + 40, 840, b.bottom - b.y - 200)
    M.cast_shadow(svg, s, lt, 12, 0)
    svg.rect(*s, fill=M.lit(P.PAPER, lt, 0.4))
    for k in range(1, 4):
        x = s.x + s.w * k / 4
        svg.line(x, s.y, x, s.bottom, stroke=P.WOOD, stroke_width=10)
    for k in range(1, 5):
        y = s.y + s.h * k / 5
        svg.line(s.x, y, s.right, y, stroke=P.WOOD, stroke_width=10)
    svg.rect(*s, stroke=P.WOOD_DARK, stroke_width=22)
    base = box(0, b.bottom - 120, b.w, 120)
    svg.rect(*base, fill=shade)
    svg.rect(0, base.y, b.w, 20, fill=P.WOOD_DARK)


def _bath_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    wall, _, _, _ = P.ROOMS["bath"]
    _lit_wall(svg, b, wall, lt)
    M.grout(svg, b, lt, seed, step=90, tile=wall, line=P.TILE)
    # the steam of the hall hanging in the air
    for cx, cy, r in ((260, 330, 250), (800, 460, 270), (520, 660, 240)):
        svg.ellipse(cx, cy, r, r * 0.45, fill=P.WHITE, fill_opacity=0.18)


def _boiler_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    wall, shade, _, _ = P.ROOMS["boiler"]
    _lit_wall(svg, b, wall, lt)
    # soot-dark bricks, the fire's glow on them from the left
    rng = M.seeded(seed)
    bh, bw = 56, 150
    for j in range(int(b.h // bh) + 1):
        y = b.y + j * bh
        off = (j % 2) * bw / 2
        for i in range(-1, int(b.w // bw) + 1):
            x0, x1 = max(0, i * bw + off + 3), min(b.w, (i + 1) * bw + off - 3)
            c = M.mix(wall, shade if rng.random() < 0.6 else P.STONE, rng.uniform(0.1, 0.5))
            if x1 > x0 and y + bh - 3 <= b.bottom:
                svg.rect(x0, y + 3, x1 - x0, bh - 6, rx=4, fill=c)
    svg.rect(*b, fill=svg.radial([(0, P.FIRE), (1, wall)], cx=0.05, cy=0.9, r=0.6),
             opacity=0.35)
    pipe = box(820, b.y, 90, b.h)            # a pipe down the wall
    svg.rect(*pipe, fill=svg.linear([(0, P.IRON_LIGHT), (0.4, P.IRON), (1, P.INK)], x2=1,
                                    y2=0))
    for y in (b.y + 60, b.y + 400):
        svg.rect(pipe.x - 12, y, pipe.w + 24, 30, rx=6, fill=P.IRON, stroke=P.INK,
                 stroke_width=P.THIN)


def _storehouse_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    wall, shade, _, _ = P.ROOMS["storehouse"]
    _lit_wall(svg, b, wall, lt)
    _plaster(svg, b, lt, seed, wall, 10)
    for x in (90, 990):
        post = box(x - 36, b.y, 72, b.h)
        svg.rect(*post, fill=P.WOOD_DEEP)
        M.wood_grain(svg, post, f"{seed}.post{x}", P.INK, vertical=True, lines=2)
        M.side_shade(svg, post, lt)
    beam = box(0, b.y + 60, b.w, 60)
    M.shade_under(svg, beam, lt, 40)
    svg.rect(*beam, fill=P.WOOD_DEEP)
    M.wood_grain(svg, beam, seed + ".beam", P.INK, lines=2)
    # the small window's light falling from the upper right
    svg.polygon([(700, beam.bottom), (900, beam.bottom), (760, b.bottom), (420, b.bottom)],
                fill=lt.tint,
                fill_opacity=0.16)


def _yard_wall(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    # the shed's board wall at night, the moon's light through its door on the left
    M.planks(svg, b, lt, seed, "#6e5a45", 120, vertical=True)
    svg.rect(*b, fill=svg.linear([(0, P.NIGHT), (1, P.NIGHT)]), opacity=0.35)
    svg.polygon([(0, b.y), (260, b.y), (420, b.bottom), (0, b.bottom)], fill=P.SKY,
                fill_opacity=0.14)
    for x, y in ((300, 300), (760, 260)):      # tools hung on nails
        svg.circle(x, y, 8, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)
    svg.path("M 300 300 C 280 360 270 420 300 480 C 330 420 320 360 300 300 Z",
             fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.THIN)
    svg.line(300, 480, 300, 640, stroke=P.WOOD, stroke_width=16)
    svg.path("M 760 260 L 700 410 L 820 410 Z", fill=P.STONE_DARK, stroke=P.INK,
             stroke_width=P.THIN)


_WALLS = {"changing": _changing_wall, "lobby": _lobby_wall, "owner": _owner_wall,
          "bath": _bath_wall, "boiler": _boiler_wall, "storehouse": _storehouse_wall,
          "yard": _yard_wall}


# ---- surfaces ------------------------------------------------------------------------------
def _receding(svg: Svg, top: float, bottom: float, colour: str, lt: Light, lines: int,
              line_colour: str, opacity: float = 0.5) -> None:
    """Boards running away from the viewer between y top and bottom: their joints converge
    on a point far above the middle of the screen."""
    vx, vy = W / 2, -2600
    t = (top - vy) / (bottom - vy)
    for k in range(lines + 1):
        xb = -200 + (W + 400) * k / lines
        xt = vx + (xb - vx) * t
        yb = bottom
        if not 0 <= xb <= W:               # ends at the screen's side, not past it
            edge = 0 if xb < 0 else W
            if not 0 <= xt <= W:
                continue
            yb = top + (bottom - top) * (edge - xt) / (xb - xt)
            xb = edge
        svg.line(xt, top, xb, yb, stroke=line_colour, stroke_width=4, opacity=opacity)


def _top_face(svg: Svg, colour: str, lt: Light, seed: str, bottom: float = LIP) -> Box:
    face = box(0, EDGE, W, bottom - EDGE)
    svg.rect(*face, fill=svg.linear([(0, M.shaded(colour, lt, 0.5)), (0.5, colour),
                                     (1, M.lit(colour, lt, 0.35))]))
    svg.rect(*face, fill=svg.linear([(0, M.lit(colour, lt, 0.3)), (1, M.shaded(colour, lt, 0.3))],
                                    x1=0 if lt.dx > 0 else 1, x2=1 if lt.dx > 0 else 0, y2=0),
             opacity=0.5)
    return face


def _front(svg: Svg, colour: str, lt: Light, seed: str) -> None:
    """A shelf's or counter's front edge and face, under its top."""
    face = box(0, LIP, W, backdrop.BAR - LIP)
    svg.rect(*face, fill=M.shaded(colour, lt, 0.55))
    M.wood_grain(svg, face, seed + ".front", P.WOOD_DEEP, lines=3)
    svg.rect(0, LIP - 6, W, 16, fill=M.lit(colour, lt, 0.6))
    svg.line(0, LIP + 10, W, LIP + 10, stroke=P.INK, stroke_width=P.THIN, opacity=0.6)


def _wood_top(svg: Svg, where: str, lt: Light, seed: str, colour: str, boards: int = 8) -> None:
    _top_face(svg, colour, lt, seed)
    rng = M.seeded(seed + ".top")
    _receding(svg, EDGE, LIP, colour, lt, boards, M.shaded(colour, lt, 0.9), 0.45)
    for k in range(14):                          # grain along the boards
        x = rng.uniform(0, W)
        svg.path(f"M {x * 0.8 + 108:.1f} {EDGE} Q {x + rng.uniform(-30, 30):.1f} "
                 f"{(EDGE + LIP) / 2:.1f} {x * 1.25 - 135:.1f} {LIP}",
                 stroke=M.shaded(colour, lt, 0.5), stroke_width=2, opacity=0.35)
    _front(svg, colour, lt, seed)


def _vanity(svg: Svg, where: str, lt: Light, seed: str) -> None:
    _wood_top(svg, where, lt, seed, P.WOOD_LIGHT, 6)
    # the window's light lying on the polished top
    svg.polygon([(620, EDGE), (820, EDGE), (980, LIP), (640, LIP)], fill=lt.tint,
                fill_opacity=0.18)


def _counter(svg: Svg, where: str, lt: Light, seed: str) -> None:
    _wood_top(svg, where, lt, seed, P.WOOD, 5)
    svg.ellipse(300, 1000, 300, 90, fill=lt.tint, fill_opacity=0.12)   # the lamp's sheen


def _shelf(svg: Svg, where: str, lt: Light, seed: str) -> None:
    colour = P.ROOMS[where][2] if where == "storehouse" else P.IRON_LIGHT
    if where == "storehouse":
        _wood_top(svg, where, lt, seed, colour, 4)
        for cx, cy in ((160, 940), (930, 1300), (820, 900)):     # dust in the old shelf
            svg.ellipse(cx, cy, 90, 24, fill=P.STONE_LIGHT, fill_opacity=0.25)
        return
    # the tool locker's iron shelf: a steel plate, a rolled front edge, rivets
    _top_face(svg, colour, lt, seed)
    _receding(svg, EDGE, LIP, colour, lt, 10, P.IRON, 0.35)
    svg.rect(0, LIP, W, backdrop.BAR - LIP, fill=P.IRON)
    svg.rect(0, LIP - 8, W, 20, fill=P.STONE_LIGHT)
    for x in range(60, W, 160):
        svg.circle(x, LIP + 60, 10, fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(0, EDGE, W, backdrop.BAR - EDGE, fill=svg.radial([(0, P.FIRE), (1, colour)],
                                                             cx=0.0, cy=0.3, r=0.8),
             opacity=0.25)


def _crate(svg: Svg, where: str, lt: Light, seed: str) -> None:
    """The cat's crate's slatted lid: wide boards with dark gaps, the fire's glow on them."""
    colour = P.WOOD
    _top_face(svg, colour, lt, seed)
    for k in range(5):
        y0 = EDGE + (LIP - EDGE) * k / 5
        y1 = EDGE + (LIP - EDGE) * (k + 1) / 5
        svg.rect(0, y1 - 18, W, 18, fill=P.WOOD_DEEP)
        M.wood_grain(svg, box(0, y0, W, y1 - y0 - 18), f"{seed}.slat{k}", P.WOOD_DARK,
                     lines=2)
        for x in (120, 960):
            svg.circle(x, (y0 + y1) / 2 - 8, 7, fill=P.IRON, stroke=P.INK, stroke_width=2)
    _front(svg, colour, lt, seed)
    svg.rect(0, EDGE, W, backdrop.BAR - EDGE, fill=svg.radial([(0, P.FIRE), (1, colour)],
                                                             cx=0.0, cy=0.2, r=0.9),
             opacity=0.3)


def _floor(svg: Svg, where: str, lt: Light, seed: str) -> None:
    """The boiler room's concrete floor, black with coal dust near the bin."""
    _, _, colour, shade = P.ROOMS[where]
    face = box(0, EDGE, W, backdrop.BAR - EDGE)
    M.floor(svg, face, colour, lt)
    rng = M.seeded(seed + ".coal")
    for _ in range(36):
        x, y = rng.uniform(0, W), rng.uniform(EDGE + 20, backdrop.BAR - 20)
        r = rng.uniform(4, 14) * (0.6 + (y - EDGE) / (backdrop.BAR - EDGE))
        pts = [(x + r * math.cos(a) * rng.uniform(0.6, 1.1),
                y + r * 0.6 * math.sin(a) * rng.uniform(0.6, 1.1))
               for a in (0, 1.3, 2.5, 3.6, 4.9)]
        svg.polygon(pts, fill=P.COAL)
    for k, y in enumerate((1020, 1290)):          # cracks and slab joints in the concrete
        svg.line(0, y, W, y - 30, stroke=shade, stroke_width=5 + 2 * k, opacity=0.8)
    svg.rect(*face, fill=svg.radial([(0, P.FIRE), (1, colour)], cx=0.0, cy=0.1, r=0.9),
             opacity=0.3)


def _tatami(svg: Svg, where: str, lt: Light, seed: str) -> None:
    a = box(0, EDGE, 840, backdrop.BAR - EDGE)      # the seam off to the side
    b = box(840, EDGE, 240, backdrop.BAR - EDGE)
    for k, mat in enumerate((a, b)):
        M.tatami(svg, mat, lt, f"{seed}.mat{k}", vertical=True)
    svg.rect(*box(0, EDGE, W, backdrop.BAR - EDGE),
             fill=svg.linear([(0, lt.shade), (0.4, P.ROOMS[where][2]), (1, lt.tint)]),
             opacity=0.25)


def _rim(svg: Svg, where: str, lt: Light, seed: str) -> None:
    """The tub's tiled rim, wet, the hot water beyond it at the foot of the wall."""
    water = box(0, EDGE, W, 150)
    M.water(svg, water, lt, seed + ".water")
    for cx in (240, 760):
        svg.ellipse(cx, EDGE + 20, 220, 40, fill=P.WHITE, fill_opacity=0.3)   # steam on it
    rim = box(0, EDGE + 150, W, LIP - EDGE - 150)
    svg.rect(*rim, fill=svg.linear([(0, M.shaded(P.TILE, lt, 0.4)), (0.5, P.TILE),
                                    (1, M.lit(P.TILE, lt, 0.3))]))
    svg.rect(0, rim.y - 8, W, 20, fill=P.TILE_LIGHT)                        # its edge
    rows = (rim.y + 12, rim.y + 120, rim.y + 250, rim.y + 400, LIP)
    for y in rows[1:-1]:
        svg.line(0, y, W, y, stroke=P.TILE_DARK, stroke_width=4)
    for j, (y0, y1) in enumerate(zip(rows, rows[1:])):
        n = 6 + j
        for k in range(n + 1):
            x = (k + 0.5 * (j % 2)) * W / n
            if x <= W:
                svg.line(x, y0, x, y1, stroke=P.TILE_DARK, stroke_width=4)
    rng = M.seeded(seed + ".wet")
    for _ in range(14):
        x, y = rng.uniform(40, W - 40), rng.uniform(rim.y + 40, LIP - 30)
        r = rng.uniform(6, 14)
        svg.ellipse(x, y, r * 1.4, r, fill=P.WATER_LIGHT, fill_opacity=0.55)
        svg.circle(x - r * 0.4, y - r * 0.3, r * 0.3, fill=P.WHITE, fill_opacity=0.8)
    front = box(0, LIP, W, backdrop.BAR - LIP)
    svg.rect(*front, fill=P.TILE_DARK)
    M.grout(svg, front, lt, seed + ".front", step=100, tile=P.TILE_DARK, line=P.TILE,
            shine=False)
    svg.rect(0, LIP - 6, W, 16, fill=P.TILE_LIGHT)


def _bench(svg: Svg, where: str, lt: Light, seed: str) -> None:
    colour = "#9a8468"                            # old grey-brown boards
    _wood_top(svg, where, lt, seed, colour, 4)
    svg.rect(0, EDGE, W, LIP - EDGE, fill=P.NIGHT, opacity=0.25)
    svg.polygon([(0, EDGE), (420, EDGE), (560, LIP), (0, LIP)], fill=P.SKY, fill_opacity=0.14)


_SURFACES = {"vanity": _vanity, "counter": _counter, "shelf": _shelf, "crate": _crate,
             "floor": _floor, "tatami": _tatami, "rim": _rim, "bench": _bench}
