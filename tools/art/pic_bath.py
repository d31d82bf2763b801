"""The bath hall: four tiled walls (the tubs under the mural, the stone basin, the wash
station, the pail shelf and the boiler-room door) and their close views, with the kesi
overlays of the red tap's tag, the dry basin, the sunken box and the pail on the floor.
States of one place share one function; VIEWS at the end says which view is which state."""
from __future__ import annotations

from typing import Callable, Sequence

from art_types import Box, Point, Shown, Svg, ViewDrawer, World
import backdrop
import changing_states
import furniture as F
import items
import materials as M
import palette as P
import props
import registry
import symbols
from props import box

ROOM = "bath"
WALL_BOTTOM = backdrop.FLOOR - 24


def wall(svg: Svg) -> None:
    backdrop.wall_view(svg, ROOM)
    props.tiles(svg, box(0, backdrop.TOP, 1080, WALL_BOTTOM - backdrop.TOP), step=90)
    props.tiles(svg, box(0, backdrop.FLOOR, 1080, backdrop.BAR - backdrop.FLOOR), step=130,
                line="#bdb6a6")


def near(svg: Svg) -> None:
    backdrop.near_view(svg, ROOM)
    props.tiles(svg, box(0, backdrop.TOP, 1080, backdrop.BAR - backdrop.TOP), step=120,
                line=P.TILE_LIGHT)


# --- things -------------------------------------------------------------------------------

def fuji(svg: Svg, b: Box, strip: str | None = None) -> None:
    """The mural: Mount Fuji over a blue sea; `strip` draws the fine print along the
    bottom: None, 'line' (seen across the hall: a pale band) or 'tiny' (closer: specks of
    ink, far too small to tell one sign from another)."""
    svg.rect(*b, fill=svg.linear([(0, "#9fd0ef"), (1, "#e8f4fa")]))
    base = b.y + b.h * .7
    svg.polygon([(b.x + b.w * .1, base), (b.cx - b.w * .1, b.y + b.h * .18),
                 (b.cx + b.w * .1, b.y + b.h * .18), (b.right - b.w * .1, base)],
                fill="#4e78a8", stroke=P.INK, stroke_width=P.THIN)
    svg.polygon([(b.cx - b.w * .1, b.y + b.h * .18), (b.cx + b.w * .1, b.y + b.h * .18),
                 (b.cx + b.w * .17, b.y + b.h * .32), (b.cx + b.w * .06, b.y + b.h * .28),
                 (b.cx, b.y + b.h * .34), (b.cx - b.w * .07, b.y + b.h * .28),
                 (b.cx - b.w * .17, b.y + b.h * .32)], fill=P.SNOW)
    svg.rect(b.x, base, b.w, b.bottom - base, fill=P.WATER)
    for k in range(3):
        y = base + (b.bottom - base) * (.25 + k * .25)
        svg.path(" ".join(f"M {b.x + i * b.w / 6} {y} q {b.w / 24} -{b.h * .03} {b.w / 12} 0 "
                          f"t {b.w / 12} 0" for i in range(6)), stroke=P.WATER_LIGHT,
                 stroke_width=max(3, b.h * .012))
    svg.circle(b.right - b.w * .15, b.y + b.h * .2, b.h * .07, fill=P.RED)
    svg.rect(*b, stroke=P.WOOD_DARK, stroke_width=P.OUTLINE * 2)
    if strip:
        s = fine_print_strip(b)
        svg.rect(*s, fill=P.PAPER, stroke=P.INK, stroke_width=2 if strip == "tiny" else 1)
    if strip == "tiny":
        # one grey speck per sign, every one alike: the signs cannot be told apart, nor
        # their colours, until the glasses are used
        n = 8
        w = s.w / n
        for k in range(n):
            cx = s.x + (k + .5) * w
            for j, (dx, dy) in enumerate(((-.16, -.1), (.02, .12), (.15, -.06), (-.05, .02))):
                svg.circle(cx + dx * w * .5, s.cy + dy * s.h, max(1.5, s.h * .07),
                           fill=P.STONE_DARK, opacity=0.55)


FINE_PRINT = ("sun", "wave", "wave", "mountain", "sun", "mountain", "wave", "sun")
# the colours of the high-seat drawer's dials, which the strip is the answer to
SIGN_COLOURS = symbols.NATURE_COLOURS


def round_clock(svg: Svg, cx: float, cy: float, r: float, second: bool = True) -> None:
    """The bath-hall clock at twenty to one, past midnight; its red second hand points
    up-left."""
    svg.circle(cx, cy, r, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE * 1.5)
    svg.circle(cx, cy, r * .92, stroke=P.WOOD_DARK, stroke_width=max(3, r * .03))
    for k in range(12):
        with svg.group(f"rotate({k * 30} {cx} {cy})"):
            svg.line(cx, cy - r * .86, cx, cy - r * (.72 if k % 3 == 0 else .78),
                     stroke=P.INK, stroke_width=max(3, r * (.05 if k % 3 == 0 else .025)))
    # the same face at every distance: the wall, the close view and the second hand's
    for n, (dx, dy) in (("12", (0, -.56)), ("3", (.58, 0)), ("6", (0, .58)), ("9", (-.58, 0))):
        s = r * .24
        symbols.word(svg, n, (cx + dx * r - s, cy + dy * r - s / 2, 2 * s, s), P.INK)
    with svg.group(f"rotate({20} {cx} {cy})"):      # hour hand two thirds past twelve
        svg.line(cx, cy, cx, cy - r * .45, stroke=P.INK, stroke_width=r * .07)
    with svg.group(f"rotate({240} {cx} {cy})"):     # minute hand at twenty to
        svg.line(cx, cy, cx, cy - r * .7, stroke=P.INK, stroke_width=r * .045)
    if second:
        with svg.group(f"rotate({-45} {cx} {cy})"):
            svg.line(cx, cy + r * .15, cx, cy - r * .85, stroke=P.RED,
                     stroke_width=max(4, r * .025))
    svg.circle(cx, cy, r * .05, fill=P.RED)


