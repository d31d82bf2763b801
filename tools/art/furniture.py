"""Things every room has, drawn square on inside a box (x, y, w, h on the design screen):
doors, drawers, windows, shelves, boxes, padlocks, frames and the plain plaques that scene
text is written on. Rooms add their own things in their pic_*.py modules; a thing used by
more than one room belongs here."""
from __future__ import annotations

from art_types import Svg
import materials as M
import palette as P
from world import Box


def shadow(svg: Svg, b: Box, depth: float = 18, rx: float = 12) -> None:
    """The soft shadow a thing casts on the wall behind it, away from the room's light;
    rx rounds it as the thing's corners are rounded, so no corner of it shows past them."""
    M.cast_shadow(svg, b, M.light(svg.room), depth, rx)


def _lit(svg: Svg, b: Box, seed: str, vertical: bool = True, rx: float = 0) -> None:
    """Grain, the shaded side and the lit edge over a wooden face already drawn."""
    lt = M.light(svg.room)
    M.wood_grain(svg, b, seed, vertical=vertical, lines=max(2, min(8, int(b.w / 40))))
    M.side_shade(svg, b, lt, 0.22, rx=rx)


def plaque(svg: Svg, b: Box, fill: str = P.PAPER, edge: str = P.WOOD_DARK) -> None:
    """A blank card or board for words the game writes over the picture in the player's
    language (a view's `writing` regions)."""
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, rx=14, fill=fill, stroke=edge, stroke_width=P.OUTLINE)


