"""What every view stands on: the room's wall and floor seen from the front, the nearer
surface of a look at one thing, and the dark wooden band under the item bar. All views of
one room share these, so walking around reads as one place; each is lit by the room's own
light (materials.LIGHTS) and textured in the room's materials."""
from __future__ import annotations

import re

from art_types import Light, Svg
import materials as M
import palette as P
from world import Box

W, H = 1080, 1920
TOP = 180            # the strip with the menu and music buttons
BAR = 1590           # the item bar starts here
FLOOR = 1330         # where a wall view's floor begins

# What each room's wall and floor are made of.
WALL_STUFF = {"changing": "plaster", "bath": "tile", "lobby": "plaster", "owner": "plaster",
              "boiler": "brick", "storehouse": "plaster", "yard": "sky"}
FLOOR_STUFF = {"changing": "boards", "bath": "tile", "lobby": "boards", "owner": "tatami",
               "boiler": "concrete", "storehouse": "boards", "yard": "gravel"}


def bar_band(svg: Svg) -> None:
    # flat under its grain: the item bar covers most of it, and a gradient this size would
    # cost every view's decoding
    svg.rect(0, BAR, W, H - BAR, fill=P.WOOD_DEEP)
    M.wood_grain(svg, Box((0, BAR + 14, W, H - BAR - 14)), "bar", "#2e1d10", lines=8,
                 opacity=0.35, knots=False)
    svg.rect(0, BAR, W, 14, fill=P.WOOD_DARK)
    svg.rect(0, BAR, W, 4, fill=P.WOOD_LIGHT, fill_opacity=0.35)


def top_band(svg: Svg, room: str) -> None:
    wall, shade, _, _ = P.ROOMS[room]
    lt = M.light(room)
    svg.rect(0, 0, W, TOP, fill=M.shaded(shade, lt, 0.2))
    beam = Box((0, TOP - 26, W, 26))
    svg.rect(*beam, fill=P.WOOD_DARK)   # the ceiling beam
    M.wood_grain(svg, beam, f"{room}.beam", P.WOOD_DEEP, lines=2, knots=False)
    svg.rect(0, TOP - 26, W, 4, fill=lt.tint, fill_opacity=round(0.35 * lt.strength, 3))


def view_seed(svg: Svg, room: str) -> str:
    """What a view's flecks and cracks are seeded by: its own view (a state picture takes
    its view's), so two views of a room differ and a state matches the view under it."""
    m = re.search(r"view\d+", svg.name)
    return m.group(0) if m else room


def _wall(svg: Svg, room: str, b: Box) -> None:
    wall, shade, _, _ = P.ROOMS[room]
    lt = M.light(room)
    stuff = WALL_STUFF[room]
    if stuff == "sky":
        svg.rect(*b, fill=svg.linear([(0, P.SKY), (1, "#dcebf3")]))
        return
    M.wall(svg, b, wall, lt, room)
    if stuff == "plaster":
        M.plaster(svg, b, lt, f"{room}.wall.{view_seed(svg, room)}", wall)
    elif stuff == "brick":
        _bricks(svg, b, lt, room, shade)


def _bricks(svg: Svg, b: Box, lt: Light, room: str, shade: str) -> None:
    """Courses of brick: mortar lines, each course's joints offset by half a brick, and each
    brick its own shade, a little lighter or darker than its neighbours."""
    rng = M.seeded(f"{view_seed(svg, room)}.bricks")
    course, brick = 60, 150
    y, k = b.y, 0
    while y < b.bottom:
        x = b.x - (brick / 2 if k % 2 else 0)
        while x < b.right:
            x0, x1 = max(b.x, x), min(b.right, x + brick)
            t = rng.random()
            if t < 0.8:     # a few bricks keep the wall's own tone
                svg.rect(x0, y, x1 - x0, min(course, b.bottom - y),
                         fill=lt.shade if t < 0.5 else lt.tint,
                         fill_opacity=round(rng.uniform(0.03, 0.11), 3))
            if x > b.x:
                svg.line(x, y, x, min(b.bottom, y + course), stroke=shade, stroke_width=3)
            x += brick
        y += course
        k += 1
        if y < b.bottom:
            svg.line(b.x, y, b.right, y, stroke=shade, stroke_width=3)


