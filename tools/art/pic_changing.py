"""The changing room: four walls (noren, lockers, vanity, lobby door) and its close views —
lockers, locker 8 and its false bottom, the valuables box, the calendar, the vanity's shelves
and melody box, and the small things left behind. Views that are states of one place share
one function; VIEWS at the end says which view is which state."""
from __future__ import annotations

import math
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

ROOM = "changing"
BOXWOOD = "#d9b070"       # the vanity's comb: pale wood, to read in its dark cubby


def near(svg: Svg) -> None:
    backdrop.near_view(svg, ROOM)


def wall(svg: Svg) -> None:
    backdrop.wall_view(svg, ROOM)


# --- things -------------------------------------------------------------------------------

def wall_fan(svg: Svg, cx: float, cy: float, r: float, ribbon: bool = True) -> None:
    svg.rect(cx - r * .12, cy + r * .8, r * .24, r * .5, fill=P.IRON_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.circle(cx, cy, r, fill=P.STEAM, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(3):
        with svg.group(f"rotate({k * 120} {cx} {cy})"):
            svg.ellipse(cx, cy - r * .45, r * .22, r * .42, fill=P.TILE_DARK, stroke=P.INK,
                        stroke_width=P.THIN)
    for f in (.33, .66):
        svg.circle(cx, cy, r * f, stroke=P.IRON_LIGHT, stroke_width=P.THIN)
    svg.circle(cx, cy, r * .14, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)
    if ribbon:      # a flat ribbon tied to the guard, its end cut in a fork: no cord
        x0, y0, length, w = cx + r * .7, cy + r * .5, r * .8, r * .17
        mid = [(x0 + r * .1 * math.sin(math.pi * 1.5 * t / 8), y0 + length * t / 8)
               for t in range(9)]
        left = [(x - w / 2, y) for x, y in mid]
        right = [(x + w / 2, y) for x, y in reversed(mid)]
        fork = (mid[-1][0], mid[-1][1] - w * .3)
        svg.polygon(left + [fork] + right, fill=P.RED, stroke=P.INK,
                    stroke_width=max(1.5, r * .01))
        for side in (-1, 1):    # the bow it is tied in
            svg.ellipse(x0 + side * w * .75, y0, w * .75, w * .4, fill=P.RED, stroke=P.INK,
                        stroke_width=max(1.5, r * .01))
        svg.circle(x0, y0, w * .35, fill=P.RED_DARK, stroke=P.INK,
                   stroke_width=max(1.5, r * .01))


POSTER_NEAR = box(160, 200, 760, 1190)     # the manners poster close up
POSTER_WALL = box(235, 198, 236, 370)      # on the north wall: the same paper, smaller


def poster(svg: Svg, b: Box, writing: Box | None = None) -> None:
    """The manners poster, the same at any size: a blue head band, the rules written on a
    card (the game writes them over `writing`; on the wall, seen from across the room,
    grey lines stand for them) and under them three rules as pictures in a row: wash
    first, a towel kept out of the water, pails stacked."""
    k = b.w / POSTER_NEAR.w

    def at(x: float, y: float) -> Point:           # a point of the close-up's poster, placed in `b`
        return b.x + (x - POSTER_NEAR.x) * k, b.y + (y - POSTER_NEAR.y) * k

    line = P.OUTLINE if k > .6 else P.THIN
    F.shadow(svg, b, max(4, 12 * k))
    svg.rect(*b, fill=P.WHITE, stroke=P.INK, stroke_width=line)
    svg.rect(b.x, b.y, b.w, 80 * k, fill=P.NOREN_BLUE)
    if writing is not None:
        F.plaque(svg, writing.inset(-22), fill=P.WHITE, edge=P.PAPER_SHADE)
    else:
        for j, (x0, x1) in enumerate(((230, 560), (230, 800), (230, 760), (230, 790),
                                      (230, 520))):
            y = at(0, 360 + j * 110)[1] + (0 if j == 0 else 40 * k)
            svg.line(at(x0, 0)[0], y, at(x1, 0)[0], y, stroke=P.STONE,
                     stroke_width=max(3, 22 * k))
    r = 90 * k
    for cx in (290, 540, 790):
        svg.circle(*at(cx, 1200), r, fill=P.WATER_LIGHT, stroke=P.INK, stroke_width=line)
    x, y = at(290, 1140)
    props.stream(svg, x, y, at(0, 1250)[1], 20 * k)
    svg.rect(*at(490, 1160), 100 * k, 60 * k, rx=10 * k, fill=P.WHITE, stroke=P.INK,
             stroke_width=P.THIN if k > .6 else 2)
    svg.line(*at(470, 1130), *at(610, 1270), stroke=P.RED, stroke_width=14 * k)
    for j in range(3):
        svg.rect(*at(750, 1230 - j * 36), 80 * k, 34 * k, rx=6 * k, fill=P.WOOD_LIGHT,
                 stroke=P.INK, stroke_width=P.THIN if k > .6 else 1.5)


def lockers(svg: Svg, b: Box, cols: int = 3, rows: int = 3, numbers: bool = True,
            key_in: int | None = None, open8: str | None = None) -> None:
    """A block of wooden lockers numbered row by row from the top left; `open8` draws
    locker 8 open, its floor as `locker_inside` says."""
    F.shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    for n in range(1, cols * rows + 1):
        if n == 8 and open8:
            continue
        d = locker_cell(b, n, cols, rows)
        svg.rect(d.x, d.y, d.w, d.h, rx=6, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.THIN)
        for k in range(3):   # vents
            svg.line(d.x + d.w * .25, d.y + d.h * (.62 + k * .1), d.right - d.w * .25,
                     d.y + d.h * (.62 + k * .1), stroke=P.WOOD_DARK,
                     stroke_width=max(2, d.h * .025))
        if numbers:
            tag = box(d.x + d.w * .12, d.y + d.h * .1, d.w * .36, d.h * .34)
            svg.rect(*tag, rx=6, fill=P.PAPER, stroke=P.INK, stroke_width=P.THIN)
            symbols.draw(svg, str(n), tag.inset(tag.h * .08), P.INK)
        lock = (d.right - d.w * .2, d.y + d.h * .3)
        svg.circle(*lock, max(6, d.w * .06), fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
        if key_in == n:
            locker_key(svg, lock[0], lock[1], d.w * .5)
    if open8:
        locker_inside(svg, locker_cell(b, 8, cols, rows), open8)


def locker_key(svg: Svg, cx: float, cy: float, size: float) -> None:
    """A locker key hanging on an orange rubber band, its number plate shows 8."""
    s = size
    svg.ellipse(cx, cy + s * .55, s * .32, s * .42, stroke="#e0782c", stroke_width=s * .07)
    svg.rect(cx - s * .05, cy - s * .05, s * .1, s * .3, fill=P.BRASS, stroke=P.INK,
             stroke_width=P.THIN)
    plate = box(cx - s * .18, cy + s * .22, s * .36, s * .32)
    svg.rect(*plate, rx=s * .05, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    symbols.draw(svg, "8", plate.inset(s * .04), P.INK)


def valuables_box(svg: Svg, b: Box, open_: bool = False, glasses: bool = False,
                  keypad: bool = True) -> None:
    """The grey steel box; closed, its front is the keypad's panel."""
    F.shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, rx=b.w * .04, fill=P.IRON_LIGHT, stroke=P.INK,
             stroke_width=P.OUTLINE)
    inner = b.inset(b.w * .06)
    line = P.OUTLINE if b.w > 300 else P.THIN
    if not open_:
        if keypad:
            svg.rect(inner.x, inner.y, inner.w, inner.h, rx=b.w * .03, fill=P.STONE_LIGHT,
                     stroke=P.INK, stroke_width=P.THIN)
            # ends above the game's MONTH / DAY caption, which sits just under the digits
            disp = box(inner.x + inner.w * .02, inner.y + inner.h * .02, inner.w * .96,
                       inner.h * .145)
            svg.rect(*disp, rx=12, fill="#cfe0b8", stroke=P.INK, stroke_width=P.OUTLINE)
        else:
            svg.rect(inner.x, inner.y, inner.w, inner.h, rx=b.w * .03, fill=P.STONE_LIGHT,
                     stroke=P.INK, stroke_width=P.THIN)
            disp = box(inner.x + inner.w * .1, inner.y + inner.h * .06, inner.w * .8,
                       inner.h * .12)
            svg.rect(*disp, rx=4, fill="#cfe0b8", stroke=P.INK, stroke_width=P.THIN)
            pad = box(inner.cx - inner.w * .2, inner.y + inner.h * .24, inner.w * .4,
                      inner.h * .68)
            svg.rect(*pad, rx=6, fill=P.STONE, stroke=P.INK, stroke_width=P.THIN)
            for r in range(4):
                for c in range(3):
                    svg.rect(pad.x + pad.w * (.1 + c * .3), pad.y + pad.h * (.08 + r * .23),
                             pad.w * .22, pad.h * .16, rx=3, fill=P.WHITE)
        return
    svg.rect(inner.x, inner.y, inner.w, inner.h, rx=b.w * .03, fill=P.IRON, stroke=P.INK,
             stroke_width=line)
    svg.rect(inner.x, inner.bottom - inner.h * .12, inner.w, inner.h * .12, fill="#3c4044")
    # the door swung open to the left, its keypad side facing away
    svg.polygon([(b.x, b.y), (b.x - b.w * .16, b.y - b.h * .05), (b.x - b.w * .16,
                 b.bottom + b.h * .05), (b.x, b.bottom)], fill=P.STONE_LIGHT, stroke=P.INK,
                stroke_width=line)
    if glasses:
        items.draw_item(svg, 6, 1, box(inner.x + inner.w * .1, inner.y + inner.h * .25,
                                       inner.w * .8, inner.h * .5))


def calendar(svg: Svg, b: Box, small: bool = False) -> None:
    """November: the 1st a Sunday, the 26th ringed in red with a steaming tub."""
    F.shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    head = b.h * .12
    svg.rect(b.x, b.y, b.w, head, fill=P.RED, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(b.cx, b.y - b.h * .02, b.w * .02 + 4, fill=P.IRON, stroke=P.INK,
               stroke_width=P.THIN)
    top = b.y + head + b.h * .03
    bottom = b.bottom - (b.h * .12 if not small else b.h * .03)
    cw, ch = b.w / 7, (bottom - top) / 5
    for day in range(1, 31):
        c, r = (day - 1) % 7, (day - 1) // 7
        cell = box(b.x + c * cw, top + r * ch, cw, ch)
        colour = P.RED if c == 0 else P.INK
        if day == 26:
            svg.ellipse(cell.cx, cell.cy, cw * .48, ch * .5, fill=P.PAPER, stroke=P.RED,
                        stroke_width=max(P.OUTLINE, cw * .07))
            tub = box(cell.cx - cw * .2, cell.y + ch * .64, cw * .4, ch * .18)
            svg.rect(*tub, rx=4, fill=P.WOOD_LIGHT, stroke=P.INK,
                     stroke_width=max(2, cw * .03))
            if not small:
                props.steam(svg, cell.cx, tub.y - 2, height=ch * .16, n=2, spread=cw * .14,
                            opacity=1)
                for w in (0,):
                    svg.path(f"M {cell.cx - cw * .1} {tub.y} q 6 -12 0 -22 "
                             f"M {cell.cx + cw * .1} {tub.y} q 6 -12 0 -22",
                             stroke=P.TILE_DARK, stroke_width=max(2, cw * .03))
            if not small:     # the digits above the tub, the size of every other day's
                num = box(cell.cx - cw * .3, cell.y + ch * .15, cw * .6, ch * .27)
                symbols.word(svg, "26", num, P.RED, weight=1.3, gap=.08)
        elif small:      # seen across the room only the ringed day stands out
            svg.line(cell.cx - cw * .25, cell.cy, cell.cx + cw * .25, cell.cy, stroke=colour,
                     stroke_width=max(3, ch * .12), opacity=0.6)
        else:
            # one height for every day; two digits kept close together and clear of
            # the next day's
            num = box(cell.cx - cw * .32, cell.y + ch * .3, cw * .64, ch * .32)
            symbols.word(svg, str(day), num, colour, weight=0.9, gap=0)
    for k in range(1, 5):
        svg.line(b.x + 6, top + k * ch, b.right - 6, top + k * ch, stroke=P.PAPER_SHADE,
                 stroke_width=2)


def melody_box(svg: Svg, b: Box, open_: bool = False, teaser: bool = False) -> None:
    """The melody box: a squat brass casket with no keyhole and no lid seam to speak of;
    on its lid stands a comb of tuned brass teeth, short to long, like a tiny set of
    chimes. Open, the lid stands up at the back, its inside towards us: the comb on its top
    now points away behind it, out of sight."""
    line = P.OUTLINE if b.w > 300 else P.THIN
    body = box(b.x, b.y + b.h * .5, b.w, b.h * .5)
    F.shadow(svg, body, max(6, b.w * .03))
    if open_:
        lid = box(b.x + b.w * .06, b.y + b.h * .08, b.w * .88, b.h * .44)
        svg.rect(*lid, rx=b.w * .03, fill=P.BRASS_DARK, stroke=P.INK, stroke_width=line)
        svg.rect(lid.x + lid.w * .08, lid.y + lid.h * .15, lid.w * .84, lid.h * .7,
                 rx=b.w * .02, fill="#7a5a1c")
        svg.rect(b.x + b.w * .04, body.y - b.h * .05, b.w * .92, b.h * .1, fill=P.LACQUER,
                 stroke=P.INK, stroke_width=P.THIN)
    else:
        teeth(svg, box(b.x + b.w * .12, b.y, b.w * .76, b.h * .4), line)
        svg.rect(b.x - b.w * .02, b.y + b.h * .36, b.w * 1.04, b.h * .16, rx=b.w * .03,
                 fill=P.BRASS, stroke=P.INK, stroke_width=line)
    svg.rect(*body, rx=b.w * .04, fill=P.BRASS, stroke=P.INK, stroke_width=line)
    svg.line(body.x + body.w * .04, body.y + body.h * .3, body.right - body.w * .04,
             body.y + body.h * .3, stroke=P.BRASS_DARK, stroke_width=max(2, b.h * .03))
    for fx in (.12, .88):      # little round feet
        svg.ellipse(body.x + body.w * fx, body.bottom, body.w * .06, body.h * .08,
                    fill=P.BRASS_DARK, stroke=P.INK, stroke_width=P.THIN)
    if open_ and teaser:
        items.draw_item(svg, 7, 1, box(b.x + b.w * .15, b.y - b.h * .6, b.w * .7, b.h * 1.2))


def music_box(svg: Svg, b: Box) -> None:
    items.draw_item(svg, 10, 1, b)


def hair_comb(svg: Svg, x: float, y: float, w: float, fill: str = BOXWOOD) -> None:
    svg.path(f"M {x} {y} h {w} v {w * .16} a {w * .5} {w * .22} 0 0 0 -{w} 0 Z", fill=fill,
             stroke=P.INK, stroke_width=P.THIN)
    for k in range(1, 14):
        svg.line(x + w * k / 14, y + w * .16, x + w * k / 14, y + w * .34, stroke=fill,
                 stroke_width=max(2, w * .03))


def oil_bottle(svg: Svg, b: Box) -> None:
    props.bottle(svg, b.cx, b.bottom, b.h, "#d9a13a", cap=P.RED, label=P.PAPER, w=b.w * .6)
    camellia(svg, b.cx, b.bottom - b.h * .4, b.w * .12)


def camellia(svg: Svg, cx: float, cy: float, r: float) -> None:
    for k in range(5):
        with svg.group(f"rotate({k * 72} {cx} {cy})"):
            svg.circle(cx, cy - r * .6, r * .55, fill=P.RED, stroke=P.RED_DARK,
                       stroke_width=max(1, r * .06))
    svg.circle(cx, cy, r * .35, fill=P.GOLD)


def towel_stack(svg: Svg, b: Box, n: int = 3, mark: bool = True) -> None:
    h = b.h / n
    for k in range(n):
        y = b.bottom - (k + 1) * h
        svg.rect(b.x + (k % 2) * 6, y, b.w - 6, h, rx=h * .4, fill=P.WHITE, stroke=P.INK,
                 stroke_width=P.THIN)
        if mark and k == n - 1:
            gold_mark(svg, b.cx, y + h * .5, h * .3)


def gold_mark(svg: Svg, cx: float, cy: float, r: float) -> None:
    """The bathhouse's mark: a gold coin with a wave in it."""
    svg.circle(cx, cy, r, fill=P.GOLD, stroke=P.BRASS_DARK, stroke_width=max(2, r * .12))
    symbols.draw(svg, "wave", (cx - r * .7, cy - r * .7, r * 1.4, r * 1.4), P.BRASS_DARK)


def basket(svg: Svg, b: Box) -> None:
    props.floor_shadow(svg, b)
    towel_stack(svg, box(b.x + b.w * .1, b.y, b.w * .8, b.h * .4), n=2)
    svg.polygon([(b.x, b.y + b.h * .3), (b.right, b.y + b.h * .3),
                 (b.right - b.w * .08, b.bottom), (b.x + b.w * .08, b.bottom)],
                fill="#c9a46a", stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(1, 5):
        y = b.y + b.h * (.3 + .14 * k)
        svg.line(b.x + b.w * .04, y, b.right - b.w * .04, y, stroke=P.WOOD,
                 stroke_width=P.THIN)


def photo(svg: Svg, b: Box, detail: bool = True) -> None:
    """The opening-day photo: the owner in a happi coat holding a grey cat, the bathhouse
    behind, in sepia."""
    inner = F.frame(svg, b, fill="#e6d2a8")
    i = inner
    svg.polygon([(i.x, i.y + i.h * .45), (i.cx, i.y + i.h * .15), (i.right, i.y + i.h * .45)],
                fill="#8a6a48")
    svg.rect(i.x + i.w * .08, i.y + i.h * .45, i.w * .84, i.h * .55, fill="#b8976a")
    svg.rect(i.x + i.w * .36, i.y + i.h * .55, i.w * .28, i.h * .45, fill="#6e5237")
    if not detail:
        return
    cx = i.cx
    svg.circle(cx, i.y + i.h * .42, i.w * .09, fill="#d9b98a", stroke="#5a4630",
               stroke_width=P.THIN)
    svg.path(f"M {cx - i.w * .2} {i.bottom} L {cx - i.w * .14} {i.y + i.h * .54} "
             f"H {cx + i.w * .14} L {cx + i.w * .2} {i.bottom} Z", fill=P.NOREN_BLUE,
             stroke="#5a4630", stroke_width=P.THIN)
    svg.ellipse(cx + i.w * .02, i.y + i.h * .72, i.w * .12, i.h * .08, fill=P.STONE,
                stroke="#5a4630", stroke_width=P.THIN)
    svg.circle(cx + i.w * .13, i.y + i.h * .66, i.w * .06, fill=P.STONE, stroke="#5a4630",
               stroke_width=P.THIN)


def sandal(svg: Svg, cx: float, cy: float, size: float, fill: str = "#e47a9a") -> None:
    """A child's rubber sandal lying on its side: a thin sole, thicker at the heel, and the
    strap arching over the toes with a flower on it."""
    s = size
    line = P.OUTLINE if s > 200 else P.THIN
    svg.path(f"M {cx - s * .5} {cy} q 0 -{s * .08} {s * .1} -{s * .08} h {s * .78} "
             f"q {s * .14} 0 {s * .12} {s * .06} l -{s * .02} {s * .04} Z", fill=fill,
             stroke=P.INK, stroke_width=line)
    svg.rect(cx - s * .48, cy - s * .02, s * .96, s * .04, rx=s * .02, fill="#c45c7c")
    svg.path(f"M {cx - s * .1} {cy - s * .08} C {cx - s * .05} {cy - s * .42} "
             f"{cx + s * .38} {cy - s * .42} {cx + s * .42} {cy - s * .08}", stroke=P.INK,
             stroke_width=s * .1 + 2 * line, stroke_linecap="round")
    svg.path(f"M {cx - s * .1} {cy - s * .08} C {cx - s * .05} {cy - s * .42} "
             f"{cx + s * .38} {cy - s * .42} {cx + s * .42} {cy - s * .08}", stroke=fill,
             stroke_width=s * .1, stroke_linecap="round")
    for k in range(5):
        with svg.group(f"rotate({k * 72} {cx + s * .16} {cy - s * .33})"):
            svg.circle(cx + s * .16, cy - s * .39, s * .05, fill=P.WHITE, stroke=P.INK,
                       stroke_width=max(1, line * .5))
    svg.circle(cx + s * .16, cy - s * .33, s * .035, fill=P.GOLD)


def paper_fan(svg: Svg, cx: float, cy: float, r: float) -> None:
    svg.line(cx, cy, cx, cy + r * 1.1, stroke=P.WOOD, stroke_width=r * .12)
    svg.circle(cx, cy, r, fill=P.WHITE, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.circle(cx - r * .2, cy - r * .1, r * .38, fill=P.RED)          # a goldfish pond
    svg.path(f"M {cx - r * .7} {cy + r * .45} q {r * .3} -{r * .2} {r * .6} 0 t {r * .6} 0",
             stroke=P.WATER, stroke_width=r * .1)


def hairdryer(svg: Svg, b: Box, taped: bool = True, label: bool = True) -> None:
    """A coin hood dryer on its stand."""
    hood = box(b.x + b.w * .1, b.y, b.w * .8, b.h * .42)
    lt = M.light(svg.room)
    F.shadow(svg, box(hood.x + hood.w * .1, hood.y + hood.h * .2, hood.w * .8, hood.h * .8))
    # a dome: lit on the light's side, its far side turned away
    dome = svg.linear([(0, M.lit("#e5b7a4", lt, 0.5)), (0.5, "#e5b7a4"),
                       (1, M.shaded("#e5b7a4", lt, 0.6))],
                      x1=0 if lt.dx > 0 else 1, y1=0.2, x2=1 if lt.dx > 0 else 0, y2=0.6)
    svg.path(f"M {hood.x} {hood.bottom} A {hood.w / 2} {hood.h} 0 0 1 {hood.right} "
             f"{hood.bottom} Z", fill=dome, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(hood.x - 6, hood.bottom - 18, hood.w + 12, 24, rx=12, fill=P.WHITE,
             stroke=P.INK, stroke_width=P.THIN)
    svg.rect(b.cx - b.w * .04, hood.bottom, b.w * .08, b.bottom - b.h * .04 - hood.bottom,
             fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.THIN)    # down to the foot
    cb = box(b.cx - b.w * .22, b.y + b.h * .5, b.w * .44, b.h * .26)
    svg.rect(*cb, rx=10, fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    slot = box(cb.cx - cb.w * .06, cb.y + cb.h * .2, cb.w * .12, cb.h * .3)
    svg.rect(*slot, fill=P.INK)
    if taped:
        svg.rect(cb.x + cb.w * .15, slot.cy - cb.h * .09, cb.w * .7, cb.h * .18,
                 fill="#e9dca8", fill_opacity=0.9, stroke=P.INK, stroke_width=2)
    if label:
        lab = box(cb.x + cb.w * .1, cb.y + cb.h * .62, cb.w * .8, cb.h * .3)
        svg.rect(*lab, rx=4, fill=P.PAPER)
        symbols.word(svg, "20", box(lab.cx - lab.w * .1, lab.y, lab.w * .6, lab.h), P.RED)
        svg.circle(lab.x + lab.w * .2, lab.cy, lab.h * .36, stroke=P.INK, stroke_width=2)
    # three splayed legs on casters, the outer two reaching past whatever stands in front
    lt = M.light(svg.room)
    hub = b.bottom - b.h * .1
    M.foot_shadow(svg, b.cx, b.bottom, b.w * .5, lt, 10)
    for dx in (-.5, .5):
        x = b.cx + b.w * dx
        svg.line(b.cx, hub, x - dx * 14, b.bottom - 14, stroke=P.INK, stroke_width=14)
        svg.line(b.cx, hub, x - dx * 14, b.bottom - 14, stroke=P.IRON_LIGHT, stroke_width=7)
        svg.circle(x - dx * 14, b.bottom - 9, 9, fill=P.IRON, stroke=P.INK,
                   stroke_width=P.THIN)
    svg.circle(b.cx, hub, 10, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)


def bench(svg: Svg, b: Box) -> None:
    props.floor_shadow(svg, b)
    seat = box(b.x, b.y, b.w, b.h * .22)
    svg.rect(*seat, rx=8, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    for x in (b.x + b.w * .08, b.right - b.w * .16):
        svg.rect(x, seat.bottom, b.w * .08, b.h - seat.h, fill=P.WOOD, stroke=P.INK,
                 stroke_width=P.OUTLINE)


def scales(svg: Svg, b: Box, sticker: bool = True) -> None:
    """Old bathroom scales: a dial in a window over a ribbed platform, standing on the
    floor."""
    props.floor_shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, rx=b.w * .12, fill=P.WHITE, stroke=P.INK,
             stroke_width=P.OUTLINE)
    r = b.w * .26
    cx, cy = b.cx, b.y + b.h * .32
    svg.circle(cx, cy, r, fill=P.PAPER, stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(12):
        with svg.group(f"rotate({k * 30} {cx} {cy})"):
            svg.line(cx, cy - r * .95, cx, cy - r * .75, stroke=P.INK, stroke_width=P.THIN)
    symbols.draw(svg, "0", (cx - r * .2, cy - r * .7, r * .4, r * .4), P.INK)
    svg.line(cx, cy, cx, cy - r * .85, stroke=P.RED, stroke_width=max(3, r * .06))
    svg.circle(cx, cy, r * .08, fill=P.INK)
    for k in range(5):
        y = b.y + b.h * (.66 + k * .06)
        svg.line(b.x + b.w * .15, y, b.right - b.w * .15, y, stroke=P.STONE,
                 stroke_width=max(2, b.h * .02))
    if sticker:
        svg.rect(b.x + b.w * .58, b.y + b.h * .52, b.w * .3, b.h * .1, rx=6,
                 fill="#efe3b0", stroke=P.PAPER_SHADE, stroke_width=2)


def lobby_door(svg: Svg, b: Box) -> None:
    """Two wooden sliding doors with frosted upper panes, the lobby's light behind."""
    svg.rect(b.x - 20, b.y - 20, b.w + 40, b.h + 20, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    half = b.w / 2
    for k in range(2):
        d = box(b.x + k * half, b.y, half, b.h)
        svg.rect(*d, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
        g = box(d.x + d.w * .1, d.y + d.h * .04, d.w * .8, d.h * .4)
        svg.rect(*g, fill="#fbefd2", stroke=P.INK, stroke_width=P.THIN)
        for j in range(1, 3):
            svg.line(g.x + g.w * j / 3, g.y, g.x + g.w * j / 3, g.bottom, stroke=P.WOOD_DARK,
                     stroke_width=P.THIN)
            svg.line(g.x, g.y + g.h * j / 3, g.right, g.y + g.h * j / 3, stroke=P.WOOD_DARK,
                     stroke_width=P.THIN)
        svg.rect(d.x + d.w * .1, d.y + d.h * .5, d.w * .8, d.h * .44, stroke=P.WOOD_DARK,
                 stroke_width=P.THIN)
        px = d.right - d.w * .14 if k == 0 else d.x + d.w * .08
        svg.rect(px, d.y + d.h * .45, d.w * .06, d.h * .08, rx=6, fill=P.WOOD_DEEP)


def lost_and_found(svg: Svg, b: Box) -> float:
    """A cardboard box with its flaps up, a sock and a comb standing in it: drawn before
    the front, so the front hides their lower halves and they sit inside, not on it."""
    card, dark = "#c8a16e", "#a57f4f"
    top = b.y + b.h * .25
    # its shade falls from the box itself, not from the air between its flaps
    body = box(b.x, top, b.w, b.bottom - top)
    F.shadow(svg, body, 12)
    props.floor_shadow(svg, body)
    # the dark inside, seen over the front's edge between the flaps
    svg.rect(b.x + b.w * .04, top - b.h * .07, b.w * .92, b.h * .07 + 4, fill=P.WOOD_DEEP,
             stroke=P.INK, stroke_width=P.THIN)
    svg.polygon([(b.x, top), (b.x - b.w * .12, b.y), (b.x + b.w * .3, b.y + b.h * .05),
                 (b.x + b.w * .35, top)], fill=dark, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.polygon([(b.right, top), (b.right + b.w * .1, b.y + b.h * .02),
                 (b.right - b.w * .3, b.y + b.h * .06), (b.right - b.w * .35, top)],
                fill=dark, stroke=P.INK, stroke_width=P.OUTLINE)
    sock = box(b.x + b.w * .4, top - b.h * .24, b.w * .13, b.h * .3)
    with svg.group(f"rotate(-8 {sock.cx} {sock.bottom})"):
        svg.rect(*sock, rx=b.w * .03, fill=P.WHITE, stroke=P.INK, stroke_width=P.THIN)
        svg.rect(sock.x, sock.y + sock.h * .12, sock.w, sock.h * .1, fill=P.NOREN_BLUE)
    comb = b.w * .3
    with svg.group(f"rotate(6 {b.x + b.w * .72} {top})"):
        hair_comb(svg, b.x + b.w * .58, top - comb * .3, comb, fill=P.IRON_LIGHT)
    svg.rect(b.x, top, b.w, b.bottom - top, fill=card, stroke=P.INK, stroke_width=P.OUTLINE)
    return top


def hair_clip(svg: Svg, cx: float, cy: float, size: float) -> None:
    s = size
    svg.path(f"M {cx - s * .5} {cy} q {s * .5} -{s * .25} {s} 0 q -{s * .5} {s * .18} -{s} 0 Z",
             fill=P.RED, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx - s * .3, cy - s * .04, s * .09, fill=P.GOLD, stroke=P.INK, stroke_width=2)


def locker_cell(b: Box, n: int, cols: int = 3, rows: int = 3) -> Box:
    """Where locker n's door lies in a block of lockers `b`."""
    gap = b.w * .03
    cw, ch = (b.w - gap * (cols + 1)) / cols, (b.h - gap * (rows + 1)) / rows
    r, c = (n - 1) // cols, (n - 1) % cols
    return box(b.x + gap + c * (cw + gap), b.y + gap + r * (ch + gap), cw, ch)


def locker_inside(svg: Svg, d: Box, floor: str, half_key: bool = False) -> None:
    """Locker 8 open, in the frame of its door `d`, the same at any size: the door swung
    out to the left, the locker key on its hook, the folded towel on the shelf and, under
    the shelf, the floor seen from above: one loose board with a finger hole ("shut"), or
    ("lifted") that board leant against the back wall over the dark hollow under it."""
    line = P.OUTLINE if d.w > 150 else P.THIN
    svg.rect(d.x, d.y, d.w, d.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=line)
    svg.rect(d.x + d.w * .05, d.y + d.h * .025, d.w * .9, d.h * .95, fill="#5e3d22")
    svg.rect(d.x + d.w * .04, d.y + d.h * .041, d.w * .077, d.h * .021, rx=d.w * .01,
             fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)           # the hook
    locker_key(svg, d.x + d.w * .154, d.y + d.h * .051, d.w * .333)
    shelf = d.y + d.h * .648
    svg.rect(d.x + d.w * .026, shelf, d.w * .949, d.h * .03, fill=P.WOOD, stroke=P.INK,
             stroke_width=line)
    towel_stack(svg, box(d.x + d.w * .218, shelf - d.h * .107, d.w * .564, d.h * .107), n=2,
                mark=d.w > 150)
    if half_key:
        half_key_drawing(svg, box(d.x + d.w * .269, d.y + d.h * .328, d.w * .462, d.h * .262))
    back, front = d.y + d.h * .8, d.y + d.h * .972
    floor_ = [(d.x + d.w * .14, back), (d.right - d.w * .14, back),
              (d.right - d.w * .05, front), (d.x + d.w * .05, front)]
    hole = (d.cx, back + (front - back) * .7, d.w * .07, (front - back) * .1)
    if floor == "lifted":
        svg.polygon(floor_, fill="#2a1a0e", stroke=P.INK, stroke_width=line)
        svg.polygon([floor_[3], floor_[2], (floor_[2][0] - d.w * .04, front - d.h * .04),
                     (floor_[3][0] + d.w * .04, front - d.h * .04)], fill=P.WOOD_DEEP)
        top = shelf + d.h * .045
        board = [(floor_[0][0], back), (floor_[1][0], back),
                 (floor_[1][0] - d.w * .04, top), (floor_[0][0] + d.w * .04, top)]
        svg.polygon(board, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=line)
        svg.ellipse(d.cx, top + (back - top) * .3, hole[2], (back - top) * .1,
                    fill=P.WOOD_DEEP)
    else:
        svg.polygon(floor_, fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=line)
        for f in (.35, .65):         # the grain of the one board
            svg.line(d.x + d.w * (.16 - .09 * f), back + (front - back) * f,
                     d.right - d.w * (.16 - .09 * f), back + (front - back) * f,
                     stroke=P.WOOD, stroke_width=max(1, line * .5))
        svg.ellipse(*hole, fill=P.WOOD_DEEP)
    # the door, open towards the room
    svg.polygon([(d.x, d.y), (d.x - d.w * .141, d.y - d.h * .033),
                 (d.x - d.w * .141, d.bottom + d.h * .033), (d.x, d.bottom)],
                fill=P.WOOD_LIGHT, stroke=P.INK, stroke_width=line)


def half_key_drawing(svg: Svg, b: Box) -> None:
    """One half of the winding key; both halves are the same item in the bar."""
    items.draw_item(svg, 8, 1, b)


def teeth(svg: Svg, b: Box, line: int, n: int = 7) -> None:
    """The melody box's comb: a brass rail with upright tuned teeth, shortest on the left."""
    w = b.w / n
    for k in range(n):
        h = b.h * (.45 + .55 * k / (n - 1))
        x = b.x + k * w + w * .28
        svg.rect(x, b.bottom - h, w * .44, h, rx=w * .2, fill=P.GOLD, stroke=P.INK,
                 stroke_width=P.THIN)
    svg.rect(b.x - w * .1, b.bottom - b.h * .12, b.w + w * .2, b.h * .16, rx=b.h * .06,
             fill=P.BRASS_DARK, stroke=P.INK, stroke_width=P.THIN)


def mirror_reflection(svg: Svg, g: Box) -> None:
    """The changing room's north wall as the vanity mirror shows it, reversed: the poster
    right of the noren, the fan left of it, the standing sign before the doorway's left
    half, all a little smaller across the room, and in front the player's sleepy face."""
    H = g.h
    wall, shade, floor, floor_shade = P.ROOMS[ROOM]
    svg.rect(*g, fill=wall)
    svg.rect(g.x, g.bottom - H * .16, g.w, H * .16, fill=floor)
    svg.rect(g.x, g.bottom - H * .18, g.w, H * .025, fill=P.WOOD_DARK)
    door = box(g.cx - H * .36, g.y + H * .26, H * .72, H * .58)
    svg.rect(door.x - H * .02, door.y - H * .02, door.w + H * .04, door.h + H * .02,
             fill=P.WOOD_DARK)
    svg.rect(*door, fill=P.TILE_LIGHT)
    svg.rect(door.x, door.y, door.w, door.h * .5, fill=P.NOREN_BLUE)
    svg.line(door.cx, door.y, door.cx, door.y + door.h * .5, stroke="#244a70",
             stroke_width=max(2, H * .01))
    with svg.group(f"translate({2 * door.cx} 0) scale(-1 1)"):
        props.yu_mark(svg, door.cx, door.y + door.h * .25, H * .22)
    poster_ = box(g.cx + H * .5, g.y + H * .1, H * .28, H * .32)
    svg.rect(*poster_, fill=P.WHITE, stroke=P.INK, stroke_width=max(1, H * .006))
    svg.rect(poster_.x, poster_.y, poster_.w, poster_.h * .16, fill=P.NOREN_BLUE)
    fx, fy, fr = g.cx - H * .62, g.y + H * .22, H * .12
    svg.circle(fx, fy, fr, fill=P.STEAM, stroke=P.INK, stroke_width=max(1, H * .006))
    for k in range(3):
        with svg.group(f"rotate({k * 120} {fx} {fy})"):
            svg.ellipse(fx, fy - fr * .45, fr * .22, fr * .42, fill=P.TILE_DARK)
    # the standing sign in front of the doorway, on its left half now
    sw, sh = door.w * .38, door.h * .3
    sx, sy = door.cx - door.w * .28 - sw / 2, door.y + door.h * .63
    for x in (sx + sw * .12, sx + sw * .8):
        svg.rect(x, sy + sh * .9, sw * .08, door.bottom - sy - sh * .9 + H * .05,
                 fill=P.WOOD_DARK)
    svg.rect(sx, sy, sw, sh, rx=H * .02, fill=P.NOREN_BLUE, stroke=P.INK,
             stroke_width=max(1, H * .006))
    with svg.group(f"translate({2 * (sx + sw / 2)} 0) scale(-1 1)"):
        props.yu_mark(svg, sx + sw / 2, sy + sh * .5, sh * .7)
    sleepy_face(svg, g.x + g.w * .7, g.y + H * .66, H * .16, g.bottom)
    svg.rect(*g, fill="#dceef3", fill_opacity=0.35)


def sleepy_face(svg: Svg, cx: float, cy: float, r: float, bottom: float) -> None:
    """The player in the mirror: head and shoulders, eyes half shut."""
    line = max(2, r * .05)
    svg.path(f"M {cx - r * 1.7} {bottom} C {cx - r * 1.6} {cy + r * 1.2} {cx - r * .9} "
             f"{cy + r * 1.05} {cx} {cy + r * 1.05} C {cx + r * .9} {cy + r * 1.05} "
             f"{cx + r * 1.6} {cy + r * 1.2} {cx + r * 1.7} {bottom} Z", fill="#6a7f9a",
             stroke=P.INK, stroke_width=line)
    svg.ellipse(cx, cy, r * .82, r, fill="#efcfb0", stroke=P.INK, stroke_width=line)
    svg.path(f"M {cx - r * .84} {cy - r * .05} C {cx - r * .9} {cy - r * 1.2} "
             f"{cx + r * .9} {cy - r * 1.2} {cx + r * .84} {cy - r * .05} "
             f"C {cx + r * .5} {cy - r * .6} {cx - r * .3} {cy - r * .7} {cx - r * .84} "
             f"{cy - r * .05} Z", fill="#3a2c24", stroke=P.INK, stroke_width=line)
    for side in (-1, 1):       # heavy lids
        ex = cx + side * r * .34
        svg.path(f"M {ex - r * .17} {cy + r * .1} q {r * .17} {r * .1} {r * .34} 0",
                 stroke=P.INK, stroke_width=line * 1.3, stroke_linecap="round")
    svg.path(f"M {cx - r * .12} {cy + r * .55} q {r * .12} {r * .06} {r * .24} 0",
             stroke=P.INK, stroke_width=line, stroke_linecap="round")


def vanity_mirror(svg: Svg, g: Box, fogged: bool = False, frame: bool = True) -> None:
    """The wide vanity mirror's glass `g`: the room reversed in it; fogged, a white breath
    over all of it, with the finger-wiped patch where the writing is."""
    mirror_reflection(svg, g)
    if fogged:
        svg.rect(*g, fill=P.WHITE, fill_opacity=0.72)
        for k in range(7):
            x = g.x + g.w * (.08 + k * .14)
            svg.line(x, g.y + g.h * .7, x, g.y + g.h * (.8 + .05 * (k % 3)),
                     stroke="#c3d0d2", stroke_width=max(3, g.h * .01))
    else:
        svg.line(g.x + g.w * .73, g.y + g.h * .06, g.x + g.w * .9, g.y + g.h * .41,
                 stroke=P.WHITE, stroke_width=max(6, g.h * .035), opacity=0.7)


# --- views --------------------------------------------------------------------------------
# A view's drawer takes `shown`: the words of the states it is drawn in (changing_states
# draws each state picture by the same drawer, cropped to the state's region).

# where the things are that more than one view or state shares
E_LOCKERS = box(180, 620, 340, 380)        # east wall: the lockers, the box on top
E_BOX = box(240, 460, 220, 160)
N_LOCKERS = box(90, 600, 900, 812)         # the lockers close up: all three columns, their
                                           # shadow ending above the down arrow
N_BOX = box(360, 270, 400, 300)
S_GLASS = box(190, 220, 700, 340)          # south wall: the vanity mirror's glass
S_LEFT, S_RIGHT = box(170, 640, 360, 350), box(550, 640, 360, 350)   # its two cubbies
CUBBY = box(60, 420, 960, 900)             # a cubby close up
CUBBY_SCALE = CUBBY.w / S_LEFT.w


def in_cubby(b: Box, cubby: Box) -> Box:
    """Where a thing at `b` in the wall view's cubby lies in the cubby's close view."""
    k = CUBBY_SCALE
    return box(CUBBY.x + (b.x - cubby.x) * k, CUBBY.y + (b.y - cubby.y) * k, b.w * k, b.h * k)


# the left cubby: the bottle, the music box, the comb; the right one: the melody box
S_BOTTLE = box(190, 760, 70, 200)
S_MUSIC = box(272, 830, 130, 130)
S_COMB = (412, 926, 104)
S_MELODY = box(600, 840, 260, 120)


def north(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[1].spot
    wall(svg)
    poster(svg, props.at(s("Poster"), 55, -2, POSTER_WALL.w, POSTER_WALL.h))
    wall_fan(svg, s("Fan").cx, s("Fan").y + 170, 140)
    doorway(svg, props.at(s("Noren"), 30, 0, N_DOOR.w, N_DOOR.h), 1,
            sign=props.at(s("NorenSign"), 10, 40, 260, 300))


N_DOOR = box(200, 600, 680, 730)           # north wall: the tiled doorway to the bath hall
NOREN_SCALE = 1.4                          # the doorway close up, k times as large
NOREN_DOOR = box(88, 240, N_DOOR.w * NOREN_SCALE, N_DOOR.h * NOREN_SCALE)


def doorway(svg: Svg, door: Box, k: float, sign: Box | None = None) -> None:
    """The doorway to the bath hall as the north wall shows it, k times as large: its
    wooden frame, the blue tiles and steam behind, the noren, and the standing sign in
    front of its right half."""
    svg.rect(door.x - 20 * k, door.y - 20 * k, door.w + 40 * k, door.h + 20 * k,
             fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    props.tiles(svg, door, step=85 * k, fill=P.TILE_LIGHT)
    svg.rect(door.x, door.y, door.w, door.h, fill=P.STEAM, fill_opacity=0.45)
    props.noren(svg, box(door.x + 10 * k, door.y + 30 * k, door.w - 20 * k, 360 * k))
    sign = sign or box(door.x + 400 * k, door.y + 460 * k, 260 * k, 300 * k)
    # the board's shade falls on the noren behind it; the legs stand on the floor
    lt = M.light(svg.room)
    F.shadow(svg, box(sign.x, sign.y, sign.w, 220 * k), 10 * k)
    for x in (sign.x + 30 * k, sign.right - 50 * k):
        M.foot_shadow(svg, x + 10 * k, sign.y + 340 * k, 22 * k, lt, 6 * k)
        svg.rect(x, sign.y + 200 * k, 20 * k, 140 * k, fill=P.WOOD_DARK, stroke=P.INK,
                 stroke_width=P.THIN)
    svg.rect(sign.x, sign.y, sign.w, 220 * k, rx=14 * k, fill=P.NOREN_BLUE, stroke=P.INK,
             stroke_width=P.OUTLINE)
    props.yu_mark(svg, sign.cx, sign.y + 110 * k, 150 * k)


def east(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[2].spot
    wall(svg)
    lk = s("Lockers")
    lockers(svg, props.at(lk, 10, 0, E_LOCKERS.w, E_LOCKERS.h), numbers=False,
            open8=locker_floor(shown))
    lockers_top(svg, props.at(lk, 10, 0, E_LOCKERS.w, E_LOCKERS.h))
    svg.rect(*props.at(lk, 10, E_LOCKERS.h, 340, 330), fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)
    valuables_box(svg, props.at(s("ValuablesBox"), 40, 30, E_BOX.w, E_BOX.h),
                  open_="box" in shown, keypad=False)
    calendar(svg, props.at(s("Calendar"), 20, 30, 260, 330), small=True)
    lf = s("LostAndFound")
    lost_and_found(svg, props.at(lf, 30, 70, 260, 230))
    hair_clip(svg, lf.x + 80, lf.y + 72, 90)


def locker_floor(shown: Shown) -> str | None:
    """Locker 8's floor as the flags leave it: None while the locker is shut."""
    return "lifted" if "bottom" in shown else "shut" if "locker" in shown else None


def south(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[3].spot
    wall(svg)
    m = s("Mirror")
    svg.rect(*props.at(m, 10, 10, 740, 380), fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    vanity_mirror(svg, props.at(m, 30, 30, S_GLASS.w, S_GLASS.h), fogged="fog" in shown)
    left, right = props.at(s("LeftShelf"), 10, 10, S_LEFT.w, S_LEFT.h), \
        props.at(s("RightShelf"), 10, 10, S_RIGHT.w, S_RIGHT.h)
    svg.rect(*props.at(left, -20, -40, 780, 30), fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)
    for c in (left, right):
        svg.rect(*c, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(c.x, c.bottom - 30, c.w, 30, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
    # each cubby's things as laid out in it (its close view shows them so), moved with it
    with svg.group(f"translate({left.x - S_LEFT.x} {left.y - S_LEFT.y})"):
        oil_bottle(svg, S_BOTTLE)
        if "music" not in shown:
            music_box(svg, S_MUSIC)
        hair_comb(svg, *S_COMB)
    with svg.group(f"translate({right.x - S_RIGHT.x} {right.y - S_RIGHT.y})"):
        melody_box(svg, S_MELODY, open_="melody" in shown)
    basket(svg, props.at(s("Basket"), 10, 50, 320, 270))
    ph = s("Photo")
    photo(svg, props.at(ph, 20, 30, 260, 230))
    svg.rect(*props.at(ph, 0, 260, 300, 50), fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.THIN)


def west(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    s = world.views[4].spot
    wall(svg)
    lobby_door(svg, props.at(s("LobbyDoor"), 20, 20, 700, 1110))
    hairdryer(svg, props.at(s("Hairdryer"), 10, 10, 260, 690), label=False)
    b = s("Bench")
    bench(svg, props.at(b, 20, 80, 330, 220))
    paper_fan(svg, b.x + 270, b.y + 6, 42)        # as the bench's close look has them
    sandal(svg, b.x + 130, b.y + 78, 110)
    scales(svg, props.at(s("Scales"), 20, 10, 200, 160), sticker=False)


def lockers_top(svg: Svg, b: Box) -> None:
    """The dusty top of the lockers at b, with the moth that the top's close look shows;
    laid out on the close view's lockers and scaled to b (the moth kept big enough to tell), so
    every view of them agrees."""
    k = b.w / N_LOCKERS.w
    svg.polygon([(b.x - 20 * k, b.y), (b.right + 20 * k, b.y), (b.right, b.y - 40 * k),
                 (b.x, b.y - 40 * k)], fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
    for x, r in ((50, 26), (170, 16), (740, 30), (840, 18)):
        svg.ellipse(b.x + x * k, b.y - 20 * k, r * 2 * k, r * .45 * k, fill=P.STONE_LIGHT,
                    opacity=0.8)
    props.moth(svg, b.x + 110 * k, b.y - 32 * k, max(90 * k, 48), colour=P.STONE)


def lockers_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    lockers_top(svg, N_LOCKERS)
    valuables_box(svg, N_BOX, open_="box" in shown, keypad=False)
    lockers(svg, N_LOCKERS, key_in=8, open8=locker_floor(shown))


def calendar_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    calendar(svg, box(160, 232, 760, 1188))   # its nail clear of the top strip
    for w in world.views[6].writing:
        svg.rect(w.x, w.y, w.w, w.h, fill=P.RED if w.y < 500 else P.WHITE)


def scales_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1100)
    scales(svg, box(220, 520, 640, 800))


def poster_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    poster(svg, POSTER_NEAR, writing=world.views[10].writing[0])


def bench_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1300)
    bench(svg, box(100, 560, 880, 820))
    paper_fan(svg, 720, 400, 130)
    sandal(svg, 330, 540, 380)


def valuables_near(state: str) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        valuables_box(svg, box(130, 240, 820, 1150), open_=state != "locked",
                      glasses=state == "glasses")
    return draw


def basket_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1250)
    basket(svg, box(170, 500, 740, 830))     # its shadow ends above the down arrow


def mirror_fogged(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """A closer look at the middle of the wide vanity mirror, fogged; the writing is wiped
    into the fog, and the room shows through where it is wiped."""
    near(svg)
    svg.rect(-20, 230, 1120, 1140, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    g = box(-20, 260, 1120, 1080)
    mirror_reflection(svg, g)
    w = world.views[16].writing[0].inset(-24)    # wiped a little wider than the words
    svg.rect(g.x, g.y, g.w, w.y - g.y, fill=P.WHITE, fill_opacity=0.82)
    svg.rect(g.x, w.bottom, g.w, g.bottom - w.bottom, fill=P.WHITE, fill_opacity=0.82)
    svg.rect(g.x, w.y, w.x - g.x, w.h, fill=P.WHITE, fill_opacity=0.82)
    svg.rect(w.right, w.y, g.right - w.right, w.h, fill=P.WHITE, fill_opacity=0.82)
    # wiped, but breath-misted enough that the words read over what the glass shows
    svg.rect(w.x, w.y, w.w, w.h, rx=30, fill=P.WHITE, fill_opacity=0.8)
    for x, h in ((120, 180), (360, 260), (640, 140), (900, 220)):
        svg.line(x, 1060, x, 1060 + h, stroke="#c3d0d2", stroke_width=10)


def noren_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    """The doorway close up, as the room shows it around the noren: the same frame, tiles,
    curtain and standing sign, larger."""
    near(svg)
    props.floor_band(svg, ROOM, NOREN_DOOR.bottom)
    doorway(svg, NOREN_DOOR, NOREN_SCALE)


def cubby(svg: Svg) -> None:
    """One of the vanity's two cubbies close up: its dark inside, its floor board."""
    near(svg)
    svg.rect(CUBBY.x - 30, CUBBY.y - 60, CUBBY.w + 60, 60, fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(*CUBBY, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(CUBBY.x, CUBBY.bottom - 80, CUBBY.w, 80, fill=P.WOOD, stroke=P.INK,
             stroke_width=P.OUTLINE)


def melody_near(state: str) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        cubby(svg)
        melody_box(svg, in_cubby(S_MELODY, S_RIGHT), open_=state != "closed",
                   teaser=state == "teaser")
    return draw


def lost_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1260)
    lost_and_found(svg, box(190, 420, 700, 920))
    hair_clip(svg, 300, 470, 300)


def fan_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    wall_fan(svg, 540, 720, 380)


LOCKER_TOP_BOX = box(800, 520, 280, 420)   # the box's edge on the lockers' top close up


def locker_top(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    svg.polygon([(0, 1100), (1080, 1100), (1080, 1400), (0, 1400)], fill=P.WOOD,
                stroke=P.INK, stroke_width=P.OUTLINE)
    svg.polygon([(60, 760), (1020, 760), (1080, 1100), (0, 1100)], fill=P.WOOD_LIGHT,
                stroke=P.INK, stroke_width=P.OUTLINE)
    for x, y, r in ((200, 900, 40), (420, 980, 26), (760, 860, 50), (880, 1020, 30),
                    (560, 820, 22)):
        svg.ellipse(x, y, r * 2, r, fill=P.STONE_LIGHT, opacity=0.8)
    # the valuables box that stands beside the moth, its edge coming into the look
    edge = LOCKER_TOP_BOX
    svg.ellipse(edge.x + 150, edge.bottom, 200, 30, fill=P.SHADOW, fill_opacity=0.3)
    svg.rect(*edge, fill=P.IRON_LIGHT, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(edge.x, edge.y, 70, edge.h, fill=P.STONE_LIGHT, stroke=P.INK,
             stroke_width=P.THIN)              # its front, the keypad's panel side on
    svg.rect(edge.x + 12, edge.y + 30, 46, 70, rx=6, fill="#cfe0b8", stroke=P.INK,
             stroke_width=P.THIN)
    svg.line(edge.x + 100, edge.y + 40, edge.x + 100, edge.bottom - 40, stroke=P.IRON,
             stroke_width=P.THIN)
    props.moth(svg, 560, 960, 180, colour=P.STONE)


def photo_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.floor_band(svg, ROOM, 1390)
    photo(svg, box(150, 340, 780, 960))
    svg.rect(110, 1300, 860, 90, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)


def hairdryer_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    hairdryer(svg, box(190, 260, 700, 1160))


def left_shelf(music: bool) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        cubby(svg)
        oil_bottle(svg, in_cubby(S_BOTTLE, S_LEFT))
        if music:
            music_box(svg, in_cubby(S_MUSIC, S_LEFT))
        x, y, w = S_COMB
        c = in_cubby(box(x, y, w, w * .34), S_LEFT)
        hair_comb(svg, c.x, c.y, c.w)
    return draw


LOCKER_OPEN = box(150, 230, 780, 1190)    # locker 8 open close up: its door clear of the top


def locker_open(key: bool) -> ViewDrawer:
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        locker_inside(svg, LOCKER_OPEN,
                      "lifted" if "bottom" in shown else "shut",
                      half_key=key)
    return draw


def false_bottom(key: bool) -> ViewDrawer:
    """Locker 8's floor board lifted and leant against the locker's back wall, the hollow
    under it seen from above; the second half key (the toothed end) lies in it."""
    def draw(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
        near(svg)
        inside = box(110, 200, 860, 1200)       # the locker's dark inside, its sides
        svg.rect(*inside, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(inside.x + 40, inside.y, inside.w - 80, inside.h - 30, fill="#5e3d22")
        svg.rect(inside.x + 20, inside.y, inside.w - 40, 40, fill=P.WOOD, stroke=P.INK,
                 stroke_width=P.OUTLINE)         # the underside of the towel shelf
        hollow = box(160, 560, 760, 700)
        F.shadow(svg, hollow)
        svg.rect(*hollow, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
        svg.polygon([(hollow.x, hollow.y), (hollow.right, hollow.y),
                     (hollow.right - 80, hollow.y + 90), (hollow.x + 80, hollow.y + 90)],
                    fill=P.WOOD_DEEP)
        svg.rect(hollow.x + 80, hollow.y + 90, hollow.w - 160, hollow.h - 160, fill="#2a1a0e")
        # the lifted board leans against the locker's back
        svg.polygon([(160, 560), (920, 560), (880, 270), (200, 270)], fill=P.WOOD_LIGHT,
                    stroke=P.INK, stroke_width=P.OUTLINE)
        svg.ellipse(540, 350, 56, 24, fill=P.WOOD_DEEP)
        if key:
            items.draw_half_key_teeth(svg, box(300, 600, 480, 430))
    return draw


def locker_key_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    locker_key(svg, 540, 380, 900)


def hair_clip_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    hair_clip(svg, 540, 800, 800)


def label_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    props.bottle(svg, 540, 1410, 1200, "#d9a13a", cap=P.RED, label=None, w=640)  # cap below the top strip
    lab = box(280, 620, 520, 460)
    svg.rect(*lab, rx=20, fill=P.PAPER, stroke=P.INK, stroke_width=P.OUTLINE)
    camellia(svg, lab.cx, lab.cy, 130)
    svg.path(f"M {lab.cx - 40} {lab.cy + 110} q -60 60 -120 60 M {lab.cx + 40} "
             f"{lab.cy + 110} q 60 60 120 60", stroke=P.GREEN_DARK, stroke_width=16)


def photo_back(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    back = box(150, 330, 780, 960)
    F.shadow(svg, back)
    svg.rect(*back, fill="#a07a4e", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(back.x + 40, back.y + 40, back.w - 80, back.h - 80, fill="#b58d5e")
    svg.rect(back.cx - 60, back.bottom - 260, 120, 200, rx=10, fill=P.WOOD_DARK)
    svg.rect(260, 470, 560, 200, rx=8, fill=P.PAPER)
    symbols.word(svg, "1954", box(300, 500, 480, 140), P.INK)


def sandal_near(svg: Svg, world: World, name: str, shown: Shown = frozenset()) -> None:
    near(svg)
    sandal(svg, 540, 1000, 820)


VIEWS: dict[int, ViewDrawer] = {
    1: north, 2: east, 3: south, 4: west,
    5: lockers_near, 6: calendar_near, 7: locker_open(key=True), 8: locker_open(key=False),
    9: scales_near, 10: poster_near, 11: bench_near,
    12: valuables_near("locked"), 13: valuables_near("glasses"), 14: valuables_near("empty"),
    15: basket_near, 16: mirror_fogged, 17: noren_near,
    21: melody_near("closed"), 27: melody_near("teaser"), 28: melody_near("empty"),
    22: lost_near, 23: fan_near, 24: locker_top, 25: photo_near, 26: hairdryer_near,
    29: left_shelf(music=True), 36: left_shelf(music=False),
    50: false_bottom(key=True), 51: false_bottom(key=False),
    185: locker_key_near, 186: hair_clip_near, 187: label_near, 188: photo_back,
    200: sandal_near,
}

registry.draws_each({f"view{n:03d}": fn for n, fn in VIEWS.items()})

# What each state picture shows, as the words its view's drawer takes (the flags are the
# level data's): locker 8 open once its half key is taken, its false bottom up once the
# other half is; the valuables box open once the glasses are out; the vanity's things.
changing_states.register(VIEWS, [
    (2, "Locker8Open", {"locker"}), (2, "Locker8Emptied", {"locker", "bottom"}),
    (2, "BoxOpen", {"box"}),
    (5, "Locker8Open", {"locker"}), (5, "Locker8Emptied", {"locker", "bottom"}),
    (5, "BoxOpen", {"box"}),
    (8, "BottomLifted", {"bottom"}),
    (3, "MirrorFogged", {"fog"}), (3, "MusicBoxTaken", {"music"}),
    (3, "MelodyBoxOpen", {"melody"}),
])
