"""The owner's room: a tatami room with the shrine shelf (its three hollows in all eight
states, and the zodiac drawer that slides out beneath), the hanging scroll rolled and
unrolled, the tansu chest and its stuck drawer, the window's shutter down and up, and the
small things of an old man's room that a tap looks at."""
from __future__ import annotations

import math
from typing import Sequence

from art_types import Look, Point, Style, Svg, World
import backdrop
import furniture
import items
import materials as M
import owner_states
import palette as P
import pic_boiler
import pic_yard
import registry
import symbols
from world import Box

O: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.OUTLINE}
T: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.THIN}
ROOM = "owner"
TATAMI = P.ROOMS[ROOM][2]


def _floor_mat(svg: Svg, y: int = 1200) -> None:
    """The tatami in a close view: straw mat below y, with its dark cloth edge."""
    svg.rect(0, y, 1080, backdrop.BAR - y, fill=TATAMI)
    svg.rect(0, y, 1080, 26, fill=P.NOREN_BLUE)
    for ly in range(y + 56, backdrop.BAR - 10, 30):
        svg.line(0, ly, 1080, ly, stroke=P.ROOMS[ROOM][3], stroke_width=2)


# --- the shrine shelf and its drawer ------------------------------------------------------

HOLLOWS = ("fish", "bell", "fan")
# Which of the koi, the bell and the fan lie in their hollows in each view.
SHELF_STATES = {92: (), 93: ("fish",), 94: ("bell",), 95: ("fan",), 96: ("fish", "bell"),
                97: ("bell", "fan"), 98: ("fish", "fan"), 99: ("fish", "bell", "fan")}
GIFT = {"fish": (4, 1), "bell": (3, 2), "fan": (2, 1)}


def _hollow(svg: Svg, kind: str, b: Box) -> None:
    """The carved hollow of a gift's shape, dark in the pale wood: cut just inside the
    gift's own outline, rim and all, so the gift set down in it hides it."""
    c: dict[str, Style] = {"fill": P.WOOD_DEEP, "stroke": P.WOOD_DARK, "stroke_width": 8}
    if kind == "fish":
        body, tail = items.koi_outline(_gift_box(b), grow=-2)
        svg.polygon(tail, **c)
        svg.ellipse(*body, **c)
    elif kind == "bell":
        svg.polygon(items.bell_outline(_gift_box(b), grow=-2), **c)
    else:
        svg.polygon(items.fan_outline(_gift_box(b), grow=-2), **c)


def _gift_box(hb: Box) -> Box:
    """Where a gift lies in its hollow's cell."""
    return hb.inset(min(hb.w, hb.h) * 0.04)


def _shrine(svg: Svg, b: Box, lying: Sequence[str] = (), hollows: bool = True) -> None:
    """The shrine shelf: a little roofed shrine on a board with three carved hollows.
    b is the board with the hollows (the Hollows hotspot in the close views). Without
    hollows, the board's face is plain: the wall view stands for all eight states."""
    # the small shrine above the board, and its rope with paper streamers
    roof_w = b.w * 0.5
    sx = b.cx - roof_w / 2
    top = b.y - b.h * 0.85
    svg.rect(sx + roof_w * 0.15, top + b.h * 0.25, roof_w * 0.7, b.h * 0.6, fill=P.WOOD_LIGHT,
             **O)
    svg.rect(sx + roof_w * 0.38, top + b.h * 0.4, roof_w * 0.24, b.h * 0.45, fill=P.WOOD_DARK,
             **T)
    svg.polygon([(sx - 20, top + b.h * 0.27), (b.cx, top), (sx + roof_w + 20, top + b.h * 0.27)],
                fill=P.WOOD_DARK, **O)
    svg.path(f"M {b.x} {b.y - 6} C {b.x + b.w * 0.3} {b.y + b.h * 0.1} {b.right - b.w * 0.3} "
             f"{b.y + b.h * 0.1} {b.right} {b.y - 6}", stroke=P.INK,
             stroke_width=b.h * 0.08 + 6)
    svg.path(f"M {b.x} {b.y - 6} C {b.x + b.w * 0.3} {b.y + b.h * 0.1} {b.right - b.w * 0.3} "
             f"{b.y + b.h * 0.1} {b.right} {b.y - 6}", stroke=P.PAPER_SHADE,
             stroke_width=b.h * 0.08)
    # the board itself
    furniture.shadow(svg, b)
    svg.rect(*b, rx=12, fill=P.WOOD_LIGHT, **O)
    svg.rect(b.x, b.bottom - b.h * 0.12, b.w, b.h * 0.12, rx=6, fill=P.WOOD, **T)
    if not hollows:
        svg.rect(*b.inset(min(b.w, b.h) * 0.12), rx=8, stroke=P.WOOD, stroke_width=6)
        return
    cell = b.w / 3
    for k, kind in enumerate(HOLLOWS):
        hb = Box((b.x + k * cell, b.y + b.h * 0.05, cell, b.h * 0.8))
        _hollow(svg, kind, hb)
        if kind in lying:
            items.draw_item(svg, *GIFT[kind], _gift_box(hb))


def _dial_face(svg: Svg, b: Box, dials: int = 4, signs: Sequence[str] | None = None,
               numbers: bool = True) -> None:
    """A drawer face set with round dials. Shut, they show the lock's first value, where
    every dial starts on view 18 (as the lobby's drawer shows its waves); opened, they
    stay at the setting that opened it (`signs`)."""
    furniture.shadow(svg, b)
    svg.rect(*b, rx=12, fill=P.WOOD, **O)
    faces = signs if signs is not None else [symbols.ZODIAC[0]] * dials
    for k in range(dials):
        cx = b.x + b.w * (k + 0.5) / dials
        r = min(b.h * 0.32, b.w / dials * 0.36)
        cy = b.cy - (b.h * 0.08 if numbers else 0)
        svg.circle(cx, cy, r, fill=P.PAPER, **O)
        symbols.draw(svg, faces[k], (cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44),
                     P.INK, P.PAPER, weight=1.2)
        if numbers:
            n = min(40, b.h * 0.2)
            symbols.draw(svg, str(k + 1), (cx - n / 2, b.bottom - n - 6, n, n), P.GOLD,
                         weight=1.4)


