"""The 41 close-ups of the items (closeup_ITEMn_m): the item held up on the dark cloth, and
the details its hotspots lead to. A detail that a tap looks closer at is drawn in the
hotspot's own region inside a brass-rimmed lens, the same sign on every close-up; the
close-up it leads to draws the same detail large. Words (the pull's engraving, the tag,
the label, the note, the letter's pages) are scene text: blank plaques here."""
import json
import math

import backdrop
import furniture
import items
import palette as P
import registry
import world
from world import Box


class _Unit:
    """Draw in a 100 × 100 square fitted (centred) in a box: `with _Unit(svg, b) as p:`."""

    def __init__(self, svg, b):
        self.svg, self.b = svg, b

    def __enter__(self):
        x, y, w, h = self.b
        s = min(w, h) / 100
        ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
        self.group = self.svg.group(f"translate({ox:.1f} {oy:.1f}) scale({s:.4f})")
        self.group.__enter__()
        return items._Pen(self.svg, (3 + 0.8 * s) / s)

    def __exit__(self, *exc):
        self.group.__exit__(*exc)


# The details, each in the 100-unit square.
def _pull_back(p):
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


def _fan_open(p):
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


def _tag(p):
    s = p.svg
    s.path("M 50 4 C 44 10 48 14 50 18", stroke=P.WOOD_DARK, stroke_width=2.5)
    s.polygon([(30, 14), (70, 14), (84, 28), (84, 94), (16, 94), (16, 28)], fill=P.PAPER,
              **p.o)
    s.circle(50, 22, 4, fill=P.IRON, **p.thin)
    for y in (46, 58, 70):
        s.line(28, y, 72, y, stroke=P.PAPER_SHADE, stroke_width=3)


def _belly(p):
    s = p.svg
    s.ellipse(50, 50, 48, 40, fill=P.WHITE, **p.o)
    s.path("M 2 46 C 20 20 80 20 98 46 C 80 30 20 30 2 46 Z", fill=P.RED)
    for y in (44, 58, 72):
        for x in range(18, 84, 12):
            s.path(f"M {x} {y} C {x + 3} {y - 4} {x + 8} {y - 4} {x + 10} {y}",
                   stroke=P.WOOD_LIGHT, stroke_width=1.5)
    # the little fish-shaped hollow
    s.polygon([(64, 52), (74, 44), (74, 60)], fill=P.WOOD_DEEP)
    s.ellipse(50, 52, 16, 9, fill=P.WOOD_DEEP)
    s.ellipse(50, 52, 16, 9, stroke=P.WOOD_DARK, stroke_width=2)


def _label(p):
    s = p.svg
    s.rect(4, 4, 92, 92, fill=P.WOOD_LIGHT)
    s.rect(14, 22, 72, 56, rx=4, fill=P.PAPER, **p.o)
    s.rect(20, 28, 60, 8, fill=P.RED)
    for y in (48, 58, 68):
        s.line(24, y, 76, y, stroke=P.PAPER_SHADE, stroke_width=3)


def _bag_front(p):
    """The charcoal bag's front filling the view, its label's paper left to the plaque."""
    s = p.svg
    s.polygon([(2, 16), (98, 16), (100, 100), (0, 100)], fill=P.WOOD_LIGHT, **p.o)
    for cx, cy, r in ((16, 10, 10), (36, 6, 12), (58, 8, 11), (80, 10, 10), (48, 14, 8)):
        s.circle(cx, cy, r, fill=P.COAL, **p.thin)
    s.polygon([(0, 20), (100, 20), (98, 28), (2, 28)], fill=P.WOOD, **p.thin)
    s.rect(4, 38, 92, 5, fill=P.RED)


def _case_inside(p, slip=True):
    s = p.svg
    s.rect(6, 8, 88, 40, rx=14, fill=P.COAL, **p.o)
    s.rect(12, 14, 76, 30, rx=10, fill=P.RED_DARK)
    s.path("M 24 32 C 30 18 34 36 40 24 C 44 18 46 34 52 26 C 56 20 60 34 66 26 "
           "C 70 22 72 30 78 28", stroke=P.GOLD, stroke_width=2.2, stroke_dasharray="3 2")
    s.rect(6, 50, 88, 42, rx=14, fill=P.COAL, **p.o)
    s.rect(12, 54, 76, 32, rx=10, fill=P.RED_DARK)
    if slip:
        s.rect(30, 58, 40, 24, fill=P.PAPER, **p.thin)
    s.rect(12, 70, 76, 16, rx=6, fill=P.LACQUER, **p.thin)


def _felt_fish(p):
    s = p.svg
    s.polygon([(78, 50), (98, 28), (98, 72)], fill=P.FIRE, **p.o)
    s.ellipse(46, 50, 38, 26, fill=P.FIRE, **p.o)
    s.ellipse(46, 50, 31, 19, stroke=P.FIRE_LIGHT, stroke_width=1.6, stroke_dasharray="4 3")
    s.path("M 18 38 l 8 8 m 0 -8 l -8 8", stroke=P.INK, stroke_width=2.4)
    s.path("M 40 66 C 46 70 54 70 60 66", stroke=P.RED_DARK, stroke_width=2)
    s.circle(50, 52, 7, fill=P.GOLD, fill_opacity=0.5)


