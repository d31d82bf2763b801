"""The back yard at night: the white storehouse and its bolt, the covered well and the
laundry pole, the back of the bathhouse with the shed, the chimney and the high wall, and
their close views, with the kesi overlay of the rust on the bolt. States of one place share
one function; VIEWS at the end says which view is which state."""
from __future__ import annotations

import math

from art_types import Box, Drawer, Rect, Svg, World
import backdrop
import furniture as F
import items
import owner_states
import materials as M
import palette as P
import props
import registry
from props import box

ROOM = "yard"
GROUND = 1150          # where the frosty ground begins in the yard's wall views
NIGHT_SKY = ((0, P.NIGHT), (1, "#5d6c8c"))
FROST = "#dfe7ea"
MOON_BLUE = "#5d7193"       # what the moon turns plaster and gravel towards
MOONLIT_GRAVEL = "#6c7486"
LAMPLIGHT = "#ffcf7a"       # the warm light out of a lit window


def sky(svg: Svg, b: Box) -> None:
    svg.rect(*b, fill=svg.linear(list(NIGHT_SKY)))


def stars(svg: Svg, b: Box, n: int = 9) -> None:
    for k in range(n):
        x = b.x + b.w * ((k * 37) % 100) / 100
        y = b.y + b.h * ((k * 53) % 90) / 100
        svg.circle(x, y, 4 + (k % 3) * 2, fill=P.SNOW)


def moon(svg: Svg, cx: float, cy: float, r: float) -> None:
    """A thin crescent lit on the left, drawn as one shape: a dark disc over a pale one
    would show against the sky's gradient as a second circle."""
    top, bottom = cy - r, cy + r
    svg.path(f"M {cx:.1f} {top:.1f} A {r:.1f} {r:.1f} 0 0 0 {cx:.1f} {bottom:.1f} "
             f"A {r * .45:.1f} {r:.1f} 0 0 1 {cx:.1f} {top:.1f} Z", fill="#f6efc8")


def night_top(svg: Svg, bottom: float) -> None:
    """The night sky from the top of the picture down to `bottom`, the eaves' beam across
    the top strip as in every room."""
    sky(svg, box(0, 0, 1080, bottom))
    svg.rect(0, backdrop.TOP - 26, 1080, 26, fill=P.WOOD_DARK)


def wall(svg: Svg) -> None:
    backdrop.wall_view(svg, ROOM)
    night_top(svg, GROUND)
    ground(svg, box(0, GROUND, 1080, backdrop.BAR - GROUND))


def ground(svg: Svg, b: Box) -> None:
    """Frosted gravel: the frost brighter where the moon falls, stones poking through."""
    lt = M.light(ROOM)
    frosty = M.mix(MOONLIT_GRAVEL, FROST, 0.3)
    M.floor(svg, b, frosty, lt)
    rng = M.seeded(M.seed_of("ground", b))
    for k in range(max(14, int(b.w * b.h / 9000))):
        x = b.x + rng.uniform(0.02, 0.98) * b.w
        y = b.y + rng.uniform(0.02, 0.98) * b.h
        r = rng.uniform(8, 22)
        svg.ellipse(x, y, r, r * 0.4, fill=M.mix(P.STONE_DARK, P.NIGHT, 0.4) if k % 3
                    else FROST, opacity=0.45 if k % 3 else 0.35)


def moonlit(colour: str, amount: float = 0.4) -> str:
    """`colour` as the moon shows it: greyed towards its cold blue."""
    return M.mix(colour, MOON_BLUE, amount)


def spill(svg: Svg, window: Box, ground_y: float, reach: float = 380) -> None:
    """The lamplight of a lit window falling out on the ground below it: a warm trapezoid
    widening away from the wall and fading out. (The wall under the sill stays as it is: a
    pale band there read as a pane of glass.)"""
    svg.polygon([(window.x, ground_y), (window.right, ground_y),
                 (window.right + window.w * .35, ground_y + reach),
                 (window.x - window.w * .25, ground_y + reach)],
                fill=svg.linear([(0, LAMPLIGHT, 0.42), (0.6, LAMPLIGHT, 0.14),
                                 (1, LAMPLIGHT, 0)]))