def _opened_with(world: World) -> list[str]:
    """The zodiac lock's answer: what its dials show once the drawer is open."""
    return world.level["locks"]["Vexabox2Answer"]["answer"]


def _drawer_pulled(svg: Svg, b: Box, signs: Sequence[str]) -> None:
    """The zodiac drawer pulled right out and empty, seen a little from above: its dark
    inside behind the face, the face's dials at the setting that opened it."""
    face = Box((b.x, b.y + b.h * 0.45, b.w, b.h * 0.55))
    svg.polygon([(b.x + b.w * 0.06, b.y), (b.right - b.w * 0.06, b.y), (face.right, face.y),
                 (face.x, face.y)], fill=P.WOOD_DARK, **O)
    svg.polygon([(b.x + b.w * 0.1, b.y + b.h * 0.06), (b.right - b.w * 0.1, b.y + b.h * 0.06),
                 (face.right - b.w * 0.04, face.y), (face.x + b.w * 0.04, face.y)],
                fill=P.WOOD_DEEP)
    _dial_face(svg, face, signs=signs, numbers=False)


def shrine_shelf(svg: Svg, world: World, name: str, drawer_open: bool = False) -> None:
    """Views 92-99: the shelf's three hollows with the gifts set down in them; with all
    three, the drawer beneath has slid out (and, the mallet taken, stands open)."""
    n = int(name[4:])
    look = world.views[n]
    backdrop.near_view(svg, ROOM)
    h = look.hotspots.get("Hollows") or world.views[92].spot("Hollows")
    _shrine(svg, h, lying=SHELF_STATES[n])
    if n == 99:
        d = look.spot("ShrineDrawer")
        drawer = Box((d.x + 20, d.y + 40, d.w - 40, d.h - 80))
        svg.rect(drawer.x + 30, h.bottom, drawer.w - 60, drawer.y - h.bottom, fill=P.WOOD_DEEP)
        if drawer_open:
            _drawer_pulled(svg, Box((d.x, h.bottom + 10, d.w, d.bottom - h.bottom - 10)),
                           _opened_with(world))
        else:
            _dial_face(svg, drawer)


def zodiac_lock(svg: Svg, world: World, name: str) -> None:
    """View 18: the drawer's face close up. The four dials are pictures of their own laid
    over the wells drawn here; the Try button lies over the slot below."""
    look = world.views[18]
    backdrop.near_view(svg, ROOM)
    # the face runs on past the screen's sides: the game's dials span nearly its width,
    # and a face edge beside them would touch them
    face = Box((-10, 200, 1100, 1180))
    furniture.shadow(svg, face)
    svg.rect(*face, rx=20, fill=P.WOOD, **O)
    for b in look.writing:
        furniture.plaque(svg, b.inset(-30))   # a margin round the game's words
    for k, x in enumerate((122, 401, 679, 958)):
        well = Box((x - 104, 548, 208, 224))
        svg.rect(*well, rx=24, fill=P.WOOD_DEEP, **O)
        plate = Box((x - 45, 800, 90, 90))
        svg.circle(plate.cx, plate.cy, 45, fill=P.WOOD_DARK, **T)
        symbols.draw(svg, str(k + 1), plate.inset(14), P.GOLD, weight=1.4)
    svg.rect(370, 1110, 340, 200, rx=30, fill=P.WOOD_DEEP, **O)


def zodiac_open(svg: Svg, world: World, name: str) -> None:
    """Views 19 (the drawer open, the mallet inside) and 20 (open and empty)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    front = Box((120, 1100, 840, 260))
    svg.polygon([(180, 420), (900, 420), (960, 1100), (120, 1100)], fill=P.WOOD_DEEP, **O)
    svg.polygon([(230, 470), (850, 470), (900, 1080), (180, 1080)], fill=P.WOOD_DARK)
    if n == 19:
        items.draw_item(svg, 2, 2, Box((260, 440, 560, 640)))
    _dial_face(svg, front, signs=_opened_with(world), numbers=False)


# --- the scroll ----------------------------------------------------------------------------

def _scroll(svg: Svg, b: Box, unrolled: bool) -> None:
    """A hanging scroll in box b: unrolled, its paper hangs full length; rolled, the roll
    hangs low on a long cord. The roller's end has the square socket for the crank."""
    nail = (b.cx, b.y)
    svg.circle(*nail, max(6, b.w * 0.02), fill=P.IRON, **T)
    if unrolled:
        top, bottom = b.y + b.h * 0.06, b.bottom - b.h * 0.08
        svg.polyline([(b.x + b.w * 0.3, top), nail, (b.right - b.w * 0.3, top)], stroke=P.INK,
                     stroke_width=max(3, b.w * 0.008))
        furniture.shadow(svg, Box((b.x + b.w * 0.1, top, b.w * 0.8, bottom - top)))
        svg.rect(b.x + b.w * 0.03, top, b.w * 0.94, bottom - top, fill=P.GREEN_DARK, **O)
        svg.rect(b.x + b.w * 0.08, top + b.h * 0.03, b.w * 0.84, bottom - top - b.h * 0.06,
                 fill=P.PAPER, **T)
        svg.rect(b.x + b.w * 0.05, top - 12, b.w * 0.9, 24, rx=10, fill=P.WOOD_DARK, **T)
        roll_y = bottom
    else:
        roll_y = b.bottom - b.h * 0.15
        svg.polyline([(b.x + b.w * 0.15, roll_y), nail, (b.right - b.w * 0.15, roll_y)],
                     stroke=P.INK, stroke_width=max(3, b.w * 0.008))
        # the roll: silk and paper wound thick about the roller, tied with its cord
        roll = Box((b.x + b.w * 0.08, roll_y - b.h * 0.07, b.w * 0.84, b.h * 0.14))
        svg.rect(*roll, rx=roll.h * 0.45, fill=P.GREEN_DARK, **O)
        svg.rect(roll.x + 16, roll.y + roll.h * 0.2, roll.w - 32, roll.h * 0.14, rx=6,
                 fill=P.GREEN, fill_opacity=0.7)
        for k in (0.3, 0.7):
            x = roll.x + roll.w * k
            svg.rect(x - 12, roll.y - 4, 24, roll.h + 8, rx=8, fill=P.RED, **T)
    r = b.h * 0.035
    svg.rect(b.x, roll_y - r, b.w, 2 * r, rx=r, fill=P.WOOD, **O)
    for x in (b.x, b.right):
        svg.rect(x - r * 1.2, roll_y - r * 1.2, r * 2.4, r * 2.4, rx=6, fill=P.IRON, **O)
    # the socket: square, at the right end
    svg.rect(b.right - r * 0.55, roll_y - r * 0.55, r * 1.1, r * 1.1, fill=P.INK)


