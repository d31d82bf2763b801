"""The storehouse: a white-plastered kura with the old wooden ice box (frozen shut, open
with the fish-shaped key, emptied), its latch (frozen, thawing under hot water, free),
and the shelves of old things the bathhouse kept."""
from __future__ import annotations

import math

from art_types import Style, Svg, World
import backdrop
import furniture
import items
import materials as M
import palette as P
import props
import owner_states
import pic_yard
import registry
from world import Box

O: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.OUTLINE}
T: dict[str, Style] = {"stroke": P.INK, "stroke_width": P.THIN}
ROOM = "storehouse"
RUST = "#a0582c"


def _beams(svg: Svg) -> None:
    """The kura's dark posts and tie beam, over the plaster."""
    svg.rect(0, 420, 1080, 50, fill=P.WOOD_DARK, **T)
    for x in (40, 1000):
        svg.rect(x, 180, 40, 1150, fill=P.WOOD_DARK, **T)


def _ice(svg: Svg, b: Box, crust: bool = True) -> None:
    """A crust of ice: pale blue lumps with white glints."""
    svg.rect(*b, rx=min(b.w, b.h) * 0.3, fill=P.ICE, fill_opacity=0.9, **T)
    for k in range(4):
        x = b.x + b.w * (0.2 + 0.2 * k)
        y = b.y + b.h * (0.3 + 0.25 * (k % 2))
        svg.line(x - b.w * 0.06, y, x + b.w * 0.06, y - b.h * 0.15, stroke=P.WHITE,
                 stroke_width=max(4, b.h * 0.04))
    if crust:
        for k in range(5):   # icicles hanging from the crust
            x = b.x + b.w * (0.12 + 0.19 * k)
            svg.polygon([(x - b.w * 0.04, b.bottom - 4), (x + b.w * 0.04, b.bottom - 4),
                         (x, b.bottom + b.h * (0.3 + 0.1 * (k % 2)))], fill=P.ICE, **T)


def _latch(svg: Svg, b: Box, state: str) -> None:
    """The ice box's latch: "frozen", "thawing" (hot water over it) or "free"."""
    plate = Box((b.x, b.cy - b.h * 0.18, b.w * 0.45, b.h * 0.36))
    svg.rect(*plate, rx=10, fill=P.BRASS, **O)
    svg.rect(b.x + b.w * 0.3, b.cy - b.h * 0.08, b.w * 0.55, b.h * 0.16, rx=b.h * 0.06,
             fill=P.BRASS, **O)
    svg.rect(b.right - b.w * 0.25, b.cy - b.h * 0.22, b.w * 0.2, b.h * 0.44, rx=10,
             fill=P.BRASS_DARK, **O)
    svg.circle(plate.cx, plate.cy, min(plate.w, plate.h) * 0.12, fill=P.INK)
    if state == "frozen":
        _ice(svg, Box((b.x - b.w * 0.05, b.y + b.h * 0.2, b.w * 1.1, b.h * 0.6)))
    elif state == "thawing":
        _ice(svg, Box((b.x + b.w * 0.1, b.y + b.h * 0.45, b.w * 0.8, b.h * 0.3)), crust=False)
        for k in range(4):   # cracks in what is left
            x = b.x + b.w * (0.25 + 0.15 * k)
            svg.polyline([(x, b.y + b.h * 0.47), (x + 12, b.y + b.h * 0.57),
                          (x - 6, b.y + b.h * 0.7)], stroke=P.INK, stroke_width=5)
    elif state == "free":
        for k in range(3):
            x = b.x + b.w * (0.3 + 0.2 * k)
            y = b.cy + b.h * (0.25 + 0.08 * k)
            svg.path(f"M {x} {y} c -14 20 -14 36 0 36 c 14 0 14 -16 0 -36 Z", fill=P.WATER,
                     **T)