def near(svg: Svg) -> None:
    backdrop.near_view(svg, ROOM)
    night_top(svg, backdrop.BAR)


def near_ground(svg: Svg, y: float = 900) -> None:
    near(svg)
    ground(svg, box(0, y, 1080, backdrop.BAR - y))


# --- things -------------------------------------------------------------------------------

def storehouse(svg: Svg, b: Box) -> None:
    """The white plastered storehouse: a heavy tiled roof, thick walls, a black base; by
    moonlight, its shadow on the ground."""
    lt = M.light(ROOM)
    M.foot_shadow(svg, b.cx, b.bottom, b.w * .5, lt, 30)
    plaster = moonlit(P.ROOMS["storehouse"][0], 0.45)
    svg.rect(b.x, b.y + b.h * .1, b.w, b.h * .9, fill=svg.linear(
        [(0, M.lit(plaster, lt, 0.3)), (1, M.shaded(plaster, lt, 0.45))], x2=1, y2=0.4),
        stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(b.x, b.bottom - b.h * .16, b.w, b.h * .16, fill=P.IRON, stroke=P.INK,
             stroke_width=P.OUTLINE)
    for k in range(1, 4):
        y = b.bottom - b.h * .16 + k * b.h * .04
        svg.line(b.x, y, b.right, y, stroke=P.IRON_LIGHT, stroke_width=2)
    svg.polygon([(b.x - 40, b.y + b.h * .12), (b.right + 40, b.y + b.h * .12),
                 (b.right - 20, b.y), (b.x + 20, b.y)], fill=P.COAL, stroke=P.INK,
                stroke_width=P.OUTLINE)


def kura_door(svg: Svg, b: Box, open_: bool = False,
              bolt: Rect | None = None, rust: bool = False) -> None:
    """The storehouse's heavy wooden door, iron-studded; `bolt` = (x, y, w, h) of its bar:
    shot home across the frame, or slid back when the door is open."""
    svg.rect(b.x - 24, b.y - 24, b.w + 48, b.h + 24, fill=moonlit(P.STONE_LIGHT, 0.3),
             stroke=P.INK, stroke_width=P.OUTLINE)
    if open_:
        # a double door: each leaf swung out on its own side, the doorway dark between
        svg.rect(*b, fill="#141210")
        swing = b.w * .2
        for hinge, out in ((b.x, -swing), (b.right, swing)):
            leaf = [(hinge, b.y), (hinge + out, b.y - b.h * .04),
                    (hinge + out, b.bottom + b.h * .03), (hinge, b.bottom)]
            svg.polygon(leaf, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
            svg.line(hinge + out / 2, b.y - b.h * .02, hinge + out / 2, b.bottom + b.h * .015,
                     stroke=P.WOOD_DEEP, stroke_width=P.THIN)
        if bolt:
            x, y, w, h = bolt
            # the bar slid back along the right leaf, which carries it, within its edges
            svg.rect(b.right + swing * .15, y, swing * .7, h, rx=h * .3, fill=P.IRON_LIGHT,
                     stroke=P.INK, stroke_width=P.THIN)
        return
    svg.rect(*b, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(1, 4):
        svg.line(b.x + b.w * k / 4, b.y, b.x + b.w * k / 4, b.bottom, stroke=P.WOOD_DEEP,
                 stroke_width=P.THIN)
    for r in range(4):
        for c in range(3):
            svg.circle(b.x + b.w * (c + .5) / 3, b.y + b.h * (r + .5) / 4,
                       max(5, b.w * .018), fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=2)
    if bolt:
        x, y, w, h = bolt
        svg.rect(x + w * .72, y - h * .4, w * .22, h * 1.8, rx=6, fill=P.IRON, stroke=P.INK,
                 stroke_width=P.THIN)           # the staple on the frame
        svg.rect(x, y, w, h, rx=h * .3, fill=P.IRON_LIGHT, stroke=P.INK,
                 stroke_width=P.OUTLINE)
        svg.rect(x + w * .3, y - h * .5, h * .5, h * .8, rx=4, fill=P.IRON_LIGHT,
                 stroke=P.INK, stroke_width=P.THIN)   # its knob
        if rust:
            rust_patches(svg, box(x, y - h * .5, w, h * 2))


def rust_patches(svg: Svg, b: Box) -> None:
    for dx, dy, rx, ry in ((.15, .45, .14, .22), (.42, .62, .18, .18), (.7, .4, .16, .24),
                           (.88, .65, .1, .2), (.3, .25, .08, .12)):
        svg.ellipse(b.x + b.w * dx, b.y + b.h * dy, b.w * rx, b.h * ry, fill="#a9552a",
                    opacity=0.9)
        svg.ellipse(b.x + b.w * dx, b.y + b.h * dy, b.w * rx * .5, b.h * ry * .5,
                    fill="#7e3a1a")


def bolt_176(r: Box) -> Rect:
    """The bolt's bar on view 176, under its rust (kesi 5)."""
    return (r.x, r.y + 40, r.w - 10, 50)


def rust_176(svg: Svg, r: Box) -> None:
    rust_patches(svg, r.inset(8))


def well(svg: Svg, b: Box) -> None:
    """The covered well from the front: a round stone curb, a board lid, a rope on top."""
    props.floor_shadow(svg, b)
    svg.rect(b.x, b.y + b.h * .2, b.w, b.h * .8, rx=b.w * .08, fill=P.STONE, stroke=P.INK,
             stroke_width=P.OUTLINE)
    for k in range(1, 4):
        y = b.y + b.h * (.2 + k * .2)
        svg.line(b.x, y, b.right, y, stroke=P.STONE_DARK, stroke_width=P.THIN)
    svg.ellipse(b.cx, b.y + b.h * .2, b.w * .52, b.h * .1, fill=P.WOOD, stroke=P.INK,
                stroke_width=P.OUTLINE)
    svg.ellipse(b.cx, b.y + b.h * .12, b.w * .2, b.h * .07, stroke="#c9a46a",
                stroke_width=max(6, b.w * .04))


def laundry_pole(svg: Svg, b: Box, towels: bool = True) -> None:
    for x in (b.x + 10, b.right - 10):
        svg.rect(x - 10, b.y, 20, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(b.x - 10, b.y + 20, b.w + 20, 18, rx=9, fill="#c9b26a", stroke=P.INK,
             stroke_width=P.THIN)
    if towels:
        n = 2
        w = (b.w - 60) / n
        for k in range(n):
            t = box(b.x + 30 + k * w + 8, b.y + 38, w - 16, b.h * .5)
            svg.rect(*t, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
            svg.rect(t.x, t.bottom - t.h * .15, t.w, t.h * .15, fill=ICE_BLUE)
            for j in range(3):
                svg.polygon([(t.x + t.w * (.2 + j * .3) - 8, t.bottom),
                             (t.x + t.w * (.2 + j * .3) + 8, t.bottom),
                             (t.x + t.w * (.2 + j * .3), t.bottom + t.h * .12)], fill=P.ICE,
                            stroke=P.INK, stroke_width=2)


ICE_BLUE = P.ICE


def house_back(svg: Svg, b: Box, window: bool = True) -> None:
    """The back wall of the bathhouse: dark boards, the owner's window with its shutter
    rolled up, a drainpipe."""
    svg.rect(*b, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(1, 8):
        y = b.y + b.h * k / 8
        svg.line(b.x, y, b.right, y, stroke=P.WOOD_DEEP, stroke_width=P.THIN)
    if window:
        owners_window(svg, house_window(b))
    # the drainpipe down the corner, clear of the window
    svg.rect(b.right - b.w * .1, b.y, b.w * .06, b.h, fill=P.IRON_LIGHT, stroke=P.INK,
             stroke_width=P.THIN)


def house_window(b: Box) -> Box:
    """The owner's window in the back wall at b."""
    return box(b.x + b.w * .08, b.y + b.h * .04, b.w * .72, b.h * .3)


def owners_window(svg: Svg, w: Box) -> None:
    """The owner's window from the yard, its shutter wound up (the player came out this
    way): two lamp-lit panes in their sashes and the wooden shutter rolled at the top, as
    they look from the room."""
    glass = box(w.x, w.y + w.h * .16, w.w, w.h * .84)
    svg.rect(*glass, fill="#f3d28a", stroke=P.INK, stroke_width=P.OUTLINE)   # the lit room
    bar = max(6, glass.w * .025)
    for k in range(2):
        pane = box(glass.x + k * glass.w / 2, glass.y, glass.w / 2, glass.h)
        svg.rect(*pane, stroke=P.WOOD_LIGHT, stroke_width=bar)
        svg.rect(*pane, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(w.x - 10, w.y, w.w + 20, w.h * .18, rx=6, fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)                 # the shutter, rolled up
    for k in range(1, 3):
        svg.line(w.x, w.y + w.h * .06 * k, w.right, w.y + w.h * .06 * k, stroke=P.WOOD_DARK,
                 stroke_width=3)


def shed(svg: Svg, b: Box, can: bool = True) -> None:
    """The garden shed, its door half open on the shelf inside: a stone box at its end and,
    until it is taken, the oil can (the shelf of views 158 and 165)."""
    svg.polygon([(b.x - 20, b.y + b.h * .12), (b.right + 20, b.y + b.h * .12),
                 (b.right, b.y), (b.x, b.y)], fill=P.IRON, stroke=P.INK,
                stroke_width=P.OUTLINE)
    svg.rect(b.x, b.y + b.h * .12, b.w, b.h * .88, fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)
    d = shed_doorway(b)
    svg.rect(*d, fill="#3a2f26")
    board = d.y + d.h * .55
    svg.rect(d.x, board, d.w, 14, fill=P.WOOD, stroke=P.INK, stroke_width=2)
    shelf_things(svg, shelf_in_sight(b), can)
    svg.rect(d.x, d.y, d.w * .45, d.h, fill=P.WOOD_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    latch(svg, d.x + d.w * .3, d.y + d.h * .12, d.w * .2)


def shed_doorway(b: Box) -> Box:
    return box(b.x + b.w * .12, b.y + b.h * .2, b.w * .76, b.h * .8)


def shelf_in_sight(b: Box) -> Box:
    """The stretch of the shed's shelf board that its half-open door leaves in sight (its
    top edge), which the shelf's close views show."""
    d = shed_doorway(b)
    return box(d.x + d.w * .45, d.y + d.h * .55, d.w * .55, 0)


def shelf_things(svg: Svg, span: Box, can: bool) -> None:
    """What stands on the stretch of shelf `span`: until it is taken the oil can, and a
    stone box at the right; laid out on the span, so the wall and the close views agree."""
    s = span.w * .5
    svg.rect(span.x + span.w * .74, span.y - span.w * .18, span.w * .16, span.w * .18,
             rx=max(3, span.w * .02), fill=P.STONE, stroke=P.INK, stroke_width=P.THIN)
    if can:
        items.draw_item(svg, 5, 2, box(span.x + span.w * .12, span.y - s + span.w * .02, s, s))


def latch(svg: Svg, x: float, y: float, size: float) -> None:
    svg.rect(x - size * .1, y - size * .3, size * .2, size * .6, fill=P.WOOD_DEEP, stroke=P.INK,
             stroke_width=2)
    svg.rect(x - size * .5, y - size * .08, size, size * .16, rx=size * .08, fill="#c9a46a",
             stroke=P.INK, stroke_width=2)


def plant_pots(svg: Svg, b: Box, n: int = 2) -> None:
    w = b.w / n
    for k in range(n):
        cx = b.x + w * (k + .5)
        svg.line(cx, b.y, cx, b.bottom - b.h * .3, stroke="#c9b26a", stroke_width=6)
        svg.path(f"M {cx} {b.bottom - b.h * .35} c -{w * .3} -{b.h * .2} {w * .3} "
                 f"-{b.h * .3} 0 -{b.h * .5}", stroke="#7a5a3a", stroke_width=5)
        for j in range(3):
            svg.ellipse(cx + (j - 1) * w * .14, b.y + b.h * (.25 + j * .15), w * .08, w * .05,
                        fill="#8a6a48")
        svg.polygon([(cx - w * .35, b.bottom - b.h * .3), (cx + w * .35, b.bottom - b.h * .3),
                     (cx + w * .26, b.bottom), (cx - w * .26, b.bottom)], fill="#b5643c",
                    stroke=P.INK, stroke_width=P.OUTLINE)


def bicycle(svg: Svg, b: Box, flat: bool = True) -> None:
    """An old bicycle side on: spoked wheels (the front one flat), the red frame, saddle,
    handlebar and pedal crank, its shadow on the ground under the wheels."""
    lt = M.light(ROOM)
    r = b.h * .3
    y = b.bottom - r
    tyre = max(6, r * .14)
    M.foot_shadow(svg, b.cx, b.bottom, b.w * .5, lt, max(8, r * .2))
    for cx, squash in ((b.x + r, 1.0), (b.right - r, .8 if flat else 1.0)):
        wy = y + r * (1 - squash)
        for k in range(8):         # spokes, hub to rim
            a = math.pi * k / 8
            svg.line(cx - math.cos(a) * r * .9, wy - math.sin(a) * r * .9 * squash,
                     cx + math.cos(a) * r * .9, wy + math.sin(a) * r * .9 * squash,
                     stroke=P.IRON_LIGHT, stroke_width=max(1.5, r * .025))
        svg.ellipse(cx, wy, r * .9, r * .9 * squash, stroke=P.IRON_LIGHT,
                    stroke_width=max(2, r * .04))                       # the rim
        svg.ellipse(cx, wy, r, r * squash, stroke=P.INK, stroke_width=tyre)
        svg.circle(cx, y, r * .12, fill=P.IRON, stroke=P.INK, stroke_width=2)
    fx1, fx2 = b.x + r, b.right - r
    seat_x, bar_x = b.cx - r * .2, fx2 - r * .5
    frame = max(6, r * .14)
    svg.polyline([(fx1, y), (seat_x, y - r * 1.1), (bar_x, y - r * 1.1), (fx2, y)],
                 stroke=P.RED, stroke_width=frame)
    svg.line(seat_x, y - r * 1.1, b.cx, y, stroke=P.RED, stroke_width=frame)
    svg.line(b.cx, y, fx1, y, stroke=P.RED, stroke_width=max(6, r * .12))
    svg.line(b.cx, y, bar_x, y - r * 1.1, stroke=P.RED, stroke_width=frame)
    # the crank and its pedals
    svg.circle(b.cx, y, r * .2, fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=2)
    svg.line(b.cx - r * .3, y + r * .22, b.cx + r * .3, y - r * .22, stroke=P.IRON,
             stroke_width=max(4, r * .08))
    for sx in (-1, 1):
        svg.rect(b.cx + sx * r * .3 - r * .12, y - sx * r * .22 - r * .05, r * .24, r * .1,
                 rx=2, fill=P.INK)
    # seat post and a saddle, narrow at its nose
    svg.line(seat_x, y - r * 1.1, seat_x - r * .06, y - r * 1.38, stroke=P.IRON,
             stroke_width=max(4, r * .08))
    svg.path(f"M {seat_x - r * .38:.1f} {y - r * 1.4:.1f} "
             f"Q {seat_x - r * .3:.1f} {y - r * 1.56:.1f} {seat_x:.1f} {y - r * 1.48:.1f} "
             f"L {seat_x + r * .26:.1f} {y - r * 1.44:.1f} "
             f"Q {seat_x - r * .05:.1f} {y - r * 1.3:.1f} {seat_x - r * .38:.1f} "
             f"{y - r * 1.4:.1f} Z", fill=P.COAL, stroke=P.INK, stroke_width=2)
    svg.line(bar_x, y - r * 1.1, bar_x + r * .1, y - r * 1.5, stroke=P.IRON,
             stroke_width=max(5, r * .1))
    svg.line(bar_x - r * .2, y - r * 1.5, bar_x + r * .4, y - r * 1.5, stroke=P.IRON,
             stroke_width=max(5, r * .1))
    svg.line(bar_x - r * .2, y - r * 1.5, bar_x - r * .34, y - r * 1.44, stroke=P.INK,
             stroke_width=max(6, r * .12))                              # the grip


def chimney(svg: Svg, b: Box, soot: bool = False) -> None:
    svg.rect(*b, fill="#9c4a32", stroke=P.INK, stroke_width=P.OUTLINE)
    rows = int(b.h / 60)
    for k in range(1, rows):
        y = b.y + k * b.h / rows
        svg.line(b.x, y, b.right, y, stroke="#7a3524", stroke_width=3)
        off = (b.w / 3) * (.5 if k % 2 else 0)
        x = b.x + off + b.w / 3
        while x < b.right:
            svg.line(x, y, x, y + b.h / rows, stroke="#7a3524", stroke_width=3)
            x += b.w / 3
    if soot:
        for dx, dy, r in ((.2, .8, .22), (.55, .86, .3), (.85, .78, .2), (.4, .62, .16),
                          (.7, .6, .12)):
            svg.ellipse(b.x + b.w * dx, b.y + b.h * dy, b.w * r, b.h * r * .5, fill=P.COAL,
                        opacity=0.75)


def stone_lantern(svg: Svg, b: Box, moss: bool = True) -> None:
    cx = b.cx
    svg.rect(cx - b.w * .12, b.y + b.h * .5, b.w * .24, b.h * .4, fill=P.STONE, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(cx - b.w * .35, b.bottom - b.h * .1, b.w * .7, b.h * .1, fill=P.STONE,
             stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(cx - b.w * .3, b.y + b.h * .25, b.w * .6, b.h * .25, fill=P.STONE, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(cx - b.w * .12, b.y + b.h * .3, b.w * .24, b.h * .15, fill="#2a2622")
    svg.polygon([(cx - b.w * .5, b.y + b.h * .25), (cx + b.w * .5, b.y + b.h * .25),
                 (cx, b.y + b.h * .05)], fill=P.STONE_LIGHT, stroke=P.INK,
                stroke_width=P.OUTLINE)
    svg.circle(cx, b.y + b.h * .04, b.w * .06, fill=P.STONE_LIGHT, stroke=P.INK,
               stroke_width=P.THIN)
    if moss:
        for dx, dy, r in ((-.3, .25, .1), (.25, .27, .12), (-.1, .9, .14), (.28, .88, .1),
                          (.08, .6, .08)):
            svg.ellipse(cx + b.w * dx, b.y + b.h * dy, b.w * r, b.w * r * .5, fill=P.GREEN)


def high_wall(svg: Svg, b: Box, shards: bool = True, shard: float = 1.0) -> None:
    """The yard's plastered wall, its coping on top, glass shards set in it."""
    lt = M.light(ROOM)
    stone = moonlit(P.STONE_LIGHT, 0.35)
    svg.rect(*b, fill=svg.linear([(0, M.lit(stone, lt, 0.3)), (1, M.shaded(stone, lt, 0.35))]))
    M.plaster(svg, b, lt, M.seed_of("high_wall", b), stone)
    svg.rect(*b, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(b.x, b.y, b.w, b.h * .06, fill=P.STONE, stroke=P.INK, stroke_width=P.THIN)
    M.shade_under(svg, box(b.x, b.y, b.w, b.h * .06), lt, 24)
    if shards:
        n = int(b.w / (50 * shard))
        w = 12 * shard
        for k in range(n):
            x = b.x + w + 10 + k * (b.w - 2 * w - 20) / max(1, n - 1)
            h = (30 + (k * 17) % 30) * shard
            svg.polygon([(x - w, b.y + 4), (x + w, b.y + 4), (x + (k % 3 - 1) * w / 2, b.y - h)],
                        fill="#a8d8c8" if k % 2 else "#d8f0f0", stroke=P.INK, stroke_width=2)


def roofs(svg: Svg, y: float) -> None:
    for x, w, h in ((0, 300, 120), (260, 360, 180), (580, 260, 110), (800, 280, 160)):
        svg.polygon([(x, y), (x + w, y), (x + w - 30, y - h), (x + 30, y - h)], fill="#1b2238")
    svg.rect(0, y, 1080, 1590 - y, fill="#1b2238")


def shelf(svg: Svg, b: Box) -> None:
    """The shed's shelves: its dark back boards, two shelf boards shading the wall under
    them."""
    lt = M.light(ROOM)
    M.planks(svg, b, lt, M.seed_of("shed_back", b), "#3a2f26", width=150,
             vertical=True)
    for k in (1, 2):
        y = b.y + b.h * k / 3
        board = box(b.x, y - 20, b.w, 26)
        M.shade_under(svg, board, lt, 40)
        svg.rect(*board, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
        M.wood_grain(svg, board, M.seed_of(f"shed_board{k}", b), lines=2, knots=False)


# --- views --------------------------------------------------------------------------------

def north(svg: Svg, world: World, name: str, door: str = "bolted") -> None:
    """View 176: the storehouse, its door "bolted" (the rust on the bolt is kesi 5) or,
    the bolt oiled and slid back, "open" on the dark inside."""
    s = world.views[176].spot
    wall(svg)
    sky = s("Sky")
    moon(svg, sky.x + 590, sky.y + 130, 70)
    stars(svg, props.at(sky, 30, 10, 700, 300))
    kura = s("StorehouseDoor")
    storehouse(svg, props.at(kura, 0, 10, 760, 640))
    kura_door(svg, props.at(kura, 180, 160, 380, 490), open_=(door == "open"),
              bolt=bolt_176(props.region(world, 5)))


def east(svg: Svg, world: World, name: str) -> None:
    s = world.views[177].spot
    wall(svg)
    high_wall(svg, box(0, 520, 1080, 630), shards=False)
    well(svg, props.at(s("Well"), 30, 60, 320, 420))
    laundry_pole(svg, props.at(s("LaundryPole"), 40, 20, 290, 520))
    f = s("Footprints")
    props.paw_prints(svg, [(f.x + x, f.y + y) for x, y in (
        (130, 60), (210, 120), (300, 70), (390, 140), (480, 90), (570, 160), (660, 100))],
        size=36, colour=P.STONE_DARK)


SHED_178 = box(580, 250, 310, 910)


def south(svg: Svg, world: World, name: str, can: bool = True) -> None:
    """View 178: the back of the bathhouse with the owner's window, the shed (its oil can
    on the shelf until taken), the potted plants and the bicycle."""
    s = world.views[178].spot
    wall(svg)
    house = props.at(s("OwnersWindow"), 0, 0, 360, 960)
    house_back(svg, house)
    w = house_window(house)
    spill(svg, box(w.x, w.y + w.h * .16, w.w, w.h * .84), house.bottom)
    shed(svg, props.at(s("ShedLatch"), 30, 50, SHED_178.w, SHED_178.h), can=can)
    plant_pots(svg, props.at(s("Plants"), 20, 40, 320, 270))
    bicycle(svg, props.at(s("Bicycle"), 20, 80, 320, 240))


def west(svg: Svg, world: World, name: str) -> None:
    s = world.views[179].spot
    wall(svg)
    wt = s("WallTop")
    high_wall(svg, box(wt.x, wt.y + 120, 1080 - wt.x, 740))
    chimney(svg, props.at(s("Chimney"), 20, 0, 200, 980))
    stone_lantern(svg, props.at(s("Lantern"), 70, -20, 220, 340))


def well_near(svg: Svg, world: World, name: str) -> None:
    """The well from above: the board lid, the rope coiled on it at the top left."""
    near_ground(svg, 560)
    svg.ellipse(540, 860, 460, 420, fill=P.STONE, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(5):
        x = 160 + k * 152
        svg.rect(x, 500, 148, 720, rx=10, fill=P.WOOD if k % 2 else P.WOOD_LIGHT,
                 stroke=P.INK, stroke_width=P.THIN)
    rope_coil(svg, 350, 390, 150)


def rope_coil(svg: Svg, cx: float, cy: float, r: float, frayed: bool = False) -> None:
    for k in range(4):
        svg.ellipse(cx, cy, r * (1 - k * .2), r * (.6 - k * .12), stroke="#c9a46a",
                    stroke_width=r * .14)
        svg.ellipse(cx, cy, r * (1 - k * .2), r * (.6 - k * .12), stroke=P.WOOD,
                    stroke_width=2)
    if frayed:
        for k in range(6):
            svg.line(cx + r, cy, cx + r * 1.5 + (k % 3) * 20, cy - r * .3 + k * r * .12,
                     stroke="#c9a46a", stroke_width=r * .05)


def chimney_near(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 1250)
    chimney(svg, box(140, 180, 800, 1070), soot=True)
    svg.rect(400, 900, 280, 240, rx=10, fill=P.IRON, stroke=P.INK, stroke_width=P.OUTLINE)


def laundry_near(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 1300)
    laundry_pole(svg, box(150, 200, 780, 1100))


def lantern_near(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 1200)
    stone_lantern(svg, box(240, 260, 600, 1120))


def wall_top(svg: Svg, world: World, name: str) -> None:
    near(svg)
    high_wall(svg, box(0, 760, 1080, 830), shard=3.5)


def morning_glories(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 1100)
    plant_pots(svg, box(120, 300, 840, 1100), n=3)


def latch_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    M.planks(svg, box(180, 180, 900, 1410), M.light(ROOM), "gate", P.WOOD_LIGHT, width=150,
             vertical=True)
    M.planks(svg, box(0, 180, 180, 1410), M.light(ROOM), "post", P.WOOD, width=180,
             vertical=True)
    svg.rect(0, 180, 180, 1410, stroke=P.INK, stroke_width=P.OUTLINE)
    latch(svg, 540, 800, 700)


def night_sky(svg: Svg, world: World, name: str) -> None:
    near(svg)
    stars(svg, box(100, 220, 880, 700), n=16)
    moon(svg, 700, 480, 140)
    roofs(svg, 1150)


def bicycle_near(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 1100)
    bicycle(svg, box(80, 560, 920, 760))


def storehouse_door(open_: bool) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        wall = box(0, 180, 1080, 1410)
        M.wall(svg, wall, P.ROOMS["storehouse"][0], M.light(ROOM))
        M.plaster(svg, wall, M.light(ROOM), "kura_wall", P.ROOMS["storehouse"][0])
        kura_door(svg, box(160, 260, 640, 1160), open_=open_, bolt=(520, 780, 360, 70),
                  rust=not open_)
    return draw


def shed_shelf(can: bool) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        shelf(svg, box(80, 220, 920, 1200))
        svg.rect(80, 980, 920, 40, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
        shelf_things(svg, box(140, 980, 800, 0), can)
    return draw


def footprints_near(svg: Svg, world: World, name: str) -> None:
    near_ground(svg, 180)
    props.paw_prints(svg, [(300, 1300), (420, 1150), (380, 960), (520, 820), (480, 640),
                           (620, 500), (580, 330)], size=90, colour=P.STONE_DARK)


def house_back_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    house_back(svg, box(60, 200, 960, 1400), window=False)
    owners_window(svg, box(200, 400, 680, 560))


def rope_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    M.planks(svg, box(0, 180, 1080, 1410), M.light(ROOM), "rope", P.WOOD, width=180,
             vertical=True)
    rope_coil(svg, 480, 820, 360, frayed=True)


def towels_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    svg.rect(0, 260, 1080, 40, fill="#c9b26a", stroke=P.INK, stroke_width=P.THIN)
    laundry = box(100, 300, 880, 1000)
    svg.rect(*laundry, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(6):
        x = laundry.x + 40 + k * 150
        svg.polygon([(x, laundry.bottom), (x + 50, laundry.bottom), (x + 25,
                     laundry.bottom + 120)], fill=P.ICE, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(laundry.x, laundry.bottom - 200, laundry.w, 200, fill=P.ICE, opacity=0.7)
    for y in (500, 700, 900):
        svg.line(laundry.x + 30, y, laundry.right - 30, y + 20, stroke=P.ICE, stroke_width=8)


VIEWS: dict[int, Drawer] = {
    176: north, 177: east, 178: south, 179: west,
    127: well_near, 198: rope_near, 128: chimney_near, 129: laundry_near, 205: towels_near,
    130: lantern_near, 136: wall_top, 137: morning_glories, 139: latch_near, 140: night_sky,
    141: bicycle_near, 152: storehouse_door(False), 154: storehouse_door(True),
    158: shed_shelf(True), 165: shed_shelf(False), 161: footprints_near,
    162: house_back_near,
}

registry.draws_each({f"view{n:03d}": fn for n, fn in VIEWS.items()})
registry.draws_each({"kesi5": lambda svg, world, name: props.kesi(svg, world, 5, rust_176)})

owner_states.register(176, north, {"DoorOpen": {"door": "open"}})
owner_states.register(178, south, {"OilCanGone": {"can": False}})