def scroll(svg: Svg, world: World, name: str) -> None:
    """Views 100 (rolled up) and 105 (unrolled by the crank: a poem, scene text)."""
    n = int(name[4:])
    look = world.views[n]
    backdrop.near_view(svg, ROOM)
    # the unrolled paper is the poem's blank, wider than its words by a margin
    _scroll(svg, Box((200, 220, 680, 1180)), unrolled=(n == 105))


# --- the tansu chest ----------------------------------------------------------------------

def _tansu(svg: Svg, b: Box, top: str = "shut") -> None:
    """The chest of drawers: top is "stuck" (swollen, cracked), "loose" (pulled out a bit)
    or "shut"."""
    furniture.shadow(svg, b)
    svg.rect(*b, rx=8, fill=P.WOOD, **O)
    rows = [0.28, 0.24, 0.24, 0.24]
    y = b.y
    pad = b.w * 0.04
    for k, frac in enumerate(rows):
        h = b.h * frac
        d = Box((b.x + pad, y + pad * 0.6, b.w - 2 * pad, h - pad * 1.2))
        if k == 0 and top == "loose":
            svg.rect(*d, rx=6, fill=P.WOOD_DEEP)                  # the dark gap it left
            d = Box((d.x - 30, d.y + 34, d.w + 60, d.h))
            svg.polygon([(d.x + 30, d.y - 34), (d.right - 30, d.y - 34), (d.right, d.y),
                         (d.x, d.y)], fill=P.WOOD_LIGHT, **T)     # its top, seen pulled out
            svg.rect(d.x + 10, d.bottom, d.w - 20, 18, fill=P.SHADOW, fill_opacity=0.35)
        svg.rect(*d, rx=6, fill=P.WOOD_LIGHT, **O)
        for s in (0.3, 0.7):
            hx = d.x + d.w * s
            svg.rect(hx - d.w * 0.06, d.cy - d.h * 0.06, d.w * 0.12, d.h * 0.12, rx=4,
                     fill=P.IRON, **T)
            svg.path(f"M {hx - d.w * 0.05} {d.cy} a {d.w * 0.05} {d.h * 0.14} 0 0 0 "
                     f"{d.w * 0.1} 0", stroke=P.INK, stroke_width=max(4, d.h * 0.04))
        if k == 0 and top == "stuck":
            for cx in (d.x + d.w * 0.15, d.right - d.w * 0.15):
                svg.polyline([(cx, d.y + 6), (cx - 14, d.y + d.h * 0.35), (cx + 10, d.y + d.h * 0.6),
                              (cx - 6, d.bottom - 6)], stroke=P.WOOD_DEEP, stroke_width=6)
            svg.rect(d.x - 6, d.y - 6, d.w + 12, d.h + 12, rx=10, stroke=P.WOOD_DEEP,
                     stroke_width=8)
        y += h


def tansu(svg: Svg, world: World, name: str) -> None:
    """Views 131 (the top drawer swollen shut) and 132 (knocked loose, out a little)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    _floor_mat(svg, 1400)
    _tansu(svg, Box((140, 600, 800, 800)), top="stuck" if n == 131 else "loose")


def tansu_drawer(svg: Svg, world: World, name: str) -> None:
    """Views 133 (the drawer pulled out, the crank inside) and 134 (empty)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    svg.polygon([(200, 420), (880, 420), (980, 1160), (100, 1160)], fill=P.WOOD_LIGHT, **O)
    svg.polygon([(240, 460), (840, 460), (920, 1120), (160, 1120)], fill=P.WOOD_DARK)
    if n == 133:
        items.draw_item(svg, 1, 2, Box((260, 440, 560, 640)))
    front = Box((100, 1160, 880, 220))
    furniture.shadow(svg, front)
    svg.rect(*front, rx=8, fill=P.WOOD_LIGHT, **O)
    for s in (0.3, 0.7):
        svg.rect(front.x + front.w * s - 50, front.cy - 20, 100, 40, rx=6, fill=P.IRON, **T)


# --- the window and its shutter -------------------------------------------------------------

def _window_shutter(svg: Svg, b: Box, up: bool) -> Box:
    """The owner's window from inside: two glass panes in their sashes, and beyond the
    glass the wooden shutter, down, or wound up into its box (the yard beyond). Seen from
    the yard (pic_yard.owners_window) it has the same two panes and the same wooden roll."""
    furniture.shadow(svg, b)
    svg.rect(*b, fill=P.WOOD_DARK, **O)
    inner = b.inset(30)
    if up:
        svg.rect(*inner, fill=P.NIGHT)
        _yard_beyond(svg, inner)
        svg.rect(inner.x, inner.y, inner.w, inner.h * 0.1, fill=P.WOOD, **T)   # rolled up
    else:
        svg.rect(*inner, fill=P.WOOD, **T)
        n = 8
        for k in range(1, n):
            y = inner.y + inner.h * k / n
            svg.line(inner.x, y, inner.right, y, stroke=P.WOOD_DARK, stroke_width=6)
    _panes(svg, inner)
    return inner