def _ice_box(svg: Svg, b: Box, state: str = "frozen") -> None:
    """The wooden ice box: "frozen" (ice over its door and latch), "free" (the latch
    thawed, still wet), "key" (open, the door key on the ice block) or "open" (the ice
    block only). The door hangs on two hinges at its left and swings open to that side;
    the latch is on its right edge."""
    furniture.shadow(svg, b)
    svg.rect(*b, rx=14, fill=P.WOOD, **O)
    door = _door(b)
    if state in ("key", "open"):
        svg.rect(*door, rx=8, fill=P.STONE_DARK, **O)
        inner = door.inset(24)
        svg.rect(*inner, fill="#dfe7ea")
        block = Box((inner.x + inner.w * 0.1, inner.y + inner.h * 0.35, inner.w * 0.8,
                     inner.h * 0.6))
        svg.rect(*block, rx=16, fill=P.ICE, **O)
        svg.line(block.x + 30, block.y + 30, block.x + 90, block.y + 30, stroke=P.WHITE,
                 stroke_width=10)
        if state == "key":
            items.draw_item(svg, 4, 2, Box((block.cx - block.w * 0.4, block.y - block.h * 0.5,
                                            block.w * 0.8, block.h * 0.8)))
        # the door swung open on its hinges, seen edge-on at the left
        leaf = b.w * 0.14
        svg.polygon([(door.x, door.y), (door.x - leaf, door.y + 30),
                     (door.x - leaf, door.bottom - 30), (door.x, door.bottom)],
                    fill=P.WOOD_LIGHT, **O)
        for y in (door.y + door.h * 0.2, door.bottom - door.h * 0.2):
            svg.rect(door.x - 14, y - 24, 28, 48, rx=6, fill=P.BRASS, **T)
        # the latch's keeper stays on the frame
        lb = _latch_box(door)
        svg.rect(lb.right - lb.w * 0.25, lb.cy - lb.h * 0.22, lb.w * 0.2, lb.h * 0.44, rx=10,
                 fill=P.BRASS_DARK, **O)
    else:
        svg.rect(*door, rx=8, fill=P.WOOD_LIGHT, **O)
        svg.rect(*door.inset(min(door.w, door.h) * 0.08), rx=6, stroke=P.WOOD_DARK,
                 stroke_width=P.THIN)
        for y in (door.y + door.h * 0.2, door.bottom - door.h * 0.2):
            svg.rect(door.x - 14, y - 24, 60, 48, rx=6, fill=P.BRASS, **T)
        _latch(svg, _latch_box(door), state)
        if state == "frozen":
            _ice(svg, Box((door.x + 20, door.y - 10, door.w - 40, door.h * 0.12)))
    low = Box((b.x + b.w * 0.08, b.y + b.h * 0.74, b.w * 0.84, b.h * 0.2))
    svg.rect(*low, rx=8, fill=P.WOOD_LIGHT, **O)
    svg.rect(low.cx - 40, low.cy - 12, 80, 24, rx=10, fill=P.BRASS, **T)


def _door(b: Box) -> Box:
    return Box((b.x + b.w * 0.08, b.y + b.h * 0.08, b.w * 0.84, b.h * 0.6))


def _latch_box(door: Box) -> Box:
    return Box((door.right - door.w * 0.28, door.cy - door.h * 0.12, door.w * 0.3,
                door.h * 0.24))


# The ice box on view 181: its hotspots share it out (the latch at the door's right edge
# has its own), and its states are cut to it.
ICE_BOX_181 = Box((250, 560, 580, backdrop.FLOOR - 560))


def wall_north(svg: Svg, world: World, name: str, ice_box: str = "frozen") -> None:
    """View 181: the ice box, "frozen" until hot water frees its latch; from then on a tap
    finds it open, so it is drawn open: the door key on its ice ("key"), then "open" and
    empty once the key is taken."""
    backdrop.wall_view(svg, ROOM)
    _beams(svg)
    _clutter_181(svg)
    props.floor_shadow(svg, ICE_BOX_181)
    _ice_box(svg, ICE_BOX_181, ice_box)


