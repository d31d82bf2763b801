"""The lobby: the chained front door, the attendant's high seat under the karakuri clock, the
doors to the changing room and the owner's room, the shoe lockers, milk fridge and price
board, and their close views, with the kesi overlays of the chain and the padlock. States of
one place share one function; VIEWS at the end says which view is which state."""
from __future__ import annotations

import math
import sys
from typing import ContextManager, Sequence

from art_types import Box, Drawer, Svg, World
import backdrop
import boiler_states
import furniture as F
import items
import materials as M
import palette as P
import props
import registry
import symbols
from props import box
import world as worldmod

sys.path.append(str(worldmod.ROOT / "tools"))   # the lock's own layout, as the scene has it
from scene_locks import dial_regions  # noqa: E402

ROOM = "lobby"
DOLLS = ("dragon", "rooster", "rat", "boar")


def near(svg: Svg) -> None:
    backdrop.near_view(svg, ROOM)


def wall(svg: Svg) -> None:
    backdrop.wall_view(svg, ROOM)


def scaled(svg: Svg, b: Box, w: float, h: float) -> ContextManager[None]:
    """A group that maps a drawing made in a w × h frame at the origin onto box b."""
    k = min(b.w / w, b.h / h)
    return svg.group(f"translate({b.x + (b.w - w * k) / 2:.1f} {b.y + (b.h - h * k) / 2:.1f}) "
                     f"scale({k:.4f})")


# --- things -------------------------------------------------------------------------------

