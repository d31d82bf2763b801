"""The 41 close-ups of the items (closeup_ITEMn_m): the item on the surface of the place it
came from (closeup_grounds), and the details its hotspots lead to. A detail that a tap
looks closer at is drawn in the hotspot's own region inside a brass-rimmed lens, the same
sign on every close-up; the close-up it leads to draws the same detail large. Words (the
pull's engraving, the tag, the label, the note, the letter's pages) are scene text: blank
paper (paper_sheets) or a gold plate here."""
from __future__ import annotations

import json
import math
from types import TracebackType
from typing import Callable, ContextManager, Sequence

from art_types import Look, Svg, World
import closeup_grounds
import closeups_items as CI
import furniture
import items
import palette as P
import paper_sheets
import registry
import world
from world import Box, Json

# A detail drawn with a pen in the 100-unit square.
Detail = Callable[[items._Pen], None]


class _Unit:
    """Draw in a 100 × 100 square fitted (centred) in a box: `with _Unit(svg, b) as p:`."""

    def __init__(self, svg: Svg, b: Box) -> None:
        self.svg, self.b = svg, b

    def __enter__(self) -> items._Pen:
        x, y, w, h = self.b
        s = min(w, h) / 100
        ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
        self.group = self.svg.group(f"translate({ox:.1f} {oy:.1f}) scale({s:.4f})")
        self.group.__enter__()
        return items._Pen(self.svg, (3 + 0.8 * s) / s)

    def __exit__(self, kind: type[BaseException] | None, exc: BaseException | None,
                 tb: TracebackType | None) -> None:
        self.group.__exit__(kind, exc, tb)


# The details, each in the 100-unit square.
def _pull_back(p: items._Pen) -> None:
    s = p.svg
    s.ellipse(50, 50, 30, 42, fill=P.BRASS, **p.o)
    s.ellipse(50, 50, 24, 36, fill=P.GOLD, fill_opacity=0.5)
    for cy in (16, 84):
        s.circle(50, cy, 4, fill=P.BRASS_DARK, **p.thin)
    for y in (42, 50, 58):
        s.line(36, y, 64, y, stroke=P.BRASS_DARK, stroke_width=2.5)
    # the turning arrow: this side is the other one
    s.path("M 14 30 A 40 40 0 0 1 86 30", stroke=P.RED, stroke_width=5)
    s.polygon([(86, 18), (94, 36), (76, 34)], fill=P.RED)


def _fan_open(p: items._Pen) -> None:
    s = p.svg
    cx, cy, k = 50, 74, 0.6
    arc = lambda r, a: (cx + k * r * math.cos(math.radians(a)),
                        cy - k * r * math.sin(math.radians(a)))
    outer = [arc(78, a) for a in range(15, 166, 10)]
    inner = [arc(26, a) for a in range(165, 14, -10)]
    s.polygon(outer + inner, fill=P.PAPER, **p.o)
    # Mount Fuji under a red sun
    s.polygon([arc(27, 30), arc(62, 84), arc(62, 96), arc(27, 150)], fill=P.NOREN_BLUE)
    s.polygon([arc(55, 78), arc(62, 84), arc(62, 96), arc(55, 102), arc(52, 94),
               arc(56, 90), arc(52, 86)], fill=P.WHITE)
    s.circle(*arc(66, 128), 6, fill=P.RED)
    for a in range(15, 166, 15):
        s.line(*arc(8, a), *arc(78, a), stroke=P.WOOD_DARK, stroke_width=1.2)
    s.polygon(outer + inner, **p.o)
    s.line(cx, cy, *arc(80, 15), stroke=P.WOOD_DARK, stroke_width=3)
    s.line(cx, cy, *arc(80, 165), stroke=P.WOOD_DARK, stroke_width=3)
    s.circle(cx, cy, 3, fill=P.BRASS, **p.thin)


def _tag(p: items._Pen, lines: bool = True) -> None:
    """The boiler key's paper tag; large, its lines are left to the scene's words."""
    s = p.svg
    s.path("M 50 4 C 44 10 48 14 50 18", stroke=P.WOOD_DARK, stroke_width=2.5)
    s.polygon([(30, 14), (70, 14), (84, 28), (84, 94), (16, 94), (16, 28)], fill=P.PAPER,
              **p.o)
    s.circle(50, 22, 4, fill=P.IRON, **p.thin)
    for y in (46, 58, 70) if lines else ():
        s.line(28, y, 72, y, stroke=P.PAPER_SHADE, stroke_width=3)