def _clutter_181(svg: Svg) -> None:
    """What is stored round the ice box: two old crates stacked on the right, a sack and a
    heap of straw on the left (nothing to take or open)."""
    lt = M.light(svg.room)
    floor = backdrop.FLOOR
    for k, (x, y, w, h) in enumerate(((850, floor - 170, 190, 170),
                                      (866, floor - 300, 160, 130))):   # the top one on it
        c = Box((x, y, w, h))
        if not k:
            props.floor_shadow(svg, c)
        else:
            M.shade_under(svg, Box((c.x, c.bottom - 36, c.w, 36)), lt, 14)
        M.planks(svg, c, lt, f"store.crate{k}", P.WOOD, width=45)
        svg.rect(*c, stroke=P.INK, stroke_width=P.THIN)
        svg.line(c.x + 6, c.y + 6, c.right - 6, c.bottom - 6, stroke=P.WOOD_DARK,
                 stroke_width=10)                         # its brace
    # the sack, slumped against the wall, and the straw spilt round it
    sack = Box((70, floor - 190, 170, 190))
    props.floor_shadow(svg, sack)
    svg.path(f"M {sack.x + 20} {sack.bottom} Q {sack.x - 6} {sack.y + 60} {sack.x + 40} "
             f"{sack.y + 20} L {sack.x + 70} {sack.y} L {sack.x + 110} {sack.y + 8} Q "
             f"{sack.right + 10} {sack.y + 70} {sack.right - 10} {sack.bottom} Z",
             fill=svg.linear([(0, "#b49a6c"), (1, "#80694a")], x2=1, y2=0.3), **T)
    svg.line(sack.x + 50, sack.y + 26, sack.x + 110, sack.y + 22, stroke=P.WOOD_DEEP,
             stroke_width=6)                              # its tie
    rng = M.seeded("store.straw")
    for _ in range(40):
        sx, sy = rng.uniform(20, 250), floor + rng.uniform(-6, 36)
        a, length = rng.uniform(-0.5, 0.5), rng.uniform(20, 46)
        svg.line(sx, sy, sx + length * math.cos(a), sy + length * math.sin(a),
                 stroke="#d8c07a", stroke_width=3, opacity=0.8)


def wall_east(svg: Svg, world: World, name: str) -> None:
    look = world.views[182]
    backdrop.wall_view(svg, ROOM)
    _beams(svg)
    s = look.spot("Shelves")
    shelf = Box((s.x, s.y + 20, s.w, 1000 - s.y - 20))
    furniture.shelf(svg, shelf, boards=3)
    _shelf_things(svg, shelf)
    _hoop(svg, look.spot("Hoop").inset(50))
    c = look.spot("Corner")
    svg.path(f"M {c.right} {c.y + 40} L {c.right - 220} {c.y + 40} M {c.right} {c.y + 120} "
             f"L {c.right - 140} {c.y + 40} M {c.right} {c.y + 200} L {c.right - 220} "
             f"{c.y + 40}", stroke=P.STONE_LIGHT, stroke_width=4)
    svg.path(f"M {c.x + 100} 1330 V {1330 - 90} A 50 50 0 0 1 {c.x + 200} {1330 - 90} V 1330 Z",
             fill=P.INK)


def _shelf_things(svg: Svg, b: Box) -> None:
    """What the three boards of the shelves hold, the same on the wall and close up: four
    bundles of bath tickets and the crate of milk bottles on top, two boxes in the middle,
    the broken chair and a box below."""
    row = b.h / 3

    # a thing standing on board k: x, w, h as shares of the shelf
    def on(k: int, x: float, w: float, h: float) -> Box:
        return Box((b.x + b.w * x, b.y + row * (k + 1) - 22 - row * h, b.w * w, row * h))

    _ticket_bundles(svg, on(0, 0.09, 0.38, 0.6), n=4)
    _milk_crate(svg, on(0, 0.53, 0.38, 0.62))
    svg.rect(*on(1, 0.09, 0.33, 0.55), rx=6, fill=P.WOOD_LIGHT, **T)
    svg.rect(*on(1, 0.48, 0.41, 0.46), rx=6, fill=P.PAPER_SHADE, **T)
    _broken_chair(svg, on(2, 0.1, 0.34, 0.85))
    svg.rect(*on(2, 0.58, 0.31, 0.5), rx=6, fill=P.WOOD_LIGHT, **T)