def duck(svg: Svg, cx: float, cy: float, size: float) -> None:
    """The rubber duck facing left; its tail a closed shape tucked under the body."""
    s = size
    svg.path(f"M {cx + s * .28} {cy - s * .16} Q {cx + s * .62} {cy - s * .22} "
             f"{cx + s * .6} {cy - s * .44} Q {cx + s * .56} {cy - s * .08} "
             f"{cx + s * .4} {cy + s * .08} Z", fill="#f5d142", stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.ellipse(cx, cy, s * .5, s * .3, fill="#f5d142", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(cx - s * .25, cy - s * .35, s * .22, fill="#f5d142", stroke=P.INK,
               stroke_width=P.OUTLINE)
    svg.path(f"M {cx - s * .45} {cy - s * .38} l -{s * .2} {s * .06} l {s * .2} {s * .08} Z",
             fill=P.FIRE, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx - s * .3, cy - s * .42, s * .04, fill=P.INK)
    svg.path(f"M {cx - s * .05} {cy - s * .05} q {s * .2} {s * .18} {s * .35} 0",
             stroke="#d8ad20", stroke_width=max(3, s * .04))


# The duck on the big tub, in the wall view: on the lid's boards while the tub is covered,
# afloat on the water behind the rim once the boiler has filled it. Its close view (56) is
# the same scene three times nearer (duck_near).
DUCK_AT, DUCK_AFLOAT, DUCK_SIZE = (740, 900), (740, 932), 170


def water_surface(svg: Svg, b: Box, water: str, hot: bool = False) -> None:
    """A tub's water seen over its rim: brighter far off where it mirrors the wall, ripples
    catching the light, a glint; hot water with a haze of steam lying on it."""
    lt = M.light("bath")
    svg.rect(*b, rx=8, fill=svg.linear([(0, M.lit(water, lt, 0.45)), (0.6, water),
                                        (1, M.shaded(water, lt, 0.2))]),
             stroke=P.INK, stroke_width=P.THIN)
    for k, (f, reach) in enumerate(((0.3, 0.5), (0.6, 0.7))):
        y = b.y + b.h * f
        x0 = b.x + b.w * (0.12 + 0.3 * k)
        svg.path(f"M {x0:.1f} {y:.1f} q {b.w * reach * 0.25:.1f} {-b.h * 0.18:.1f} "
                 f"{b.w * reach * 0.5:.1f} 0", stroke=P.WATER_LIGHT, stroke_width=3,
                 stroke_linecap="round", opacity=0.8)
    svg.ellipse(b.x + b.w * 0.8, b.y + b.h * 0.35, b.w * 0.06, b.h * 0.12, fill=P.WHITE,
                opacity=0.6)
    if hot:
        svg.rect(b.x - 6, b.y - b.h * 0.5, b.w + 12, b.h * 0.8, rx=b.h * 0.4,
                 fill=svg.linear([(0, P.STEAM, 0), (1, P.STEAM, 0.55)]))


def tub(svg: Svg, b: Box, water: str | None = None, lid: bool | str = False, steam: bool = False,
        afloat: Callable[[], None] | None = None, hot: bool = False) -> None:
    """A tiled tub seen from the front: its rim and its front wall; `water` shows a strip
    of water surface above the rim's back, `afloat()` draws what floats on it (behind the
    rim); `lid` its wooden boards laid across it, or 'aside' for the boards slid together
    at its right end."""
    rim = box(b.x, b.y, b.w, b.h * .1)
    if steam:
        props.steam(svg, b.cx, b.y - 10, height=b.h * .7, n=3, spread=b.w * .28)
    if water:
        water_surface(svg, box(b.x + 10, b.y - b.h * .06, b.w - 20, b.h * .1), water,
                      hot=hot or steam)
        if afloat:
            afloat()
    svg.rect(b.x, rim.bottom, b.w, b.h - rim.h, fill=P.TILE_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    props.tiles(svg, box(b.x, rim.bottom, b.w, b.h - rim.h), step=b.w / 6, line=P.TILE)
    svg.rect(*rim, rx=8, fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    if lid is True:
        for k in range(4):
            svg.rect(b.x - 6 + k * (b.w + 12) / 4, b.y - b.h * .08, (b.w + 12) / 4 - 4,
                     b.h * .12, rx=4, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.THIN)
    elif lid == "aside":
        bw = (b.w + 12) / 4 - 4
        for k in range(4):
            svg.rect(b.right - bw - 6 + k * 5, b.y - b.h * .08 - k * b.h * .07, bw, b.h * .12,
                     rx=4, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.THIN)


def koi_afloat(svg: Svg, cx: float, cy: float, w: float) -> None:
    """The wooden koi floating on the cold tub as the wall view sees it, small: white and
    red, its tail to the right, as the close view and the bar draw it."""
    h = w * .42
    svg.polygon([(cx + w * .36, cy), (cx + w * .56, cy - h * .45), (cx + w * .52, cy),
                 (cx + w * .56, cy + h * .45)], fill=P.RED, stroke=P.INK, stroke_width=P.THIN)
    svg.ellipse(cx, cy, w * .4, h * .5, fill=P.WHITE, stroke=P.INK, stroke_width=P.THIN)
    svg.ellipse(cx + w * .05, cy - h * .18, w * .2, h * .22, fill=P.RED)
    svg.circle(cx - w * .26, cy - h * .08, max(2, w * .03), fill=P.INK)


def basin(svg: Svg, b: Box, hollow: Box) -> None:
    """The stone basin: a tub of dressed stone blocks under a thick lit rim (no tap: it is
    filled by hand), and a rounded hollow; the water or the dry bottom is drawn into
    `hollow` by the caller."""
    lt = M.light(svg.room)
    props.floor_shadow(svg, b)
    svg.rect(*b, rx=10, fill=svg.linear([(0, M.lit(P.STONE, lt, 0.3)),
                                          (1, M.shaded(P.STONE, lt, 0.45))]),
             stroke=P.INK, stroke_width=P.OUTLINE)
    # the blocks of its front: two courses, the joints offset
    front = box(b.x, hollow.bottom + 8, b.w, b.bottom - hollow.bottom - 8)
    svg.line(front.x + 8, front.cy, front.right - 8, front.cy, stroke=P.STONE_DARK,
             stroke_width=3)
    for k, y0, y1 in ((1, front.y, front.cy), (2, front.cy, front.bottom)):
        for j in range(1, 4):
            x = front.x + front.w * (j - (0.5 if k == 2 else 0)) / 3
            if front.x + 20 < x < front.right - 20:
                svg.line(x, y0, x, y1, stroke=P.STONE_DARK, stroke_width=3)
    M.side_shade(svg, b, lt, 0.18, rx=10)
    # the thick rim round the hollow, its top catching the light
    svg.rect(b.x + 10, b.y + 8, b.w - 20, b.h * .16, rx=8, fill=P.STONE_LIGHT)
    M.top_light(svg, box(b.x, b.y + 4, b.w, 10), lt, 5)
    svg.rect(*hollow, rx=hollow.h * .3, fill=P.STONE_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)


def basin_water(svg: Svg, hollow: Box, floating_box: bool = True) -> None:
    svg.rect(*hollow, rx=hollow.h * .3, fill=P.WATER, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(hollow.x + 30, hollow.y + 20, hollow.w - 60, hollow.h * .25, rx=hollow.h * .12,
             fill=P.WATER_LIGHT, opacity=0.6)
    if floating_box:
        afloat(svg, hollow, lid_open=False)


# The floating box's width over its height, lying on the dry bottom or afloat, near or far.
BOX_SHAPE = 1.4


def afloat(svg: Svg, hollow: Box, lid_open: bool) -> None:
    """The box afloat in the middle of the filled hollow, shut or open, the water ringing
    it; the same box as sunk on the dry bottom."""
    bw = hollow.w * .39      # as wide as it lies on the dry bottom close up
    bh = bw / BOX_SHAPE
    bx, by = hollow.cx - bw / 2, hollow.cy - bh * .65
    props.wooden_box(svg, box(bx, by, bw, bh), lid_open=lid_open)
    svg.ellipse(hollow.cx, by + bh, bw * .62, bh * .14, stroke=P.WATER_LIGHT,
                stroke_width=P.THIN)


def basin_dry(svg: Svg, hollow: Box) -> None:
    svg.rect(*hollow, rx=hollow.h * .3, fill="#8d8b84", stroke=P.INK, stroke_width=P.OUTLINE)
    for dx, dy, r in ((.15, .3, .05), (.8, .6, .04), (.3, .75, .03), (.7, .25, .035)):
        svg.circle(hollow.x + hollow.w * dx, hollow.y + hollow.h * dy, hollow.h * r,
                   fill=P.STONE_DARK)


def sunken_box(svg: Svg, b: Box) -> None:
    props.wooden_box(svg, b, fill=P.WOOD)


def basin_box(hollow: Box) -> Box:
    """The stone basin around its hollow (kesi 2's region on view 31)."""
    return box(hollow.x - 60, hollow.y - 40, hollow.w + 120, hollow.h + 80)


def out_of_order_tag(svg: Svg, r: Box) -> None:
    """The red tap's tag: a paper tag on a string with a red no-entry sign."""
    svg.path(f"M {r.x + 130} {r.y + 20} Q {r.x + 80} {r.y + 30} {r.x + 70} {r.y + 60}",
             stroke=P.INK, stroke_width=P.THIN)
    tag = box(r.x + 10, r.y + 60, r.w - 40, 90)
    svg.polygon([(tag.x + 24, tag.y), (tag.right, tag.y), (tag.right, tag.bottom),
                 (tag.x + 24, tag.bottom), (tag.x, tag.cy)], fill=P.PAPER, stroke=P.INK,
                stroke_width=P.THIN)
    svg.circle(tag.x + 16, tag.cy, 6, fill=P.INK)
    svg.circle(tag.cx + 14, tag.cy, 32, fill=P.WHITE, stroke=P.RED, stroke_width=10)
    svg.line(tag.cx - 8, tag.cy, tag.cx + 36, tag.cy, stroke=P.RED, stroke_width=10)


def floor_pail(svg: Svg, r: Box) -> None:
    items.draw_item(svg, 9, 1, box(r.x + 20, r.y + 20, r.w - 40, r.h - 30))


def pail(svg: Svg, cx: float, bottom: float, w: float, h: float, fill: str = P.WOOD_LIGHT,
         line: int = P.OUTLINE) -> None:
    """One wooden pail, wider at its mouth, a brass hoop high on it and a lit rim, so that
    in a nested stack each one's top shows as a band to count."""
    svg.polygon([(cx - w * .42, bottom), (cx + w * .42, bottom), (cx + w * .5, bottom - h),
                 (cx - w * .5, bottom - h)], fill=fill, stroke=P.INK, stroke_width=line)
    svg.line(cx - w * .48, bottom - h * .78, cx + w * .48, bottom - h * .78,
             stroke=P.BRASS_DARK, stroke_width=max(3, h * .08))
    svg.line(cx - w * .47, bottom - h + max(2, h * .05), cx + w * .47,
             bottom - h + max(2, h * .05), stroke=P.WOOD_LIGHT, stroke_width=max(2, h * .05),
             opacity=0.8)


def pail_stacks(svg: Svg, b: Box, counts: Sequence[int] = (3, 7, 2, 5),
                pail_h: float | None = None, line: int = P.OUTLINE, base: bool = True) -> None:
    """Stacks of pails standing on b's bottom, each nested in the one under it: the
    lowest whole, over it the rim of each one above, so the rims can be counted."""
    pail_h = pail_h or b.h / 7.4
    w = b.w / len(counts)
    if base:
        svg.rect(b.x - 20, b.bottom, b.w + 40, pail_h * .4, fill=P.WOOD, stroke=P.INK,
                 stroke_width=P.OUTLINE)
    lt = M.light(svg.room)
    step, whole = pail_h * .9, pail_h * 1.5    # a rim's band; a whole pail's height
    for k, n in enumerate(counts):
        cx = b.x + w * (k + .5)
        pw = w * (.72 if line == P.OUTLINE else .84)
        M.foot_shadow(svg, cx, b.bottom, pw * .44, lt, max(4, pail_h * .12))
        # the top one first: each lower pail is drawn over the foot of the one in it
        for j in reversed(range(n)):
            pail(svg, cx, b.bottom - j * step, pw * .98 ** j, whole,
                 fill=P.WOOD_LIGHT if j % 2 == 0 else "#b9834c", line=line)


# A round thing's place: (cx, cy, r).
Circle = tuple[float, float, float]


def iron_door(svg: Svg, b: Box, ajar: bool = False, handle: bool | Circle = True,
              keyhole: bool | Circle | None = None, plate: bool = True, key: bool = False,
              cut: bool = False) -> None:
    """The boiler-room door: riveted iron, a brass plate at the top, a round handle on the
    right and its keyhole under it (`handle` and `keyhole` as (x, y, r), or True for their
    places on a whole door); `key` the boiler key in the keyhole, its bow standing out;
    `cut` a door running on below the frame (no bottom edge drawn)."""
    if cut:      # its shadow too ends at the frame's edge
        svg.rect(b.x + 18, b.y + 18, b.w, b.h - 18, rx=12, fill=P.SHADOW, fill_opacity=0.18)
    else:
        F.shadow(svg, b)
    svg.rect(b.x - 18, b.y - 18, b.w + 36, b.h + (0 if cut else 18), fill=P.STONE_DARK,
             stroke=P.INK, stroke_width=P.OUTLINE)
    if ajar:
        svg.rect(b.right - b.w * .1, b.y, b.w * .1, b.h, fill="#1d1a18")
        d = box(b.x, b.y, b.w * .92, b.h)
    else:
        d = b
    svg.rect(*d, fill=P.IRON, stroke=P.INK, stroke_width=P.OUTLINE)
    # the rivets where the shut door has them, so that opening it changes only its edge
    # (the last one stands in the gap then, gone with the leaf's edge)
    for y in (d.y + 24,) if cut else (d.y + 24, d.bottom - 24):
        for k in range(5 if ajar else 6):
            svg.circle(b.x + 24 + k * (b.w - 48) / 5, y, max(4, b.w * .012), fill=P.IRON_LIGHT)
    if plate:
        svg.rect(d.x + d.w * .14, d.y + d.h * .05, d.w * .72, d.h * .12, rx=10, fill=P.BRASS,
                 stroke=P.INK, stroke_width=P.THIN)
    if handle is True:
        handle = (d.right - d.w * .22, d.y + d.h * .5, d.w * .08)
    if keyhole is True:
        keyhole = (d.right - d.w * .22, d.y + d.h * .62, d.w * .055)
    if isinstance(handle, tuple):
        hx, hy, hr = handle
        svg.circle(hx, hy, hr * 1.3, fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.THIN)
        svg.circle(hx, hy, hr, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
    if isinstance(keyhole, tuple):
        kx, ky, kr = keyhole
        svg.rect(kx - kr * 1.4, ky - kr * 2.2, kr * 2.8, kr * 4.4, rx=kr * .5, fill=P.BRASS,
                 stroke=P.INK, stroke_width=P.OUTLINE)
        svg.circle(kx, ky - kr * .4, kr * .5, fill=P.INK)
        svg.polygon([(kx - kr * .3, ky - kr * .2), (kx + kr * .3, ky - kr * .2),
                     (kx + kr * .2, ky + kr * 1.1), (kx - kr * .2, ky + kr * 1.1)], fill=P.INK)
        if key:
            key_in_lock(svg, kx, ky - kr * .4, kr)


def key_in_lock(svg: Svg, x: float, y: float, r: float) -> None:
    """The boiler key pushed into its keyhole at (x, y) and turned: the shank goes into the
    hole, the round bow stands out of the door towards the player, seen face on, its ring
    and tag hanging below; its shadow falls on the door, not on a floor."""
    ink = max(2, r * .09)
    bow_y = y - r * 1.5
    svg.ellipse(x + r * .35, bow_y + r * .35, r * 1.05, r * 1.1, fill=P.SHADOW,
                fill_opacity=0.3)                                  # on the escutcheon
    svg.rect(x - r * .24, bow_y, r * .48, r * 1.5, fill=P.IRON, stroke=P.INK,
             stroke_width=ink)                                     # the shank, into the hole
    svg.circle(x, y, r * .42, fill=P.IRON, stroke=P.INK, stroke_width=ink)
    svg.circle(x, bow_y, r * .95, fill=P.IRON, stroke=P.INK, stroke_width=ink)
    svg.circle(x, bow_y, r * .38, fill=P.BRASS, stroke=P.INK, stroke_width=ink * .7)
    svg.path(f"M {x - r * .7} {bow_y - r * .35} A {r * .75} {r * .75} 0 0 1 {x + r * .2} "
             f"{bow_y - r * .75}", stroke=P.IRON_LIGHT, stroke_width=max(2, r * .14))
    # the ring through the bow's hole, and the paper tag on its string
    svg.circle(x - r * .55, bow_y + r * .65, r * .55, stroke=P.IRON_LIGHT,
               stroke_width=max(2, r * .16))
    svg.line(x - r * .9, bow_y + r * 1.15, x - r * 1.05, bow_y + r * 1.8, stroke=P.WOOD_DARK,
             stroke_width=max(1.5, r * .08))
    with svg.group(f"rotate(8 {x - r * 1.05} {bow_y + r * 1.8})"):
        svg.rect(x - r * 1.5, bow_y + r * 1.8, r * .9, r * 1.3, rx=r * .12, fill=P.PAPER,
                 stroke=P.INK, stroke_width=ink)
        svg.circle(x - r * 1.05, bow_y + r * 1.98, r * .09, fill=P.INK)


def koi_soap(svg: Svg, cx: float, cy: float, size: float, fill: str = "#f3b9a0") -> None:
    s = size
    svg.path(f"M {cx - s * .5} {cy} q {s * .35} -{s * .32} {s * .75} 0 l {s * .25} -{s * .16} "
             f"v {s * .32} l -{s * .25} -{s * .16} q -{s * .4} {s * .32} -{s * .75} 0 Z",
             fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(cx - s * .32, cy - s * .04, s * .035, fill=P.INK)
    for k in range(3):
        svg.path(f"M {cx - s * .1 + k * s * .14} {cy - s * .12} q {s * .06} {s * .12} 0 "
                 f"{s * .24}", stroke="#d99a80", stroke_width=max(2, s * .025))


def shampoo(svg: Svg, cx: float, bottom: float, h: float) -> None:
    props.bottle(svg, cx, bottom, h, "#8fc1a0", cap=P.WHITE, label=P.WHITE)


def thermometer(svg: Svg, cx: float, top: float, h: float, colour: str) -> None:
    svg.rect(cx - h * .06, top, h * .12, h * .8, rx=h * .06, fill=P.WHITE, stroke=P.INK,
             stroke_width=P.THIN)
    svg.rect(cx - h * .03, top + h * .3, h * .06, h * .55, fill=colour)
    svg.circle(cx, top + h * .86, h * .12, fill=colour, stroke=P.INK, stroke_width=P.THIN)


def temp_sign(svg: Svg, b: Box, digits: bool = True) -> None:
    """Big tub 42 °C, cold tub 18 °C, as a red and a blue thermometer with numbers."""
    F.plaque(svg, b, fill=P.WHITE, edge=P.WOOD_DARK)
    for k, (colour, value) in enumerate(((P.RED, "42"), (P.NOREN_BLUE, "18"))):
        row = box(b.x + b.w * .08, b.y + b.h * (.08 + k * .46), b.w * .84, b.h * .4)
        thermometer(svg, row.x + row.w * .12, row.y, row.h, colour)
        if digits:
            symbols.word(svg, value + " C", box(row.x + row.w * .28, row.y + row.h * .15,
                                                row.w * .7, row.h * .7), colour)
            svg.circle(row.x + row.w * .74, row.y + row.h * .24, row.h * .06, stroke=colour,
                       stroke_width=max(2, row.h * .04))


def grate(svg: Svg, b: Box) -> None:
    F.shadow(svg, b, 8)
    svg.rect(*b, rx=b.w * .06, fill=P.IRON, stroke=P.INK, stroke_width=P.OUTLINE)
    n = 7
    for k in range(n):
        x = b.x + b.w * (k + .7) / (n + .4)
        svg.rect(x, b.y + b.h * .1, b.w * .06, b.h * .8, rx=b.w * .03, fill="#1d1a18")
    # the hairpins caught in it, at any size: the wall's grate has them too
    for x1, y1, x2, y2 in ((.2, .3, .45, .5), (.5, .62, .78, .44), (.3, .74, .55, .82)):
        svg.polyline([(b.x + b.w * x1, b.y + b.h * y1), (b.x + b.w * x2, b.y + b.h * y2),
                      (b.x + b.w * (x1 + .012), b.y + b.h * (y1 + .016))], stroke=P.GOLD,
                     stroke_width=max(3, b.w * .0115))


# The wave-tile panel in the floor before the pail shelf: four tiles by two, the top-left
# one cracked. The wall view, the floor's close view and the cracked tile's close view all
# draw it with wave_panel, only nearer.
PANEL_COLS, PANEL_ROWS, PANEL_CRACK = 4, 2, (0, 0)


def wave_tiles(svg: Svg, b: Box, cols: int, rows: int, crack: Point | None = None) -> None:
    """cols x rows blue and white tiles from b's top left, each b.w / cols square, each with
    a wave; `crack` (col, row) marks the cracked one, its crack inside the tile."""
    step = b.w / cols
    for r in range(rows):
        for c in range(cols):
            t = box(b.x + c * step, b.y + r * step, step, step)
            svg.rect(*t, fill=P.WHITE if (r + c) % 2 == 0 else P.WATER_LIGHT,
                     stroke=P.TILE_DARK, stroke_width=max(2, step * .012))
            symbols.draw(svg, "wave", t.inset(step * .16), P.NOREN_BLUE)
            if crack == (c, r):
                svg.polyline([(t.x + t.w * x, t.y + t.h * y) for x, y in CRACK],
                             stroke=P.INK, stroke_width=max(2, step * .022))


CRACK = ((.14, .2), (.38, .42), (.33, .58), (.62, .74), (.84, .8))   # within the tile


def wave_panel(svg: Svg, x: float, y: float, step: float) -> None:
    """The floor's wave-tile panel with its top-left corner at (x, y), tiles `step` wide,
    in a frame of dark grout."""
    w, h = PANEL_COLS * step, PANEL_ROWS * step
    g = max(4, step * .06)
    svg.rect(x - g, y - g, w + 2 * g, h + 2 * g, fill=P.TILE_DARK, stroke=P.INK,
             stroke_width=max(2, step * .015))
    wave_tiles(svg, box(x, y, w, h), PANEL_COLS, PANEL_ROWS, crack=PANEL_CRACK)


def stone_floor(svg: Svg, step: int) -> None:
    """The hall's floor seen from above, as a close view of it shows it."""
    svg.rect(0, backdrop.TOP, 1080, backdrop.BAR - backdrop.TOP, fill="#d9d4c7")
    props.tiles(svg, box(0, backdrop.TOP, 1080, backdrop.BAR - backdrop.TOP), step=step,
                line="#bdb6a6")


def mirror(svg: Svg, b: Box, misted: bool = True) -> None:
    svg.rect(b.x - 14, b.y - 14, b.w + 28, b.h + 28, rx=10, fill=P.STONE_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(*b, fill=svg.linear([(0, "#dbeaf0"), (1, "#b8d2da")]))
    svg.line(b.x + b.w * .6, b.y + b.h * .1, b.x + b.w * .85, b.y + b.h * .35, stroke=P.WHITE,
             stroke_width=max(6, b.w * .03), opacity=0.7)
    if misted:
        for inset, op in ((0, .5), (b.w * .06, .3)):
            svg.rect(b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset,
                     stroke=P.WHITE, stroke_width=b.w * .08, opacity=op)


def shelf_board(svg: Svg, x: float, y: float, w: float) -> None:
    svg.rect(x, y, w, 26, rx=6, fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.THIN)


def floating_box_view(state: str) -> ViewDrawer:
    """The floating box on the basin's water: locked (its dial face, the lid's words),
    open with the boiler key, open and empty."""
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        svg.rect(0, 1000, 1080, 590, fill=P.WATER)
        for y in (1080, 1200, 1330, 1460):
            svg.path(" ".join(f"M {x} {y} q 45 -18 90 0 t 90 0" for x in range(0, 1080, 180)),
                     stroke=P.WATER_LIGHT, stroke_width=8)
        if state == "locked":
            lid = box(140, 280, 800, 180)
            # the box seen so near it runs on past the screen's sides, its face clear of
            # the game's dials
            svg.polygon([(-10, 500), (1090, 500), (980, 250), (100, 250)], fill=P.WOOD_LIGHT,
                        stroke=P.INK, stroke_width=P.OUTLINE)
            svg.rect(*lid, rx=14, fill="#e2b886", stroke=P.WOOD_DARK, stroke_width=P.THIN)
            face = box(-10, 500, 1100, 830)
            svg.rect(*face, rx=16, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
            for x in (32, 311, 589, 868):   # the windows the dials turn in
                svg.rect(x - 10, 550, 200, 220, rx=14, fill=P.WOOD_DEEP, stroke=P.INK,
                         stroke_width=P.THIN)
            svg.rect(380, 1120, 320, 180, rx=20, fill=P.WOOD_DARK, stroke=P.INK,
                     stroke_width=P.THIN)
            return
        inner = box(200, 560, 680, 560)
        svg.polygon([(200, 560), (880, 560), (960, 200), (120, 200)], fill="#e2b886",
                    stroke=P.INK, stroke_width=P.OUTLINE)               # the lid, raised
        svg.rect(120, 540, 840, 700, rx=16, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(*inner, rx=10, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=P.OUTLINE)
        if state == "key":
            items.draw_item(svg, 3, 1, box(300, 620, 480, 440))
    return draw


def fine_print_strip(b: Box) -> Box:
    return box(b.x + b.w * .05, b.bottom - b.h * .1, b.w * .9, b.h * .06)


def north_things(svg: Svg, world: World, shown: Shown) -> None:
    """What stands on the north wall, as the wall view and the wash mirror show it."""
    s = world.views[30].spot
    fuji(svg, props.at(s("Mural"), 10, 10, 720, 360), strip="line")
    round_clock(svg, s("Clock").cx, s("Clock").cy, 150)
    hot = "hot" in shown
    d = s("Duck")
    big, cold = s("BigTub"), s("ColdTub")
    if hot:      # the big tub's steam rises behind the duck on its rim
        props.steam(svg, d.cx - 5, big.y + 10, height=245, n=3, spread=98)
    duck(svg, d.cx, d.y + (DUCK_AFLOAT[1] - DUCK_AT[1]) + 120 if hot else d.y + 120,
         DUCK_SIZE)
    tub(svg, props.at(big, 10, 20, 350, 350), water=P.WATER if hot else None, lid=not hot,
        hot=hot)
    # the cold tub's lid stands slid aside from the first look, as its close view (46)
    # shows it; the wooden koi floats in the gap until taken
    tub(svg, props.at(cold, 10, 90, 340, 240), water="#4f93b3", lid="aside",
        afloat=None if "koi_taken" in shown else
        lambda: koi_afloat(svg, cold.x + 130, cold.y + 80, 96))


def boiler_door(svg: Svg, world: World, shown: Shown) -> None:
    """The west wall's iron door, locked or, once the boiler key is used, ajar with the
    key in its keyhole; the STAFF ONLY sign under its brass plate."""
    s = world.views[33].spot
    d = props.at(s("BoilerDoorTop"), 20, 30, W_DOOR.w, W_DOOR.h)
    sign = props.at(s("StaffSign"), 45, 10, W_SIGN.w, W_SIGN.h)
    open_ = "unlocked" in shown
    iron_door(svg, d, ajar=open_, keyhole=True, key=open_)
    F.plaque(svg, sign, fill=P.PAPER, edge=P.WOOD_DARK)
    for k in range(2):
        svg.line(sign.x + 24, sign.y + 36 + k * 36, sign.right - 24,
                 sign.y + 36 + k * 36, stroke=P.STONE, stroke_width=8)


W_DOOR = box(650, 240, 250, 1090)
W_SIGN = box(675, 450, 200, 110)


def basin_floating(svg: Svg, hollow: Box, open_: bool) -> None:
    """The filled basin with its box afloat, shut or opened (the boiler key taken)."""
    basin_water(svg, hollow, floating_box=False)
    afloat(svg, hollow, lid_open=open_)


# --- views --------------------------------------------------------------------------------

def north(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    wall(svg)
    north_things(svg, world, shown)


def east(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[31].spot
    wall(svg)
    frosted_window(svg, props.at(s("Window"), 10, 20, 320, 340))
    grate(svg, props.at(s("Drain"), 20, 20, 180, 200))
    temp_sign(svg, props.at(s("TempSign"), 20, 20, 280, 320), digits=False)
    hollow = props.region(world, 2)
    basin(svg, basin_box(hollow), hollow)
    # kesi 2 and 3 lie over it until the basin is filled
    basin_floating(svg, hollow, open_="opened" in shown)


def south(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[32].spot
    wall(svg)
    mirror(svg, props.at(s("WashMirror"), 20, 20, 300, 320), misted=False)
    ss = s("SoapShelf")
    shelf_board(svg, ss.x + 10, ss.y + 220, 320)
    koi_soap(svg, ss.x + 100, ss.y + 190, 120)
    shampoo(svg, ss.x + 250, ss.y + 220, 200)
    hot_tap, cold_tap = s("HotTap"), s("ColdTap")
    hx, hy = hot_tap.x + 150, hot_tap.y + 180
    svg.rect(*box(hot_tap.x - 20, hy + 260 * TAP_TO_COUNTER, 780, 40), fill=P.STONE_LIGHT,
             stroke=P.INK, stroke_width=P.OUTLINE)
    # once the boiler burns the red tap runs hot, as view 42 has it
    wash_tap(svg, hx, hy, 260, P.RED, "hot" if "hot" in shown else "shut")
    # the cold tap runs until the player turns it off
    wash_tap(svg, cold_tap.x + 150, cold_tap.y + 180, 260, P.NOREN_BLUE,
             "drip" if "tap_off" in shown else "running")
    # the pail (kesi 4) stands on the floor in front; the tag (kesi 1) hangs on the red tap


def west(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[33].spot
    wall(svg)
    door = props.at(s("Doorway"), 20, 20, 230, 1110)
    svg.rect(door.x - 18, door.y - 18, door.w + 36, door.h + 18, fill=P.WOOD_DARK,
             stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(*door, fill="#e6d2b0")                       # the changing room beyond
    svg.rect(door.x, door.bottom - 120, door.w, 120, fill=P.WOOD_LIGHT)
    props.noren(svg, box(door.x + 6, door.y + 10, door.w - 12, 330))
    # the pail shelf between the doorway and the boiler-room door
    ps = s("PailShelf")
    shelf = props.at(ps, 5, 470, 180, 30)
    for x in (shelf.x + 6, shelf.right - 22):
        svg.rect(x, shelf.bottom, 16, 1330 - shelf.bottom, fill=P.WOOD_DARK, stroke=P.INK,
                 stroke_width=P.THIN)
    # pails big enough to count across the hall: 3, 7, 2 and 5 as close up
    pail_stacks(svg, props.at(ps, 3, 470 - 7 * 52, 184, 7 * 52), counts=(3, 7, 2, 5),
                pail_h=52, line=P.THIN, base=False)
    svg.rect(*shelf, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
    # its label on its rail as close up: the writing too small to read from here
    label = props.at(ps, 20, 26, 150, 70)
    svg.rect(label.x - 10, label.y - 12, label.w + 20, 7, fill=P.WOOD_DARK)
    F.plaque(svg, label)
    for k in range(3):
        svg.line(label.x + 18, label.y + 20 + k * 15, label.right - 18 - (k == 2) * 40,
                 label.y + 20 + k * 15, stroke=P.STONE_DARK, stroke_width=4,
                 stroke_linecap="round")
    fl = s("Floor")
    wave_panel(svg, fl.x + 20, fl.y + 20, 96)   # its four by two tiles, the top-left cracked
    boiler_door(svg, world, shown)


# The counter's top under a wash tap's centre, as a share of the tap's size: the same on
# the wall and close up, so the stream falls as far in both.
TAP_TO_COUNTER = 1.29


def wash_tap(svg: Svg, cx: float, cy: float, size: float, colour: str, state: str) -> None:
    """A wash-station tap over its counter (drawn already), one drawing near and far.
    state: "shut", "drip" (a drop hanging), "running", or "hot" (running, the steam rising
    off the water where it lands on either side of the stream, behind the tap, not across
    it)."""
    s = size
    mouth, land = cx + s * .46, cy + s * TAP_TO_COUNTER
    if state == "hot":
        props.steam(svg, mouth, land, height=s * .62, n=2, spread=s * .42)
    props.tap(svg, cx, cy, s, colour, drip=state == "drip")
    if state in ("running", "hot"):
        props.stream(svg, mouth, cy + s * .56, land + s * .02, width=s * .12)
        splash(svg, mouth, land + s * .01, s * .16)


def tap_near(colour: str, state: str) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset(),
             state: str = state) -> None:
        if "tap_off" in shown:
            state = "drip"
        near(svg)
        cx, cy, s = 470, 660, 560
        top, mouth = cy + s * TAP_TO_COUNTER, cx + s * .46
        svg.rect(0, top, 1080, 50, fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
        # a white tiled drain in the counter under the spout, not a wooden pail
        svg.ellipse(mouth, top + 6, 150, 26, fill=P.STONE, stroke=P.INK, stroke_width=P.THIN)
        svg.ellipse(mouth, top + 8, 40, 9, fill=P.STONE_DARK)
        wash_tap(svg, cx, cy, s, colour, state)
    return draw


def splash(svg: Svg, cx: float, cy: float, rx: float) -> None:
    """Where a running tap's stream lands on the counter, rx scaled with the tap, so the
    wall's tap reads as running as plainly as its close view."""
    svg.ellipse(cx, cy, rx, rx * .16, fill=P.WATER_LIGHT, stroke=P.WATER, stroke_width=P.THIN)


def frosted_window(svg: Svg, b: Box) -> None:
    """The east wall's frosted window: four panes, the night a dark blur through the glass,
    the moth on the upper-left pane; the wall view and its close views (35, 190) draw it at
    their own size."""
    F.window(svg, b, frosted=True)
    inner = b.inset(18)
    svg.line(inner.cx, inner.y, inner.cx, inner.bottom, stroke=P.WOOD_DARK,
             stroke_width=max(P.OUTLINE * 2, b.w * .024))
    svg.line(inner.x, inner.cy, inner.right, inner.cy, stroke=P.WOOD_DARK,
             stroke_width=max(P.OUTLINE, b.w * .012))
    # pale, lit by the room against the dark glass
    props.moth(svg, b.x + b.w * MOTH_AT[0], b.y + b.h * MOTH_AT[1], b.w * .23, P.STONE_LIGHT)


MOTH_AT = (.28, .145)      # where on the window the moth sits, as a share of its box


def window_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    frosted_window(svg, box(110, 220, 860, 1170))


def mural_near(strip: str) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        # the wall's mural (720 x 360 there), nearer: as wide as the frame, the same shape
        fuji(svg, box(20, 480, 1040, 520), strip="tiny")
    return draw


def fine_print(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The strip through the reading glasses: eight signs, large, in a row, in the
    colours of the drawer's dials."""
    near(svg)
    mural = box(40, 200, 1000, 1210)
    fuji(svg, mural, strip="line")
    # the whole mural dimmed out of focus, edge to edge: only the strip under the lens reads
    svg.rect(*mural, fill=P.INK, opacity=0.55)
    strip = box(20, 700, 1040, 280)
    svg.rect(*strip, rx=20, fill=P.PAPER, stroke=P.INK, stroke_width=P.OUTLINE)
    w = strip.w / 8
    for k, sym in enumerate(FINE_PRINT):
        symbols.draw(svg, sym, (strip.x + k * w + w * .08, strip.y + 40, w * .84, strip.h - 80),
                     SIGN_COLOURS[sym])
    svg.rect(strip.x - 14, strip.y - 14, strip.w + 28, strip.h + 28, rx=40, stroke=P.INK,
             stroke_width=14)       # the edge of the lens that makes it readable


# The door in its close view: the plate and the STAFF ONLY sign at the top (the view's
# writing), the handle on the right under them, the keyhole under the handle: as on the
# wall view's door (iron_door's places); the sign's view (60) is this same drawing.
DOOR_NEAR = box(120, 210, 840, 1200)
HANDLE_NEAR = (730, 830, 80)
KEYHOLE_NEAR = (730, 1110, 46)


def brass_plate(svg: Svg, b: Box) -> None:
    """The door's name plate, left plain: the game writes its name on it, in the player's
    language, on every view that shows it near enough to read."""
    svg.rect(*b, rx=10, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)


def boiler_door_near(unlocked: bool) -> ViewDrawer:
    """Views 38, 39 and the sign's view 60: one door, one layout, whichever part of it was
    tapped; "unlocked" in shown draws it ajar with its key, as view 39."""
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        ajar = unlocked or "unlocked" in shown
        iron_door(svg, DOOR_NEAR, ajar=ajar, handle=HANDLE_NEAR, keyhole=KEYHOLE_NEAR,
                  plate=False, key=ajar)
        plate, sign = world.views[int(name[4:])].writing
        brass_plate(svg, plate)
        F.plaque(svg, sign.inset(-20))   # STAFF ONLY
    return draw


def soap_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    shelf_board(svg, 100, 580, 880)
    koi_soap(svg, 350, 480, 300)
    shampoo(svg, 760, 580, 340)
    svg.rect(100, 600, 880, 40, fill=P.STONE_DARK, opacity=0.2)


def big_tub_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    water = box(60, 380, 960, 960)
    svg.rect(*water, rx=30, fill=P.WATER, stroke=P.INK, stroke_width=P.OUTLINE)
    props.tiles(svg, water.inset(30), step=90, line="#4f93b3")
    # the mosaic on the bottom: a koi swimming towards a golden key
    for dx, dy in ((0, 0), (1, 0), (2, 0), (1, -1), (1, 1), (3, 0), (-1, -1), (-1, 1)):
        svg.rect(300 + dx * 60, 900 + dy * 60, 58, 58, fill=P.FIRE)
    svg.circle(480, 880, 12, fill=P.INK)
    svg.circle(760, 900, 50, stroke=P.GOLD, stroke_width=24)
    svg.rect(800, 888, 160, 24, fill=P.GOLD)
    svg.rect(920, 900, 20, 50, fill=P.GOLD)
    svg.rect(*water, rx=30, fill=P.WATER_LIGHT, fill_opacity=0.3)
    svg.rect(20, 1320, 1040, 60, rx=16, fill=P.STONE_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    duck(svg, 820, 500, 200)     # afloat, at the right as the north wall has it
    props.steam(svg, 540, 1100, height=700, n=4, spread=230, opacity=0.6)


def temp_sign_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    temp_sign(svg, box(140, 380, 800, 820))


def drain_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    grate(svg, box(190, 420, 700, 760))


def cold_tub_near(koi: bool) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        water = box(140, 420, 800, 820)
        svg.rect(100, 380, 880, 900, rx=30, fill=P.STONE_LIGHT, stroke=P.INK,
                 stroke_width=P.OUTLINE)
        svg.rect(*water, rx=20, fill="#4f93b3", stroke=P.INK, stroke_width=P.OUTLINE)
        for y in (560, 760, 960, 1120):
            svg.path(f"M 200 {y} q 60 -20 120 0 t 120 0 M 640 {y + 40} q 60 -20 120 0",
                     stroke=P.WATER_LIGHT, stroke_width=8)
        for k in range(4):       # the lid slid aside to the right, its boards stacked
            svg.rect(760 + k * 16, 300 + k * 10, 260, 70, rx=8, fill=P.WOOD_LIGHT,
                     stroke=P.INK, stroke_width=P.THIN)
        if koi:
            items.draw_item(svg, 4, 1, box(290, 560, 480, 480))
    return draw


def wash_mirror_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The wash-station mirror: the north wall behind the player, reversed, with the
    tubs as they are."""
    near(svg)
    m = box(140, 260, 800, 1080)
    svg.rect(m.x - 14, m.y - 14, m.w + 28, m.h + 28, rx=10, fill=P.STONE_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(*m, fill=P.TILE)
    props.tiles(svg, box(m.x, m.y, m.w, m.h * .82), step=72, line=P.TILE_LIGHT)
    svg.rect(m.x, m.y + m.h * .82, m.w, m.h * .18, fill="#ddd6c6")
    k = MIRROR_SCALE
    with svg.group(f"translate({m.cx + 545 * k} {m.y + 60 - 210 * k}) scale({-k} {k})"):
        north_things(svg, world, shown)
    svg.rect(*m, fill="#dbeaf0", fill_opacity=0.25)
    for inset, op in ((0, .5), (m.w * .06, .3)):      # misted at the edges
        svg.rect(m.x + inset, m.y + inset, m.w - 2 * inset, m.h - 2 * inset,
                 stroke=P.WHITE, stroke_width=m.w * .08, opacity=op)


MIRROR_SCALE = 0.8


def floor_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The whole panel from above; its cracked tile is the hotspot to the closer look."""
    near(svg)
    stone_floor(svg, 300)
    t = world.views[52].spot("WaveTilesCloseUp")
    wave_panel(svg, t.x, t.y, t.w)


def clock_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    round_clock(svg, 540, 760, 400)


def pail_shelf_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    w = world.views[54].writing[0]
    svg.rect(w.x - 56, w.y - 70, w.w + 112, 30, fill=P.WOOD_DARK)      # its hanging rail
    F.plaque(svg, w.inset(-36))      # wrapped text fills its region's width: leave a margin
    pail_stacks(svg, box(60, 950, 960, 420), pail_h=58)


def duck_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The wall view's big tub and its duck three times nearer (x and y map view 30's
    places): on the lid's wooden boards while the tub is cold, afloat on the steaming
    water behind the stone rim once it is full."""
    hot = "hot" in shown
    near(svg)
    k = 3
    x = lambda v: 540 + (v - DUCK_AT[0]) * k
    y = lambda v: 800 + (v - DUCK_AT[1]) * k
    props.tiles(svg, box(0, backdrop.TOP, 1080, y(980) - backdrop.TOP), step=90 * k,
                line=P.TILE)                                   # the wall behind the tub
    rim = box(-40, y(980), 1160, 35 * k)
    if hot:   # the duck low in the water: the water's surface hides its bottom
        props.steam(svg, 560, y(960), height=620, n=3, spread=300)
        duck(svg, 540, y(DUCK_AFLOAT[1]), DUCK_SIZE * k)
        svg.rect(-40, y(959), 1160, 35 * k + 20, fill=P.WATER, stroke=P.INK,
                 stroke_width=P.OUTLINE)
        svg.ellipse(560, y(959) + 8, 300, 22, stroke=P.WATER_LIGHT, stroke_width=10)
    svg.rect(-40, rim.bottom, 1160, backdrop.BAR - rim.bottom, fill=P.TILE_DARK)
    props.tiles(svg, box(0, rim.bottom, 1080, backdrop.BAR - rim.bottom), step=350 * k / 6,
                line=P.TILE)                                   # the tub's tiled front
    svg.rect(*rim, rx=20, fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    if not hot:
        bw = (350 + 12) / 4 * k
        for i in range(5):        # the lid's boards across the rim, as on the wall
            svg.rect(x(554) + (i - 1) * bw, y(952), bw - 4 * k, 42 * k, rx=10,
                     fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
        duck(svg, 540, 800, DUCK_SIZE * k)


def basin_near(full: bool) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        b, hollow = box(80, 440, 920, 900), box(180, 540, 720, 700)
        basin(svg, b, hollow)
        if full:
            basin_floating(svg, hollow, open_="opened" in shown)
        else:
            basin_dry(svg, hollow)
            sunken_box(svg, box(400, 920, 280, 280 / BOX_SHAPE))
    return draw


def soap_close(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    koi_soap(svg, 540, 860, 800)


def moth_close(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The window's upper-left pane, nearer: its frame at the top and left, the cross bars
    at the right and below, the one moth on the frosted glass."""
    near(svg)
    # the night through the glass, frost grown in from the frame's corner
    svg.rect(0, 180, 1080, 1410, fill=svg.linear(
        [(0, M.mix(P.ICE, P.NIGHT_GLASS, 0.35)), (0.3, M.mix(P.ICE, P.NIGHT_GLASS, 0.8)),
         (0.6, P.NIGHT_GLASS), (1, P.NIGHT)], x2=1, y2=1))
    svg.rect(0, 180, 1080, 90, fill=P.WOOD_DARK)
    svg.rect(0, 180, 90, 1410, fill=P.WOOD_DARK)
    svg.rect(1010, 180, 70, 1410, fill=P.WOOD_DARK)
    svg.rect(0, 1480, 1080, 40, fill=P.WOOD_DARK)
    props.moth(svg, 540, 800, 700, P.STONE_LIGHT)


def duck_under(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    svg.ellipse(540, 860, 420, 300, fill="#f5d142", stroke=P.INK, stroke_width=P.OUTLINE)
    # a name written in ink on the bottom, drawn as a small black cat
    svg.ellipse(540, 900, 90, 70, fill=P.INK)
    svg.circle(540, 800, 60, fill=P.INK)
    svg.polygon([(490, 770), (500, 710), (530, 760)], fill=P.INK)
    svg.polygon([(590, 770), (580, 710), (550, 760)], fill=P.INK)
    svg.path("M 620 930 q 90 10 80 -80", stroke=P.INK, stroke_width=18)


def tiles_close(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The panel's cracked top-left corner, nearer: the cracked tile, its neighbours to the
    right and below, the stone floor round the corner."""
    near(svg)
    stone_floor(svg, 560)
    wave_panel(svg, 150, 360, 480)


def second_hand(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    round_clock(svg, 540, 900, 500)


VIEWS: dict[int, ViewDrawer] = {
    30: north, 31: east, 32: south, 33: west,
    34: tap_near(P.NOREN_BLUE, "running"), 126: tap_near(P.NOREN_BLUE, "drip"),
    42: tap_near(P.RED, "hot"),
    35: window_near, 37: mural_near("tiny"), 107: fine_print,
    38: boiler_door_near(False), 39: boiler_door_near(True),
    41: soap_near, 43: big_tub_near, 44: temp_sign_near, 45: drain_near,
    46: cold_tub_near(True), 47: cold_tub_near(False),
    49: wash_mirror_near, 52: floor_near, 53: clock_near, 54: pail_shelf_near,
    56: duck_near, 60: boiler_door_near(False),
    110: basin_near(False), 111: basin_near(True),
    123: floating_box_view("locked"), 124: floating_box_view("key"),
    125: floating_box_view("empty"),
    189: soap_close, 190: moth_close, 191: duck_under, 201: tiles_close, 207: second_hand,
}

registry.draws_each({f"view{n:03d}": fn for n, fn in VIEWS.items()})

registry.draws_each({
    "kesi1": lambda svg, world, name: props.kesi(svg, world, 1, out_of_order_tag),
    "kesi2": lambda svg, world, name: props.kesi(svg, world, 2, basin_dry),
    "kesi3": lambda svg, world, name: props.kesi(svg, world, 3,
                                                  lambda s, r: sunken_box(s, r.inset(6))),
    "kesi4": lambda svg, world, name: props.kesi(svg, world, 4, floor_pail),
})

# What each state picture shows, as the words its view's drawer takes: the big tub full and
# steaming once the boiler burns, the koi gone from the cold tub once taken (in the wall
# view and in the wash mirror), the floating box open once its key is taken, the
# boiler-room door ajar with its key once unlocked.
changing_states.register(VIEWS, [
    (30, "BigTubFull", {"hot"}), (30, "KoiTaken", {"koi_taken"}),
    (49, "BigTubFull", {"hot"}), (49, "KoiTaken", {"koi_taken"}),
    (56, "DuckAfloat", {"hot"}),
    (31, "FloatingBoxOpen", {"opened"}), (111, "FloatingBoxOpen", {"opened"}),
    (33, "BoilerDoorUnlocked", {"unlocked"}), 
    (60, "BoilerDoorAjar", {"unlocked"}), (60, "BoilerKeyIn", {"unlocked"}),
    # the cold tap stands dripping once the player has turned it off (its sound is silent)
    (32, "ColdTapOff", {"tap_off"}), (34, "ColdTapOff", {"tap_off"}),
    (32, "HotTapRunning", {"hot"}),
])