def glass_doors(svg: Svg, b: Box, outside: str = P.NIGHT, apart: float = 0.0) -> None:
    """The front door: two wooden sliding leaves with glass; `apart` 0..1 slides them to
    the sides, showing `outside` between them: the street at first light, drawn inside the
    doorway only, so the frame and the leaves' edges stand in front of it."""
    svg.rect(b.x - 24, b.y - 24, b.w + 48, b.h + 24, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(*b, fill=outside)
    half = b.w / 2
    if apart:
        edge = b.w * .07
        street(svg, box(b.x + edge, b.y, b.w - 2 * edge, b.h))
        # the leaves slid back into the walls: only their edges show at the frame
        for x in (b.x, b.right - edge):
            svg.rect(x, b.y, edge, b.h, fill=P.WOOD, stroke=P.INK,
                     stroke_width=P.OUTLINE)
        return
    for k in range(2):
        d = box(b.x + k * half, b.y, half, b.h)
        svg.rect(*d, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
        g = box(d.x + d.w * .1, d.y + d.h * .05, d.w * .8, d.h * .62)
        svg.rect(*g, fill=outside, stroke=P.INK, stroke_width=P.THIN)
        svg.rect(*g, fill=P.WHITE, fill_opacity=0.12)
        svg.line(g.cx, g.y, g.cx, g.bottom, stroke=P.WOOD, stroke_width=P.OUTLINE)
        svg.rect(d.x + d.w * .1, d.y + d.h * .72, d.w * .8, d.h * .22, stroke=P.WOOD_DARK,
                 stroke_width=P.THIN)


def street(svg: Svg, o: Box) -> None:
    """The street outside the front door at first light, kept within the opening o: the
    roofs of the houses opposite on the horizon and the road running away between them."""
    horizon = o.y + o.h * .57
    houses = ((.02, .19, .17), (.24, .16, .13), (.68, .2, .19), (.86, .12, .14))
    for x, w, h in houses:
        svg.rect(o.x + o.w * x, horizon - o.h * h, o.w * w, o.h * h, fill="#7a6a72")
    svg.rect(o.x, horizon, o.w, o.bottom - horizon, fill="#c9b9a6")
    svg.polygon([(o.x + o.w * .2, o.bottom), (o.x + o.w * .8, o.bottom),
                 (o.x + o.w * .58, horizon), (o.x + o.w * .42, horizon)], fill="#9a9890")


def hanging_chain(svg: Svg, x: float, y1: float, y2: float, link: int = 44) -> None:
    """The chain let down: its links hanging straight from the bracket at (x, y1)."""
    n = max(1, int((y2 - y1) / (link * .8)))
    for k in range(n + 1):
        y = y1 + (y2 - y1) * k / n
        if k % 2 == 0:
            svg.ellipse(x, y, link * .32, link * .55, stroke=P.IRON_LIGHT,
                        stroke_width=link * .16)
            svg.ellipse(x, y, link * .32, link * .55, stroke=P.INK, stroke_width=2)
        else:
            svg.rect(x - link * .07, y - link * .45, link * .14, link * .9, rx=link * .07,
                     fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=2)


def chain(svg: Svg, x1: float, x2: float, y_end: float, y_mid: float, link: int = 44,
          sag: bool = True) -> None:
    n = int((x2 - x1) / (link * .8))
    for k in range(n + 1):
        t = k / n
        x = x1 + (x2 - x1) * t
        y = y_end + (y_mid - y_end) * (1 - (2 * t - 1) ** 2) if sag else y_end
        if k % 2 == 0:
            svg.ellipse(x, y, link * .55, link * .32, stroke=P.IRON_LIGHT,
                        stroke_width=link * .16)
            svg.ellipse(x, y, link * .55, link * .32, stroke=P.INK, stroke_width=2)
        else:
            svg.rect(x - link * .45, y - link * .07, link * .9, link * .14, rx=link * .07,
                     fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=2)


def fish_padlock(svg: Svg, cx: float, cy: float, size: float, open_: bool = False) -> None:
    """A brass padlock whose keyhole is a small fish."""
    F.padlock(svg, cx, cy, size, open_=open_)
    s = size
    svg.circle(cx, cy + s * .25, s * .09, fill=P.BRASS)     # cover the plain keyhole
    svg.ellipse(cx - s * .04, cy + s * .3, s * .14, s * .07, fill=P.INK)
    svg.polygon([(cx + s * .08, cy + s * .3), (cx + s * .2, cy + s * .22),
                 (cx + s * .2, cy + s * .38)], fill=P.INK)


# The front door as the lobby's north wall shows it; the chain and padlock lie over it.
DOOR_166 = box(200, 620, 680, 710)


# Both views draw one door: the chain between its brackets a little above the middle, the
# padlock hanging from it on the left leaf, the handle on the right leaf; in the close view
# (front_door) all of it at the same place on the leaves, larger.
def chain_166(svg: Svg, r: Box) -> None:
    chain(svg, r.x + 10, r.right - 10, r.y + 40, r.y + 56, link=40)


def padlock_166(svg: Svg, r: Box) -> None:
    s = r.w * .97
    fish_padlock(svg, r.cx, r.y + s * .8, s)


def door_handle(svg: Svg, door: Box, line: int) -> None:
    """The handle on the right leaf, near the seam."""
    svg.rect(door.x + door.w * .756, door.y + door.h * .353, door.w * .07, door.h * .286,
             rx=door.w * .023, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=line)


def chain_brackets(svg: Svg, door: Box, k: float) -> None:
    """The chain's two iron brackets, on the frame either side (they stay when it is let
    down); k: the view's scale, 1 on the wall."""
    for x in (door.x + door.w * .074, door.right - door.w * .074):
        svg.rect(x - 14 * k, door.y + door.h * .41, 28 * k, door.h * .062, rx=6 * k,
                 fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)


def umbrella_stand(svg: Svg, b: Box) -> None:
    props.floor_shadow(svg, b)
    svg.line(b.cx - b.w * .1, b.bottom - b.h * .3, b.cx + b.w * .05, b.y + b.h * .05,
             stroke=P.INK, stroke_width=max(6, b.w * .06))
    svg.path(f"M {b.cx + b.w * .05} {b.y + b.h * .05} q {b.w * .12} -{b.h * .1} {b.w * .2} 0",
             stroke="#b58a4c", stroke_width=max(6, b.w * .05), stroke_linecap="round")
    svg.polygon([(b.cx - b.w * .16, b.bottom - b.h * .32), (b.cx + b.w * .08, b.y + b.h * .15),
                 (b.cx + b.w * .12, b.bottom - b.h * .3)], fill=P.INK)
    pot = box(b.x + b.w * .15, b.bottom - b.h * .42, b.w * .7, b.h * .42)
    svg.rect(*pot, rx=b.w * .06, fill=P.TILE_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(pot.x, pot.y + pot.h * .2, pot.w, pot.h * .12, fill=P.NOREN_BLUE)


def notice(svg: Svg, b: Box) -> None:
    F.shadow(svg, b, 8)
    svg.rect(*b, fill=P.WHITE, stroke=P.INK, stroke_width=P.THIN)
    for k in range(5):
        svg.line(b.x + b.w * .15, b.y + b.h * (.2 + k * .14), b.right - b.w * .15,
                 b.y + b.h * (.2 + k * .14), stroke=P.STONE, stroke_width=max(3, b.h * .03))
    svg.circle(b.cx, b.y + 12, 8, fill=P.RED)


LAMP_GLOW = "#ffc865"        # the lantern's light where it falls


def lamp(svg: Svg, cx: float, top: float, r: float) -> None:
    """The paper lantern, burning: its glow on the wall round it and the paper brightest
    round the flame."""
    cy = top + r * 2
    svg.ellipse(cx, cy, r * 2.9, r * 2.1, fill=svg.radial(
        [(0, LAMP_GLOW, 0.5), (0.45, LAMP_GLOW, 0.2), (1, LAMP_GLOW, 0)]))
    svg.line(cx, top, cx, top + r, stroke=P.INK, stroke_width=P.THIN)
    svg.ellipse(cx, cy, r, r * 1.1, fill=svg.radial(
        [(0, "#fff6d8"), (0.6, "#f8d98a"), (1, "#e9b35e")], cy=0.55), stroke=P.INK,
        stroke_width=P.OUTLINE)
    for k in (-.5, 0, .5):
        svg.line(cx - r * .95, top + r * (2 + k), cx + r * .95, top + r * (2 + k),
                 stroke=P.WOOD, stroke_width=2)


def karakuri_clock(svg: Svg, open_: bool = False) -> None:
    """The karakuri clock in its 780 × 1220 frame: the face ringed by the twelve animals,
    four numbered doors below it (open: the dolls stand in them), the winding hole lower
    left and the pendulum's window lower right."""
    F.shadow(svg, box(0, 50, 780, 1170))      # the case's; the roof's own overhangs it
    svg.polygon([(-20, 60), (390, -10), (800, 60)], fill=P.LACQUER, stroke=P.INK,
                stroke_width=P.OUTLINE)
    svg.rect(0, 50, 780, 1170, rx=20, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(30, 80, 720, 1110, rx=14, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
    cx, cy, r = 390, 230, 200
    svg.circle(cx, cy, r, fill=P.PAPER, stroke=P.BRASS_DARK, stroke_width=14)
    for k, animal in enumerate(symbols.ZODIAC):
        a = math.radians(k * 30 - 90)
        ax, ay = cx + 148 * math.cos(a), cy + 148 * math.sin(a)
        # the animals at every size, the wall's small face too: it is the same clock
        symbols.draw(svg, animal, (ax - 30, ay - 30, 60, 60), P.WOOD_DEEP)
    svg.line(cx, cy, cx + 40, cy - 70, stroke=P.INK, stroke_width=12)
    svg.line(cx, cy, cx - 80, cy + 20, stroke=P.INK, stroke_width=8)
    svg.circle(cx, cy, 14, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    for k in range(4):
        x = 40 + k * 180
        number = box(x + 40, 455, 80, 80)
        svg.circle(number.cx, number.cy, 44, fill=P.PAPER, stroke=P.INK, stroke_width=P.THIN)
        symbols.draw(svg, str(k + 1), number.inset(8), P.RED_DARK)
        door = box(x, 550, 160, 300)
        svg.rect(door.x - 8, door.y - 8, door.w + 16, door.h + 16, rx=10, fill=P.WOOD_DEEP,
                 stroke=P.INK, stroke_width=P.THIN)
        if open_:
            svg.rect(*door, rx=6, fill="#2a1a0e")
            svg.rect(door.x + 6, door.bottom - 40, door.w - 12, 30, fill=P.BRASS_DARK)
            symbols.draw(svg, DOLLS[k], (door.x + 4, door.y + 40, door.w - 8, door.w - 8),
                         P.GOLD, detail=P.INK)
            svg.rect(door.x - 6, door.y, 14, door.h, fill=P.LACQUER, stroke=P.INK,
                     stroke_width=2)      # the door leaf folded back
        else:
            svg.rect(*door, rx=6, fill=P.LACQUER, stroke=P.INK, stroke_width=P.OUTLINE)
            svg.circle(door.right - 26, door.cy, 10, fill=P.GOLD, stroke=P.INK,
                       stroke_width=2)
    svg.circle(200, 1020, 60, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(200, 1020, 26, fill="#1d1a18")
    win = box(440, 900, 260, 260)
    svg.rect(*win, rx=12, fill="#3b2a1c", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.line(win.cx, win.y + 10, win.cx + 40, win.bottom - 70, stroke=P.BRASS_DARK,
             stroke_width=8)
    svg.circle(win.cx + 44, win.bottom - 60, 36, fill=P.GOLD, stroke=P.INK,
               stroke_width=P.THIN)


def high_seat(svg: Svg, b: Box) -> None:
    """The attendant's raised seat: a counter top and a panelled front with the drawer."""
    F.shadow(svg, b)
    props.floor_shadow(svg, b)
    svg.rect(b.x - 16, b.y, b.w + 32, 36, rx=6, fill=P.WOOD_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(b.x, b.y + 36, b.w, b.h - 36, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)


def dial_tile(svg: Svg, b: Box, sign: str) -> None:
    """One of the drawer's dials as the lock draws it close up, at any size: a brass rim,
    a pale face, the sign in its colour."""
    svg.rect(*b, rx=b.w * .15, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    face = b.inset(b.w * .09)
    svg.rect(*face, rx=b.w * .1, fill=P.PAPER)
    symbols.draw(svg, sign, face.inset(face.w * .06), symbols.NATURE_COLOURS[sign], P.WHITE,
                 weight=1.3)


def drawer_front(svg: Svg, b: Box, dials: Sequence[str] = ("wave",) * 8) -> None:
    """The high seat's drawer seen from the room: eight dials in their hollows and a knob
    (each dial starts at the wave)."""
    svg.rect(*b, rx=10, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    n = 8
    w = b.w / n
    for k in range(n):
        hollow = box(b.x + k * w + w * .12, b.y + b.h * .24, w * .76, b.h * .44)
        svg.rect(*hollow, rx=4, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=2)
        dial_tile(svg, hollow.inset(3), dials[k])
    svg.circle(b.cx, b.y + b.h * .8, b.h * .08, fill=P.BRASS, stroke=P.INK,
               stroke_width=P.THIN)


def pulled_drawer(svg: Svg, b: Box, dials: Sequence[str]) -> None:
    """The drawer at b pulled out towards the viewer: the dark slot it came from, its empty
    inside, and its front a little lower and larger, the dials at `dials`."""
    svg.rect(*b, rx=10, fill="#2a1a0e", stroke=P.INK, stroke_width=P.OUTLINE)
    front = box(b.x - 14, b.y + 70, b.w + 28, b.h + 16)
    svg.polygon([(b.x + 6, b.y + 10), (b.right - 6, b.y + 10), (front.right - 10, front.y + 4),
                 (front.x + 10, front.y + 4)], fill=P.WOOD_DEEP, stroke=P.INK,
                stroke_width=P.THIN)
    F.shadow(svg, front, 12)
    drawer_front(svg, front, dials=dials)


def coin_tray(svg: Svg, b: Box, stub: bool = True) -> None:
    """A lacquered tray seen from a little above, three coins lying flat in it."""
    lt = M.light(svg.room)
    M.foot_shadow(svg, b.cx, b.cy + b.h * .36, b.w * .46, lt, b.h * .1)
    svg.ellipse(b.cx, b.cy + b.h * .06, b.w * .5, b.h * .36, fill=P.RED_DARK, stroke=P.INK,
                stroke_width=P.OUTLINE)        # the tray's side
    svg.ellipse(b.cx, b.cy, b.w * .5, b.h * .34, fill=P.LACQUER, stroke=P.INK,
                stroke_width=P.OUTLINE)
    svg.ellipse(b.cx, b.cy + b.h * .02, b.w * .42, b.h * .25, fill="#5e1f1f")
    for dx, dy in ((-.18, -.02), (.02, .08), (.2, -.04)):
        cx, cy, r = b.cx + dx * b.w, b.cy + dy * b.h, b.h * .17
        # foreshortened as the tray is: a coin's edge shows under its face
        svg.ellipse(cx, cy + r * .14, r, r * .45, fill=P.WOOD_DEEP, fill_opacity=0.7)
        with svg.group(f"translate({cx:.1f} {cy:.1f}) scale(1 0.42) "
                       f"translate({-cx:.1f} {-cy:.1f})"):
            props.coin(svg, cx, cy, r)


def ticket_stub(svg: Svg, b: Box, big: bool = False) -> None:
    F.shadow(svg, b, 8)
    svg.rect(*b, rx=6, fill="#f2d9a6", stroke=P.INK, stroke_width=P.THIN)
    svg.line(b.x + b.w * .72, b.y, b.x + b.w * .72, b.bottom, stroke=P.WOOD, stroke_width=3,
             stroke_dasharray="10 8")
    symbols.draw(svg, "1", (b.x + b.w * .1, b.y + b.h * .1, b.w * .3, b.h * .5), P.RED_DARK)
    if big:
        symbols.word(svg, "1954", box(b.x + b.w * .06, b.y + b.h * .62, b.w * .6, b.h * .28),
                     P.INK)


def lucky_cat(svg: Svg, b: Box) -> None:
    """A beckoning cat, its left paw raised; the other holds up a gold coin."""
    with scaled(svg, b, 400, 520):
        svg.ellipse(200, 400, 150, 120, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.circle(200, 200, 130, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.polygon([(90, 140), (100, 40), (170, 90)], fill=P.WHITE, stroke=P.INK,
                    stroke_width=P.OUTLINE)
        svg.polygon([(310, 140), (300, 40), (230, 90)], fill=P.WHITE, stroke=P.INK,
                    stroke_width=P.OUTLINE)
        svg.polygon([(110, 120), (112, 70), (150, 95)], fill="#f0a3a3")
        svg.polygon([(290, 120), (288, 70), (250, 95)], fill="#f0a3a3")
        for x in (150, 250):
            svg.path(f"M {x - 22} 200 q 22 -20 44 0", stroke=P.INK, stroke_width=8)
        svg.ellipse(200, 240, 14, 10, fill="#f0a3a3")
        svg.rect(110, 300, 180, 26, rx=12, fill=P.RED, stroke=P.INK, stroke_width=P.THIN)
        svg.circle(200, 336, 18, fill=P.GOLD, stroke=P.INK, stroke_width=P.THIN)
        # the raised left paw (to the viewer's right)
        svg.ellipse(340, 170, 44, 60, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
        # the other paw holds the coin up at the viewer's left
        svg.ellipse(70, 110, 56, 80, fill=P.GOLD, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.ellipse(70, 110, 36, 58, stroke=P.BRASS_DARK, stroke_width=5)
        svg.ellipse(96, 190, 40, 46, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)


def paper_door(svg: Svg, b: Box, state: str = "nopull") -> None:
    """The owner's fusuma door. nopull: shut, an empty brass-lined hollow; fitted: slid
    most of the way open, the new pull on its edge; open: slid right back."""
    svg.rect(b.x - 22, b.y - 22, b.w + 44, b.h + 22, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    tatami_room(svg, b)
    if state == "open":
        return
    x = b.x if state == "nopull" else b.right - b.w * .16
    d = box(x, b.y, b.w if state == "nopull" else b.w * .16, b.h)
    if state == "nopull":
        _fusuma_shut(svg, d)
    else:
        svg.rect(*d, fill=PAPER_DOOR, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(d.x + 12, d.y + 12, d.w - 24, d.h - 24, stroke=P.WOOD_DARK,
                 stroke_width=P.THIN)
        hx, hy, hr = d.cx, d.y + d.h * .5, d.w * .3
        svg.circle(hx, hy, hr, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.circle(hx, hy, hr * .6, fill=P.BRASS_DARK)


PAPER_DOOR = "#efe4c8"


def _fusuma_shut(svg: Svg, d: Box) -> None:
    """The shut door as the lobby's other doors are made: a dark wooden frame, a lattice
    panel at the top, the papered middle with its faint pines, a wooden kick panel at the
    foot, and the pull's brass-lined hollow, empty, at the height of a hand."""
    k = d.w / 300                          # drawn at the wall view's size, 300 wide
    lt = M.light(ROOM)
    svg.rect(*d, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    M.wood_grain(svg, d, "lobby.owner_door", P.WOOD_DEEP, lines=3, knots=False)
    stile, rail = 22 * k, 20 * k
    inner = box(d.x + stile, d.y + rail, d.w - 2 * stile, d.h - 2 * rail)
    top = box(inner.x, inner.y, inner.w, inner.h * .16)
    foot = box(inner.x, inner.bottom - inner.h * .17, inner.w, inner.h * .17)
    paper = box(inner.x, top.bottom + rail, inner.w, foot.y - rail - top.bottom - rail)
    # the lattice: thin slats over the paper behind them
    svg.rect(*top, fill=PAPER_DOOR, stroke=P.INK, stroke_width=P.THIN)
    for f in (.25, .5, .75):
        svg.line(top.x + top.w * f, top.y, top.x + top.w * f, top.bottom, stroke=P.WOOD_DARK,
                 stroke_width=5 * k)
    svg.line(top.x, top.cy, top.right, top.cy, stroke=P.WOOD_DARK, stroke_width=5 * k)
    # the papered panel, lit from the side the light comes from
    svg.rect(*paper, fill=svg.linear([(0, M.lit(PAPER_DOOR, lt, 0.3)), (1, PAPER_DOOR)],
                                     x2=1, y2=0) if lt.dx > 0 else PAPER_DOOR,
             stroke=P.INK, stroke_width=P.THIN)
    for j in range(1, 3):       # the seams between the paper's sheets
        y = paper.y + paper.h * j / 3
        svg.line(paper.x + 4, y, paper.right - 4, y, stroke=P.PAPER_SHADE, stroke_width=2)
    for j in range(3):          # a faint pattern of pines on the paper
        px, py = paper.x + paper.w * (.22 + j * .28), paper.y + paper.h * (.35 + (j % 2) * .25)
        svg.polygon([(px - paper.w * .09, py), (px, py - paper.h * .1), (px + paper.w * .09, py)],
                    fill=P.GREEN, opacity=0.35)
    # the kick panel: a raised board in its frame
    svg.rect(*foot, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(*foot.inset(10 * k), rx=4 * k, fill=M.lit(P.WOOD, lt, 0.2), stroke=P.WOOD_DARK,
             stroke_width=P.THIN)
    # the edge away from the light a shade darker, so the door stands in its frame
    edge = 8 * k
    svg.rect(d.right - edge if lt.dx > 0 else d.x, d.y, edge, d.h, fill=lt.shade,
             fill_opacity=round(0.3 * lt.strength, 3))
    # the pull's hollow on the stile side, where a hand reaches: brass rim, dark inside
    hx, hy, hr = paper.x + paper.w * .8, paper.y + paper.h * .55, 20 * k
    svg.circle(hx, hy, hr * 1.25, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(hx, hy, hr * .8, fill="#3a2a1c")
    svg.circle(hx - hr * .3, hy - hr * .3, hr * .25, fill=P.BRASS_DARK, opacity=0.6)


def tatami_room(svg: Svg, b: Box) -> None:
    wall_c, shade, floor, floor_shade = P.ROOMS["owner"]
    svg.rect(*b, fill=wall_c)
    fy = b.y + b.h * .62
    svg.rect(b.x, fy, b.w, b.bottom - fy, fill=floor)
    # the mats' borders end square at the doorway's edges (no caps poking past the door)
    svg.line(b.x + b.w * .5, fy, b.x + b.w * .5, b.bottom, stroke=P.GREEN_DARK,
             stroke_width=max(4, b.w * .02), stroke_linecap="butt")
    svg.line(b.x, fy + (b.bottom - fy) * .5, b.right, fy + (b.bottom - fy) * .5,
             stroke=P.GREEN_DARK, stroke_width=max(4, b.w * .02), stroke_linecap="butt")
    svg.rect(b.x + b.w * .3, b.y + b.h * .12, b.w * .4, b.h * .36, fill=P.PAPER,
             stroke=P.WOOD_DARK, stroke_width=P.THIN)   # a hanging scroll
    svg.rect(b.x + b.w * .1, fy - b.h * .05, b.w * .8, b.h * .05, fill=P.WOOD_DARK)


def changing_door(svg: Svg, b: Box) -> None:
    """The sliding door to the changing room with its two-coloured noren."""
    svg.rect(b.x - 20, b.y - 20, b.w + 40, b.h + 20, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(*b, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
    g = box(b.x + b.w * .1, b.y + b.h * .3, b.w * .8, b.h * .35)
    svg.rect(*g, fill="#fbefd2", stroke=P.INK, stroke_width=P.THIN)
    svg.line(g.cx, g.y, g.cx, g.bottom, stroke=P.WOOD_DARK, stroke_width=P.THIN)
    split_noren(svg, box(b.x + 6, b.y + 10, b.w - 12, b.h * .28))


def split_noren(svg: Svg, b: Box) -> None:
    props.noren(svg, box(b.x, b.y, b.w / 2, b.h), colour=P.NOREN_BLUE, mark=props.man_mark,
                halves=1)
    props.noren(svg, box(b.cx, b.y, b.w / 2, b.h), colour=P.RED, mark=props.woman_mark,
                halves=1)


def shoe_lockers(svg: Svg, b: Box, first: int = 21, cols: int = 5, rows: int = 2, missing: int = 26,
                 numbers: bool = True) -> None:
    F.shadow(svg, b)
    svg.rect(*b, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    gap = b.w * .025
    cw, ch = (b.w - gap * (cols + 1)) / cols, (b.h - gap * (rows + 1)) / rows
    for r in range(rows):
        for c in range(cols):
            n = first + r * cols + c
            d = box(b.x + gap + c * (cw + gap), b.y + gap + r * (ch + gap), cw, ch)
            svg.rect(*d, rx=4, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.THIN)
            tag = box(d.x + d.w * .2, d.y + d.h * .2, d.w * .6, d.h * .5)
            if n == missing:
                svg.rect(*tag, rx=4, fill=P.WOOD_DEEP)
                svg.circle(tag.cx, tag.y + tag.h * .15, tag.w * .06, fill=P.INK)
            else:
                svg.rect(*tag, rx=4, fill="#e8c896", stroke=P.INK, stroke_width=2)
                if numbers:
                    symbols.word(svg, str(n), tag.inset(tag.w * .1), P.INK)


def milk_fridge(svg: Svg, b: Box, caps_row: bool = True) -> None:
    F.shadow(svg, b)
    svg.rect(*b, rx=16, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(b.x, b.y, b.w, b.h * .1, rx=16, fill=P.RED, stroke=P.INK, stroke_width=P.THIN)
    glass = box(b.x + b.w * .08, b.y + b.h * .14, b.w * .84, b.h * .7)
    svg.rect(*glass, fill="#cfe3ea", stroke=P.INK, stroke_width=P.THIN)
    rows = 3
    kinds = (("#f3c873", P.FIRE), (P.WHITE, P.NOREN_BLUE), ("#b27b4a", P.WOOD_DARK))
    for r in range(rows):
        y = glass.y + glass.h * (r + 1) / rows
        svg.line(glass.x, y, glass.right, y, stroke=P.IRON_LIGHT, stroke_width=P.THIN)
        n = 5
        for k in range(n):
            bw = glass.w / n
            body, cap = kinds[r]
            bh = glass.h / rows * .78
            x = glass.x + bw * (k + .5)
            svg.rect(x - bw * .3, y - bh * .8, bw * .6, bh * .8, rx=bw * .16, fill=body,
                     stroke=P.INK, stroke_width=2)
            svg.rect(x - bw * .18, y - bh, bw * .36, bh * .24, fill=body, stroke=P.INK,
                     stroke_width=2)
            svg.ellipse(x, y - bh, bw * .2, bh * .05, fill=cap)
    svg.rect(glass.right - 24, glass.y + glass.h * .3, 12, glass.h * .3, rx=6,
             fill=P.IRON_LIGHT)
    svg.rect(*glass, fill=P.WHITE, fill_opacity=0.15)


def price_board(svg: Svg, b: Box, slip: bool = True) -> None:
    """Prices as pictures: an adult, a child and an infant, each with its price in yen."""
    F.shadow(svg, b)
    svg.rect(*b, rx=12, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    inner = b.inset(min(b.w, b.h) * .05)
    svg.rect(*inner, rx=8, fill="#f2e6c8")
    rows = (("480", 1.0), ("180", .75), ("80", .5))
    for k, (price, size) in enumerate(rows):
        row = box(inner.x, inner.y + inner.h * (.1 + k * .3), inner.w, inner.h * .26)
        person(svg, row.x + row.w * .2, row.bottom, row.h * size)
        symbols.word(svg, price, box(row.x + row.w * .4, row.y + row.h * .15, row.w * .52,
                                     row.h * .7), P.RED_DARK)
    if slip:
        s = box(inner.x + inner.w * .03, inner.y + inner.h * .01, inner.w * .38,
                inner.h * .08)
        svg.rect(*s, fill=P.WHITE, stroke=P.INK, stroke_width=2)
        for k in range(3):      # lines of small print, too fine to read from here
            svg.line(s.x + s.w * .1, s.y + s.h * (.3 + k * .2), s.x + s.w * (.9 - k * .2),
                     s.y + s.h * (.3 + k * .2), stroke=P.STONE_DARK, stroke_width=max(1, s.h * .06))


def person(svg: Svg, cx: float, bottom: float, h: float) -> None:
    svg.circle(cx, bottom - h * .82, h * .16, fill=P.NOREN_BLUE)
    svg.path(f"M {cx - h * .2} {bottom} L {cx - h * .16} {bottom - h * .6} H {cx + h * .16} "
             f"L {cx + h * .2} {bottom} Z", fill=P.NOREN_BLUE)


def platform_scale(svg: Svg, b: Box) -> None:
    props.floor_shadow(svg, b)
    svg.rect(b.x, b.bottom - b.h * .16, b.w * .7, b.h * .16, rx=8, fill=P.IRON_LIGHT,
             stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(b.x + b.w * .52, b.y + b.h * .2, b.w * .08, b.h * .66, fill=P.IRON, stroke=P.INK,
             stroke_width=P.THIN)
    svg.rect(b.x + b.w * .12, b.y + b.h * .16, b.w * .56, b.h * .06, fill=P.BRASS,
             stroke=P.INK, stroke_width=P.THIN)
    svg.circle(b.x + b.w * .16, b.y + b.h * .26, b.h * .05, fill=P.IRON, stroke=P.INK,
               stroke_width=2)
    for k in range(3):
        w = b.w * (.22 - k * .05)
        svg.rect(b.x + b.w * .86 - w / 2, b.bottom - (k + 1) * b.h * .1, w, b.h * .1, rx=4,
                 fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)


def plaque_beam(svg: Svg, b: Box) -> None:
    svg.rect(0, b.y, 1080, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    for x in (60, 1020):
        svg.circle(x, b.cy, 10, fill=P.IRON)


def open_drawer(svg: Svg, pull: bool) -> None:
    """The high seat's drawer pulled out towards the viewer, seen from above."""
    M.planks(svg, box(0, 200, 1080, 1390), M.light(ROOM), "seat", P.WOOD, width=180,
             vertical=False)
    svg.polygon([(160, 420), (920, 420), (1040, 1330), (40, 1330)], fill=P.WOOD_LIGHT,
                stroke=P.INK, stroke_width=P.OUTLINE)
    svg.polygon([(220, 470), (860, 470), (960, 1210), (120, 1210)], fill=P.WOOD_DEEP,
                stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(40, 1210, 1000, 160, rx=10, fill=P.WOOD_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.circle(540, 1290, 24, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    if pull:
        items.draw_item(svg, 1, 1, box(330, 600, 420, 420))


def milk_cap(svg: Svg, cx: float, cy: float, r: float) -> None:
    svg.circle(cx, cy, r, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(cx, cy, r * .85, stroke=P.FIRE, stroke_width=max(3, r * .05))
    svg.circle(cx - r * .15, cy + r * .05, r * .35, fill="#f7a24b", stroke=P.INK,
               stroke_width=P.THIN)       # an orange
    svg.path(f"M {cx - r * .15} {cy - r * .3} q {r * .2} -{r * .2} {r * .4} -{r * .1}",
             stroke=P.GREEN_DARK, stroke_width=max(3, r * .06))
    svg.circle(cx + r * .35, cy + r * .2, r * .22, fill="#f26f6f", stroke=P.INK,
               stroke_width=P.THIN)       # and a strawberry beside it


# --- views --------------------------------------------------------------------------------

DAWN = [(0, "#f2b58a"), (.6, "#f7dcb4"), (1, "#c9b9a6")]


def north(svg: Svg, world: World, name: str | None = None, open_: bool = False) -> None:
    """View 166; open_: the door unlocked (the chain and padlock, kesi 6 and 7, are gone
    from across it): the leaves slid apart on the street, the chain hanging from its
    bracket with the open padlock, as the door's close view 148 shows it."""
    s = world.views[166].spot
    door = props.at(s("FrontDoor"), 30, 20, DOOR_166.w, DOOR_166.h)
    wall(svg)
    notice(svg, props.at(s("Notice"), 50, 40, 260, 300))
    lamp(svg, s("Lantern").cx, s("Lantern").y + 10, 90)
    # the lantern's warm pool on the floor boards below it
    svg.ellipse(s("Lantern").cx, backdrop.FLOOR + 40, 330, 60, fill=svg.radial(
        [(0, LAMP_GLOW, 0.4), (0.6, LAMP_GLOW, 0.15), (1, LAMP_GLOW, 0)]))
    glass_doors(svg, door, outside=svg.linear(DAWN) if open_ else P.NIGHT,
                apart=1.0 if open_ else 0.0)
    r = props.region(world, 6)
    chain_brackets(svg, door, 1)
    if open_:       # let down from the left bracket, as the close view 148 has it
        x = door.x + door.w * .074
        hanging_chain(svg, x, r.y + 60, door.y + door.h * .76, link=30)
        fish_padlock(svg, x, door.y + door.h * .83, 100, open_=True)
    else:
        door_handle(svg, door, P.THIN)
    umbrella_stand(svg, props.at(s("Umbrellas"), 10, 50, 230, 270))   # under the padlock


def east(svg: Svg, world: World, name: str | None = None, drawer_open: bool = False) -> None:
    """View 167; drawer_open: the pull has been taken and the drawer stands pulled out,
    empty, its dials at the setting that opened it."""
    s = world.views[167].spot
    wall(svg)
    with scaled(svg, props.at(s("Clock"), 210, -4, 320, 390), 800, 1230):
        karakuri_clock(svg)
    d = s("Drawer")
    high_seat(svg, props.at(d, 0, -40, 740, 330))
    front = props.at(d, 30, 30, 680, 230)
    if drawer_open:
        pulled_drawer(svg, front, world.level["locks"]["Vexabox3Answer"]["answer"])
    else:
        drawer_front(svg, front)
    tray = s("CoinTray")
    ticket_stub(svg, props.at(tray, 65, 273, 90, 56))   # behind the tray, as close up
    coin_tray(svg, props.at(tray, 50, 300, 260, 110))
    cat = props.at(s("LuckyCat"), 90, 140, 180, 240)
    M.foot_shadow(svg, cat.cx, cat.bottom - 4, cat.w * .4, M.light(svg.room), 8)
    lucky_cat(svg, cat)


def south(svg: Svg, world: World, name: str | None = None, owner_open: bool = False) -> None:
    """View 168; owner_open: the brass pull fitted and the owner's door slid open on the
    tatami room, as its close views 101 and 120 show it."""
    s = world.views[168].spot
    wall(svg)
    plaque_beam(svg, box(0, s("Beam").y + 30, 1080, 60))
    # the 'Thank you' plaque hung on two strings from the beam, as close up (159)
    w = world.views[168].writing[0]
    for x in (w.x + 40, w.right - 40):
        svg.line(x, s("Beam").y + 90, x, w.y, stroke=P.INK, stroke_width=P.THIN)
    F.plaque(svg, w, fill=P.WOOD_LIGHT)
    changing_door(svg, props.at(s("ChangingNoren"), 30, 130, 300, 1000))
    paper_door(svg, props.at(s("OwnersDoor"), 30, 30, 300, 790),
               "fitted" if owner_open else "nopull")


def west(svg: Svg, world: World, name: str) -> None:
    s = world.views[169].spot
    wall(svg)
    price_board(svg, props.at(s("PriceBoard"), 20, 20, 700, 340))
    shoe_lockers(svg, props.at(s("ShoeLockers"), 20, 20, 320, 340), numbers=False)
    milk_fridge(svg, props.at(s("MilkFridge"), 50, 0, 260, 710))
    platform_scale(svg, props.at(s("Scale"), 30, 90, 300, 210))


def price_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    price_board(svg, box(130, 200, 820, 1210))     # its shadow ends above the down arrow


def price_print(svg: Svg, world: World, name: str) -> None:
    """The small print: soap 30 yen, towel 50 yen, as a soap bar and a towel."""
    near(svg)
    s = box(140, 380, 800, 800)
    F.shadow(svg, s)
    svg.rect(*s, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(220, 520, 220, 130, rx=40, fill="#f3b9a0", stroke=P.INK, stroke_width=P.OUTLINE)
    symbols.word(svg, "30", box(500, 470, 360, 220), P.RED_DARK)
    svg.rect(230, 820, 200, 200, rx=12, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.line(230, 880, 430, 880, stroke=P.NOREN_BLUE, stroke_width=14)
    symbols.word(svg, "50", box(500, 800, 360, 220), P.RED_DARK)


def fridge_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    milk_fridge(svg, box(120, 200, 840, 1210))     # its shadow ends above the down arrow


def lockers_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    shoe_lockers(svg, box(60, 420, 960, 820))


def umbrella_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1300)
    umbrella_stand(svg, box(240, 260, 600, 1100))  # its shadow ends above the down arrow


def notice_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    w = world.views[69].writing[0]
    F.plaque(svg, box(w.x - 30, w.y - 60, w.w + 60, w.h + 120), fill=P.WHITE)
    svg.circle(540, w.y - 40, 12, fill=P.RED)


def clock_near(open_: bool) -> Drawer:
    """Views 171 (doors shut) and 70 (the playing music box held up to it, set in front of
    its winding hole: the doors open, the dolls out)."""
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        with svg.group("translate(150 194) scale(0.99)"):   # its roof under the top strip,
            karakuri_clock(svg, open_=open_)             # its shadow above the arrow
        if open_:
            items.draw_item(svg, 10, 2, box(170, 1110, 260, 260))
            for k in range(3):      # the tune rising from it
                x, y = 420 + k * 40, 1130 - k * 50
                svg.path(f"M {x} {y} v -34 l 16 -6 v 34", stroke=P.GOLD, stroke_width=6)
                svg.circle(x - 5, y, 7, fill=P.GOLD)
    return draw


def coin_tray_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    ticket_stub(svg, box(200, 260, 320, 200))
    coin_tray(svg, box(140, 700, 800, 460))


def lucky_cat_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    lucky_cat(svg, box(120, 200, 840, 1150))


def noren_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    split_noren(svg, box(80, 260, 920, 1100))


def front_door(state: str) -> Drawer:
    """The front door close up: locked (chain, fish padlock, handle), rattled (the same,
    shaking), open (the leaves apart, the street at first light)."""
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        b = box(110, 220, 860, 1190)
        glass_doors(svg, b, outside=svg.linear(DAWN) if state == "open" else P.NIGHT,
                    apart=1.0 if state == "open" else 0.0)
        chain_brackets(svg, b, 1.3)
        if state == "open":
            # the chain let down from its bracket on the left, the padlock open at its end
            x = b.x + b.w * .074
            hanging_chain(svg, x, b.y + b.h * .48, b.y + b.h * .76, link=48)
            fish_padlock(svg, x, b.y + b.h * .83, 130, open_=True)
            return
        door_handle(svg, b, P.OUTLINE)
        shake = 14 if state == "rattled" else 0
        x0, x1 = b.x + b.w * .074, b.right - b.w * .074
        chain(svg, x0, x1, b.y + b.h * .455 + shake, b.y + b.h * .475, link=56)
        fish_padlock(svg, b.x + b.w * .28 + shake, b.y + b.h * .495, 190)
        if state == "rattled":
            for k in range(3):
                x = 860 + k * 30
                svg.path(f"M {x} 660 q 20 40 0 80 q -20 40 0 80", stroke=P.INK,
                         stroke_width=6)
    return draw


def scale_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1280)
    platform_scale(svg, box(140, 360, 800, 1000))


def owner_door(state: str) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        paper_door(svg, box(150, 220, 780, 1190), state)
    return draw


def drawer(state: str) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        near(svg)
        if state == "locked":
            M.planks(svg, box(0, 200, 1080, 1390), M.light(ROOM), "seat", P.WOOD, width=180,
                     vertical=False)
            w = world.views[116].writing[0]
            svg.rect(*w, rx=14, fill="#e2b886", stroke=P.WOOD_DARK, stroke_width=P.OUTLINE)
            # the front runs on past the screen's sides, clear of the game's eight dials
            svg.rect(-10, 500, 1100, 850, rx=16, fill=P.WOOD_LIGHT, stroke=P.INK,
                     stroke_width=P.OUTLINE)
            # a hollow behind each of the game's dials, a little larger than the dial and
            # clear of its neighbours'
            dials = world.level["locks"]["Vexabox3Answer"]["dials"]
            for dx, dy, dw, dh in dial_regions(dials):
                svg.rect(dx - 1, dy - 10, dw + 2, dh + 20, rx=10, fill=P.WOOD_DEEP,
                         stroke=P.INK, stroke_width=P.THIN)
            svg.rect(370, 1110, 340, 200, rx=20, fill=P.WOOD_DARK, stroke=P.INK,
                     stroke_width=P.THIN)
            return
        open_drawer(svg, pull=state == "pull")
    return draw


def beam_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    plaque_beam(svg, box(0, 420, 1080, 100))
    w = world.views[159].writing[0]
    for x in (w.x + 80, w.right - 80):
        svg.line(x, 520, x, w.y, stroke=P.INK, stroke_width=P.THIN)
    F.plaque(svg, w, fill=P.WOOD_LIGHT)


def winding_hole(svg: Svg, world: World, name: str) -> None:
    near(svg)
    M.planks(svg, box(0, 200, 1080, 1390), M.light(ROOM), "winding", P.WOOD, width=180,
             vertical=False)
    M.cast_shadow(svg, box(240, 520, 600, 600), M.light(ROOM), 20, rx=300)
    svg.circle(540, 820, 300, fill=M.brass_fill(svg, M.light(ROOM)), stroke=P.INK,
               stroke_width=P.OUTLINE)
    svg.circle(540, 820, 150, fill="#1d1a18", stroke=P.INK, stroke_width=P.OUTLINE)
    for x, y, r in ((420, 700, 30), (660, 760, 22), (600, 960, 36), (380, 930, 18)):
        svg.circle(x, y, r, fill=P.STONE_LIGHT, opacity=0.5)


def cap_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    milk_cap(svg, 540, 820, 360)


def stub_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    ticket_stub(svg, box(120, 520, 840, 560), big=True)


def coin_near(svg: Svg, world: World, name: str) -> None:
    near(svg)
    svg.ellipse(540, 820, 300, 440, fill=P.GOLD, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.ellipse(540, 820, 230, 360, stroke=P.BRASS_DARK, stroke_width=12)
    for y in (620, 720, 920, 1020):
        svg.line(400, y, 680, y, stroke=P.BRASS_DARK, stroke_width=8)


VIEWS: dict[int, Drawer] = {
    166: north, 167: east, 168: south, 169: west,
    65: price_near, 208: price_print, 66: fridge_near, 194: cap_near, 67: lockers_near,
    68: umbrella_near, 69: notice_near, 171: clock_near(False), 70: clock_near(True),
    170: winding_hole, 71: coin_tray_near, 195: stub_near, 72: lucky_cat_near,
    203: coin_near, 73: noren_near,
    147: front_door("locked"), 74: front_door("rattled"), 148: front_door("open"),
    89: scale_near,
    # once fitted, the pull stays on the door: 120 (the door open, seen again) shows it
    119: owner_door("nopull"), 101: owner_door("fitted"), 120: owner_door("fitted"),
    116: drawer("locked"), 117: drawer("pull"), 118: drawer("empty"),
    159: beam_near,
}

registry.draws_each({f"view{n:03d}": fn for n, fn in VIEWS.items()})
registry.draws_each({
    "kesi6": lambda svg, world, name: props.kesi(svg, world, 6, chain_166),
    "kesi7": lambda svg, world, name: props.kesi(svg, world, 7, padlock_166),
})

# What the player changes here, drawn over the walls (the flags are in the level data).
boiler_states.state(166, "DoorOpen", lambda svg, world: north(svg, world, open_=True))
boiler_states.state(167, "DrawerOpen", lambda svg, world: east(svg, world, drawer_open=True))
boiler_states.state(168, "OwnersDoorOpen", lambda svg, world: south(svg, world, owner_open=True))