def _broken_chair(svg: Svg, b: Box) -> None:
    """A wooden chair with one leg snapped off, the leg lying beside it."""
    w = max(4, b.w * 0.06)
    svg.rect(b.x, b.y, b.w * 0.1, b.h * 0.55, fill=P.WOOD, **T)            # its back
    svg.rect(b.x, b.y + b.h * 0.12, b.w * 0.7, b.h * 0.07, fill=P.WOOD, **T)
    svg.line(b.x + b.w * 0.05, b.y + b.h * 0.6, b.x + b.w * 0.03, b.bottom, stroke=P.INK,
             stroke_width=w)
    svg.line(b.right - b.w * 0.08, b.y + b.h * 0.6, b.right - b.w * 0.05, b.bottom,
             stroke=P.INK, stroke_width=w)
    svg.line(b.x + b.w * 0.55, b.y + b.h * 0.6, b.x + b.w * 0.58, b.y + b.h * 0.78,
             stroke=P.INK, stroke_width=w)                                # the stump
    svg.rect(b.x, b.y + b.h * 0.5, b.w, b.h * 0.1, fill=P.WOOD_LIGHT, **O)   # the seat
    svg.line(b.x + b.w * 0.2, b.bottom - b.h * 0.03, b.x + b.w * 0.62, b.bottom - b.h * 0.08,
             stroke=P.INK, stroke_width=w)                                # the leg, fallen


def _hoop(svg: Svg, b: Box, rusty: bool = True) -> None:
    svg.ellipse(b.cx, b.cy, b.w / 2, b.h / 2, stroke=P.INK, stroke_width=max(30, b.w * 0.09))
    svg.ellipse(b.cx, b.cy, b.w / 2, b.h / 2, stroke=RUST if rusty else P.IRON,
                stroke_width=max(18, b.w * 0.06))
    for k in range(5):
        a = math.radians(30 + 70 * k)
        svg.circle(b.cx + b.w / 2 * math.cos(a), b.cy + b.h / 2 * math.sin(a), b.w * 0.025,
                   fill=P.WOOD_DEEP)


def _doorway(svg: Svg, b: Box, hinges_only: bool = False) -> None:
    """The storehouse door seen from inside, as the player left it: open on the moonlit
    yard, the heavy leaf swung outward against the wall (its edge and the two iron hinges
    at the right jamb, where the yard side has them at its left)."""
    furniture.shadow(svg, b)
    svg.rect(b.x - 30, b.y - 30, b.w + 60, b.h + 30, fill=P.STONE_LIGHT, **O)   # thick jamb
    pic_yard.sky(svg, Box((b.x, b.y, b.w, b.h * 0.62)))
    pic_yard.ground(svg, Box((b.x, b.y + b.h * 0.62, b.w, b.h * 0.38)))
    pic_yard.stars(svg, Box((b.x + 40, b.y + 40, b.w - 120, b.h * 0.3)), n=5)
    # the back of the bathhouse across the yard, its lit window
    house = Box((b.x, b.y + b.h * 0.3, b.w * 0.55, b.h * 0.32))
    svg.rect(*house, fill=P.WOOD_DEEP)
    svg.rect(house.x + house.w * 0.3, house.y + house.h * 0.2, house.w * 0.4, house.h * 0.35,
             fill="#f3d28a", **T)
    leaf = Box((b.right - b.w * 0.16, b.y - 10, b.w * 0.16, b.h + 10))
    svg.polygon([(leaf.x, leaf.y + 30), (leaf.right, leaf.y), (leaf.right, leaf.bottom),
                 (leaf.x, leaf.bottom - 20)], fill=P.WOOD_DARK, **O)
    for k in range(4):
        svg.circle(leaf.cx + 6, leaf.y + leaf.h * (k + 0.5) / 4, max(5, leaf.w * 0.06),
                   fill=P.IRON_LIGHT, **T)
    # the jamb's depth in shade along the top and the left, and the worn threshold
    svg.rect(b.x, b.y, b.w, 40, fill=svg.linear([(0, P.INK, 0.55), (1, P.INK, 0)]))
    svg.rect(b.x, b.y, 34, b.h, fill=svg.linear([(0, P.INK, 0.45), (1, P.INK, 0)], x2=1,
                                                 y2=0))
    svg.rect(b.x - 30, b.bottom - 26, b.w + 60, 26, fill=P.WOOD_DARK, **T)
    svg.rect(b.x - 30, b.bottom - 26, b.w + 60, 6, fill=pic_yard.FROST, fill_opacity=0.35)
    svg.rect(b.x, b.y, b.w, b.h, **O)
    for y in (b.y + b.h * 0.15, b.bottom - b.h * 0.15):   # the hinges on the jamb
        svg.rect(b.right - 10, y - 26, 70, 52, rx=8, fill=P.IRON, **T)
        svg.circle(b.right + 40, y, 8, fill=P.IRON_LIGHT)
    svg.rect(b.x - 30, b.bottom - 16, b.w + 60, 16, fill=P.STONE, **T)          # the sill


