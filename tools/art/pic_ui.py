"""The interface's small pictures: button faces, arrows, the item bar's slot, selection frame
and magnifier, the close cross, the keypad's key, the lock dials' values, the item icons and
the loading indicators. Buttons whose caption is scene text get a plain face (the game writes
the words on it in dark ink, so faces are light); buttons without a caption carry an icon."""
from __future__ import annotations

import math
from typing import Sequence

from art_types import Drawer, Point, Stops, Svg, World
import items
import palette as P
import registry
import symbols
from world import Box

# Light faces, one tint per kind of button, so the player learns where a button leads.
FACE_MAIN = "#f6dc8c"      # start or go on: warm gold
FACE_PLAIN = P.PAPER       # menu entries and the music window
FACE_LINK = "#d6e8e6"      # leaves the game for a page outside
FACE_YES = "#d9ecc5"
FACE_NO = "#f3cfc4"
DISABLED_FACE = "#bdb8af"  # a button out of use (under its caption)


# SDL2_image's reader takes plain gradient coordinates as pixels even over the shape's box,
# so they are given in per cent.
def down(svg: Svg, stops: Stops) -> str:
    """A gradient from the top of the shape to its bottom."""
    return svg.linear(stops, x1="0%", y1="0%", x2="0%", y2="100%")


def glow(svg: Svg, stops: Stops, r: float = 70) -> str:
    """A gradient from the shape's centre outwards."""
    return svg.radial(stops, cx="50%", cy="50%", r=f"{r}%")