def _belly(p: items._Pen) -> None:
    """The koi turned belly up: white belly between its fins, the little fish-shaped hollow
    carved in the middle."""
    s = p.svg
    s.polygon([(80, 50), (99, 30), (94, 50), (99, 70)], fill=P.RED, **p.o)
    for sign in (-1, 1):
        s.polygon([(34, 50 + sign * 22), (44, 50 + sign * 40), (56, 50 + sign * 22)],
                  fill=P.WHITE, **p.thin)
    s.ellipse(46, 50, 40, 24, fill=P.WHITE, **p.o)
    s.path("M 12 36 C 30 24 62 24 82 38 C 62 31 30 31 12 36 Z", fill=P.RED)
    s.path("M 9 54 C 11 57 14 57 16 56", stroke=P.INK, stroke_width=1.8)
    for y in (42, 58):
        for x in range(22, 76, 12):
            s.path(f"M {x} {y} C {x + 3} {y - 4} {x + 8} {y - 4} {x + 10} {y}",
                   stroke=P.WOOD_LIGHT, stroke_width=1.5)
    # the little fish-shaped hollow
    s.polygon([(56, 50), (66, 43), (66, 57)], fill=P.WOOD_DEEP, **p.thin)
    s.ellipse(44, 50, 14, 7.5, fill=P.WOOD_DEEP, **p.thin)
    s.ellipse(42, 48.5, 9, 3.5, fill=P.WOOD_DARK)


def _label(p: items._Pen) -> None:
    s = p.svg
    s.rect(4, 4, 92, 92, fill=P.WOOD_LIGHT)
    s.rect(14, 22, 72, 56, rx=4, fill=P.PAPER, **p.o)
    s.rect(20, 28, 60, 8, fill=P.RED)
    for y in (48, 58, 68):
        s.line(24, y, 76, y, stroke=P.PAPER_SHADE, stroke_width=3)


def _bag_front(p: items._Pen) -> None:
    """The charcoal bag's front filling the view, its label's paper left to the plaque."""
    s = p.svg
    s.polygon([(2, 16), (98, 16), (100, 100), (0, 100)], fill=P.WOOD_LIGHT, **p.o)
    for cx, cy, r in ((16, 10, 10), (36, 6, 12), (58, 8, 11), (80, 10, 10), (48, 14, 8)):
        s.circle(cx, cy, r, fill=P.COAL, **p.thin)
    s.polygon([(0, 20), (100, 20), (98, 28), (2, 28)], fill=P.WOOD, **p.thin)
    s.rect(4, 38, 92, 5, fill=P.RED)


def _case_inside(p: items._Pen, slip: bool = True) -> None:
    """The glasses case open like a clam: the lid's red lining with the owner's name in gold
    stitches, the tray with the hollow the glasses lay in, the slip of paper tucked in it."""
    s = p.svg
    s.rect(4, 6, 92, 44, rx=16, fill=P.COAL, **p.o)
    s.rect(14, 15, 72, 28, rx=9, fill=P.RED_DARK)
    stitch = CI.wave_points(26, 74, 29, 4, 3, 36)
    CI.dashes(s, stitch, 3, 2, stroke=P.GOLD, stroke_width=2.4)
    s.rect(4, 48, 92, 46, rx=16, fill=P.COAL, **p.o)
    s.rect(14, 57, 72, 28, rx=9, fill=P.RED_DARK)
    for y in (48.5, 47.5):             # the hinge joining the two halves, and its shine
        s.line(20, y, 80, y, stroke=P.IRON_LIGHT if y < 48 else P.INK, stroke_width=2.2)
    s.path("M 10 16 C 12 11 18 9 26 9", stroke=P.IRON_LIGHT, stroke_width=2.4)
    for cx in (35, 65):                 # where the lenses lay
        s.ellipse(cx, 71, 12, 9, fill=P.LACQUER)
    s.rect(44, 68, 12, 4, rx=2, fill=P.LACQUER)
    if slip:
        with s.group("rotate(-6 50 64)"):
            s.rect(34, 54, 32, 20, fill=P.PAPER, **p.thin)
            for y in (60, 65, 70):
                s.line(38, y, 62, y, stroke=P.PAPER_SHADE, stroke_width=1.6)