def wall_south(svg: Svg, world: World, name: str) -> None:
    """View 183: the way back out, the door standing open as the player left it, and the
    hand lantern on its nail."""
    look = world.views[183]
    backdrop.wall_view(svg, ROOM)
    _beams(svg)
    d = look.spot("Door")
    door = Box((d.x + 30, d.y + 40, d.w - 60, backdrop.FLOOR - d.y - 40))
    _doorway(svg, door)
    # moonlight through the open door, laid on the floor boards towards the viewer
    svg.polygon([(door.x, door.bottom), (door.right, door.bottom),
                 (door.right + 90, door.bottom + 230), (door.x - 40, door.bottom + 230)],
                fill=svg.linear([(0, pic_yard.FROST, 0.4), (1, pic_yard.FROST, 0)]))
    _hand_lantern(svg, look.spot("HandLantern").inset(40))


def _hand_lantern(svg: Svg, b: Box) -> None:
    cx = b.cx
    svg.circle(cx, b.y + 10, 10, fill=P.IRON, **T)
    svg.path(f"M {cx - b.w * 0.2} {b.y + b.h * 0.25} C {cx - b.w * 0.2} {b.y} "
             f"{cx + b.w * 0.2} {b.y} {cx + b.w * 0.2} {b.y + b.h * 0.25}", stroke=P.INK,
             stroke_width=max(4, b.w * 0.02))
    body = Box((cx - b.w * 0.25, b.y + b.h * 0.3, b.w * 0.5, b.h * 0.55))
    svg.polygon([(body.x - 10, body.y), (body.right + 10, body.y), (cx, b.y + b.h * 0.18)],
                fill=P.IRON, **O)
    # cold sooty glass round a black, dry wick: it has not burned in years
    svg.rect(*body, rx=8, fill=svg.linear([(0, "#5c6269"), (0.5, "#8b949a"), (1, "#6a7076")],
                                          x2=1, y2=0), **O)
    svg.rect(body.cx - body.w * 0.06, body.y + body.h * 0.55, body.w * 0.12, body.h * 0.25,
             fill=P.INK)
    for x in (body.x, body.right):
        svg.line(x, body.y, x, body.bottom, stroke=P.IRON, stroke_width=max(8, b.w * 0.03))
    svg.rect(body.x - 10, body.bottom, body.w + 20, b.h * 0.08, rx=6, fill=P.IRON, **O)


def _mirror(svg: Svg, b: Box, leaning: bool = True) -> None:
    furniture.shadow(svg, b)
    svg.rect(*b, rx=b.w * 0.08, fill=P.WOOD_DARK, **O)
    inner = b.inset(min(b.w, b.h) * 0.08)
    svg.rect(*inner, rx=b.w * 0.05, fill=svg.linear([(0, P.WATER_LIGHT), (1, P.STEAM)]), **T)
    svg.line(inner.x + inner.w * 0.2, inner.y + inner.h * 0.3, inner.x + inner.w * 0.5,
             inner.y + inner.h * 0.1, stroke=P.WHITE, stroke_width=max(6, b.w * 0.03))
    svg.polyline([(inner.right - inner.w * 0.3, inner.bottom), (inner.right - inner.w * 0.2,
                  inner.bottom - inner.h * 0.3), (inner.right, inner.bottom - inner.h * 0.4)],
                 stroke=P.INK, stroke_width=max(3, b.w * 0.01))


def wall_west(svg: Svg, world: World, name: str) -> None:
    look = world.views[184]
    backdrop.wall_view(svg, ROOM)
    _beams(svg)
    s = look.spot("Signboard")
    _signboard(svg, Box((s.x, s.y + 60, s.w, s.h - 120)))
    m = look.spot("OldMirror")
    with svg.group(f"rotate(-6 {m.cx} {m.bottom})"):
        _mirror(svg, Box((m.x + 70, m.y + 10, m.w - 140, 1330 - m.y)))