def _panes(svg: Svg, b: Box) -> None:
    """Two sashes side by side, each a pane of glass with a glint."""
    bar = max(8, b.w * 0.025)
    for k in range(2):
        pane = Box((b.x + k * b.w / 2, b.y, b.w / 2, b.h))
        svg.rect(*pane, stroke=P.WOOD_LIGHT, stroke_width=bar)
        svg.rect(*pane, **T)
        svg.line(pane.x + pane.w * 0.2, pane.y + pane.h * 0.35, pane.x + pane.w * 0.4,
                 pane.y + pane.h * 0.15, stroke=P.WHITE, stroke_width=max(3, bar * 0.5),
                 opacity=0.5)


def _yard_beyond(svg: Svg, b: Box) -> None:
    """The back yard at night through the window: the thin moon over the storehouse's white
    wall, as the yard's north wall has them."""
    pic_yard.moon(svg, b.x + b.w * 0.75, b.y + b.h * 0.3, min(b.w, b.h) * 0.1)
    svg.rect(b.x, b.y + b.h * 0.72, b.w, b.h * 0.28, fill=P.STONE_DARK)
    svg.rect(b.x + b.w * 0.1, b.y + b.h * 0.45, b.w * 0.4, b.h * 0.4, fill=P.PAPER_SHADE, **T)
    svg.polygon([(b.x + b.w * 0.05, b.y + b.h * 0.47), (b.x + b.w * 0.3, b.y + b.h * 0.34),
                 (b.x + b.w * 0.55, b.y + b.h * 0.47)], fill=P.COAL, **T)
    for k in range(4):
        svg.circle(b.x + b.w * (0.15 + 0.2 * k), b.y + b.h * (0.18 + 0.07 * (k % 2)), 4,
                   fill=P.SNOW)


def _window_box(look: Look) -> Box:
    """The window in its close views (135, 138): as wide for its height as on the wall."""
    return Box((150, 560, 640, 460))


def _crank_in_socket(svg: Svg, cx: float, cy: float, k: int) -> None:
    """The iron crank fitted in its square socket at (cx, cy): its boss over the socket, the
    arm down and out, the wooden grip at its end; k is the boss's half width."""
    ex, ey = cx + k * 1.6, cy + k * 4.2
    svg.polyline([(cx, cy), (ex, ey)], stroke=P.INK, stroke_width=k * 0.95)
    svg.polyline([(cx, cy), (ex, ey)], stroke=P.IRON, stroke_width=k * 0.6)
    svg.rect(cx - k, cy - k, 2 * k, 2 * k, rx=k * 0.2, fill=P.IRON_LIGHT, **O)
    svg.rect(cx - k * 0.45, cy - k * 0.45, k * 0.9, k * 0.9, fill=P.IRON, **T)
    svg.ellipse(ex, ey, k * 0.75, k * 0.55, fill=P.WOOD, **O)
    svg.ellipse(ex, ey, k * 0.35, k * 0.25, fill=P.WOOD_LIGHT)