def _suzu(p):
    s = p.svg
    s.rect(4, 4, 92, 92, rx=20, fill=P.FIRE)
    s.path("M 10 30 C 30 22 70 22 90 30", stroke=P.FIRE_LIGHT, stroke_width=2,
           stroke_dasharray="4 3")
    s.path("M 50 24 C 44 14 56 14 50 24", stroke=P.BRASS_DARK, stroke_width=4)
    s.circle(50, 56, 30, fill=P.GOLD, **p.o)
    s.line(22, 56, 78, 56, stroke=P.BRASS_DARK, stroke_width=3)
    s.rect(46, 60, 8, 22, rx=4, fill=P.INK)
    s.circle(50, 66, 6, fill=P.INK)
    s.path("M 34 40 C 38 34 44 32 48 32", stroke=P.WHITE, stroke_width=3)


def _notch(p, joined):
    s = p.svg
    s.rect(-2, 30, 56, 40, fill=P.BRASS, **p.o)
    s.polygon([(52, 30), (52, 44), (66, 44), (66, 56), (52, 56), (52, 70), (46, 70),
               (46, 30)], fill=P.BRASS)
    s.polyline([(48, 30), (52, 30), (52, 44), (66, 44), (66, 56), (52, 56), (52, 70),
                (48, 70)], **p.o)
    if joined:
        s.polygon([(53, 30), (102, 30), (102, 70), (53, 70), (53, 56), (67, 56), (67, 44),
                   (53, 44)], fill=P.BRASS_DARK, **p.o)
        for a in (-40, 0, 40):
            x, y = 60 + 30 * math.sin(math.radians(a)), 50 - 34 * math.cos(math.radians(a))
            s.line(60 + 20 * math.sin(math.radians(a)), 50 - 24 * math.cos(math.radians(a)),
                   x, y, stroke=P.WHITE, stroke_width=3)
    else:
        s.rect(56, 30, 44, 40, stroke=P.PAPER_SHADE, stroke_width=2.5,
               stroke_dasharray="5 4")
    s.rect(4, 36, 40, 6, rx=3, fill=P.GOLD)


def _pail_bottom(p):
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


def _water(p):
    s = p.svg
    s.circle(50, 50, 46, fill=P.WOOD_LIGHT, **p.o)
    s.circle(50, 50, 38, fill=P.WATER, **p.o)
    s.circle(50, 50, 30, stroke=P.WATER_LIGHT, stroke_width=1.5)
    s.circle(50, 50, 20, stroke=P.WATER_LIGHT, stroke_width=1.5)
    s.circle(40, 40, 9, fill=P.FIRE_LIGHT, fill_opacity=0.9)
    s.circle(40, 40, 14, fill=P.FIRE_LIGHT, fill_opacity=0.3)
    s.line(40, 22, 40, 31, stroke=P.INK, stroke_width=1.5)


def _box_back(p, wound=False):
    s = p.svg
    s.rect(4, 14, 92, 72, rx=4, fill=P.LACQUER, **p.o)
    s.rect(10, 20, 80, 60, rx=2, stroke=P.GOLD, stroke_width=1.8)
    s.circle(50, 50, 16, fill=P.GOLD, **p.o)
    s.circle(50, 50, 9, fill=P.INK)
    s.rect(46.5, 46.5, 7, 7, fill=P.COAL)


def _drawer_letter(p):
    s = p.svg
    s.rect(4, 12, 92, 30, rx=3, fill=P.LACQUER, **p.o)
    s.polygon([(4, 42), (96, 42), (100, 84), (0, 84)], fill=P.RED_DARK, **p.o)
    s.polygon([(18, 48), (80, 46), (86, 78), (14, 80)], fill=P.PAPER, **p.thin)
    s.line(16, 64, 84, 62, stroke=P.PAPER_SHADE, stroke_width=2)
    s.rect(42, 24, 16, 6, rx=3, fill=P.GOLD, **p.thin)


def _lens(svg, region, detail):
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
_LENSES = {
    "TurnOver": _pull_back, "Unfold": _fan_open, "Tag": _tag, "Belly": _belly,
    "Label": _label, "Case": _case_inside, "Note": None, "Fish": _felt_fish,
    "Bell": _suzu, "BreakLine": lambda p: _notch(p, False), "Joint": lambda p: _notch(p, True),
    "Bottom": _pail_bottom, "Water": _water, "Back": _box_back, "Drawer": _drawer_letter,
    "WindingHole": None,
}

# A main close-up shows the item itself: (item, form).
_HELD = {"ITEM1_1": (1, 1), "ITEM1_2": (1, 2), "ITEM2_1": (2, 1), "ITEM2_2": (2, 2),
         "ITEM3_1": (3, 1), "ITEM3_2": (3, 2), "ITEM4_1": (4, 1), "ITEM4_2": (4, 2),
         "ITEM5_1": (5, 1), "ITEM5_2": (5, 2), "ITEM6_1": (6, 1), "ITEM7_1": (7, 1),
         "ITEM8_1": (8, 1), "ITEM8_2": (8, 2), "ITEM9_1": (9, 1), "ITEM9_2": (9, 2),
         "ITEM10_1": (10, 1)}