def _signboard(svg: Svg, b: Box, crest: bool = True) -> None:
    furniture.shadow(svg, b)
    svg.rect(*b, rx=10, fill=P.WOOD_DEEP, **O)
    svg.rect(*b.inset(min(b.w, b.h) * 0.06), rx=6, stroke=P.GOLD, stroke_width=max(4, b.h * 0.02))
    if crest:
        cx, cy, r = b.x + b.h * 0.35, b.cy, b.h * 0.22
        _onsen_mark(svg, cx, cy, r, P.GOLD)
        for k in range(3):   # gold strokes of the old letters, beside the crest
            x = b.x + b.h * 0.8 + k * b.w * 0.22
            svg.rect(x, b.cy - b.h * 0.22, b.w * 0.14, b.h * 0.44, rx=10, fill=P.GOLD,
                     fill_opacity=0.85)


def _onsen_mark(svg: Svg, cx: float, cy: float, r: float, colour: str) -> None:
    """The bath sign: a round tub with three wisps of steam."""
    w = max(4, r * 0.16)
    svg.path(f"M {cx - r} {cy + r * 0.1} C {cx - r} {cy + r * 1.1} {cx + r} {cy + r * 1.1} "
             f"{cx + r} {cy + r * 0.1}", stroke=colour, stroke_width=w)
    for k in (-1, 0, 1):
        x = cx + k * r * 0.45
        svg.path(f"M {x} {cy + r * 0.2} C {x - r * 0.25} {cy - r * 0.2} {x + r * 0.25} "
                 f"{cy - r * 0.5} {x} {cy - r}", stroke=colour, stroke_width=w)


# --- close views ------------------------------------------------------------------------

def ice_box(svg: Svg, world: World, name: str) -> None:
    """Views 142 (frozen shut), 143 (open, the fish key on the ice) and 144 (ice only)."""
    n = int(name[4:])
    backdrop.near_view(svg, ROOM)
    _ice_box(svg, Box((140, 280, 800, 1120)),
             {142: "frozen", 143: "key", 144: "open"}[n])


def latch(svg: Svg, world: World, name: str) -> None:
    """Views 145 (a thick crust of ice), 151 (hot water poured over it, steaming) and 146
    (thawed, dripping)."""
    n = int(name[4:])
    state = {145: "frozen", 151: "thawing", 146: "free"}[n]
    backdrop.near_view(svg, ROOM)
    M.planks(svg, Box((0, 180, 1080, 1410)), M.light(ROOM), "latch", P.WOOD, width=160,
             vertical=True)
    _latch(svg, Box((200, 560, 680, 520)), state)
    if state == "thawing":
        with svg.group("rotate(-35 780 370)"):   # the pail tipped, pouring
            items.draw_item(svg, 9, 2, Box((600, 190, 360, 360)), shadow=False)   # held up
        svg.path("M 700 420 C 640 520 600 600 560 760", stroke=P.WATER, stroke_width=40)
        for k in range(4):
            x = 330 + k * 130
            svg.path(f"M {x} 820 c -40 -60 40 -100 0 -160 c -40 -60 40 -100 0 -160",
                     stroke=P.WHITE, stroke_width=14, opacity=0.8)


def signboard(svg: Svg, world: World, name: str) -> None:
    look = world.views[149]
    backdrop.near_view(svg, ROOM)
    board = Box((120, 220, 840, 840))
    _signboard(svg, board, crest=False)
    g = look.spot("SignboardsGoldLetters")
    _onsen_mark(svg, g.cx, g.cy + 20, 110, P.GOLD)
    for x, y in ((g.x + 60, g.bottom - 50), (g.right - 50, g.y + 80)):   # gold flakes off
        svg.polygon([(x, y), (x + 30, y + 10), (x + 10, y + 28)], fill=P.GOLD)
    for b in look.writing:
        furniture.plaque(svg, b.inset(-30))   # a margin round the game's words