def window(svg: Svg, world: World, name: str, crank: bool = False) -> None:
    """Views 135 (the shutter down, its crank socket at the side) and 138 (wound up, the
    yard beyond; crank: the crank left in its socket, once it has wound the shutter)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    b = _window_box(world.views[n])
    _window_shutter(svg, b, up=(n == 138))
    # the winding box at the right side with its square socket
    s = Box((b.right + 30, b.cy - 110, 100, 220))
    svg.rect(*s, rx=10, fill=P.WOOD, **O)
    svg.circle(s.cx, s.cy, 38, fill=P.IRON, **O)
    svg.rect(s.cx - 16, s.cy - 16, 32, 32, fill=P.INK)
    if crank:
        _crank_in_socket(svg, s.cx, s.cy, 30)


# --- the four walls ---------------------------------------------------------------------

def _lantern(svg: Svg, b: Box, lit: bool = False) -> None:
    cx = b.cx
    svg.line(cx, b.y, cx, b.y + b.h * 0.12, stroke=P.INK, stroke_width=4)
    body = Box((cx - b.w * 0.3, b.y + b.h * 0.18, b.w * 0.6, b.h * 0.7))
    svg.rect(cx - b.w * 0.16, b.y + b.h * 0.12, b.w * 0.32, b.h * 0.07, fill=P.COAL, **T)
    # unlit, its paper takes the room's dim light, not a glow of its own
    svg.ellipse(body.cx, body.cy, body.w / 2, body.h / 2, fill=P.FIRE_LIGHT if lit else svg.linear(
        [(0, "#e4dccb"), (1, "#a89c86")], x1=0.2, y1=0, x2=0.8, y2=1), **O)
    for k in range(1, 6):
        y = body.y + body.h * k / 6
        half = body.w / 2 * math.sqrt(max(0, 1 - ((y - body.cy) / (body.h / 2)) ** 2))
        svg.line(cx - half, y, cx + half, y, stroke=P.PAPER_SHADE, stroke_width=3)
    svg.circle(cx, body.cy, body.w * 0.14, fill=P.RED)
    svg.rect(cx - b.w * 0.16, body.bottom - 6, b.w * 0.32, b.h * 0.07, fill=P.COAL, **T)


# The shrine shelf's board on the north wall, and where the zodiac drawer slides out under it
# (the states of view 172 are cut to these).
def _north_board(look: Look) -> Box:
    h = look.spot("ShrineShelf")
    return Box((h.x + 20, h.y + 180, h.w - 40, 210))


def _north_drawer(board: Box) -> Box:
    return Box((board.x + 60, board.bottom + 10, board.w - 120, 150))


def wall_north(svg: Svg, world: World, name: str, gifts: Sequence[str] = (),
               drawer: str = "shut") -> None:
    """View 172. gifts: which of the koi, the bell and the fan lie in their hollows;
    drawer: "shut" (in the shelf), "out" (slid out, dials shut) or "open" (pulled open,
    empty)."""
    look = world.views[172]
    backdrop.wall_view(svg, ROOM)
    s = look.spot("Scroll")
    _scroll(svg, Box((s.x + 60, s.y + 20, s.w - 120, s.h - 30)), unrolled=False)
    _lantern(svg, look.spot("Lantern").inset(30))
    h = look.spot("ShrineShelf")
    board = _north_board(look)
    svg.rect(h.x, board.bottom, 24, backdrop.FLOOR - board.bottom, fill=P.WOOD_DARK, **T)
    svg.rect(h.right - 24, board.bottom, 24, backdrop.FLOOR - board.bottom, fill=P.WOOD_DARK,
             **T)
    _shrine(svg, board, lying=gifts)
    d = _north_drawer(board)
    if drawer == "out":
        svg.rect(d.x + 20, board.bottom, d.w - 40, 20, fill=P.WOOD_DEEP)
        _dial_face(svg, Box((d.x, d.y + 10, d.w, d.h - 40)))
    elif drawer == "open":
        _drawer_pulled(svg, d, _opened_with(world))


def _tea_tray(svg: Svg, b: Box, chipped_at: int = 0) -> None:
    furniture.shadow(svg, b, 10)
    svg.rect(*b, rx=b.h * 0.2, fill=P.LACQUER, **O)
    r = b.h * 0.22
    for k, x in enumerate((b.x + b.w * 0.22, b.x + b.w * 0.45)):
        _cup(svg, Box((x - r, b.y + b.h * 0.15, 2 * r, 2 * r)), chipped=(k == chipped_at))
    _teapot(svg, Box((b.x + b.w * 0.58, b.y - b.h * 0.3, b.w * 0.36, b.h * 1.1)))


def _cup(svg: Svg, b: Box, chipped: bool = False) -> None:
    svg.polygon([(b.x, b.y), (b.right, b.y), (b.right - b.w * 0.12, b.bottom),
                 (b.x + b.w * 0.12, b.bottom)], fill=P.WHITE, **O)
    svg.ellipse(b.cx, b.y, b.w / 2, b.h * 0.1, fill=P.GREEN, **T)
    svg.line(b.x + b.w * 0.1, b.y + b.h * 0.45, b.right - b.w * 0.1, b.y + b.h * 0.45,
             stroke=P.NOREN_BLUE, stroke_width=max(3, b.h * 0.06))
    if chipped:
        svg.polygon([(b.x + b.w * 0.55, b.y - b.h * 0.1), (b.x + b.w * 0.8, b.y - b.h * 0.1),
                     (b.x + b.w * 0.68, b.y + b.h * 0.16)], fill=P.ROOMS[ROOM][0], **T)


def _teapot(svg: Svg, b: Box) -> None:
    svg.ellipse(b.cx, b.cy + b.h * 0.1, b.w * 0.4, b.h * 0.32, fill=P.IRON, **O)
    svg.line(b.right - b.w * 0.15, b.cy, b.right, b.cy - b.h * 0.2, stroke=P.IRON,
             stroke_width=max(10, b.w * 0.08))
    svg.path(f"M {b.x + b.w * 0.2} {b.cy - b.h * 0.1} C {b.x + b.w * 0.2} {b.y} "
             f"{b.right - b.w * 0.2} {b.y} {b.right - b.w * 0.2} {b.cy - b.h * 0.1}",
             stroke=P.INK, stroke_width=max(6, b.w * 0.04))


def _radio(svg: Svg, b: Box) -> None:
    furniture.shadow(svg, b, rx=b.h * 0.12)
    svg.rect(*b, rx=b.h * 0.12, fill=P.WOOD_DARK, **O)
    dial = Box((b.x + b.w * 0.06, b.y + b.h * 0.12, b.w * 0.4, b.h * 0.4))
    svg.rect(*dial, rx=8, fill=P.PAPER, **T)
    for k in range(6):
        x = dial.x + dial.w * (k + 0.5) / 6
        svg.line(x, dial.y + dial.h * 0.3, x, dial.y + dial.h * 0.6, stroke=P.INK,
                 stroke_width=max(2, b.w * 0.006))
    svg.line(dial.x + dial.w * 0.7, dial.y + dial.h * 0.15, dial.x + dial.w * 0.7,
             dial.bottom - dial.h * 0.1, stroke=P.RED, stroke_width=max(3, b.w * 0.01))
    grille = Box((b.x + b.w * 0.54, b.y + b.h * 0.1, b.w * 0.4, b.h * 0.55))
    svg.rect(*grille, rx=12, fill=P.WOOD_LIGHT, **T)
    for k in range(1, 6):
        y = grille.y + grille.h * k / 6
        svg.line(grille.x + 8, y, grille.right - 8, y, stroke=P.WOOD_DEEP,
                 stroke_width=max(3, b.h * 0.015))
    for x in (b.x + b.w * 0.18, b.x + b.w * 0.34):
        svg.circle(x, b.bottom - b.h * 0.2, b.h * 0.08, fill=P.BRASS, **T)


def wall_east(svg: Svg, world: World, name: str) -> None:
    look = world.views[173]
    backdrop.wall_view(svg, ROOM)
    # a carved transom high on the wall
    svg.rect(170, 230, 740, 160, fill=P.WOOD_DARK, **O)
    lattice = " ".join(f"M {x} 240 l 70 140 M {x + 70} 240 l -70 140" for x in range(180, 840, 70))
    svg.path(lattice, stroke=P.WOOD_LIGHT, stroke_width=8)
    svg.rect(170, 230, 740, 160, **O)
    t = look.spot("TeaSet")
    table = Box((t.x + 10, t.y + 170, t.w - 20, 60))
    svg.rect(table.x + 30, table.bottom, 30, 1330 - table.bottom, fill=P.WOOD_DEEP, **T)
    svg.rect(table.right - 60, table.bottom, 30, 1330 - table.bottom, fill=P.WOOD_DEEP, **T)
    svg.rect(*table, rx=8, fill=P.WOOD, **O)
    _tea_tray(svg, Box((t.x + 30, t.y + 80, t.w - 60, 90)))
    r = look.spot("Radio")
    shelf = Box((r.x + 10, r.y + 250, r.w - 20, 40))
    svg.rect(shelf.x + 20, shelf.bottom, shelf.w - 40, 1330 - shelf.bottom, fill=P.WOOD_DARK,
             **T)
    svg.rect(*shelf, rx=6, fill=P.WOOD, **O)
    _radio(svg, Box((r.x + 40, r.y + 40, r.w - 80, 210)))


def _desk(svg: Svg, b: Box) -> None:
    """The low writing desk standing on the mat: a top on short legs, the floor seen
    between them; letters, the album and the inkstone on top."""
    svg.ellipse(b.cx + 12, b.bottom - 4, b.w * 0.52, 16, fill=P.SHADOW, fill_opacity=0.25)
    top = Box((b.x, b.y + b.h * 0.3, b.w, b.h * 0.16))
    for x in (b.x + 16, b.right - 52):
        svg.rect(x, top.bottom - 4, 36, b.bottom - top.bottom, fill=P.WOOD_DEEP, **T)
    svg.rect(b.x + 40, top.bottom, b.w - 80, b.h * 0.1, fill=P.WOOD_DARK, **T)
    svg.rect(*top, rx=8, fill=P.WOOD, **O)
    svg.rect(b.x + b.w * 0.06, top.y - b.h * 0.1, b.w * 0.3, b.h * 0.1, fill=P.PAPER, **T)
    svg.rect(b.x + b.w * 0.1, top.y - b.h * 0.13, b.w * 0.3, b.h * 0.13, fill=P.PAPER, **T)
    svg.rect(b.x + b.w * 0.46, top.y - b.h * 0.12, b.w * 0.22, b.h * 0.12, fill=P.RED, **T)
    svg.rect(b.x + b.w * 0.74, top.y - b.h * 0.08, b.w * 0.18, b.h * 0.08, rx=6, fill=P.COAL,
             **T)


def _futon_stack(svg: Svg, b: Box) -> None:
    colours = (P.NOREN_BLUE, P.PAPER, P.RED, P.PAPER_SHADE, P.GREEN)
    h = b.h / len(colours)
    for k, c in enumerate(colours):
        svg.rect(b.x + (k % 2) * 10, b.y + k * h, b.w - 10, h - 4, rx=h * 0.4, fill=c, **T)


def wall_south(svg: Svg, world: World, name: str, chest: str = "stuck") -> None:
    """View 174: the doorway to the lobby (its sliding door pushed half open), the futon
    cupboard, the tansu chest (chest: "stuck" until the mallet knocks its top drawer "loose")
    and, on the mat in front, the low desk."""
    look = world.views[174]
    backdrop.wall_view(svg, ROOM)
    d = look.spot("Doorway")
    door = Box((d.x + 20, d.y + 20, d.w - 40, backdrop.FLOOR - d.y - 20))
    svg.rect(*door, fill=P.WOOD_DEEP, **O)
    svg.rect(door.x + 24, door.y + 24, door.w - 48, door.h - 24, fill="#ead9bb")   # the lobby
    svg.rect(door.x + 24, door.bottom - 80, door.w - 48, 80, fill=P.WOOD)
    furniture.sliding_door(svg, Box((door.cx, door.y, door.w / 2, door.h)), paper=P.PAPER)
    c = look.spot("Cupboard")
    cup = Box((c.x + 20, c.y + 20, c.w - 40, c.h - 60))
    svg.rect(*cup, fill=P.WOOD_DARK, **O)
    inner = cup.inset(24)
    svg.rect(*inner, fill=P.WOOD_DEEP)
    _futon_stack(svg, Box((inner.x + 20, inner.y + 40, inner.w * 0.55, inner.h - 50)))
    furniture.sliding_door(svg, Box((inner.x + inner.w * 0.6, inner.y, inner.w * 0.4, inner.h)),
                           paper=P.PAPER)
    _tansu(svg, _south_chest(look), top=chest)
    dk = look.spot("Desk")
    # on the mat, nearer than the wall and the doorway
    _desk(svg, Box((dk.x + 10, dk.y, dk.w - 20, dk.h - 10)))


def _south_chest(look: Look) -> Box:
    ch = look.spot("Chest")
    return Box((ch.x + 30, ch.y + 30, ch.w - 60, backdrop.FLOOR - ch.y - 30))


def _cushion(svg: Svg, b: Box) -> None:
    M.foot_shadow(svg, b.cx, b.bottom - b.h * 0.1, b.w * 0.5, M.light(svg.room), 14)
    svg.polygon([(b.x + b.w * 0.08, b.y + b.h * 0.3), (b.right - b.w * 0.08, b.y + b.h * 0.3),
                 (b.right, b.bottom - b.h * 0.1), (b.x, b.bottom - b.h * 0.1)], fill=P.RED_DARK,
                **O)
    svg.circle(b.cx, b.y + b.h * 0.6, max(6, b.h * 0.05), fill=P.GOLD, **T)


def _basket(svg: Svg, b: Box) -> None:
    # the round bottom's lowest point, 0.84 of the way down, is where it meets the floor
    M.foot_shadow(svg, b.cx, b.y + b.h * 0.84, b.w * 0.32, M.light(svg.room), 14)
    svg.path(f"M {b.x} {b.y + b.h * 0.35} C {b.x} {b.bottom} {b.right} {b.bottom} "
             f"{b.right} {b.y + b.h * 0.35} Z", fill=P.WOOD_LIGHT, **O)
    svg.ellipse(b.cx, b.y + b.h * 0.35, b.w / 2, b.h * 0.15, fill=P.WOOD_DARK, **O)
    svg.ellipse(b.cx, b.y + b.h * 0.33, b.w * 0.4, b.h * 0.1, fill=P.NOREN_BLUE, **T)
    for k in range(1, 4):
        y = b.y + b.h * (0.35 + 0.15 * k)
        svg.line(b.x + b.w * 0.05 * k, y, b.right - b.w * 0.05 * k, y, stroke=P.WOOD,
                 stroke_width=max(3, b.h * 0.02))


def _wall_clock(svg: Svg, b: Box, hands: Point = (10, 40)) -> None:
    cx, r = b.cx, min(b.w, b.h * 0.5) * 0.45
    cy = b.y + r + b.h * 0.04
    body = Box((cx - r * 1.15, b.y, r * 2.3, b.h))
    furniture.shadow(svg, body, 10)
    svg.rect(*body, rx=r * 0.3, fill=P.WOOD_DARK, **O)
    svg.circle(cx, cy, r, fill=P.WHITE, **O)
    for k in range(12):
        a = math.radians(k * 30)
        svg.circle(cx + r * 0.8 * math.sin(a), cy - r * 0.8 * math.cos(a), max(2, r * 0.05),
                   fill=P.INK)
    h, m = hands
    for val, length, wid in ((h / 12, 0.5, 0.09), (m / 60, 0.72, 0.06)):
        a = math.radians(val * 360)
        svg.line(cx, cy, cx + r * length * math.sin(a), cy - r * length * math.cos(a),
                 stroke=P.INK, stroke_width=max(3, r * wid))
    win = Box((cx - r * 0.6, cy + r * 1.15, r * 1.2, body.bottom - cy - r * 1.35))
    svg.rect(*win, rx=8, fill=P.WOOD_DEEP, **T)
    svg.line(win.cx, win.y, win.cx, win.bottom - win.h * 0.25, stroke=P.BRASS,
             stroke_width=max(3, r * 0.05))
    svg.circle(win.cx, win.bottom - win.h * 0.25, win.w * 0.2, fill=P.BRASS, **T)


def wall_west(svg: Svg, world: World, name: str, shutter: str = "down",
              crank: bool = False) -> None:
    """View 175: the window (its shutter "down" until the crank winds it "up"), the winding
    box beside it, the wall clock, the cushion and the cat's basket."""
    look = world.views[175]
    backdrop.wall_view(svg, ROOM)
    s = look.spot("Shutter")
    _window_shutter(svg, _west_window(look), up=(shutter == "up"))
    sock = Box((s.right - 160, s.cy - 70, 90, 140))
    svg.rect(*sock, rx=10, fill=P.WOOD, **O)
    svg.rect(sock.cx - 16, sock.cy - 16, 32, 32, fill=P.INK)
    if crank:   # the crank left in the socket once it has wound the shutter up
        _crank_in_socket(svg, sock.cx, sock.cy, 18)
    _wall_clock(svg, look.spot("WallClock").inset(30))
    _cushion(svg, look.spot("Cushion").inset(40))
    _basket(svg, look.spot("Basket").inset(40))