def _felt_fish(p: items._Pen) -> None:
    """The felt fish lying on the vanity, the bell inside pushing a round bump up through
    the felt, its slot and a glint of brass showing in the loose stitches over it."""
    s = p.svg
    p.shadow(50, 77, 42, 5)
    CI.felt_fish_body(s, 44, 50, 36, 24, p.ink, p.ink * 0.6)
    s.path("M 38 66 C 44 70 52 70 58 66", stroke=P.RED_DARK, stroke_width=2)
    # the round bell under the felt: its shade, its slot with round ends, its loop
    s.path("M 42 51 A 9 9 0 0 0 60 51 A 9 7 0 0 1 42 51 Z", fill=P.RED_DARK, fill_opacity=0.4)
    s.circle(51, 51, 9, stroke=P.RED_DARK, stroke_width=1.4, stroke_opacity=0.7)
    s.line(46, 54, 56, 54, stroke=P.RED_DARK, stroke_width=1.8)
    for x in (45.5, 56.5):
        s.circle(x, 54, 1.6, fill=P.RED_DARK)
    s.path("M 48 42.5 C 48 39 54 39 54 42.5", stroke=P.RED_DARK, stroke_width=1.6)
    s.path("M 45 48 C 46 45 48 44 51 43.5", stroke=P.FIRE_LIGHT, stroke_width=2)


def _suzu(p: items._Pen) -> None:
    """The felt fish's seam opened: the tiny brass bell in its stuffing."""
    s = p.svg
    CI.felt_fish_body(s, 40, 50, 40, 30, p.ink, p.ink * 0.6)
    s.ellipse(50, 55, 22, 18, fill=P.WHITE, **p.thin)     # the cotton stuffing
    for cx, cy in ((35, 52), (64, 48), (41, 67), (61, 67)):
        s.circle(cx, cy, 5.5, fill=P.PAPER)
    s.path("M 49 42 C 47 36 53 36 51 42", stroke=P.BRASS_DARK, stroke_width=2.5)
    s.circle(50, 55, 12, fill=P.GOLD, **p.o)
    s.line(38, 55, 62, 55, stroke=P.BRASS_DARK, stroke_width=2)
    s.rect(48, 57, 4, 8, rx=2, fill=P.INK)
    s.circle(50, 59, 2.8, fill=P.INK)
    s.path("M 43 50 C 45 46 47 45 50 45", stroke=P.WHITE, stroke_width=2)
    # the opened seam's loose thread
    s.path("M 70 38 C 74 32 68 28 72 22", stroke=P.FIRE_LIGHT, stroke_width=1.8)


def _pail_bottom(p: items._Pen) -> None:
    s = p.svg
    s.circle(50, 50, 46, fill=P.WOOD_LIGHT, **p.o)
    s.circle(50, 50, 40, stroke=P.BRASS_DARK, stroke_width=5)
    for x in (30, 50, 70):
        s.line(x, 12, x, 88, stroke=P.WOOD, stroke_width=2)
    # the bathhouse's mark, burnt in: a tub with three rising wisps
    s.path("M 30 60 C 30 80 70 80 70 60", stroke=P.WOOD_DEEP, stroke_width=6)
    for x in (38, 50, 62):
        s.path(f"M {x} 56 C {x - 6} 48 {x + 6} 42 {x} 30", stroke=P.WOOD_DEEP,
               stroke_width=5)


def _water(p: items._Pen) -> None:
    s = p.svg
    s.circle(50, 50, 46, fill=P.WOOD_LIGHT, **p.o)
    s.circle(50, 50, 38, fill=P.WATER, **p.o)
    s.circle(50, 50, 30, stroke=P.WATER_LIGHT, stroke_width=1.5)
    s.circle(50, 50, 20, stroke=P.WATER_LIGHT, stroke_width=1.5)
    # the lamp overhead, mirrored: its shade and its glow
    s.circle(40, 40, 14, fill=P.FIRE_LIGHT, fill_opacity=0.3)
    s.circle(40, 40, 8, fill=P.FIRE_LIGHT, fill_opacity=0.9)
    s.path("M 33 38 C 33 32 47 32 47 38 Z", fill=P.WOOD_DARK, fill_opacity=0.8)
    s.line(40, 18, 40, 33, stroke=P.INK, stroke_width=1.5)


def _water_steam(p: items._Pen) -> None:
    """Steam over the water in the pail (its hot state, drawn over _water)."""
    CI.steam(p.svg, 50, 66, 60, 40, 3, 0.8)