def gold_letters(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    board = Box((80, 240, 920, 1200))
    furniture.shadow(svg, board, 20)
    M.planks(svg, board, M.light(ROOM), "gold_letters", P.WOOD_DEEP, width=230,
             vertical=False)
    svg.rect(*board, rx=10, **O)
    _onsen_mark(svg, 540, 760, 300, P.GOLD)
    for k in range(9):   # leaf peeling off in curls
        x, y = 220 + (k * 97) % 640, 1080 + (k * 53) % 260
        svg.polygon([(x, y), (x + 46, y + 14), (x + 18, y + 50)], fill=P.GOLD, **T)


def shelves(svg: Svg, world: World, name: str) -> None:
    """View 150: the shelves of view 182 close up (the tickets and the milk crate look
    closer)."""
    backdrop.near_view(svg, ROOM)
    shelf = Box((80, 200, 920, 1300))
    furniture.shelf(svg, shelf, boards=3)
    _shelf_things(svg, shelf)


def _ticket_bundles(svg: Svg, b: Box, n: int = 3) -> None:
    w = b.w / n
    for k in range(n):
        x = b.x + k * w
        for j in range(4):
            svg.rect(x + 6, b.bottom - (j + 1) * b.h / 5, w - 12, b.h / 5 - 4, rx=4,
                     fill=P.PAPER if j % 2 else P.WHITE, **T)
        svg.rect(x + w * 0.4, b.bottom - b.h * 0.8, w * 0.2, b.h * 0.8, fill=P.RED)


def _milk_crate(svg: Svg, b: Box) -> None:
    n = 4
    for k in range(n):
        x = b.x + 20 + k * (b.w - 40) / n
        w = (b.w - 40) / n - 10
        svg.rect(x, b.y, w, b.h * 0.7, rx=w * 0.3, fill=P.WHITE, fill_opacity=0.85, **T)
        svg.rect(x + w * 0.2, b.y - b.h * 0.08, w * 0.6, b.h * 0.1, fill=P.NOREN_BLUE, **T)
    svg.rect(b.x, b.y + b.h * 0.45, b.w, b.h * 0.55, rx=8, fill=P.WOOD, **O)


def milk_crate(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _milk_crate(svg, Box((140, 520, 800, 760)))


def tickets(svg: Svg, world: World, name: str) -> None:
    look = world.views[155]
    backdrop.near_view(svg, ROOM)
    M.planks(svg, Box((0, 1100, 1080, 490)), M.light(ROOM), "tickets", P.WOOD,
             vertical=False)
    M.shade_under(svg, Box((0, 1060, 1080, 40)), M.light(ROOM))
    t = look.spot("OldBathTicketCloseUp")
    _ticket(svg, Box((t.x + 40, t.y + 80, t.w - 80, t.h - 160)))
    _ticket_bundles(svg, Box((140, 640, 800, 500)), n=4)


def _ticket(svg: Svg, b: Box) -> None:
    furniture.shadow(svg, b, 10)
    svg.rect(*b, rx=6, fill=P.PAPER, **T)
    svg.rect(*b.inset(min(b.w, b.h) * 0.07), stroke=P.RED, stroke_width=max(4, b.h * 0.03))
    _onsen_mark(svg, b.x + b.w * 0.25, b.cy, min(b.w, b.h) * 0.22, P.RED)
    for k in range(3):
        y = b.y + b.h * (0.35 + 0.15 * k)
        svg.line(b.x + b.w * 0.5, y, b.right - b.w * 0.15, y, stroke=P.RED,
                 stroke_width=max(4, b.h * 0.04))


def ticket(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _ticket(svg, Box((100, 620, 880, 560)))


def door_inside(svg: Svg, world: World, name: str) -> None:
    """View 156: the open doorway's right jamb close up: the two iron hinges, the leaf swung
    outward beyond them, the frosty yard through the opening."""
    backdrop.near_view(svg, ROOM)
    opening = Box((0, 300, 760, 1100))
    pic_yard.sky(svg, Box((opening.x, opening.y, opening.w, opening.h * 0.62)))
    pic_yard.ground(svg, Box((opening.x, opening.y + opening.h * 0.62, opening.w,
                              opening.h * 0.38)))
    pic_yard.stars(svg, Box((60, 340, 420, 300)), n=5)
    leaf = Box((520, 290, 240, 1110))
    svg.polygon([(leaf.x, leaf.y + 60), (leaf.right, leaf.y), (leaf.right, leaf.bottom),
                 (leaf.x, leaf.bottom - 40)], fill=P.WOOD_DARK, **O)
    for k in range(4):
        svg.circle(leaf.cx + 10, leaf.y + leaf.h * (k + 0.5) / 4, 14, fill=P.IRON_LIGHT, **T)
    svg.rect(760, 270, 320, 1150, fill=P.STONE_LIGHT, **O)                  # the thick jamb
    svg.rect(0, 270, 1080, 30, fill=P.STONE_LIGHT, **T)                     # the lintel
    for y in (opening.y + opening.h * 0.15, opening.bottom - opening.h * 0.15):
        svg.rect(730, y - 60, 200, 120, rx=16, fill=P.IRON, **O)
        for x in (790, 870):
            svg.circle(x, y, 16, fill=P.IRON_LIGHT, **T)
    svg.rect(0, opening.bottom - 20, 1080, 40, fill=P.STONE, **T)          # the sill


def hand_lantern(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    _hand_lantern(svg, Box((290, 260, 500, 1100)))


def mirror(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    props.floor_band(svg, ROOM, 1380)
    with svg.group("rotate(-5 540 1400)"):
        _mirror(svg, Box((240, 300, 600, 1100)))


def hoop(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    props.floor_band(svg, ROOM, 1300)
    _hoop(svg, Box((170, 500, 740, 740)))
    for x, y in ((300, 640), (700, 1100), (860, 760)):
        svg.circle(x, y, 26, fill=RUST, fill_opacity=0.8)


def corner(svg: Svg, world: World, name: str) -> None:
    look = world.views[180]
    backdrop.near_view(svg, ROOM)
    m = look.spot("MouseHole")
    floor = m.bottom + 40
    props.floor_band(svg, ROOM, floor)
    svg.rect(0, floor - 30, 1080, 30, fill=P.WOOD_DARK)
    svg.path(f"M {m.cx - 110} {floor - 30} V {m.y + 150} A 110 110 0 0 1 {m.cx + 110} "
             f"{m.y + 150} V {floor - 30} Z", fill=P.INK)
    for k in range(4):   # the cobweb in the upper corner
        svg.line(1080, 180, 1080 - 420 + k * 90, 180 + k * 130, stroke=P.WHITE, stroke_width=4)
    for r in (120, 240, 360):
        svg.path(f"M {1080 - r} 180 Q {1080 - r * 0.7} {180 + r * 0.6} 1080 {180 + r * 1.1}",
                 stroke=P.WHITE, stroke_width=3)
    for k in range(5):   # dust balls
        svg.circle(300 + k * 140, floor + 120 + (k % 2) * 60, 20, fill=P.STONE_LIGHT)


def mouse_hole(svg: Svg, world: World, name: str) -> None:
    backdrop.near_view(svg, ROOM)
    props.floor_band(svg, ROOM, 1240)
    svg.rect(0, 1200, 1080, 40, fill=P.WOOD_DARK)
    svg.path("M 240 1200 V 700 A 300 300 0 0 1 840 700 V 1200 Z", fill=P.INK)
    svg.circle(460, 1020, 16, fill=P.GOLD)       # two eyes in the dark
    svg.circle(540, 1020, 16, fill=P.GOLD)
    svg.polygon([(560, 1300), (680, 1290), (640, 1380)], fill=P.WOOD_LIGHT, **O)  # the crumb
    svg.circle(620, 1320, 8, fill=P.WOOD_DARK)


registry.draws_each({
    "view181": wall_north, "view182": wall_east, "view183": wall_south, "view184": wall_west,
    "view142": ice_box, "view143": ice_box, "view144": ice_box,
    "view145": latch, "view151": latch, "view146": latch,
    "view149": signboard, "view206": gold_letters, "view150": shelves, "view153": milk_crate,
    "view155": tickets, "view199": ticket, "view156": door_inside, "view157": hand_lantern,
    "view163": mirror, "view164": hoop, "view180": corner, "view210": mouse_hole,
})

owner_states.register(181, wall_north, {"IceBoxOpenKey": {"ice_box": "key"},
                                        "IceBoxOpen": {"ice_box": "open"}})