def _west_window(look: Look) -> Box:
    s = look.spot("Shutter")
    return Box((s.x + 80, s.y + 20, s.w - 260, s.h - 40))


# --- close views ------------------------------------------------------------------------

def desk(svg: Svg, world: World, name: str) -> None:
    look = world.views[102]
    backdrop.near_view(svg, ROOM)
    svg.rect(60, 200, 960, 1150, rx=20, fill=P.WOOD, **O)
    for k in range(1, 6):
        svg.line(60, 200 + k * 190, 1020, 200 + k * 190, stroke=P.WOOD_LIGHT, stroke_width=4)
    l = look.spot("Letters").inset(40)
    for k in range(3):
        svg.rect(l.x + k * 14, l.y + k * 20, l.w - 40, l.h - 80, fill=P.PAPER, **T)
    a = look.spot("Album").inset(40)
    furniture.shadow(svg, a, 10)
    svg.rect(*a, rx=10, fill=P.RED_DARK, **O)
    svg.rect(a.x + a.w * 0.25, a.y + a.h * 0.3, a.w * 0.5, a.h * 0.3, fill=P.PAPER, **T)
    _inkstone(svg, look.spot("Inkstone").inset(40))
    svg.line(620, 800, 900, 1100, stroke=P.INK, stroke_width=30)   # the brush
    svg.line(620, 800, 880, 1080, stroke=P.WOOD_LIGHT, stroke_width=18)