def _drawer_letter(p: items._Pen) -> None:
    s = p.svg
    s.rect(4, 12, 92, 30, rx=3, fill=P.LACQUER, **p.o)
    s.polygon([(4, 42), (96, 42), (100, 84), (0, 84)], fill=P.RED_DARK, **p.o)
    s.polygon([(18, 48), (80, 46), (86, 78), (14, 80)], fill=P.PAPER, **p.thin)
    s.line(16, 64, 84, 62, stroke=P.PAPER_SHADE, stroke_width=2)
    s.rect(42, 24, 16, 6, rx=3, fill=P.GOLD, **p.thin)


def _lens(svg: Svg, region: Box, detail: Detail) -> None:
    """The sign for a tap that looks closer: the detail inside a brass-rimmed lens."""
    r = min(region.w, region.h) / 2 - 22
    cx, cy = region.cx - 10, region.cy - 10
    svg.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.05, cy + r * 1.05, stroke=P.INK,
             stroke_width=40)
    svg.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.05, cy + r * 1.05, stroke=P.WOOD_DARK,
             stroke_width=28)
    svg.circle(cx + 12, cy + 12, r, fill=P.SHADOW, fill_opacity=0.25)
    svg.circle(cx, cy, r, fill=P.STEAM, stroke=P.INK, stroke_width=P.OUTLINE)
    side = r * 1.3
    with _Unit(svg, Box((cx - side / 2, cy - side / 2, side, side))) as p:
        detail(p)
    svg.circle(cx, cy, r, stroke=P.BRASS, stroke_width=18)
    svg.circle(cx, cy, r + 9, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx, cy, r - 9, stroke=P.INK, stroke_width=P.THIN)


# Which detail each hotspot of a close-up looks at.
_LENSES: dict[str, Detail | None] = {
    "TurnOver": _pull_back, "Unfold": _fan_open, "Tag": _tag, "Belly": _belly,
    "Label": _label, "Case": _case_inside, "Note": None, "Fish": _felt_fish,
    "Bell": _suzu, "BreakLine": lambda p: CI.key_break(p, False),
    "Joint": lambda p: CI.key_break(p, True),
    "Bottom": _pail_bottom, "Water": _water, "Back": CI.box_back, "Drawer": _drawer_letter,
    "WindingHole": None,
}

# A main close-up shows the item itself: (item, form).
_HELD = {"ITEM1_1": (1, 1), "ITEM1_2": (1, 2), "ITEM2_1": (2, 1), "ITEM2_2": (2, 2),
         "ITEM3_1": (3, 1), "ITEM3_2": (3, 2), "ITEM4_1": (4, 1), "ITEM4_2": (4, 2),
         "ITEM5_1": (5, 1), "ITEM5_2": (5, 2), "ITEM6_1": (6, 1), "ITEM7_1": (7, 1),
         "ITEM8_1": (8, 1), "ITEM8_2": (8, 2), "ITEM9_1": (9, 1), "ITEM9_2": (9, 2),
         "ITEM10_1": (10, 1)}


def lenses(look: Look) -> dict[str, tuple[Box, Detail]]:
    """The hotspots of a close-up that a lens marks, with their detail: only those a tap
    looks closer through. A hotspot that only answers with a line (the bell's, say, whose
    name a detail elsewhere shares) gets none: a lens there would cover the thing itself
    and promise a closer look that does not come."""
    calls = {h["name"]: h.get("calls") for h in look.entry.get("hotspots", [])}
    return {name: (region, detail) for name, region in look.hotspots.items()
            if (detail := _LENSES.get(name)) and calls.get(name)}


def held_box(look: Look) -> Box:
    """Where a main close-up holds its item: above its lens, or below the music box's back."""
    if "Back" in look.hotspots:
        return Box((190, 600, 700, 440))
    if lenses(look):
        return Box((190, 260, 700, 740))
    return Box((140, 420, 800, 800))


def _held(svg: Svg, look: Look, item: int, form: int) -> None:
    items.draw_item(svg, item, form, held_box(look))
    for region, detail in lenses(look).values():
        _lens(svg, region, detail)


def _plaques(svg: Svg, look: Look, **style: str) -> None:
    for b in look.writing:
        furniture.plaque(svg, b, **style)


def _detail(svg: Svg, look: Look, detail: Detail,
            box: Box = Box((140, 360, 800, 800))) -> None:
    with _Unit(svg, box) as p:
        detail(p)
    for region, detail in lenses(look).values():
        _lens(svg, region, detail)