def sliding_door(svg: Svg, b: Box, open_: bool = False, fill: str = P.WOOD,
                 paper: str | None = None) -> None:
    """A Japanese sliding door (fusuma or wooden door); open shows the dark gap."""
    shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=P.OUTLINE)
    door_w = b.w if not open_ else b.w * 0.45
    svg.rect(b.x, b.y, door_w, b.h, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    _lit(svg, Box((b.x + 4, b.y + 4, door_w - 8, b.h - 8)), M.seed_of("sliding", b))
    if paper:
        svg.rect(b.x + 24, b.y + 24, door_w - 48, b.h * 0.55, fill=paper, stroke=P.INK,
                 stroke_width=P.THIN)
        for k in range(1, 4):
            x = b.x + 24 + (door_w - 48) * k / 4
            svg.line(x, b.y + 24, x, b.y + 24 + b.h * 0.55, stroke=P.INK, stroke_width=P.THIN)
    # the recessed finger pull
    svg.ellipse(b.x + door_w - 36, b.y + b.h * 0.55, 12, 26, fill=P.WOOD_DEEP)


def hinged_door(svg: Svg, b: Box, open_: bool = False, fill: str = P.WOOD,
                knob: str = P.BRASS) -> None:
    shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DEEP if open_ else fill, stroke=P.INK,
             stroke_width=P.OUTLINE)
    if open_:
        # the door swung towards the viewer: a narrow slanted leaf at the left
        leaf = [(b.x, b.y), (b.x - b.w * 0.22, b.y - 20), (b.x - b.w * 0.22, b.bottom + 20),
                (b.x, b.bottom)]
        svg.polygon(leaf, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
        return
    inset = min(b.w, b.h) * 0.12
    _lit(svg, b.inset(4), M.seed_of("hinged", b))
    svg.rect(b.x + inset, b.y + inset, b.w - 2 * inset, b.h * 0.4 - inset, fill=fill,
             stroke=P.WOOD_DARK, stroke_width=P.THIN)
    svg.rect(b.x + inset, b.y + b.h * 0.5, b.w - 2 * inset, b.h * 0.5 - inset, fill=fill,
             stroke=P.WOOD_DARK, stroke_width=P.THIN)
    svg.circle(b.right - inset * 0.9, b.cy, max(10, b.w * 0.05),
               fill=M.brass_fill(svg, M.light(svg.room), knob), stroke=P.INK,
               stroke_width=P.THIN)


def drawer(svg: Svg, b: Box, open_: bool = False, fill: str = P.WOOD,
           inside: str | None = None) -> None:
    """A drawer front; open, it slides down towards the viewer showing its inside."""
    shadow(svg, b)
    if open_:
        svg.rect(b.x, b.y, b.w, b.h * 0.3, fill=P.WOOD_DEEP, stroke=P.INK,
                 stroke_width=P.OUTLINE)
        svg.polygon([(b.x - 20, b.y + b.h * 0.3), (b.right + 20, b.y + b.h * 0.3),
                     (b.right + 40, b.bottom), (b.x - 40, b.bottom)],
                    fill=inside or P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
        return
    svg.rect(b.x, b.y, b.w, b.h, rx=8, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    _lit(svg, b.inset(4), M.seed_of("drawer", b), vertical=False, rx=6)
    pull = Box((b.cx - b.w * 0.12, b.cy - 10, b.w * 0.24, 20))
    M.brass(svg, pull, M.light(svg.room), rx=10)
    svg.rect(*pull, rx=10, stroke=P.INK, stroke_width=P.THIN)


def window(svg: Svg, b: Box, frosted: bool = False, outside: str = P.SKY,
           open_: bool = False) -> None:
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    inner = b.inset(18)
    lt = M.light(svg.room)
    if frosted:
        # the night outside, blue-black through the glass, frost grown up from the sill
        # and in from the frame
        svg.rect(inner.x, inner.y, inner.w, inner.h, fill=svg.linear(
            [(0, P.NIGHT_GLASS), (0.6, M.mix(P.NIGHT_GLASS, P.NIGHT, 0.6)), (1, P.NIGHT)],
            x2=0.3, y2=1))
        svg.rect(inner.x, inner.y, inner.w, inner.h, fill=svg.linear(
            [(0, P.ICE, 0.05), (0.55, P.ICE, 0.12), (0.85, P.ICE, 0.42), (1, P.ICE, 0.7)]))
        edge = min(inner.w, inner.h) * 0.14
        for x, x2 in ((inner.x, 1), (inner.right - edge, 0)):
            svg.rect(x, inner.y, edge, inner.h, fill=svg.linear(
                [(0, P.ICE, 0.4 if x2 else 0), (1, P.ICE, 0 if x2 else 0.4)], x2=1, y2=0))
    else:
        svg.rect(inner.x, inner.y, inner.w, inner.h, fill=svg.linear(
            [(0, M.lit(outside, lt, 0.3)), (1, M.shaded(outside, lt, 0.15))], x2=1, y2=1))
    # the light's reflection across the pane
    svg.polygon([(inner.x + inner.w * 0.15, inner.bottom), (inner.x + inner.w * 0.45, inner.y),
                 (inner.x + inner.w * 0.58, inner.y), (inner.x + inner.w * 0.28, inner.bottom)],
                fill=P.WHITE, fill_opacity=0.18)
    if not open_:
        svg.line(inner.cx, inner.y, inner.cx, inner.bottom, stroke=P.WOOD_DARK,
                 stroke_width=P.OUTLINE * 2)
        svg.line(inner.x, inner.cy, inner.right, inner.cy, stroke=P.WOOD_DARK,
                 stroke_width=P.OUTLINE)


def shelf(svg: Svg, b: Box, boards: int = 2, fill: str = P.WOOD) -> None:
    """An open shelf: boards across the box; things stand on y = board tops."""
    lt = M.light(svg.room)
    for k in range(boards):
        y = b.y + b.h * (k + 1) / boards - 22
        board = Box((b.x, y, b.w, 22))
        if k < boards - 1:
            M.shade_under(svg, board, lt, 30)
        svg.rect(*board, fill=fill, stroke=P.INK, stroke_width=P.THIN)
        M.wood_grain(svg, board, M.seed_of(f"shelf{k}", b), lines=2)
        M.top_light(svg, Box((b.x, y, b.w, 6)), lt, 3)
    svg.rect(b.x, b.y, 16, b.h, fill=P.WOOD_DARK)
    svg.rect(b.right - 16, b.y, 16, b.h, fill=P.WOOD_DARK)


def box(svg: Svg, b: Box, open_: bool = False, fill: str = P.WOOD_LIGHT,
        lid: str | None = None) -> None:
    """A box seen from the front and a little above; open, its lid stands up behind."""
    shadow(svg, b, 12)
    lid = lid or fill
    body = (b.x, b.y + b.h * 0.3, b.w, b.h * 0.7)
    if open_:
        svg.rect(b.x + 10, b.y - b.h * 0.25, b.w - 20, b.h * 0.5, rx=6, fill=lid,
                 stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(b.x + 12, b.y + b.h * 0.22, b.w - 24, b.h * 0.16, fill=P.WOOD_DEEP)
    else:
        svg.rect(b.x - 6, b.y + b.h * 0.18, b.w + 12, b.h * 0.16, rx=6, fill=lid,
                 stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(*body, rx=8, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    _lit(svg, Box(body).inset(4), M.seed_of("box", b), vertical=False, rx=6)


def padlock(svg: Svg, cx: float, cy: float, size: float = 80, open_: bool = False) -> None:
    shackle = f"M {cx - size * 0.3} {cy} V {cy - size * 0.45} A {size * 0.3} {size * 0.3} 0 0 1 " \
              f"{cx + size * 0.3} {cy - size * 0.45} V {cy - (size * 0.2 if open_ else 0)}"
    if open_:
        shackle = f"M {cx - size * 0.3} {cy} V {cy - size * 0.45} A {size * 0.3} {size * 0.3} " \
                  f"0 0 1 {cx + size * 0.3} {cy - size * 0.45} V {cy - size * 0.6}"
    svg.path(shackle, stroke=P.IRON_LIGHT, stroke_width=size * 0.12)
    body = Box((cx - size * 0.45, cy - size * 0.05, size * 0.9, size * 0.7))
    M.brass(svg, body, M.light(svg.room), rx=size * 0.1)
    svg.rect(*body, rx=size * 0.1, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx, cy + size * 0.25, size * 0.08, fill=P.INK)


def frame(svg: Svg, b: Box, fill: str = P.PAPER) -> Box:
    """A framed picture or notice on the wall; the caller draws what is in it."""
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    M.wood_grain(svg, b.inset(3), M.seed_of("frame", b), P.WOOD_DEEP, lines=3)
    inner = b.inset(20)
    svg.rect(inner.x, inner.y, inner.w, inner.h, fill=fill)
    # the frame's inner edge shades the picture on the side away from the light
    M.side_shade(svg, inner, M.light(svg.room), 0.08)
    return inner