def floor(svg: Svg, room: str, b: Box, seed: str = "floor") -> None:
    """The room's floor over box b, lit by the room's light, in the room's material."""
    _, _, colour, floor_shade = P.ROOMS[room]
    lt = M.light(room)
    stuff = FLOOR_STUFF[room]
    if stuff not in ("boards", "tatami"):     # boards and mats cover the floor themselves
        M.floor(svg, b, colour, lt)
    if stuff == "boards":
        M.floor_boards(svg, b, lt, f"{room}.{seed}", colour)
    elif stuff == "tatami":
        M.tatami(svg, Box((b.x, b.y, b.w / 2, b.h)), lt, f"{seed}.l", colour)
        M.tatami(svg, Box((b.cx, b.y, b.w / 2, b.h)), lt, f"{seed}.r", colour)
    elif stuff == "concrete":
        M.plaster(svg, b, lt, f"{room}.{seed}.{view_seed(svg, room)}", colour, patches=6)
    elif stuff == "gravel":
        _gravel(svg, b, lt, f"{room}.{seed}")
    # the shade the wall and the skirting cast along the floor's far edge
    svg.rect(b.x, b.y, b.w, 40, fill=svg.linear([(0, lt.shade), (1, colour)]),
             opacity=round(0.3 * lt.strength, 2))


def _gravel(svg: Svg, b: Box, lt: Light, seed: str) -> None:
    rng = M.seeded(seed)
    for _ in range(int(b.w * b.h / 5000)):
        x = b.x + rng.uniform(16, b.w - 16)
        y = b.y + rng.uniform(8, b.h - 8)
        r = rng.uniform(4, 11) * (0.6 + 0.6 * (y - b.y) / b.h)
        svg.ellipse(x, y, r, r * 0.6, fill=P.STONE_DARK if rng.random() < 0.6 else
                    P.STONE_LIGHT, opacity=0.55)


def wall_view(svg: Svg, room: str) -> None:
    """A wall of a room seen square on: the wall, a skirting board, the floor."""
    svg.room = room
    wall, shade, _, _ = P.ROOMS[room]
    lt = M.light(room)
    _wall(svg, room, Box((0, TOP, W, FLOOR - TOP)))
    top_band(svg, room)
    if WALL_STUFF[room] in ("plaster",):
        for x in range(180, W, 180):      # faint panels in the wall, the posts between
            svg.line(x, TOP, x, FLOOR, stroke=shade, stroke_width=4)
            svg.line(x + 3, TOP, x + 3, FLOOR, stroke=M.lit(wall, lt, 0.6), stroke_width=2,
                     opacity=0.6)
    M.ceiling_shade(svg, Box((0, 0, W, TOP)), lt, 60)
    M.corners(svg, Box((0, TOP, W, BAR - TOP)), lt)
    floor(svg, room, Box((0, FLOOR, W, BAR - FLOOR)))
    skirting = Box((0, FLOOR - 24, W, 24))
    svg.rect(*skirting, fill=P.WOOD_DARK)  # skirting
    M.wood_grain(svg, skirting, f"{room}.skirting", P.WOOD_DEEP, lines=2, knots=False)
    svg.rect(0, FLOOR - 24, W, 3, fill=lt.tint, fill_opacity=round(0.35 * lt.strength, 3))
    bar_band(svg)


def near_view(svg: Svg, room: str) -> None:
    """A closer look at one thing: the room's wall fills the frame, in the room's light."""
    svg.room = room
    wall, shade, _, _ = P.ROOMS[room]
    lt = M.light(room)
    b = Box((0, TOP, W, BAR - TOP))
    if WALL_STUFF[room] == "sky":
        svg.rect(*b, fill=svg.linear([(0, wall), (1, shade)]))
    else:
        M.wall(svg, b, wall, lt, f"{room}.near")
        if WALL_STUFF[room] == "brick":
            _bricks(svg, b, lt, room, shade)
        elif WALL_STUFF[room] == "plaster":
            M.plaster(svg, b, lt, f"{room}.near.{view_seed(svg, room)}", wall)
        M.corners(svg, b, lt)
    top_band(svg, room)
    M.ceiling_shade(svg, Box((0, 0, W, TOP)), lt, 60)
    bar_band(svg)


def closeup(svg: Svg) -> None:
    """An item held up close: a dark cloth behind it, the same for every item."""
    svg.rect(0, 0, W, H, fill=svg.radial([(0, "#5a4a3c"), (1, "#2a211b")], r=0.7))
    bar_band(svg)