def _pull_engraved(svg: Svg, look: Look) -> None:
    svg.ellipse(556, 956, 330, 480, fill=P.SHADOW, fill_opacity=0.25)
    svg.ellipse(540, 940, 330, 480, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.ellipse(540, 940, 280, 425, fill=P.GOLD, fill_opacity=0.45)
    for cy in (530, 1350):
        svg.circle(540, cy, 34, fill=P.BRASS_DARK, stroke=P.INK, stroke_width=P.THIN)
    _plaques(svg, look, fill=P.GOLD, edge=P.BRASS_DARK)


def _letter_page(svg: Svg, look: Look, page: int) -> None:
    """One page of the owner's letter, lying on the vanity top: washi folded in three, the
    page's place among the nine below it, the seal at the end of the last."""
    # clear of the down arrow below and of the side arrows (x 0-150, 930-1080), round the
    # writing (x 180-900)
    sheet = Box((164, 330, 752, 1060))
    paper_sheets.sheet(svg, sheet, "changing", f"letter.{page}", folds=2)
    if page == 8:
        paper_sheets.seal(svg, 840, 1302, 80)
    for k in range(9):                 # which of the nine pages this is
        x = 540 + (k - 4) * 44
        svg.circle(x, 1330, 12 if k == page else 9, fill=P.RED if k == page else P.PAPER,
                   stroke=P.INK if k == page else P.PAPER_SHADE, stroke_width=P.THIN)


_BIG: dict[str, tuple[Detail, Box]] = {
    "ITEM2_3": (_fan_open, Box((40, 240, 1000, 1000))),
    "ITEM3_3": (lambda p: _tag(p, False), Box((140, 330, 800, 800))),
    "ITEM4_3": (_belly, Box((140, 420, 800, 800))),
    "ITEM5_3": (_bag_front, Box((140, 360, 800, 800))),
    "ITEM6_2": (lambda p: _case_inside(p, False), Box((140, 300, 800, 800))),
    "ITEM6_3": (_case_inside, Box((140, 300, 800, 800))),
    "ITEM7_2": (_felt_fish, Box((140, 260, 800, 760))),
    "ITEM7_3": (_suzu, Box((140, 420, 800, 800))),
    "ITEM8_3": (lambda p: CI.key_break(p, False), Box((140, 420, 800, 800))),
    "ITEM8_4": (lambda p: CI.key_break(p, True), Box((140, 420, 800, 800))),
    "ITEM9_3": (_pail_bottom, Box((140, 420, 800, 800))),
    "ITEM9_4": (_water, Box((140, 420, 800, 800))),
    "ITEM10_2": (CI.box_back, Box((140, 410, 800, 800))),
}

_PLAYING_BOX = Box((140, 420, 800, 800))


def _playing(svg: Svg, look: Look) -> None:
    """Wound and playing: the whole key turning in the box's back (its wings over the lid's
    right corner), the lid up, the dancer turning, notes rising."""
    box = _PLAYING_BOX
    kx, ky = CI.to_screen(box, 88, 20)
    with svg.group(f"translate({kx - 150:.1f} {ky - 150:.1f}) rotate(-30 150 150)"):
        CI.place(svg, Box((0, 0, 300, 300)), lambda p: CI.winding_key(p, True))
    for a0 in (200, 20):                  # it turns
        svg.path(f"M {kx + 120 * math.cos(math.radians(a0)):.1f} "
                 f"{ky + 120 * math.sin(math.radians(a0)):.1f} A 120 120 0 0 1 "
                 f"{kx + 120 * math.cos(math.radians(a0 + 70)):.1f} "
                 f"{ky + 120 * math.sin(math.radians(a0 + 70)):.1f}",
                 stroke=P.WHITE, stroke_width=8, stroke_opacity=0.7, stroke_linecap="round")
    CI.place(svg, box, lambda p: CI.music_box(p, True))
    CI.notes(svg, ((230, 470), (180, 760), (300, 330), (800, 860), (860, 620)), 22)
    cx, cy = CI.to_screen(box, 50, 22)   # the dancer's turn
    svg.path(f"M {cx - 90} {cy + 10} A 90 28 0 0 0 {cx + 90} {cy + 10}", stroke=P.WHITE,
             stroke_width=6, stroke_opacity=0.6, stroke_linecap="round")


# ---- pictures of close-ups in another state (states in the level data) ------------------------
def _state(look: Look, name: str) -> Json:
    return next(st for st in look.entry.get("states", []) if st["name"] == name)


def _in_region(svg: Svg, region: Sequence[float]) -> ContextManager[None]:
    """Draw in screen units on a state picture that covers region."""
    return svg.group(f"translate({-region[0]} {-region[1]})")


def _pail_cold(svg: Svg, world: World, name: str) -> None:
    """The full pail's water is cold: beads of water on the wood, a chill on the water."""
    look = world.closeups["ITEM9_2"]
    region = _state(look, "Cold")["region"]
    box = held_box(look)
    with _in_region(svg, region):
        with svg.group(CI.place_transform(box)):
            pen = items._Pen(svg, CI.pen_width(box))
            cx: float
            cy: float
            for cx, cy in ((30, 60), (70, 66), (40, 75), (61, 80)):
                svg.path(f"M {cx} {cy - 3.5} C {cx + 2.2} {cy} {cx + 2.2} {cy + 2.2} {cx} "
                         f"{cy + 2.2} C {cx - 2.2} {cy + 2.2} {cx - 2.2} {cy} {cx} {cy - 3.5} Z",
                         fill=P.WATER_LIGHT, **pen.thin)
            for cx, cy in ((60, 39), (36, 42.5)):    # glints of cold light
                svg.path(f"M {cx - 3} {cy} H {cx + 3} M {cx} {cy - 2.2} V {cy + 2.2}",
                         stroke=P.WHITE, stroke_width=1.2)


def _pail_hot(svg: Svg, world: World, name: str) -> None:
    """The full pail's water is hot: steam over the pail and over the lens's water."""
    look = world.closeups["ITEM9_2"]
    region = _state(look, "Hot")["region"]
    box = held_box(look)
    with _in_region(svg, region):
        x, y = CI.to_screen(box, 50, 40)
        CI.steam(svg, x, y, 300, 200, 3, 0.8)
        lens = look.hotspots["Water"]
        CI.steam(svg, lens.cx - 10, lens.cy + 10, 120, 100, 3, 0.95)


def _water_hot(svg: Svg, world: World, name: str) -> None:
    look = world.closeups["ITEM9_4"]
    region = _state(look, "Hot")["region"]
    with _in_region(svg, region):
        with _Unit(svg, _BIG["ITEM9_4"][1]) as p:
            _water_steam(p)


def _box_playing(svg: Svg, world: World, name: str) -> None:
    """Once wound, the box in the hand plays: the lid up, the dancer out, notes; the back's
    lens goes, as the back has nothing more to do."""
    look = world.closeups["ITEM10_1"]
    region = _state(look, "Playing")["region"]
    closeup_grounds.ground_in(svg, "ITEM10_1", region)
    with _in_region(svg, region):
        CI.place(svg, held_box(look), lambda p: CI.music_box(p, True))
        CI.notes(svg, ((220, 560), (300, 380), (800, 470), (840, 700)), 18)


registry.draws("state_item9_2_cold")(_pail_cold)
registry.draws("state_item9_2_hot")(_pail_hot)
registry.draws("state_item9_4_hot")(_water_hot)
registry.draws("state_item10_1_playing")(_box_playing)


def draw(svg: Svg, world: World, name: str) -> None:
    key = name[len("closeup_"):]
    look = world.closeups[key]
    closeup_grounds.ground(svg, key)
    if key in _HELD:
        _held(svg, look, *_HELD[key])
        return
    big = _BIG
    if key == "ITEM1_3":
        _pull_engraved(svg, look)
    elif key == "ITEM10_3":
        _playing(svg, look)
    elif key.startswith("ITEM10_") and key not in big:
        _letter_page(svg, look, int(key[len("ITEM10_"):]) - 4)
    else:
        detail, box = big[key]
        _detail(svg, look, detail, box)
        if key == "ITEM6_2":          # the slip of paper tucked in the case
            note = look.hotspots["Note"].inset(40)
            with svg.group(f"rotate(-6 {note.cx} {note.cy})"):
                paper_sheets.sheet(svg, note, "changing", "ITEM6_2.note", folds=1)
                for k in range(3):
                    y = note.y + 70 + k * 60
                    svg.line(note.x + 40, y, note.right - 40, y, stroke=P.PAPER_SHADE,
                             stroke_width=10)
        for b in look.writing if key != "ITEM3_3" else ():   # the tag is the paper
            # the label's, the slip's and the fan's words lie on paper
            paper_sheets.sheet(svg, b.inset(-24), closeup_grounds.room(key), f"{key}.{b}")


registry.draws_each({f"closeup_{c['name']}": draw
                     for c in json.loads(world.LEVEL.read_text(encoding="utf-8"))["closeUps"]})