def _held(svg, look, item, form):
    spots = look.hotspots
    if "Back" in spots:
        box = Box((190, 600, 700, 440))
    elif spots:
        box = Box((190, 260, 700, 740))
    else:
        box = Box((140, 420, 800, 800))
    items.draw_item(svg, item, form, box)
    for name, region in spots.items():
        if _LENSES.get(name):
            _lens(svg, region, _LENSES[name])


def _plaques(svg, look, **style):
    for b in look.writing:
        furniture.plaque(svg, b, **style)


def _detail(svg, look, detail, box=Box((140, 360, 800, 800))):
    with _Unit(svg, box) as p:
        detail(p)
    for name, region in look.hotspots.items():
        if _LENSES.get(name):
            _lens(svg, region, _LENSES[name])


def _pull_engraved(svg, look):
    svg.ellipse(556, 956, 330, 480, fill=P.SHADOW, fill_opacity=0.25)
    svg.ellipse(540, 940, 330, 480, fill=P.BRASS, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.ellipse(540, 940, 280, 425, fill=P.GOLD, fill_opacity=0.45)
    for cy in (530, 1350):
        svg.circle(540, cy, 34, fill=P.BRASS_DARK, stroke=P.INK, stroke_width=P.THIN)
    _plaques(svg, look, fill=P.GOLD, edge=P.BRASS_DARK)


def _letter_page(svg, look, page):
    sheet = Box((100, 330, 880, 1060))     # clear of the down arrow below
    furniture.shadow(svg, sheet, 14)
    svg.rect(*sheet, fill=P.PAPER, stroke=P.PAPER_SHADE, stroke_width=P.THIN)
    for x in range(130, 960, 90):      # washi fibres
        svg.path(f"M {x} 350 C {x + 30} 700 {x - 20} 1100 {x + 10} 1370",
                 stroke=P.PAPER_SHADE, stroke_width=2, opacity=0.6)
    for b in look.writing:
        svg.rect(*b, rx=14, fill=P.PAPER)
    for k in range(9):                 # which of the nine pages this is
        x = 540 + (k - 4) * 44
        svg.circle(x, 1330, 12 if k == page else 9, fill=P.RED if k == page else P.PAPER,
                   stroke=P.INK if k == page else P.PAPER_SHADE, stroke_width=P.THIN)


def _playing(svg, look):
    items.draw_item(svg, 10, 2, Box((140, 420, 800, 800)))
    for k, (x, y) in enumerate(((230, 420), (800, 360), (880, 640), (170, 700))):
        svg.line(x, y, x, y - 90, stroke=P.GOLD, stroke_width=12)
        svg.ellipse(x - 20, y, 26, 19, fill=P.GOLD, stroke=P.INK, stroke_width=P.THIN)
        if k % 2:
            svg.line(x, y - 90, x + 50, y - 70, stroke=P.GOLD, stroke_width=12)


def draw(svg, world, name):
    key = name[len("closeup_"):]
    look = world.closeups[key]
    backdrop.closeup(svg)
    if key in _HELD:
        _held(svg, look, *_HELD[key])
        return
    big = {
        "ITEM2_3": (_fan_open, Box((40, 240, 1000, 1000))),
        "ITEM3_3": (_tag, Box((140, 330, 800, 800))),
        "ITEM4_3": (_belly, Box((140, 420, 800, 800))),
        "ITEM5_3": (_bag_front, Box((140, 360, 800, 800))),
        "ITEM6_2": (lambda p: _case_inside(p, False), Box((140, 300, 800, 800))),
        "ITEM6_3": (_case_inside, Box((140, 300, 800, 800))),
        "ITEM7_2": (_felt_fish, Box((140, 260, 800, 760))),
        "ITEM7_3": (_suzu, Box((140, 420, 800, 800))),
        "ITEM8_3": (lambda p: _notch(p, False), Box((140, 420, 800, 800))),
        "ITEM8_4": (lambda p: _notch(p, True), Box((140, 420, 800, 800))),
        "ITEM9_3": (_pail_bottom, Box((140, 420, 800, 800))),
        "ITEM9_4": (_water, Box((140, 420, 800, 800))),
        "ITEM10_2": (_box_back, Box((140, 410, 800, 800))),
    }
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
            furniture.shadow(svg, note, 10)
            with svg.group(f"rotate(-6 {note.cx} {note.cy})"):
                svg.rect(*note, fill=P.PAPER, stroke=P.INK, stroke_width=P.OUTLINE)
                for k in range(3):
                    y = note.y + 70 + k * 60
                    svg.line(note.x + 40, y, note.right - 40, y, stroke=P.PAPER_SHADE,
                             stroke_width=10)
        _plaques(svg, look)


registry.draws_each({f"closeup_{c['name']}": draw
                     for c in json.loads(world.LEVEL.read_text(encoding="utf-8"))["closeUps"]})