def _inkstone(svg: Svg, b: Box, dry: bool = True) -> None:
    furniture.shadow(svg, b, 10)
    svg.rect(*b, rx=b.w * 0.12, fill=P.COAL, **O)
    svg.rect(b.x + b.w * 0.12, b.y + b.h * 0.1, b.w * 0.76, b.h * 0.8, rx=b.w * 0.1,
             fill=P.IRON, **T)
    svg.ellipse(b.cx, b.y + b.h * 0.25, b.w * 0.28, b.h * 0.1, fill=P.STONE_DARK if dry else P.INK)
    if dry:
        for k in range(3):
            x = b.x + b.w * (0.35 + 0.12 * k)
            svg.line(x, b.y + b.h * 0.45, x + b.w * 0.06, b.y + b.h * 0.75, stroke=P.STONE_LIGHT,
                     stroke_width=max(2, b.w * 0.015))


def letter(svg: Svg, world: World, name: str) -> None:
    look = world.views[103]
    backdrop.near_view(svg, ROOM)
    sheet = Box((140, 330, 800, 900))
    furniture.shadow(svg, sheet)
    svg.rect(*sheet, fill=P.PAPER, **T)
    for b in look.writing:
        furniture.plaque(svg, b.inset(-30))   # a margin round the game's words


def _photo(svg: Svg, b: Box, subject: str) -> None:
    furniture.shadow(svg, b, 10)
    svg.rect(*b, fill=P.WHITE, **T)
    inner = b.inset(min(b.w, b.h) * 0.06)
    svg.rect(*inner, fill=P.PAPER_SHADE)
    if subject == "steps":
        svg.rect(inner.x, inner.y, inner.w, inner.h * 0.55, fill=P.WOOD_DARK)
        svg.rect(inner.x + inner.w * 0.3, inner.y + inner.h * 0.05, inner.w * 0.4, inner.h * 0.3,
                 fill=P.NOREN_BLUE)
        for k in range(3):
            y = inner.y + inner.h * (0.55 + 0.12 * k)
            svg.rect(inner.x, y, inner.w, inner.h * 0.12, fill=P.STONE_LIGHT, **T)
        for x, c, tall in ((0.35, P.COAL, 1.0), (0.6, P.RED_DARK, 0.88)):
            px = inner.x + inner.w * x
            top = inner.y + inner.h * (0.32 + (1 - tall) * 0.5)
            svg.rect(px - inner.w * 0.07, top + inner.h * 0.1, inner.w * 0.14,
                     inner.h * 0.45 * tall, rx=10, fill=c, **T)
            svg.circle(px, top + inner.h * 0.05, inner.w * 0.06, fill=P.PAPER, **T)
        pic_boiler._cat(svg, Box((inner.x + inner.w * 0.72, inner.bottom - inner.h * 0.3,
                                  inner.w * 0.22, inner.h * 0.24)), asleep=False)
    else:
        pic_boiler._crate(svg, Box((inner.x + inner.w * 0.15, inner.y + inner.h * 0.55,
                                    inner.w * 0.7, inner.h * 0.38)), open_=False)
        pic_boiler._cat(svg, Box((inner.x + inner.w * 0.2, inner.y + inner.h * 0.2,
                                  inner.w * 0.6, inner.h * 0.38)))


