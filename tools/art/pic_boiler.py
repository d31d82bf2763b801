"""The boiler room: its four walls, the boiler's firebox (cold, burning), the frost on the
pipes that the first fire melts (view 58 and its nine panels), the chimney hatch, the tool
locker, the coal bin, the cat's crate (and the sleeping cat as the kesi8 overlay), and the
small things a tap looks at. A place seen in several states is drawn by one function."""
from __future__ import annotations

import math
from typing import Callable, Sequence

from art_types import Point, Style, Svg, World
import backdrop
import boiler_states
import furniture
import items
import materials as M
import palette as P
import props
import registry
import symbols
from world import Box

O: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.OUTLINE}
T: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.THIN}
ROOM = "boiler"


def _rivets(svg: Svg, b: Box, step: float = 60, r: float = 7, inset: float = 18) -> None:
    n = max(1, int((b.w - 2 * inset) // step))
    for k in range(n + 1):
        x = b.x + inset + (b.w - 2 * inset) * k / n
        for y in (b.y + inset, b.bottom - inset):
            svg.circle(x, y, r, fill=P.IRON_LIGHT, **T)


def _plate(svg: Svg, b: Box, fill: str = P.IRON, rx: float = 16) -> None:
    # the shadow rounded as the plate is, so no square corner shows behind a round one
    M.cast_shadow(svg, b, M.light(svg.room), rx=rx)
    svg.rect(*b, rx=rx, fill=fill, **O)


def _pipe(svg: Svg, points: Sequence[Point], width: float = 60, colour: str = P.IRON_LIGHT) -> None:
    svg.polyline(points, stroke=P.INK, stroke_width=width + 2 * P.OUTLINE,
                 stroke_linecap="butt")
    svg.polyline(points, stroke=colour, stroke_width=width, stroke_linecap="butt")


def _firebox(svg: Svg, b: Box, look: str) -> None:
    """The firebox in the boiler's front, b its door's place: the wall view draws it small,
    its close-up large, both by this one drawing scaled to b. look: "shut" (the door over
    the grate), "empty" (the door swung open on a cold, empty grate), "charcoal" (open, the
    charcoal lying unlit on the grate) or "burning" (open, the charcoal aflame)."""
    k = b.w / 400
    burning = look == "burning"
    if burning:
        svg.rect(b.x - 14 * k, b.y - 14 * k, b.w + 28 * k, b.h + 28 * k, rx=30 * k,
                 fill=P.FIRE, fill_opacity=0.3)
    svg.rect(*b, rx=20 * k, fill=P.COAL, **O)
    if look == "shut":
        inner = b.inset(26 * k)
        svg.rect(*inner, rx=12 * k, fill=P.IRON, **T)
        _rivets(svg, inner, step=70 * k, r=6 * k, inset=22 * k)
        slot = Box((inner.x + 50 * k, inner.cy - 14 * k, inner.w - 140 * k, 28 * k))
        svg.rect(*slot, rx=12 * k, fill=P.IRON_LIGHT, **T)
        svg.rect(b.right - 30 * k, b.cy - 50 * k, 24 * k, 100 * k, rx=10 * k, fill=P.BRASS,
                 **T)
        return
    mouth = b.inset(26 * k)
    svg.rect(*mouth, rx=14 * k, fill=P.RED_DARK if burning else "#1d1a18", **T)
    if burning:
        svg.ellipse(mouth.cx, mouth.bottom - 70 * k, mouth.w * 0.42, 60 * k, fill=P.FIRE)
        svg.ellipse(mouth.cx, mouth.bottom - 55 * k, mouth.w * 0.27, 34 * k, fill=P.FIRE_LIGHT)
    for i in range(6):   # the grate
        x = mouth.x + 30 * k + i * (mouth.w - 60 * k) / 5
        svg.line(x, mouth.bottom - 50 * k, x, mouth.bottom - 16 * k, stroke=P.IRON_LIGHT,
                 stroke_width=8 * k)
    svg.rect(mouth.x + 20 * k, mouth.bottom - 56 * k, mouth.w - 40 * k, 10 * k,
             fill=P.IRON_LIGHT, **T)
    if look in ("charcoal", "burning"):
        for i in range(7):   # the lumps on the grate: grey and cold until lit
            x = mouth.x + 70 * k + ((i % 4) * 62 + (i // 4) * 30) * k
            y = mouth.bottom - (72 + (i // 4) * 24) * k
            svg.circle(x, y, 22 * k, fill=P.COAL, **T)
            svg.circle(x - 4 * k, y - 4 * k, 10 * k, fill=P.FIRE if burning else P.IRON)
    if burning:
        for i in range(3):
            x = mouth.x + (110 + i * 60) * k
            y0 = mouth.bottom - 90 * k
            svg.path(f"M {x} {y0} C {x - 24 * k} {y0 - 40 * k} {x + 18 * k} {y0 - 60 * k} "
                     f"{x} {y0 - 100 * k} C {x + 30 * k} {y0 - 60 * k} {x + 30 * k} "
                     f"{y0 - 30 * k} {x + 12 * k} {y0} Z", fill=P.FIRE_LIGHT, **T)
    # the door, swung open on its left hinge
    svg.polygon([(b.x, b.y - 6 * k), (b.x - 60 * k, b.y - 30 * k),
                 (b.x - 60 * k, b.bottom + 30 * k), (b.x, b.bottom + 6 * k)], fill=P.IRON, **O)


def _lever(svg: Svg, pivot: Point, length: int, knob: int, pulled: bool,
           up_mark: str | None = None) -> None:
    """The bellows lever on its iron base: standing up, or pulled down to the right."""
    x, y = pivot
    svg.rect(x - knob * 1.05, y - knob * 0.4, knob * 2.1, knob * 2.5, rx=knob * 0.2,
             fill=P.IRON_LIGHT, **O)
    if pulled:
        end = (x + length * 0.32, y + length * 0.35)   # the knob kept on its panel
    else:
        end = (x + length * 0.06, y - length)
    svg.line(x, y, *end, stroke=P.INK, stroke_width=knob * 0.84)
    svg.line(x, y, *end, stroke=P.IRON_LIGHT, stroke_width=knob * 0.54)
    svg.circle(*end, knob, fill=P.RED, **O)
    if up_mark and not pulled:   # the painted arrow that says which way to pull
        ex, ey = end
        svg.polygon([(ex - knob * 1.25, ey - knob * 1.25), (ex, ey - knob * 2.3),
                     (ex + knob * 1.25, ey - knob * 1.25)], fill=up_mark, **T)


def _gauge(svg: Svg, cx: float, cy: float, r: float, needle: int = 210) -> None:
    """A round pressure gauge; needle is the pointer's angle in degrees (210: zero)."""
    svg.circle(cx + 8, cy + 8, r, fill=P.SHADOW, fill_opacity=0.2)
    svg.circle(cx, cy, r, fill=P.BRASS, **O)
    svg.circle(cx, cy, r * 0.82, fill=P.WHITE, **T)
    for k in range(7):
        a = math.radians(210 - k * 40)
        svg.line(cx + r * 0.62 * math.cos(a), cy - r * 0.62 * math.sin(a),
                 cx + r * 0.76 * math.cos(a), cy - r * 0.76 * math.sin(a),
                 stroke=P.RED if k == 6 else P.INK, stroke_width=max(3, r * 0.05))
    a = math.radians(needle)
    svg.line(cx, cy, cx + r * 0.6 * math.cos(a), cy - r * 0.6 * math.sin(a),
             stroke=P.RED_DARK, stroke_width=max(4, r * 0.06))
    svg.circle(cx, cy, r * 0.09, fill=P.INK)


def _hatch(svg: Svg, b: Box, open_: bool = False) -> None:
    """The small iron hatch in the flue, shut, or swung aside (see _hatch_open)."""
    if open_:
        _hatch_open(svg, b)
        return
    svg.rect(*b, rx=10, fill=P.IRON, **O)
    _rivets(svg, b, step=max(40, b.w / 4), r=max(4, b.w / 40), inset=b.w * 0.1)
    svg.rect(b.right - b.w * 0.2, b.cy - b.h * 0.08, b.w * 0.12, b.h * 0.16, rx=4,
             fill=P.IRON_LIGHT, **T)


def _hatch_open(svg: Svg, b: Box) -> None:
    """The hatch swung aside, b its opening: the dark flue, stars at its top end, five rungs
    up it, the fire's warm light rising from below. The wall view draws it small, its close
    view large: one drawing, scaled to b."""
    k = b.w / 180
    svg.rect(*b, rx=10 * k, fill=P.NIGHT, **O)
    svg.rect(b.x + 8 * k, b.bottom - b.h * 0.35, b.w - 16 * k, b.h * 0.35 - 8 * k,
             fill=svg.linear([(0, P.NIGHT), (1, P.FIRE)]), opacity=0.6)
    for fx, fy, r in ((0.2, 0.08, 2.2), (0.52, 0.13, 1.6), (0.84, 0.06, 2.4), (0.66, 0.04, 1.3)):
        svg.circle(b.x + b.w * fx, b.y + b.h * fy, r * k, fill=P.SNOW)
    for i in range(5):   # the rungs up the flue
        y = b.y + b.h * (0.22 + 0.15 * i)
        svg.rect(b.x + b.w * 0.2, y, b.w * 0.6, 12 * k, rx=6 * k, fill=P.IRON_LIGHT, **T)
    svg.polygon([(b.x, b.y), (b.x - b.w * 0.3, b.y + 20 * k), (b.x - b.w * 0.3, b.bottom - 20 * k),
                 (b.x, b.bottom)], fill=P.IRON, **O)


# Where the boiler's parts stand on the north wall (the hotspots are laid over them).
HATCH_40 = Box((450, 270, 180, 220))
GAUGE_40 = (750, 810)
FIREBOX_40 = Box((320, 1100, 400, 260))
LEVER_40 = (805, 1290)


def wall_north(svg: Svg, world: World, name: str | None = None, fire: str = "shut",
               hatch_open: bool = False, gauge_up: bool = False,
               lever_pulled: bool = False) -> None:
    """View 40. fire: the firebox as _firebox draws it ("charcoal" once it is put in, the
    door standing open on it as close up, "burning" once the bellows have lit it); once
    the sequence has played, the bellows lever is pulled, the gauge has risen and the heat
    has swung the hatch open (one state picture each, as each lies in a place of its own)."""
    backdrop.wall_view(svg, ROOM)
    # the flue: up from the boiler's left, a dog-leg, up into the ceiling (under its beam)
    _pipe(svg, [(350, 1010), (350, 700), (540, 560), (540, backdrop.TOP)], width=200,
          colour=P.IRON)
    for y in (300, 640):
        svg.rect(430 if y < 600 else 240, y - 16, 220, 32, fill=P.IRON_LIGHT, **T)
    _hatch(svg, HATCH_40, open_=hatch_open)
    # the boiler: the firebox body, the drum with its gauge
    body = Box((190, 1000, 700, 400))
    M.contact_shadow(svg, Box((170, 1020, 740, 400)), M.light(svg.room))   # under the plinth
    _plate(svg, body)
    _rivets(svg, body)
    drum = Box((560, 660, 330, 360))
    _plate(svg, drum, rx=60)
    _rivets(svg, drum, step=70)
    _gauge(svg, *GAUGE_40, 120, needle=60 if gauge_up else 210)
    _firebox(svg, FIREBOX_40, fire)
    _lever(svg, LEVER_40, 150, 26, pulled=lever_pulled)
    svg.rect(170, 1390, 740, 30, rx=8, fill=P.STONE_DARK, **T)


def _sign(svg: Svg, b: Box) -> None:
    furniture.plaque(svg, b)


def wall_east(svg: Svg, world: World, name: str | None = None, locker_open: bool = False,
              bag: bool = True) -> None:
    """View 75. locker_open: the bell has been taken and the locker stands open (as view 91
    shows it); bag: the charcoal bag still sits on the coal."""
    backdrop.wall_view(svg, ROOM)
    # the workbench: a stout board on brackets, its vice, a tin, the logbook
    w = Box((550, 200, 360, 380))
    top = w.bottom - 90
    svg.rect(w.x + 30, top + 36, 24, 60, fill=P.IRON, **T)
    svg.rect(w.right - 54, top + 36, 24, 60, fill=P.IRON, **T)
    svg.rect(w.x + 6, top, w.w - 12, 40, rx=6, fill=P.WOOD, **O)
    # the close view's three things, the vice, the tin of nails and the logbook, drawn
    # small: its whole drawing scaled, fine lines and all, so they read as the same things
    k = (w.w - 12) / 1080
    with svg.group(f"translate({w.x + 6:.1f} {top - k * BENCH_TOP:.1f}) scale({k:.4f})"):
        _bench_things(svg)
    # the tool locker: a green cabinet on the wall, its lock-bar cut-out
    t = Box((194, 644, 312, 332))
    if locker_open:
        _tool_locker_open(svg, t, bell=False)
    else:
        _tool_locker_front(svg, t)
    # the shovel and the bucket on the floor
    s = Box((170, 1040, 360, 370))
    svg.line(s.x + 90, s.y + 20, s.x + 150, s.bottom - 110, stroke=P.INK, stroke_width=30)
    svg.line(s.x + 90, s.y + 20, s.x + 150, s.bottom - 110, stroke=P.WOOD, stroke_width=18)
    svg.polygon([(s.x + 100, s.bottom - 130), (s.x + 210, s.bottom - 150),
                 (s.x + 220, s.bottom - 40), (s.x + 120, s.bottom - 30)], fill=P.IRON_LIGHT,
                **O)
    _bucket(svg, Box((s.x + 220, s.bottom - 200, 120, 170)))
    # the coal bin, the charcoal bag on it while it is there
    _coal_bin(svg, Box((570, 1150, 320, 240)), bag=bag)


def _bucket(svg: Svg, b: Box, holes: bool = False) -> None:
    furniture.shadow(svg, b, 10)
    svg.polygon([(b.x, b.y), (b.right, b.y), (b.right - b.w * 0.12, b.bottom),
                 (b.x + b.w * 0.12, b.bottom)], fill=P.IRON_LIGHT, **O)
    svg.ellipse(b.cx, b.y, b.w / 2, b.h * 0.08, fill=P.IRON, **T)
    svg.path(f"M {b.x + 6} {b.y} C {b.x} {b.y - b.h * 0.6} {b.right} {b.y - b.h * 0.6} "
             f"{b.right - 6} {b.y}", stroke=P.INK, stroke_width=P.THIN)


def _coal_bin(svg: Svg, b: Box, bag: bool) -> None:
    furniture.shadow(svg, b)
    for k in range(9):
        x = b.x + 44 + (b.w - 88) * k / 8     # the lumps kept within the bin's sides
        svg.circle(x, b.y + 10 + (k % 3) * 8, 34, fill=P.COAL, **T)
    svg.polygon([(b.x, b.y + 20), (b.right, b.y + 20), (b.right - 20, b.bottom),
                 (b.x + 20, b.bottom)], fill=P.WOOD_DARK, **O)
    for k in (1, 2):
        y = b.y + 20 + (b.h - 20) * k / 3
        svg.line(b.x + 10, y, b.right - 10, y, stroke=P.WOOD_DEEP, stroke_width=4)
    if bag:   # as big against the bin as in the bin's close view (106)
        items.draw_item(svg, 5, 1, Box((b.cx - 80, b.y - 140, 160, 160)))


def _tool_locker_front(svg: Svg, b: Box) -> None:
    furniture.shadow(svg, b)
    svg.rect(*b, rx=10, fill=P.GREEN_DARK, **O)
    d = b.inset(max(12, b.w * 0.05))
    svg.rect(*d, rx=6, fill=P.GREEN, **T)
    for k in range(4):
        y = d.y + d.h * 0.12 + k * d.h * 0.06
        svg.rect(d.x + d.w * 0.2, y, d.w * 0.6, d.h * 0.03, rx=4, fill=P.GREEN_DARK)
    # where a lock bar used to be: an empty slot through the door's edge
    svg.rect(d.right - d.w * 0.2, d.cy - d.h * 0.1, d.w * 0.14, d.h * 0.2, rx=6, fill=P.INK)
    svg.rect(d.right - d.w * 0.34, d.cy - d.h * 0.04, d.w * 0.12, d.h * 0.08, rx=4,
             fill=P.IRON_LIGHT, **T)


# The south wall's things; the hotspots of view 76 are laid over them.
DOOR_76 = Box((190, 220, 320, 1110))
CALENDAR_76 = Box((215, 665, 270, 350))
CRATE_76 = Box((260, 1190, 560, 210))


def wall_south(svg: Svg, world: World, name: str | None = None, crate: str = "closed") -> None:
    """View 76. crate: "closed" (the cat asleep on it is kesi8, drawn over), "fan" (the cat
    lured away, the lid off, the fan inside) or "empty"."""
    backdrop.wall_view(svg, ROOM)
    _south_door_side(svg)
    cr = CRATE_76
    if crate == "closed":
        _crate(svg, cr, open_=False)
        return
    fan = (lambda: items.draw_item(svg, 2, 1, Box((cr.cx - 70, cr.y - 130, 140, 140)))
           if crate == "fan" else None)
    _crate(svg, cr, open_=True, inside=fan, lid=0.6)


def _south_door_side(svg: Svg) -> None:
    """The south wall behind the crate, in the wall view's places: the iron door to the bath
    hall standing ajar (the player came through it with its key), the bath hall's light in
    the gap; the maintenance calendar hung on it; the "pull" plate beside it, its arrow
    towards the handle; the cat's bowl on its shelf. The door's close view (88) draws this
    same drawing, nearer."""
    door = DOOR_76
    M.cast_shadow(svg, door, M.light(svg.room), rx=6)
    svg.rect(*door, rx=6, fill=P.TILE_LIGHT, **O)
    leaf = Box((door.x, door.y, door.w - 34, door.h))
    svg.rect(*leaf, rx=6, fill=P.IRON, **O)
    _rivets(svg, leaf, step=80)
    svg.rect(leaf.right - 64, 520, 40, 120, rx=12, fill=P.BRASS, **T)
    _calendar(svg, CALENDAR_76)
    _pull_sign(svg, Box((620, 690, 220, 240)))
    b = Box((550, 200, 360, 380))
    svg.rect(b.x + 30, b.bottom - 110, b.w - 60, 26, fill=P.WOOD, **O)
    _bowl(svg, Box((b.cx - 110, b.bottom - 212, 220, 100)))


def _calendar(svg: Svg, b: Box, ticks: int = 25) -> None:
    """A month's grid with every day ticked up to `ticks`, the next day ringed in red."""
    furniture.shadow(svg, b, 10)
    svg.rect(*b, fill=P.WHITE, **O)
    svg.rect(b.x, b.y, b.w, b.h * 0.18, fill=P.RED, **T)
    cols, rows = 7, 5
    top = b.y + b.h * 0.18
    gw, gh = b.w / cols, (b.bottom - top) / rows
    grid = [f"M {b.x + c * gw:.0f} {top:.0f} V {b.bottom:.0f}" for c in range(1, cols)]
    grid += [f"M {b.x:.0f} {top + r * gh:.0f} H {b.right:.0f}" for r in range(1, rows)]
    svg.path(" ".join(grid), stroke=P.PAPER_SHADE, stroke_width=2)
    marks = []
    w = min(gw, gh)
    for day in range(ticks):
        x, y = b.x + (day % cols) * gw, top + (day // cols) * gh
        marks.append(f"M {x + w * 0.25:.0f} {y + gh * 0.55:.0f} L {x + w * 0.42:.0f} "
                     f"{y + gh * 0.75:.0f} L {x + w * 0.78:.0f} {y + gh * 0.28:.0f}")
    svg.path(" ".join(marks), stroke=P.INK, stroke_width=max(3, w * 0.1),
             stroke_linecap="round")
    x, y = b.x + (ticks % cols) * gw, top + (ticks // cols) * gh
    svg.rect(x + 3, y + 3, gw - 6, gh - 6, stroke=P.RED, stroke_width=4)


def _pull_sign(svg: Svg, b: Box) -> None:
    furniture.shadow(svg, b, 10)
    svg.rect(*b, rx=12, fill=P.PAPER, **O)
    m = b.inset(b.w * 0.18)
    svg.polygon([(m.x, m.cy), (m.x + m.w * 0.45, m.y), (m.x + m.w * 0.45, m.y + m.h * 0.3),
                 (m.right, m.y + m.h * 0.3), (m.right, m.bottom - m.h * 0.3),
                 (m.x + m.w * 0.45, m.bottom - m.h * 0.3), (m.x + m.w * 0.45, m.bottom)],
                fill=P.RED, **T)


def _bowl(svg: Svg, b: Box) -> None:
    """Kuro's bowl standing on its flat foot at b's bottom, a grey cat's face painted on its
    side (the cat is grey, as the one asleep on the crate)."""
    svg.ellipse(b.cx + 8, b.bottom - b.h * 0.02, b.w * 0.45, b.h * 0.05, fill=P.SHADOW,
                fill_opacity=0.2)
    y0 = b.y + b.h * 0.25
    svg.path(f"M {b.x} {y0} C {b.x + b.w * 0.03} {b.bottom - b.h * 0.25} "
             f"{b.x + b.w * 0.12} {b.bottom} {b.x + b.w * 0.26} {b.bottom} "
             f"L {b.right - b.w * 0.26} {b.bottom} C {b.right - b.w * 0.12} {b.bottom} "
             f"{b.right - b.w * 0.03} {b.bottom - b.h * 0.25} {b.right} {y0} Z",
             fill=P.NOREN_BLUE, **O)
    svg.ellipse(b.cx, y0, b.w / 2, b.h * 0.18, fill=P.WHITE, **T)
    # the painted grey cat face on its side, its name's sign
    line: dict[str, Style] = {"stroke": P.INK, "stroke_width": max(2, b.h * 0.02)}
    cx, cy, r = b.cx, b.y + b.h * 0.64, b.h * 0.16
    for s in (-1, 1):
        svg.polygon([(cx + s * r, cy - r * 0.3), (cx + s * r * 0.8, cy - r * 1.5),
                     (cx + s * r * 0.2, cy - r)], fill=P.STONE, **line)
    svg.circle(cx, cy, r, fill=P.STONE, **line)
    svg.circle(cx - r * 0.4, cy - r * 0.1, r * 0.18, fill=P.GOLD)
    svg.circle(cx + r * 0.4, cy - r * 0.1, r * 0.18, fill=P.GOLD)
    svg.circle(cx, cy + r * 0.3, r * 0.1, fill=P.RED_DARK)


def _crate(svg: Svg, b: Box, open_: bool, inside: Callable[[], None] | None = None,
           lid: float = 1.0) -> None:
    """The wooden crate seen from the front; open, its lid leans against the wall behind
    (lid < 1: seen lower, as from across the room)."""
    if open_:
        top, h = b.y - b.h * 1.05 * lid, b.h * 0.9 * lid
        svg.rect(b.x + 30, top, b.w - 60, h, rx=8, fill=P.WOOD_LIGHT, **O)
        for k in (1, 2):
            y = top + h * k / 3
            svg.line(b.x + 40, y, b.right - 40, y, stroke=P.WOOD, stroke_width=5)
        svg.polygon([(b.x, b.y), (b.right, b.y), (b.right - 40, b.y - b.h * 0.35),
                     (b.x + 40, b.y - b.h * 0.35)], fill=P.WOOD_DEEP, **O)
        if inside:
            inside()
    furniture.shadow(svg, b, 14)
    svg.rect(*b, rx=6, fill=P.WOOD, **O)
    for k in (1, 2):
        y = b.y + b.h * k / 3
        svg.line(b.x + 6, y, b.right - 6, y, stroke=P.WOOD_DARK, stroke_width=5)
    svg.line(b.x + 12, b.y + 12, b.right - 12, b.bottom - 12, stroke=P.WOOD_DARK,
             stroke_width=12)
    if not open_:
        svg.rect(b.x - 10, b.y - 26, b.w + 20, 30, rx=6, fill=P.WOOD_LIGHT, **O)


def _cat(svg: Svg, b: Box, asleep: bool = True) -> None:
    """The fat grey cat, Kuro: curled up asleep, or sitting up to bat at something."""
    grey, dark = P.STONE, P.STONE_DARK
    if asleep:
        svg.ellipse(b.cx, b.bottom - b.h * 0.32, b.w * 0.44, b.h * 0.3, fill=grey, **O)
        svg.path(f"M {b.right - b.w * 0.12} {b.bottom - b.h * 0.2} C {b.right} "
                 f"{b.bottom} {b.cx} {b.bottom + b.h * 0.02} {b.x + b.w * 0.3} "
                 f"{b.bottom - b.h * 0.1}", stroke=P.INK, stroke_width=b.h * 0.14)
        svg.path(f"M {b.right - b.w * 0.12} {b.bottom - b.h * 0.2} C {b.right} "
                 f"{b.bottom} {b.cx} {b.bottom + b.h * 0.02} {b.x + b.w * 0.3} "
                 f"{b.bottom - b.h * 0.1}", stroke=dark, stroke_width=b.h * 0.09)
        hx, hy, hr = b.x + b.w * 0.24, b.bottom - b.h * 0.36, b.h * 0.22
        for s in (-1, 1):
            svg.polygon([(hx + s * hr * 0.9, hy - hr * 0.3), (hx + s * hr * 0.75, hy - hr * 1.3),
                         (hx + s * hr * 0.1, hy - hr * 0.85)], fill=grey, **T)
        svg.circle(hx, hy, hr, fill=grey, **O)
        for s in (-1, 1):
            svg.path(f"M {hx + s * hr * 0.55} {hy} q {-s * hr * 0.2} {hr * 0.2} "
                     f"{-s * hr * 0.4} 0", stroke=P.INK, stroke_width=max(3, hr * 0.1))
        svg.circle(hx, hy + hr * 0.3, hr * 0.1, fill=P.RED_DARK)
        for k in range(3):   # Zzz as three small rising arcs
            x, y = b.x + b.w * (0.36 + 0.08 * k), b.y + b.h * (0.3 - 0.1 * k)
            svg.path(f"M {x} {y} q {b.h * 0.04} {-b.h * 0.05} {b.h * 0.08} 0",
                     stroke=P.WHITE, stroke_width=max(3, b.h * 0.025))
        return
    # sitting up, one paw raised
    svg.ellipse(b.cx, b.bottom - b.h * 0.3, b.w * 0.26, b.h * 0.32, fill=grey, **O)
    svg.path(f"M {b.cx + b.w * 0.2} {b.bottom - b.h * 0.1} C {b.right} {b.bottom} "
             f"{b.right} {b.y + b.h * 0.4} {b.right - b.w * 0.05} {b.y + b.h * 0.3}",
             stroke=dark, stroke_width=b.w * 0.06)
    hx, hy, hr = b.cx, b.y + b.h * 0.3, b.w * 0.18
    for s in (-1, 1):
        svg.polygon([(hx + s * hr * 0.9, hy - hr * 0.3), (hx + s * hr * 0.75, hy - hr * 1.3),
                     (hx + s * hr * 0.1, hy - hr * 0.85)], fill=grey, **T)
    svg.circle(hx, hy, hr, fill=grey, **O)
    for s in (-1, 1):
        svg.circle(hx + s * hr * 0.4, hy - hr * 0.05, hr * 0.16, fill=P.GOLD, **T)
        svg.circle(hx + s * hr * 0.4, hy - hr * 0.05, hr * 0.06, fill=P.INK)
    svg.circle(hx, hy + hr * 0.3, hr * 0.1, fill=P.RED_DARK)
    svg.line(b.cx - b.w * 0.1, b.bottom - b.h * 0.45, b.x + b.w * 0.1, b.y + b.h * 0.45,
             stroke=P.INK, stroke_width=b.w * 0.08)
    svg.line(b.cx - b.w * 0.1, b.bottom - b.h * 0.45, b.x + b.w * 0.1, b.y + b.h * 0.45,
             stroke=grey, stroke_width=b.w * 0.05)


def kesi_cat(svg: Svg, world: World, name: str) -> None:
    _cat(svg, Box((10, 10, svg.width - 20, svg.height - 20)))


def wall_west(svg: Svg, world: World, name: str | None = None, hot: bool = False) -> None:
    """View 77; hot: the thermometer on the pipes has risen."""
    look = world.views[77]
    backdrop.wall_view(svg, ROOM)
    w = look.spot("Window").inset(40)
    furniture.window(svg, w, frosted=True)
    _frost(svg, w.inset(30), 5)
    t = look.spot("Thermometer")
    p = look.spot("Pipes")
    xs = (p.x + 120, p.cx, p.right - 120)
    # the thermometer sits in the feed that comes down into the top run
    _plumbing(svg, (p.y + 90, p.y + 250), xs, 70, 50, bottom=backdrop.FLOOR + 8,
              feeds=[(t.cx, backdrop.TOP)])
    _thermometer(svg, Box((t.cx - 50, t.y + 30, 100, t.h - 60)), level=0.8 if hot else 0.15)
    for k, x in enumerate(xs):
        _valve(svg, x, p.y + 170, 60, (P.RED, P.NOREN_BLUE, P.IRON_LIGHT)[k])
        if k < 2:   # the tags that the pipes' close view (79) reads: big tub, cold tub
            svg.line(x, p.y + 280, x, p.y + 310, stroke=P.INK, stroke_width=3)
            tag = Box((x - 45, p.y + 310, 90, 70))
            svg.rect(*tag, rx=6, fill=P.PAPER, **T)
            svg.path(f"M {tag.x + 15} {tag.y + 38} C {tag.x + 18} {tag.bottom - 6} "
                     f"{tag.right - 18} {tag.bottom - 6} {tag.right - 15} {tag.y + 38} Z",
                     fill=(P.RED, P.NOREN_BLUE)[k])


def _plumbing(svg: Svg, runs: Sequence[float], branches: Sequence[float], run_w: float,
              branch_w: float, bottom: float, feeds: Sequence[Point] = ()) -> None:
    """Pipes that are one system: runs across the wall held by clamps, branches from the top
    run down through the others to `bottom`, a fitting wherever two meet, a flange where a
    branch goes into the floor; a feed (x, y) comes down from y into the top run."""
    top = runs[0]
    for y in runs:
        _pipe(svg, [(0, y), (svg.width, y)], width=run_w)
    for x, y in feeds:
        _pipe(svg, [(x, y), (x, top)], width=branch_w)
    for x in branches:
        _pipe(svg, [(x, top), (x, bottom)], width=branch_w)
    clamp = run_w * 0.5
    edges = [0.0, *branches, svg.width]
    for a, b in zip(edges, edges[1:]):       # a clamp to the wall between each two branches
        x = (a + b) / 2
        for y in runs:
            svg.rect(x - clamp / 2, y - run_w / 2 - 6, clamp, run_w + 12, rx=4, fill=P.IRON,
                     **T)
    pad = max(10, branch_w * 0.28)
    half = branch_w / 2 + pad
    for k, y in enumerate(runs):
        # fittings that would overlap (a feed beside a branch) are one cast block
        spans: list[list[float]] = []
        for x in sorted([*branches, *(f for f, _ in feeds)] if k == 0 else branches):
            if spans and x - half <= spans[-1][1]:
                spans[-1][1] = x + half
            else:
                spans.append([x - half, x + half])
        for x0, x1 in spans:
            svg.rect(x0, y - run_w / 2 - pad, x1 - x0, run_w + 2 * pad, rx=pad, fill=P.IRON,
                     **O)
            svg.rect(x0 + pad / 2, y - run_w / 2 - pad / 2, x1 - x0 - pad, pad * 0.6,
                     fill=P.IRON_LIGHT, opacity=0.5)          # the fitting's lit top edge
    for x in branches:
        fw = branch_w + 2 * pad
        svg.rect(x - fw / 2 - pad, bottom - pad * 1.2, fw + 2 * pad, pad * 1.2, rx=pad / 3,
                 fill=P.IRON, **T)


def _valve(svg: Svg, cx: float, cy: float, r: float, colour: str) -> None:
    svg.circle(cx, cy, r, fill=colour, **O)
    svg.circle(cx, cy, r * 0.3, fill=P.IRON, **T)
    for k in range(3):
        a = math.radians(90 + 120 * k)
        svg.line(cx + r * 0.3 * math.cos(a), cy - r * 0.3 * math.sin(a),
                 cx + r * 0.9 * math.cos(a), cy - r * 0.9 * math.sin(a), stroke=P.INK,
                 stroke_width=max(3, r * 0.12))
    # the nut that holds the wheel on its stem
    svg.polygon([(cx + r * 0.16 * math.cos(math.radians(30 + 60 * k)),
                  cy + r * 0.16 * math.sin(math.radians(30 + 60 * k))) for k in range(6)],
                fill=P.IRON_LIGHT, **T)


def _thermometer(svg: Svg, b: Box, level: float = 0.15) -> None:
    svg.rect(*b, rx=b.w / 2, fill=P.WHITE, **O)
    tube = Box((b.cx - b.w * 0.12, b.y + b.w * 0.3, b.w * 0.24, b.h - b.w * 1.1))
    svg.rect(*tube, rx=tube.w / 2, fill=P.STEAM, **T)
    bulb_y = b.bottom - b.w * 0.45
    top = tube.bottom - (tube.h * level)
    svg.rect(tube.x, top, tube.w, bulb_y - top, fill=P.RED)
    svg.circle(b.cx, bulb_y, b.w * 0.28, fill=P.RED, **T)
    for k in range(8):
        y = tube.y + tube.h * k / 8
        svg.line(tube.right + 6, y, tube.right + b.w * 0.2, y, stroke=P.INK, stroke_width=3)


def _frost(svg: Svg, b: Box, n: int, seed: int = 0) -> None:
    """Frost crystals: white six-armed stars scattered in the box, each whole inside it, so
    none spills over a window's frame."""
    r = min(b.w, b.h) * 0.12
    inner = b.inset(r)
    for k in range(n):
        x = inner.x + inner.w * ((k * 0.37 + 0.15 + seed * 0.13) % 1)
        y = inner.y + inner.h * ((k * 0.61 + 0.2 + seed * 0.29) % 1)
        _flower(svg, x, y, r)


def _flower(svg: Svg, cx: float, cy: float, r: float, colour: str = P.WHITE) -> None:
    """A six-armed frost star, each arm with two twigs, as one path."""
    d = []
    for k in range(6):
        a = math.radians(30 + 60 * k)
        d.append(f"M {cx:.0f} {cy:.0f} L {cx + r * math.cos(a):.0f} {cy + r * math.sin(a):.0f}")
        mx, my = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(40)
            d.append(f"M {mx:.0f} {my:.0f} l {r * 0.35 * math.cos(b):.0f} "
                     f"{r * 0.35 * math.sin(b):.0f}")
    svg.path(" ".join(d), stroke=colour, stroke_width=max(3, r * 0.14), stroke_linecap="round")
    svg.circle(cx, cy, r * 0.16, fill=colour)


# --- close views -------------------------------------------------------------------------

# The firebox door in its close-up: the wall's door (FIREBOX_40) scaled up, the same shape.
FIREBOX_NEAR = Box((180, 700, 480, 312))


def firebox(svg: Svg, world: World, name: str, pulled: bool = False,
            look: str | None = None) -> None:
    """Views 55 (the door open on a cold, empty grate), 57 and 59 (the charcoal in, unlit
    until the bellows lever has been pulled; the lever standing up until then, pulled
    down after). look: another state of the firebox, as _firebox draws it (the shut door
    of view 55 until the charcoal goes in, the fire once it is lit)."""
    n = int(name[4:])
    charcoal = n in (57, 59)
    backdrop.near_view(svg, ROOM)
    face = Box((120, 330, 840, 1000))
    _plate(svg, face)
    _rivets(svg, face, step=90)
    _firebox(svg, FIREBOX_NEAR, look or ("charcoal" if charcoal else "empty"))
    # the bellows lever at the right
    _lever(svg, (790, 1010), 320, 48, pulled=pulled,
           up_mark=P.GOLD if charcoal else P.STONE_LIGHT)


def pipes_frost(svg: Svg, world: World, name: str) -> None:
    """View 58: the boiler's pipes; the nine frost panels are drawn over them and melt."""
    backdrop.near_view(svg, ROOM)
    svg.rect(0, 470, 1080, 580, fill=P.IRON, fill_opacity=0.25)
    for x in PANEL_X:
        _pipe(svg, [(x, 430), (x, 1100)], width=70, colour=P.RED_DARK)
        svg.rect(x - 40, 500, 80, 330, rx=12, fill=P.FIRE, fill_opacity=0.35)
    _pipe(svg, [(20, 440), (1060, 440)], width=90, colour=P.IRON_LIGHT)
    _pipe(svg, [(20, 1090), (1060, 1090)], width=90, colour=P.IRON_LIGHT)
    # no heat shimmer here: the frost panels still lie on the pipes while this view shows
    _gauge(svg, 540, 1260, 110, needle=60)


# The panels' centres on the design screen, as the scene places them.
PANEL_X = [540 + d for d in (-425, -319, -213, -107, -1, 105, 211, 317, 423)]


def frost_panel(svg: Svg, world: World, name: str) -> None:
    k = int(name[-1])
    w, h = svg.width, svg.height
    svg.rect(w / 2 - 42, 0, 84, h, rx=12, fill=P.ICE, **T)
    svg.rect(w / 2 - 42, 0, 22, h, fill=P.WHITE, fill_opacity=0.5)
    _flower(svg, w / 2, h * (0.3 + 0.05 * (k % 3)), 46)
    _flower(svg, w / 2 + 6, h * (0.72 - 0.04 * (k % 2)), 30)


def hatch_open(svg: Svg, world: World, name: str) -> None:
    """View 48: the wall's open hatch (HATCH_40) nearer, in its iron frame."""
    backdrop.near_view(svg, ROOM)
    c = Box((240, 400, 640, 640 * HATCH_40.h / HATCH_40.w))   # the opening, as on the wall
    frame = Box((c.x - 60, c.y - 60, c.w + 120, c.h + 120))
    _plate(svg, frame)
    _rivets(svg, frame, step=90, inset=26)
    _hatch_open(svg, c)


def crate(svg: Svg, world: World, name: str) -> None:
    """Views 62 (cat asleep on the crate), 61 and 63 (the cat gone, the fan inside), 64.
    The teaser stays in the bar, so the cat is not drawn playing with it: gone from the
    crate, as the south wall shows it."""
    n = int(name[4:])
    look = world.views[n]
    backdrop.near_view(svg, ROOM)
    props.floor_band(svg, ROOM, 1200)
    svg.rect(0, 1190, 1080, 20, fill=P.WOOD_DARK)
    box = Box((190, 900, 700, 440))
    if n == 62:
        _crate(svg, box, open_=False)
        _cat(svg, Box((240, 480, 600, 430)))
        return
    fan = n in (61, 63)
    _crate(svg, box, open_=True, inside=(lambda: items.draw_item(
        svg, 2, 1, Box((box.cx - 150, box.y - 330, 300, 300)))) if fan else None)


def tool_locker(svg: Svg, world: World, name: str) -> None:
    """Views 84 (shut), 90 (open, the bell on its hook), 91 (open, the hook empty)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    b = Box((200, 360, 680, 1000))
    if n == 84:
        _tool_locker_front(svg, b)
        return
    _tool_locker_open(svg, b, bell=n == 90)


def _tool_locker_open(svg: Svg, b: Box, bell: bool) -> None:
    """The locker open: spanners on pegs, the bell's hook in the middle, tins on the lower
    shelf, the door swung open at the right. Drawn in proportion to b, so the east wall
    shows the same locker as its close view."""
    k_ = b.w / 680     # the close view's locker is 680 wide
    furniture.shadow(svg, b)
    svg.rect(*b, rx=10 * k_, fill=P.GREEN_DARK, **O)
    inner = b.inset(30 * k_)
    svg.rect(*inner, fill=P.WOOD_DEEP, **T)
    svg.rect(inner.x, inner.y + 60 * k_, inner.w, 24 * k_, fill=P.WOOD, **T)
    for k, f in enumerate((0.145, 0.306, 0.694, 0.855)):
        x = inner.x + inner.w * f
        svg.circle(x, inner.y + 72 * k_, 10 * k_, fill=P.IRON_LIGHT)
        _spanner(svg, x, inner.y + 90 * k_, (260 + 60 * (k % 2)) * k_, k_)
    hx, hy = inner.cx, inner.y + 300 * k_
    svg.circle(hx, hy, 12 * k_, fill=P.IRON_LIGHT, **T)
    svg.path(f"M {hx:.1f} {hy:.1f} v {40 * k_:.1f} a {16 * k_:.1f} {16 * k_:.1f} 0 0 1 "
             f"{-24 * k_:.1f} {10 * k_:.1f}", stroke=P.IRON_LIGHT, stroke_width=max(3, 8 * k_))
    if bell:
        items.draw_item(svg, 3, 2, Box((hx - 160 * k_, inner.y + 250 * k_, 320 * k_, 320 * k_)))
    svg.rect(inner.x, inner.bottom - 200 * k_, inner.w, 24 * k_, fill=P.WOOD, **T)
    for k in range(4):
        svg.rect(inner.x + (40 + k * 140) * k_, inner.bottom - 290 * k_, 110 * k_, 90 * k_,
                 rx=8 * k_, fill=(P.RED, P.IRON_LIGHT, P.BRASS, P.STONE)[k], **T)
    # the door swung open at the right
    d = 140 * k_
    svg.polygon([(b.right, b.y), (b.right + d, b.y + 60 * k_), (b.right + d, b.bottom - 60 * k_),
                 (b.right, b.bottom)], fill=P.GREEN, **O)


def _spanner(svg: Svg, x: float, y: float, length: float, k: float = 1.0) -> None:
    svg.line(x, y, x, y + length, stroke=P.INK, stroke_width=34 * k)
    svg.line(x, y, x, y + length, stroke=P.IRON_LIGHT, stroke_width=22 * k)
    svg.circle(x, y + length, 30 * k, fill=P.IRON_LIGHT, **T)
    svg.rect(x - 10 * k, y + length + 6 * k, 20 * k, 30 * k, fill=P.WOOD_DEEP)


def coal_bin(svg: Svg, world: World, name: str) -> None:
    """Views 106 (a bag of charcoal on the coal) and 108 (only coal)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    b = Box((150, 900, 780, 500))
    furniture.shadow(svg, b)
    for k in range(16):
        x = b.x + 70 + (b.w - 140) * (k % 8) / 7     # within the bin's sides
        svg.circle(x, b.y - 20 + (k // 8) * 40 + (k % 3) * 10, 52, fill=P.COAL, **T)
    svg.polygon([(b.x, b.y + 20), (b.right, b.y + 20), (b.right - 30, b.bottom),
                 (b.x + 30, b.bottom)], fill=P.WOOD_DARK, **O)
    for k in (1, 2):
        y = b.y + 20 + (b.h - 20) * k / 3
        svg.line(b.x + 20, y, b.right - 20, y, stroke=P.WOOD_DEEP, stroke_width=6)
    if n == 106:
        items.draw_item(svg, 5, 1, Box((350, 560, 380, 380)))


def gauge(svg: Svg, world: World, name: str | None = None, hot: bool = False) -> None:
    """View 78: the needle on zero, or up in the working range once the boiler is lit."""
    backdrop.near_view(svg, ROOM)
    _plate(svg, Box((140, 420, 800, 900)), rx=120)
    _gauge(svg, 540, 860, 340, needle=60 if hot else 210)


def pipes_close(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    # the wall's two runs, the valves between them, as on the wall: red (big tub), blue
    # (cold tub), the grey one untagged
    _plumbing(svg, (560, 960), (200, 540, 880), 110, 80, bottom=1560)
    _valve(svg, 880, 820, 130, P.IRON_LIGHT)
    for x, colour, hot in ((200, P.RED, True), (540, P.NOREN_BLUE, False)):
        _valve(svg, x, 820, 130, colour)
        # a tag on a wire: the big tub with steam, the cold tub with a snowflake
        svg.line(x, 950, x, 1060, stroke=P.INK, stroke_width=4)
        tag = Box((x - 130, 1060, 260, 200))
        svg.rect(*tag, rx=12, fill=P.PAPER, **O)
        svg.path(f"M {tag.x + 40} {tag.y + 110} C {tag.x + 50} {tag.bottom - 20} "
                 f"{tag.right - 50} {tag.bottom - 20} {tag.right - 40} {tag.y + 110} Z",
                 fill=colour, **T)
        if hot:
            for k in range(3):
                sx = tag.x + 90 + k * 40
                svg.path(f"M {sx} {tag.y + 95} c -16 -20 16 -30 0 -60", stroke=P.RED,
                         stroke_width=7)
        else:
            _flower(svg, tag.cx, tag.y + 60, 36, colour=P.NOREN_BLUE)


def workbench(svg: Svg, world: World, name: str) -> None:
    """View 80: the vice, the tin of nails and the logbook, left to right as on the wall."""
    backdrop.near_view(svg, ROOM)
    # the board on its two iron brackets, the brick wall below it as on the east wall
    for x in (120, 900):
        svg.rect(x, 1080, 60, 240, fill=P.IRON, **T)
    svg.rect(0, BENCH_TOP, 1080, 90, fill=P.WOOD, **O)
    _bench_things(svg)


BENCH_TOP = 1020     # the board's top in the workbench's close view


def _bench_things(svg: Svg) -> None:
    """What stands on the workbench, as its close view has it on a board whose top is at
    BENCH_TOP: the vice with the bent nail in its jaws, the tin of nails, the logbook."""
    _vice(svg, Box((200, 300, 260, 720)), nail=False)
    for colour, width in ((P.INK, 14), (P.STONE_LIGHT, 8)):   # the bent nail of view 192
        svg.polyline([(330, 470), (330, 370), (372, 330)], stroke=colour, stroke_width=width)
    for k in range(5):       # nails standing in the tin, their heads up
        x0, x1, y1 = 530 + k * 28, 550 + k * 26, 760 - (k % 2) * 20
        svg.line(x0, 830, x1, y1, stroke=P.IRON, stroke_width=8)
        svg.ellipse(x1, y1, 12, 5, fill=P.IRON_LIGHT, **T)
    tin = Box((510, 820, 160, 200))
    svg.rect(*tin, rx=14, fill=P.STONE_LIGHT, **O)
    svg.rect(tin.x - 8, tin.y - 6, tin.w + 16, 30, rx=8, fill=P.IRON_LIGHT, **O)   # its rim
    svg.rect(tin.x, tin.y + 70, tin.w, 70, fill=P.RED, **T)                  # the label
    svg.rect(tin.x + 50, tin.y + 88, tin.w - 100, 34, rx=6, fill=P.PAPER, **T)
    _book(svg, Box((710, 720, 260, 300)))


def _vice(svg: Svg, b: Box, nail: bool) -> None:
    svg.rect(b.x + b.w * 0.2, b.bottom - b.h * 0.3, b.w * 0.6, b.h * 0.3, fill=P.IRON, **O)
    svg.rect(b.x, b.y + b.h * 0.2, b.w * 0.42, b.h * 0.5, rx=10, fill=P.IRON_LIGHT, **O)
    svg.rect(b.right - b.w * 0.42, b.y + b.h * 0.2, b.w * 0.42, b.h * 0.5, rx=10,
             fill=P.IRON_LIGHT, **O)
    for k in range(1, 6):      # the jaws' teeth along the gap between them
        y = b.y + b.h * (0.2 + 0.5 * k / 6)
        for x0, x1 in ((b.x + b.w * 0.34, b.x + b.w * 0.42), (b.right - b.w * 0.42,
                                                              b.right - b.w * 0.34)):
            svg.line(x0, y, x1, y, stroke=P.IRON, stroke_width=max(2, b.w * 0.015))
    # the screw through the jaws and its T-handle at the right, so it reads as a bench vice
    sy, sw = b.y + b.h * 0.45, max(6, b.h * 0.04)
    hx = b.right + b.w * 0.22
    svg.line(b.cx, sy, hx, sy, stroke=P.INK, stroke_width=sw * 1.6)
    svg.line(b.cx, sy, hx, sy, stroke=P.IRON_LIGHT, stroke_width=sw)
    svg.line(hx, sy - b.h * 0.16, hx, sy + b.h * 0.16, stroke=P.INK, stroke_width=sw * 1.4)
    for y in (sy - b.h * 0.16, sy + b.h * 0.16):
        svg.circle(hx, y, sw * 1.3, fill=P.IRON, **T)
    if nail:
        svg.polyline([(b.cx, b.y + b.h * 0.35), (b.cx, b.y), (b.cx + b.w * 0.2, b.y - b.h * 0.2)],
                     stroke=P.INK, stroke_width=max(10, b.w * 0.05))
        svg.polyline([(b.cx, b.y + b.h * 0.35), (b.cx, b.y), (b.cx + b.w * 0.2, b.y - b.h * 0.2)],
                     stroke=P.STONE_LIGHT, stroke_width=max(6, b.w * 0.03))


def _book(svg: Svg, b: Box, colour: str = P.NOREN_BLUE) -> None:
    """A book standing on its foot, its cover to the front: the spine with its bands at the
    left, the pages' edge at the right, a label, a ribbon out of the top."""
    furniture.shadow(svg, b, 10)
    svg.rect(b.right - b.w * 0.12, b.y + b.h * 0.04, b.w * 0.1, b.h * 0.92, fill=P.PAPER, **T)
    for k in range(1, 4):     # the leaves seen along the pages' edge
        x = b.right - b.w * 0.12 + b.w * 0.025 * k
        svg.line(x, b.y + b.h * 0.06, x, b.bottom - b.h * 0.06, stroke=P.PAPER_SHADE,
                 stroke_width=2)
    svg.rect(b.x, b.y, b.w * 0.9, b.h, rx=8, fill=colour, **O)
    spine = Box((b.x, b.y, b.w * 0.16, b.h))
    svg.rect(*spine, rx=8, fill=M.shaded(colour, M.light(ROOM), 0.35), **T)
    for f in (0.15, 0.85):
        svg.line(spine.x + 4, b.y + b.h * f, spine.right - 2, b.y + b.h * f, stroke=P.BRASS,
                 stroke_width=max(3, b.h * 0.02))
    svg.rect(b.x + b.w * 0.3, b.y + b.h * 0.25, b.w * 0.45, b.h * 0.22, rx=4, fill=P.PAPER, **T)
    svg.rect(b.x + b.w * 0.5, b.y - b.h * 0.08, b.w * 0.06, b.h * 0.1, fill=P.RED)   # ribbon


def shovel(svg: Svg, world: World, name: str) -> None:
    """View 81: the shovel leaning at the left, the bucket on the floor beside it, as the
    east wall has them."""
    backdrop.near_view(svg, ROOM)
    props.floor_band(svg, ROOM, 1400)
    svg.line(260, 260, 340, 1080, stroke=P.INK, stroke_width=44)
    svg.line(260, 260, 340, 1080, stroke=P.WOOD, stroke_width=30)
    svg.polygon([(200, 1060), (440, 1040), (470, 1360), (230, 1380)], fill=P.IRON_LIGHT, **O)
    _bucket(svg, Box((560, 980, 360, 420)))


def logbook(svg: Svg, world: World, name: str) -> None:
    look = world.views[82]
    backdrop.near_view(svg, ROOM)
    book = Box((110, 320, 860, 900))
    furniture.shadow(svg, book, 16)
    svg.rect(*book, rx=12, fill=P.NOREN_BLUE, **O)
    svg.rect(book.x + 30, book.y + 30, book.w - 60, book.h - 60, fill=P.PAPER, **T)
    for b in look.writing:
        furniture.plaque(svg, b.inset(-30))   # a margin round the game's words


def flue(svg: Svg, world: World, name: str) -> None:
    look = world.views[83]
    backdrop.near_view(svg, ROOM)
    svg.rect(0, 180, 1080, 1410, fill=svg.linear([(0, "#1c1a19"), (1, P.ROOMS[ROOM][1])]))
    _pipe(svg, [(620, 180), (620, 1590)], width=420, colour=P.IRON)
    r = look.spot("FluesRungsCloseUp")
    for k in range(8):
        y = 240 + k * 160
        svg.rect(r.x + 60, y, 300, 26, rx=12, fill=P.IRON_LIGHT, **T)


def rungs(svg: Svg, world: World, name: str | None = None, warm: bool = False) -> None:
    """View 193: the rungs, cold; warm: heat rising off them once the boiler burns."""
    backdrop.near_view(svg, ROOM)
    _pipe(svg, [(700, 180), (700, 1590)], width=500, colour=P.IRON)
    for k in range(4):
        y = 330 + k * 330
        svg.rect(200, y, 440, 60, rx=28, fill=P.IRON_LIGHT, **O)
        svg.rect(420, y - 20, 60, 100, fill=P.IRON, **O)
        if warm:
            svg.path(f"M 260 {y - 30} c -20 -30 20 -50 0 -80", stroke=P.FIRE_LIGHT,
                     stroke_width=8, opacity=0.7)


def calendar(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _calendar(svg, Box((140, 340, 800, 1000)))


def bowl(svg: Svg, world: World, name: str) -> None:
    """The bowl on its wall shelf, where the south wall (76) has it, not on a floor."""
    backdrop.near_view(svg, ROOM)
    # the shelf it stands on, as on the wall: a plank on two brackets
    for x in (200, 840):
        svg.polygon([(x, 1230), (x + 40, 1230), (x + 40, 1400)], fill=P.WOOD_DARK, **O)
    svg.rect(60, 1170, 960, 60, fill=P.WOOD, **O)
    _bowl(svg, Box((190, 670, 700, 500)))


def small_window(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    w = Box((190, 380, 700, 860))
    furniture.window(svg, w, frosted=True)
    _frost(svg, w.inset(60), 5)             # the wall's five flowers, nearer


def door_back(svg: Svg, world: World, name: str) -> None:
    """View 88: the south wall by the door's handle, nearer: the door ajar with the calendar
    on it, the plate whose arrow points at the handle, the bowl's shelf above; the wall
    view's own drawing, scaled."""
    backdrop.near_view(svg, ROOM)
    k = 1.6
    with svg.group(f"translate({-300 * k:.0f} {240 - 220 * k:.0f}) scale({k})"):
        _south_door_side(svg)


def thermometer(svg: Svg, world: World, name: str | None = None, hot: bool = False) -> None:
    """View 160: the mercury low and frost on the pipe; once the boiler is lit, high and
    the frost gone."""
    backdrop.near_view(svg, ROOM)
    _pipe(svg, [(540, 180), (540, 1590)], width=200)
    _thermometer(svg, Box((420, 340, 240, 1080)), level=0.8 if hot else 0.15)
    if not hot:
        _flower(svg, 300, 600, 60)


def vice(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    svg.rect(0, 1200, 1080, 390, fill=P.WOOD, **O)
    _vice(svg, Box((240, 640, 600, 560)), nail=True)


def bucket_bottom(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    svg.circle(540, 880, 400, fill=P.IRON_LIGHT, **O)
    svg.circle(540, 880, 340, stroke=P.IRON, stroke_width=12)
    for x, y, r in ((470, 820, 90), (640, 960, 60), (420, 1010, 40)):
        svg.circle(x, y, r + 40, fill="#a0582c", fill_opacity=0.8)
        svg.circle(x, y, r, fill=P.COAL, **T)


registry.draws_each({
    "view040": wall_north, "view075": wall_east, "view076": wall_south, "view077": wall_west,
    "view055": firebox, "view057": firebox, "view059": firebox, "view058": pipes_frost,
    "view048": hatch_open, "view061": crate, "view062": crate, "view063": crate,
    "view064": crate, "view084": tool_locker, "view090": tool_locker, "view091": tool_locker,
    "view106": coal_bin, "view108": coal_bin, "view078": gauge, "view079": pipes_close,
    "view080": workbench, "view081": shovel, "view082": logbook, "view083": flue,
    "view193": rungs, "view085": calendar, "view086": bowl, "view087": small_window,
    "view088": door_back, "view160": thermometer, "view192": vice, "view202": bucket_bottom,
    "kesi8": kesi_cat,
    **{f"sequence_panel{k}": frost_panel for k in range(1, 10)},
})

# What the player changes here, drawn over the views (the flags are in the level data).
boiler_states.state(40, "FireLit", lambda svg, world: wall_north(svg, world, fire="charcoal"))
boiler_states.state(40, "FireBurning", lambda svg, world: wall_north(svg, world, fire="burning"))
boiler_states.state(40, "HatchOpen", lambda svg, world: wall_north(svg, world, hatch_open=True))
boiler_states.state(40, "GaugeUp", lambda svg, world: wall_north(svg, world, gauge_up=True))
boiler_states.state(40, "LeverPulled", lambda svg, world: wall_north(svg, world, lever_pulled=True))
boiler_states.state(55, "DoorShut", lambda svg, world: firebox(svg, world, "view055", look="shut"))
for _n in (57, 59):
    def _pulled(svg: Svg, world: World, n: int = _n) -> None:
        firebox(svg, world, f"view{n:03d}", pulled=True)
    boiler_states.state(_n, "LeverPulled", _pulled)

    def _burning(svg: Svg, world: World, n: int = _n) -> None:
        firebox(svg, world, f"view{n:03d}", look="burning")
    boiler_states.state(_n, "Burning", _burning)
boiler_states.state(75, "LockerOpen", lambda svg, world: wall_east(svg, world, locker_open=True))
boiler_states.state(75, "CharcoalTaken", lambda svg, world: wall_east(svg, world, bag=False))
boiler_states.state(76, "CrateOpenFan", lambda svg, world: wall_south(svg, world, crate="fan"))
boiler_states.state(76, "CrateOpenEmpty", lambda svg, world: wall_south(svg, world, crate="empty"))
boiler_states.state(77, "ThermometerUp", lambda svg, world: wall_west(svg, world, hot=True))
boiler_states.state(78, "NeedleUp", lambda svg, world: gauge(svg, world, hot=True))
boiler_states.state(160, "MercuryUp", lambda svg, world: thermometer(svg, world, hot=True))
boiler_states.state(193, "Warm", lambda svg, world: rungs(svg, world, warm=True))