def face(svg: Svg, fill: str, edge: str = P.WOOD_DARK) -> None:
    """A rounded wooden-edged tablet filling the picture, lit from above."""
    w, h = svg.width, svg.height
    r = min(h * 0.32, 48)
    svg.rect(6, 12, w - 12, h - 14, rx=r, fill=P.SHADOW, fill_opacity=0.25)
    svg.rect(4, 4, w - 8, h - 14, rx=r, fill=edge, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(12, 11, w - 24, h - 30, rx=r * 0.8, fill=fill)
    svg.rect(22, 16, w - 44, (h - 30) * 0.32, rx=r * 0.5, fill=P.WHITE, fill_opacity=0.45)


def plain_button(fill: str) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        face(svg, fill)
    return draw


registry.draws_each({n: plain_button(FACE_MAIN) for n in ("newgame", "continue", "button_back")})
registry.draws_each({n: plain_button(FACE_LINK) for n in (
    "privacy", "twitter", "facebook", "youtube", "follow", "review", "moregames",
    "button_twitter", "button_facebook", "button_youtube", "button_othergames",
    "button_hintvideo", "button_board", "button_share")})
registry.draws_each({n: plain_button(FACE_PLAIN) for n in (
    "button_howtoplay", "button_hints", "button_links", "button_save", "button_backtotitle",
    "button_musicon", "button_musicoff", "button_close", "totitle")})
registry.draws_each({n: plain_button(FACE_YES) for n in ("button_yes", "quityes")})
registry.draws_each({n: plain_button(FACE_NO) for n in ("button_no", "quitno")})


@registry.draws("answer_button")
def answer_button(svg: Svg, world: World, name: str) -> None:
    face(svg, FACE_MAIN, edge=P.BRASS_DARK)


@registry.draws("key")
def keypad_key(svg: Svg, world: World, name: str) -> None:
    """A keypad key: a raised pale key in a dark metal bezel."""
    w, h = svg.width, svg.height
    svg.rect(4, 4, w - 8, h - 8, rx=26, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(14, 12, w - 28, h - 30, rx=20, fill=down(svg, [(0, P.WHITE), (1, "#d8d4ca")]))
    svg.rect(14, h - 30, w - 28, 12, rx=6, fill=P.STONE_DARK)


# ---- arrows: a white chevron on a dark disc reads on every wall colour -----------------
def _arrow_disc(svg: Svg, cx: float, cy: float, r: float) -> None:
    svg.circle(cx + 4, cy + 6, r, fill=P.SHADOW, fill_opacity=0.25)
    svg.circle(cx, cy, r, fill=P.INK, fill_opacity=0.55, stroke=P.WHITE, stroke_width=5)


def _chevron(svg: Svg, points: Sequence[Point]) -> None:
    svg.polyline(points, stroke=P.INK, stroke_width=34, stroke_linejoin="round")
    svg.polyline(points, stroke=P.WHITE, stroke_width=22, stroke_linejoin="round")


@registry.draws("arrow_left", "arrow_right")
def side_arrow(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 10
    _arrow_disc(svg, cx, cy, r)
    s = r * 0.42
    d = -1 if name == "arrow_left" else 1
    _chevron(svg, [(cx - d * s * 0.5, cy - s), (cx + d * s * 0.6, cy), (cx - d * s * 0.5, cy + s)])


@registry.draws("arrow_down")
def down_arrow(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 8
    _arrow_disc(svg, cx, cy, r)
    s = r * 0.45
    _chevron(svg, [(cx - s, cy - s * 0.45), (cx, cy + s * 0.55), (cx + s, cy - s * 0.45)])


@registry.draws("close")
def close_cross(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 12
    svg.circle(cx + 4, cy + 6, r, fill=P.SHADOW, fill_opacity=0.25)
    svg.circle(cx, cy, r, fill=P.RED, stroke=P.WHITE, stroke_width=6)
    s = r * 0.42
    for a, b in (((cx - s, cy - s), (cx + s, cy + s)), ((cx + s, cy - s), (cx - s, cy + s))):
        svg.line(*a, *b, stroke=P.WHITE, stroke_width=18)


# ---- the top strip's round buttons ------------------------------------------------------
def _round_button(svg: Svg) -> tuple[float, float, float]:
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 10
    svg.circle(cx + 4, cy + 6, r, fill=P.SHADOW, fill_opacity=0.3)
    svg.circle(cx, cy, r, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx, cy, r - 9, fill=P.WOOD_LIGHT)
    return cx, cy, r


@registry.draws("menu_button")
def menu_button(svg: Svg, world: World, name: str) -> None:
    cx, cy, r = _round_button(svg)
    for dy in (-22, 0, 22):
        svg.line(cx - 28, cy + dy, cx + 28, cy + dy, stroke=P.INK, stroke_width=10)


@registry.draws("music_button")
def music_button(svg: Svg, world: World, name: str) -> None:
    cx, cy, r = _round_button(svg)
    # two beamed eighth notes
    svg.ellipse(cx - 18, cy + 20, 12, 9, fill=P.INK)
    svg.ellipse(cx + 20, cy + 14, 12, 9, fill=P.INK)
    svg.polygon([(cx - 8, cy + 18), (cx - 8, cy - 26), (cx + 30, cy - 32), (cx + 30, cy + 12),
                 (cx + 25, cy + 12), (cx + 25, cy - 20), (cx - 3, cy - 15), (cx - 3, cy + 18)],
                fill=P.INK)


# ---- the item bar ------------------------------------------------------------------------
@registry.draws("slot")
def slot(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    svg.rect(4, 4, w - 8, h - 8, rx=18, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(14, 14, w - 28, h - 28, rx=12, fill=down(svg, [(0, "#e9dcc0"), (1, P.PAPER)]))
    svg.rect(14, 14, w - 28, 8, rx=4, fill=P.SHADOW, fill_opacity=0.15)


@registry.draws("waku")
def selection_frame(svg: Svg, world: World, name: str) -> None:
    """Lies over the slot and under the item's icon: a glowing centre and a thick gold ring."""
    w, h = svg.width, svg.height
    svg.rect(16, 16, w - 32, h - 32, rx=12,
             fill=glow(svg, [(0, "#fff3b8"), (1, "#f2c94c")]))
    svg.rect(6, 6, w - 12, h - 12, rx=16, stroke=P.RED, stroke_width=12)
    svg.rect(6, 6, w - 12, h - 12, rx=16, stroke=P.GOLD, stroke_width=5)


@registry.draws("zoom")
def zoom(svg: Svg, world: World, name: str) -> None:
    """The magnifier beside the bar: opens the selected item's close-up."""
    w, h = svg.width, svg.height
    svg.rect(6, 8, w - 12, h - 16, rx=24, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(16, 18, w - 32, h - 36, rx=18, fill=P.WOOD_LIGHT)
    cx, cy, r = w * 0.44, h * 0.4, w * 0.27
    with svg.group(f"rotate(-40 {cx:.0f} {cy:.0f})"):
        svg.rect(cx - 11, cy + r, 22, r * 1.5, rx=8, fill=P.WOOD_DEEP, stroke=P.INK,
                 stroke_width=P.THIN)
    svg.circle(cx, cy, r, fill=P.WATER_LIGHT, stroke=P.INK, stroke_width=14)
    svg.circle(cx, cy, r, stroke=P.BRASS, stroke_width=7)
    svg.path(f"M {cx - r * 0.55:.0f} {cy - r * 0.1:.0f} A {r * 0.6:.0f} {r * 0.6:.0f} 0 0 1 "
             f"{cx - r * 0.1:.0f} {cy - r * 0.55:.0f}", stroke=P.WHITE, stroke_width=7)


def _item_icon(item: int, form: int) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        items.draw_item(svg, item, form, Box((0, 0, svg.width, svg.height)))
    return draw


registry.draws_each({f"item{n}_first": _item_icon(n, 1) for n in range(1, 11)
                     if n not in (6, 7, 10)})
registry.draws_each({f"item{n}_later": _item_icon(n, 2 if n <= 5 or n in (8, 9) else 1)
                     for n in range(1, 11)})


# ---- the lock dials: one tile per value, the sign large and dark on a pale face ----------
def _dial_tile(svg: Svg) -> Box:
    w, h = svg.width, svg.height
    svg.rect(6, 8, w - 12, h - 12, rx=18, fill=P.SHADOW, fill_opacity=0.25)
    svg.rect(4, 4, w - 8, h - 12, rx=18, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(14, 14, w - 28, h - 32, rx=12, fill=down(svg, [(0, P.WHITE), (1, P.PAPER_SHADE)]))
    # small notches above and below: the tile turns when tapped
    svg.polygon([(w / 2 - 12, 11), (w / 2 + 12, 11), (w / 2, 3)], fill=P.INK)
    svg.polygon([(w / 2 - 12, h - 15), (w / 2 + 12, h - 15), (w / 2, h - 6)], fill=P.INK)
    return Box((20, 22, w - 40, h - 48))


def _dial(sign: str, colour: str, detail: str = P.WHITE,
          weight: float = 1.3) -> Drawer:
    def draw(svg: Svg, world: World, name: str) -> None:
        symbols.draw(svg, sign, _dial_tile(svg), colour, detail, weight=weight)
    return draw


registry.draws_each({f"vexabox2answer_{a}": _dial(a, P.INK, P.PAPER) for a in symbols.ZODIAC})
registry.draws_each({f"vexabox3answer_{s}": _dial(s, c, P.WHITE)
                     for s, c in symbols.NATURE_COLOURS.items()})
registry.draws_each({f"vexabox4answer_{d}": _dial(str(d), P.INK) for d in range(8)})


# ---- loading, network, tap hint ----------------------------------------------------------
@registry.draws("load_bar_frame")
def load_bar_frame(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    svg.rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=3)


@registry.draws("load_bar")
def load_bar(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, rx=h / 2, fill=down(svg, [(0, P.FIRE_LIGHT), (1, P.FIRE)]))
    svg.rect(h / 2, 4, w - h, h * 0.25, rx=3, fill=P.WHITE, fill_opacity=0.5)


@registry.draws("load_icon")
def load_icon(svg: Svg, world: World, name: str) -> None:
    """Turned by the splash: eight dots fading round a circle."""
    c, r = svg.width / 2, svg.width * 0.36
    for k in range(8):
        a = math.radians(k * 45 - 90)
        svg.circle(c + r * math.cos(a), c + r * math.sin(a), 7 + k * 0.9,
                   fill=P.NOREN_BLUE, fill_opacity=round(0.2 + k * 0.1, 2))


@registry.draws("network")
def network(svg: Svg, world: World, name: str) -> None:
    w = svg.width
    svg.circle(w / 2, w * 0.78, w * 0.09, fill=P.GREEN_DARK)
    for k, r in enumerate((0.3, 0.52)):
        rr = w * r
        svg.path(f"M {w / 2 - rr * 0.75:.1f} {w * 0.78 - rr * 0.66:.1f} A {rr:.1f} {rr:.1f} 0 0 1 "
                 f"{w / 2 + rr * 0.75:.1f} {w * 0.78 - rr * 0.66:.1f}", stroke=P.GREEN_DARK,
                 stroke_width=w * 0.1)


@registry.draws("tap_hand")
def tap_hand(svg: Svg, world: World, name: str) -> None:
    """A hand pointing right, at the new-game button beside it."""
    s = svg.width / 120
    with svg.group(f"scale({s:.3f})"):
        hand = ("M 14 50 C 14 42 22 40 30 40 L 62 40 C 66 32 72 30 80 34 L 108 42 "
                "C 116 44 116 54 108 56 L 74 56 C 76 60 76 64 74 66 C 78 68 78 74 74 76 "
                "C 78 78 78 84 72 86 L 34 86 C 22 86 14 78 14 70 Z")
        svg.path(hand, fill=P.SHADOW, fill_opacity=0.25, stroke=None)
        with svg.group("translate(-3 -4)"):
            svg.path(hand, fill=P.WHITE, stroke=P.INK, stroke_width=5)
            svg.path("M 62 56 L 74 56 M 56 66 L 74 66 M 56 76 L 72 76", stroke=P.INK,
                     stroke_width=4)
        svg.rect(2, 40, 14, 48, rx=4, fill=P.NOREN_BLUE, stroke=P.INK, stroke_width=4)


@registry.draws("button_dim")
def button_dim(svg: Svg, world: World, name: str) -> None:
    """Laid over the continue button's face, under its caption, while there is no save: the
    face of `face` in flat grey, without its gloss, so the button reads as out of use while
    its dark caption keeps a contrast of some 8:1."""
    w, h = svg.width, svg.height
    r = min(h * 0.32, 48)
    svg.rect(4, 4, w - 8, h - 14, rx=r, fill="#8f8a82", stroke=P.INK, stroke_width=P.THIN)
    svg.rect(12, 11, w - 24, h - 30, rx=r * 0.8, fill=DISABLED_FACE)