def album(svg: Svg, world: World, name: str) -> None:
    look = world.views[104]
    backdrop.near_view(svg, ROOM)
    svg.rect(80, 240, 920, 1160, rx=16, fill=P.RED_DARK, **O)
    svg.rect(110, 270, 860, 1100, fill=P.COAL)
    _photo(svg, Box((220, 620, 640, 560)), "steps")
    # the last page's corner, turned up to be taken
    c = look.spot("AlbumsLastPage")
    svg.polygon([(c.x + 40, c.y + 80), (c.right - 40, c.y + 80), (c.x + 40, c.bottom - 40)],
                fill=P.PAPER_SHADE, **O)
    svg.path(f"M {c.x + 120} {c.y + 200} a 60 60 0 0 1 80 -60", stroke=P.WHITE,
             stroke_width=10)


def album_last(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    svg.rect(80, 240, 920, 1160, rx=16, fill=P.RED_DARK, **O)
    svg.rect(110, 270, 860, 1100, fill=P.COAL)
    _photo(svg, Box((200, 500, 680, 620)), "crate")


def tea_set(svg: Svg, world: World, name: str) -> None:
    look = world.views[109]
    backdrop.near_view(svg, ROOM)
    svg.rect(90, 190, 900, 1100, rx=90, fill=P.LACQUER, **O)
    c = look.spot("ChippedCupCloseUp").inset(60)
    _cup(svg, c, chipped=True)
    _cup(svg, Box((c.x + 380, c.y, c.w, c.h)))
    _teapot(svg, Box((320, 640, 440, 520)))


def chipped_cup(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _cup(svg, Box((240, 540, 600, 600)), chipped=True)


def cushion(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _floor_mat(svg, 700)
    _cushion(svg, Box((180, 760, 720, 560)))


def radio(svg: Svg, world: World, name: str) -> None:
    look = world.views[113]
    backdrop.near_view(svg, ROOM)
    d = look.spot("RadiosDial")
    _radio(svg, Box((d.x - 20, d.y, 880, 900)))


def radio_dial(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    d = Box((120, 500, 840, 600))
    svg.rect(*d, rx=20, fill=P.WOOD_DARK, **O)
    inner = d.inset(50)
    svg.rect(*inner, rx=12, fill=P.PAPER, **T)
    for k in range(11):
        x = inner.x + 40 + (inner.w - 80) * k / 10
        svg.line(x, inner.y + 160, x, inner.y + (220 if k % 2 else 260), stroke=P.INK,
                 stroke_width=6)
    svg.line(inner.x + inner.w * 0.64, inner.y + 30, inner.x + inner.w * 0.64,
             inner.bottom - 30, stroke=P.RED, stroke_width=10)


def wall_clock(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _wall_clock(svg, Box((190, 280, 700, 1180)))


def futons(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    b = Box((120, 300, 840, 1050))
    svg.rect(*b, fill=P.WOOD_DARK, **O)
    inner = b.inset(40)
    svg.rect(*inner, fill=P.WOOD_DEEP)
    svg.rect(inner.x, inner.cy - 15, inner.w, 30, fill=P.WOOD, **T)
    _futon_stack(svg, Box((inner.x + 40, inner.y + 60, inner.w - 80, inner.h / 2 - 90)))
    for k in range(3):   # moth balls
        svg.circle(inner.x + 120 + k * 60, inner.bottom - 60, 22, fill=P.WHITE, **T)


def basket(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _floor_mat(svg, 900)
    _basket(svg, Box((170, 640, 740, 700)))


def lantern(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _lantern(svg, Box((240, 200, 600, 1150)))


def inkstone(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    svg.rect(0, 500, 1080, 1090, fill=P.WOOD)
    _inkstone(svg, Box((290, 560, 500, 760)))


registry.draws_each({
    "view172": wall_north, "view173": wall_east, "view174": wall_south, "view175": wall_west,
    **{f"view{n:03d}": shrine_shelf for n in SHELF_STATES},
    "view018": zodiac_lock, "view019": zodiac_open, "view020": zodiac_open,
    "view100": scroll, "view105": scroll, "view131": tansu, "view132": tansu,
    "view133": tansu_drawer, "view134": tansu_drawer, "view135": window, "view138": window,
    "view102": desk, "view103": letter, "view104": album, "view209": album_last,
    "view109": tea_set, "view204": chipped_cup, "view112": cushion, "view113": radio,
    "view197": radio_dial, "view114": wall_clock, "view115": futons, "view121": basket,
    "view122": lantern, "view196": inkstone,
})

# What each state picture of the level shows: the view drawn again in that state.
owner_states.register(172, wall_north, {
    "GiftKoi": {"gifts": ("fish",)}, "GiftBell": {"gifts": ("bell",)},
    "GiftFan": {"gifts": ("fan",)}, "DrawerOut": {"drawer": "out"},
    "DrawerOpen": {"drawer": "open"}})
owner_states.register(99, shrine_shelf, {"DrawerOpen": {"drawer_open": True}})
owner_states.register(174, wall_south, {"ChestLoose": {"chest": "loose"}})
owner_states.register(175, wall_west, {"ShutterUp": {"shutter": "up"},
                                        "CrankInSocket": {"crank": True}})
owner_states.register(138, window, {"CrankInSocket": {"crank": True}})
