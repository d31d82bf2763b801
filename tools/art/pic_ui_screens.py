"""Whole screens and panels: the boot logo, the splash, the title and its cover, both ending
screens, the menu's panels and dialogs, the music window, the covers of the ads and the app
icon. Every place where a scene writes text gets a plain pale ground (the game's text is dark
ink), taken from the scenes' own layout below; decoration stays outside those areas."""
from __future__ import annotations

import math

from art_types import Rect, Svg, World
import furniture
import palette as P
import registry
import symbols
from pic_ui import down

W, H = 1080, 1920


def centred(cx: float, cy: float, w: float, h: float) -> Rect:
    """A scene object's box (centre position, y up, on the 1080 × 1920 screen) on the picture."""
    return (W / 2 + cx - w / 2, H / 2 - cy - h / 2, w, h)


# ---- shared pieces ---------------------------------------------------------------------------
def seigaiha(svg: Svg, x: float, y: float, w: float, h: float, colour: str, r: float = 60,
             opacity: float = 0.18) -> None:
    """Overlapping wave scales, the old pattern of bathhouse curtains, inside a box: one path
    per ring, so the pattern stays small and quick to draw."""
    n = max(1, round(w / (2 * r)))
    r = w / (2 * n)
    rings: dict[float, list[str]] = {0.9: [], 0.5: []}
    row, yy = 0, y + h
    while yy - r * 0.9 >= y:
        centres = ([x + r + 2 * r * k for k in range(n)] if row % 2 == 0
                   else [x + 2 * r * k for k in range(1, n)])
        for cx in centres:
            for k, part in rings.items():
                rr = r * k
                part.append(f"M {cx - rr:.0f} {yy:.0f} a {rr:.0f} {rr:.0f} 0 0 1 {2 * rr:.0f} 0")
        yy -= r * 0.75
        row += 1
    for part in rings.values():
        svg.path(" ".join(part), stroke=colour, stroke_width=5, stroke_opacity=opacity)


def onsen_mark(svg: Svg, cx: float, cy: float, size: float, colour: str,
               detail: str | None = None) -> None:
    """The hot-spring sign: a round basin with three wisps of steam rising."""
    s = size / 100
    with svg.group(f"translate({cx - 50 * s:.1f} {cy - 50 * s:.1f}) scale({s:.3f})"):
        svg.path("M 14 62 C 14 98 86 98 86 62", stroke=colour, stroke_width=10,
                 stroke_linecap="round")
        svg.ellipse(50, 70, 16, 9, fill=colour)
        for x in (30, 50, 70):
            svg.path(f"M {x} 52 C {x - 10} 40 {x + 10} 30 {x} 18 C {x - 6} 10 {x + 4} 4 {x} 0",
                     stroke=colour, stroke_width=9, stroke_linecap="round")


def logo_word(svg: Svg, text: str, box: Rect, fill: str = P.GOLD,
              edge: str = P.INK, weight: float = 1.2) -> None:
    """Shape letters with a dark edge and a lighter highlight, readable on any ground."""
    symbols.word(svg, text, box, edge, weight=weight * 1.9)
    symbols.word(svg, text, box, fill, weight=weight)


def card(svg: Svg, box: Rect, fill: str = P.PAPER,
         edge: str = P.WOOD_DARK, rx: float = 36, shadow: bool = True) -> None:
    """A paper sheet in a wooden frame. One filled shape and two outlines: every large
    filled layer costs the reader time when the picture is decoded."""
    x, y, w, h = box
    if shadow:
        svg.rect(x + 10, y + 14, w, h, rx=rx, fill=P.SHADOW, fill_opacity=0.3)
    svg.rect(x + 8, y + 8, w - 16, h - 16, rx=rx * 0.85, fill=fill, stroke=edge,
             stroke_width=16)
    svg.rect(x, y, w, h, rx=rx, stroke=P.INK, stroke_width=P.OUTLINE)


def dim_around(svg: Svg, box: Rect, rx: float, opacity: float = 0.6) -> None:
    """Darkens the game around a sheet (the sheet is drawn over the strips' inner edges)."""
    x, y, w, h = box
    for r in ((0, 0, W, y + rx), (0, y + h - rx, W, H - y - h + rx),
              (0, y + rx, x + rx, h - 2 * rx), (x + w - rx, y + rx, W - x - w + rx, h - 2 * rx)):
        svg.rect(*r, fill=P.INK, fill_opacity=opacity)


def heading_band(svg: Svg) -> None:
    """The pale band the panel headings are written on, blue-edged (panel_heading in
    tools/scene_common.py centres them on it): it ends clear of the round close button at
    the top right (drawn from x 914), and holds the two lines a long heading wraps to."""
    svg.rect(80, 78, 812, 212, rx=24, fill=P.WHITE, stroke=P.NOREN_BLUE, stroke_width=5)


# ---- boot, splash --------------------------------------------------------------------------
@registry.draws("boot_logo")
def boot_logo(svg: Svg, world: World, name: str) -> None:
    """The maker's logo on a plain white screen, shown from the first frame."""
    svg.rect(0, 0, W, H, fill=P.WHITE)
    cx, cy = W / 2, 820
    svg.rect(cx - 170, cy - 170, 340, 340, rx=70, fill=P.NOREN_BLUE)
    svg.rect(cx - 150, cy - 150, 300, 300, rx=56, stroke=P.WHITE, stroke_width=6,
             stroke_opacity=0.4)
    symbols.draw(svg, "V", (cx - 120, cy - 130, 240, 240), P.WHITE, weight=1.9)
    svg.circle(cx + 92, cy - 92, 22, fill=P.GOLD)
    symbols.word(svg, "VEXA", (cx - 260, 1070, 520, 130), P.INK, weight=1.3)
    symbols.word(svg, "GAMES", (cx - 160, 1230, 320, 60), P.STONE_DARK, weight=1.2)


@registry.draws("splash")
def splash(svg: Svg, world: World, name: str) -> None:
    svg.rect(0, 0, W, H, fill=down(svg, [(0, "#fbf3df"), (1, P.PAPER_SHADE)]))
    seigaiha(svg, 0, 190, W, 330, P.NOREN_BLUE, opacity=0.16)
    seigaiha(svg, 0, 1400, W, 520, P.NOREN_BLUE, opacity=0.16)
    svg.circle(W / 2, 760, 250, fill=P.NOREN_BLUE)
    svg.circle(W / 2, 760, 226, stroke=P.GOLD, stroke_width=8)
    onsen_mark(svg, W / 2, 760, 300, P.WHITE)
    logo_word(svg, "KOGANE-YU", (90, 1080, 900, 150), P.GOLD)
    # behind "Now Loading" and the bar
    svg.rect(200, 1610, 680, 100, rx=30, fill=P.WHITE, fill_opacity=0.85)


@registry.draws("kuro")
def kuro(svg: Svg, world: World, name: str) -> None:
    svg.rect(0, 0, W, H, fill="#000000")


@registry.draws("load1")
def load1(svg: Svg, world: World, name: str) -> None:
    """The short cover while an ad starts: the dark screen with the steam mark."""
    svg.rect(0, 0, W, H, fill=P.NIGHT)
    onsen_mark(svg, W / 2, H / 2, 220, P.STEAM)


# ---- the title -----------------------------------------------------------------------------
def bathhouse_front(svg: Svg) -> None:
    """Kogane-yu at night, seen from the street: the tall chimney, the curved gable roof, the
    lit entrance with its blue curtain."""
    # sky, moon, stars
    svg.rect(0, 0, W, 1560, fill=down(svg, [(0, "#1c2540"), (0.45, P.NIGHT), (0.75, "#6a5a78"),
                                              (1, "#b7806a")]))
    svg.circle(150, 110, 70, fill="#f6efd2", fill_opacity=0.25)
    svg.circle(150, 110, 52, fill="#f6efd2")
    for x, y in ((90, 240), (300, 470), (460, 520), (640, 170), (760, 480), (980, 300),
                 (560, 560), (880, 620), (240, 700), (60, 460), (1010, 520)):
        svg.circle(x, y, 5, fill=P.WHITE, fill_opacity=0.8)
    # the chimney with its steam
    svg.rect(820, 180, 90, 700, fill="#8a5a48", stroke=P.INK, stroke_width=P.OUTLINE)
    for y in range(230, 880, 90):
        svg.line(820, y, 910, y, stroke=P.INK, stroke_width=3, stroke_opacity=0.4)
    svg.rect(808, 170, 114, 30, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)
    # a soft plume drifting left from the chimney's mouth
    svg.path("M 840 170 C 820 120 860 90 820 60 C 780 30 720 60 680 30 C 640 0 580 20 540 0 "
             "L 470 0 C 540 50 620 40 660 80 C 700 110 760 90 790 130 C 805 150 800 165 860 170 Z",
             fill=P.STEAM, fill_opacity=0.35)
    svg.path("M 850 170 C 840 130 880 110 860 80 C 840 50 800 60 770 40", stroke=P.STEAM,
             stroke_width=26, stroke_opacity=0.3, stroke_linecap="round")
    # neighbouring roofs, dark
    svg.polygon([(0, 1120), (0, 960), (140, 900), (240, 960), (240, 1120)], fill="#232b42")
    svg.polygon([(900, 1120), (900, 980), (1000, 930), (1080, 970), (1080, 1120)],
                fill="#232b42")
    # the building: the tiled main roof, walls, the great curved gable (karahafu)
    svg.polygon([(100, 990), (980, 990), (930, 900), (150, 900)], fill="#323a4a", stroke=P.INK,
                stroke_width=P.OUTLINE)
    for y in (922, 945, 968):
        svg.line(130, y, 950, y, stroke="#4b5568", stroke_width=4)
    # steam from the baths, rising past the roof
    for x in (250, 830):
        svg.path(f"M {x} 900 C {x - 40} 860 {x + 40} 820 {x} 780 C {x - 30} 750 {x + 20} 740 "
                 f"{x} 740", stroke=P.STEAM, stroke_width=16, stroke_opacity=0.35,
                 stroke_linecap="round")
    svg.rect(150, 960, 780, 620, fill="#5c3a24", stroke=P.INK, stroke_width=P.OUTLINE)
    for x in range(190, 930, 60):
        svg.line(x, 980, x, 1560, stroke=P.WOOD_DEEP, stroke_width=5)
    svg.path("M 80 1000 C 220 1000 300 940 380 860 C 440 800 500 770 540 770 "
             "C 580 770 640 800 700 860 C 780 940 860 1000 1000 1000 L 1000 1040 "
             "C 850 1040 770 990 700 920 C 640 860 590 830 540 830 C 490 830 440 860 380 920 "
             "C 310 990 230 1040 80 1040 Z", fill="#3d4656", stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.path("M 110 1000 C 240 995 310 935 390 855 C 450 795 500 780 540 780 "
             "C 580 780 630 795 690 855 C 770 935 840 995 970 1000", stroke="#6b7587",
             stroke_width=8)
    # the golden gable ornament
    svg.circle(540, 850, 34, fill=P.GOLD, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(540, 850, 14, fill=P.BRASS_DARK)
    # the lit entrance and its noren: buttons are drawn over the doorway
    svg.rect(300, 1050, 480, 530, fill=down(svg, [(0, "#ffd98a"), (1, "#f0a850")]),
             stroke=P.INK, stroke_width=P.OUTLINE)
    for k in range(4):
        x = 300 + k * 120
        svg.rect(x + 4, 1050, 112, 150, fill=P.NOREN_BLUE, stroke=P.INK, stroke_width=P.THIN)
    onsen_mark(svg, 540, 1118, 110, P.WHITE)
    # small lit lattice windows either side of the door
    for x in (175, 805):
        svg.rect(x, 1260, 100, 150, fill="#ffd98a", stroke=P.INK, stroke_width=P.THIN)
        for k in (1, 2):
            svg.line(x + k * 33, 1260, x + k * 33, 1410, stroke=P.WOOD_DEEP, stroke_width=5)
        svg.line(x, 1335, x + 100, 1335, stroke=P.WOOD_DEEP, stroke_width=5)
    # lanterns either side of the door
    for x in (220, 860):
        svg.ellipse(x, 1070, 34, 46, fill=P.RED, stroke=P.INK, stroke_width=P.THIN)
        svg.ellipse(x, 1070, 18, 34, fill=P.FIRE_LIGHT, fill_opacity=0.5)
        svg.rect(x - 18, 1020, 36, 10, fill=P.INK)
        svg.rect(x - 18, 1110, 36, 10, fill=P.INK)
    # the street: stone paving
    svg.rect(0, 1560, W, 360, fill=P.STONE_DARK)
    for y in (1620, 1700, 1800):
        svg.line(0, y, W, y, stroke=P.STONE, stroke_width=4)
    svg.polygon([(300, 1560), (780, 1560), (900, 1920), (180, 1920)], fill="#f0a850",
                fill_opacity=0.18)


@registry.draws("title")
def title(svg: Svg, world: World, name: str) -> None:
    bathhouse_front(svg)
    logo_word(svg, "KOGANE-YU", (50, 250, 980, 170), P.GOLD)
    # the signboard the subtitle is written on
    svg.line(140, 560, 140, 600, stroke=P.INK, stroke_width=6)
    svg.line(940, 560, 940, 600, stroke=P.INK, stroke_width=6)
    card(svg, (30, 585, 1020, 150), fill=P.PAPER, rx=24)


@registry.draws("title_cover")
def title_cover(svg: Svg, world: World, name: str) -> None:
    """Lies over the title for its first seconds: steam rolling over the doorway and the
    street; the logo and the roof stay in view, the buttons appear as it clears."""
    svg.rect(0, 1180, W, H - 1180, fill=P.STEAM, fill_opacity=0.97)
    for k, (x, y, r) in enumerate(((80, 1160, 140), (280, 1110, 160), (520, 1090, 170),
                                   (760, 1120, 160), (980, 1150, 150), (180, 1010, 110),
                                   (660, 990, 120), (900, 1030, 100), (420, 980, 100))):
        svg.circle(x, y, r, fill=P.STEAM, fill_opacity=0.97 if k < 5 else 0.7)
    onsen_mark(svg, W / 2, 1480, 260, P.NOREN_BLUE)


# ---- endings -------------------------------------------------------------------------------
# Where the ending scenes write their caption and story (tools/make_scenes.py), and the
# signboard and paper they are written on: each text keeps a margin inside its border in
# every language (the story runs long in Korean and Chinese).
ENDING_CAPTION: Rect = (0, 700, 880, 110)      # centre x, y (y up), width, height
ENDING_STORY: Rect = (0, 150, 840, 640)
ENDING_MARGIN = 60


def ending_texts(svg: Svg) -> None:
    """The caption's signboard and the story's paper, both opaque, so nothing of the picture
    shows through the words; the buttons stand on the ground below."""
    cx, cy, w, h = ENDING_CAPTION
    card(svg, centred(cx, cy, w + 2 * ENDING_MARGIN, h + 80), fill=P.PAPER, rx=24)
    cx, cy, w, h = ENDING_STORY
    x, y, w, h = centred(cx, cy, w + 2 * ENDING_MARGIN + 20, h + 2 * ENDING_MARGIN)
    svg.rect(x + 10, y + 14, w, h, rx=36, fill=P.SHADOW, fill_opacity=0.3)
    svg.rect(x, y, w, h, rx=36, fill=P.PAPER, stroke=P.WOOD_DARK, stroke_width=14)
    svg.rect(x - 7, y - 7, w + 14, h + 14, rx=40, stroke=P.INK, stroke_width=P.THIN)


def chain(svg: Svg, x: float, y: float, links: int, dx: float = 34,
          colour: str = P.IRON_LIGHT) -> None:
    for k in range(links):
        svg.ellipse(x + k * dx, y - (k % 2) * 6, 20, 11, stroke=P.INK, stroke_width=11)
        svg.ellipse(x + k * dx, y - (k % 2) * 6, 20, 11, stroke=colour, stroke_width=6)


@registry.draws("ending1")
def ending1(svg: Svg, world: World, name: str) -> None:
    """The real escape: from the lobby, the front door slid open onto the street at first
    light, the chain on the floor, a bottle of coffee milk and a note waiting on the step."""
    svg.rect(0, 0, W, 1330, fill=down(svg, [(0, "#f2a97e"), (0.6, "#f9d29a"), (1, "#fff1c8")]))
    cx, cy = 540, 1300
    for k in range(16):
        a = math.radians(180 + 6 + k * 11)
        svg.polygon([(cx, cy), (cx + 530 * math.cos(a - 0.05), cy + 530 * math.sin(a - 0.05)),
                     (cx + 530 * math.cos(a + 0.05), cy + 530 * math.sin(a + 0.05))],
                    fill="#fff6d8", fill_opacity=0.35)
    svg.circle(cx, cy, 190, fill="#ffe9a8", fill_opacity=0.6)
    svg.circle(cx, cy, 120, fill="#fff8dc")
    # the street's roofs against the sunrise
    svg.polygon([(0, 1290), (90, 1230), (230, 1290), (330, 1250), (420, 1290), (700, 1290),
                 (790, 1240), (900, 1290), (1000, 1250), (1080, 1280), (1080, 1340), (0, 1340)],
                fill="#b98a6a")
    svg.rect(0, 1330, W, 110, fill="#cfc3aa")
    # the door frame seen from inside, the wooden door slid aside to the left
    svg.rect(0, 0, 110, 1600, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(970, 0, 110, 1600, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(0, 0, W, 180, fill=P.WOOD_DEEP)
    svg.rect(110, 180, 250, 1300, fill=P.WOOD, stroke=P.INK, stroke_width=P.OUTLINE)
    for y in range(300, 1480, 120):
        svg.line(120, y, 350, y, stroke=P.WOOD_DARK, stroke_width=5)
    # the stone step outside, the bottle and the note on it
    svg.rect(360, 1400, 610, 60, fill=P.STONE_LIGHT, stroke=P.INK, stroke_width=P.THIN)
    bx, by = 740, 1250
    svg.rect(bx - 36, by + 36, 72, 114, rx=18, fill="#c8875a", stroke=P.INK,
             stroke_width=P.THIN)
    svg.rect(bx - 24, by + 10, 48, 32, fill="#c8875a", stroke=P.INK, stroke_width=P.THIN)
    svg.rect(bx - 28, by - 4, 56, 18, rx=5, fill=P.WHITE, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(bx - 32, by + 74, 64, 40, fill=P.PAPER)
    svg.rect(bx - 22, by + 46, 10, 90, rx=5, fill=P.WHITE, fill_opacity=0.35)
    with svg.group("rotate(-8 860 1380)"):
        svg.rect(810, 1355, 110, 50, rx=4, fill=P.WHITE, stroke=P.INK, stroke_width=P.THIN)
        svg.line(825, 1372, 900, 1372, stroke=P.STONE, stroke_width=4)
        svg.line(825, 1388, 880, 1388, stroke=P.STONE, stroke_width=4)
    # the lobby's floor, the fallen chain and the opened padlock on it
    svg.rect(0, 1460, W, 460, fill=P.WOOD_DEEP)
    svg.rect(0, 1460, W, 12, fill=P.WOOD_DARK)
    chain(svg, 420, 1530, 12)
    furniture.padlock(svg, 880, 1520, 70, open_=True)
    ending_texts(svg)


@registry.draws("ending2")
def ending2(svg: Svg, world: World, name: str) -> None:
    """The early way out: down from the roof into the cold street at night, sooty, with the
    chimney still smoking behind and the front door still chained."""
    svg.rect(0, 0, W, H, fill=down(svg, [(0, "#10162a"), (0.7, "#2d3858"), (1, "#46537a")]))
    for x, y in ((60, 110), (200, 60), (350, 130), (520, 70), (700, 120), (880, 60),
                 (1010, 140), (60, 400), (1020, 390), (40, 1220), (1040, 1250)):
        svg.circle(x, y, 5, fill=P.WHITE, fill_opacity=0.8)
    svg.circle(150, 1250, 80, fill="#f6efd2", fill_opacity=0.2)
    svg.circle(150, 1250, 56, fill="#f6efd2")
    # the chimney, soot still pouring out of it
    svg.rect(800, 300, 120, 1000, fill="#6e4a3c", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(786, 286, 148, 32, fill=P.IRON, stroke=P.INK, stroke_width=P.THIN)
    for k, (x, y, r) in enumerate(((860, 1250, 50), (900, 1180, 44), (840, 1200, 40),
                                   (760, 395, 46), (650, 390, 40), (540, 400, 34))):
        svg.circle(x, y, r, fill=P.COAL, fill_opacity=0.75 - (k % 3) * 0.2)
    # the bathhouse's roof and front, the door below still chained
    svg.polygon([(0, 1320), (540, 1240), (1080, 1320), (1080, 1380), (0, 1380)],
                fill="#323a4a", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(40, 1380, 1000, 230, fill="#5c3a24", stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(300, 1400, 480, 210, fill=P.WOOD, stroke=P.INK, stroke_width=P.THIN)
    svg.line(540, 1400, 540, 1610, stroke=P.INK, stroke_width=P.THIN)
    chain(svg, 380, 1500, 10, dx=36)
    furniture.padlock(svg, 540, 1500, 70)
    # snow on the street, and a trail of sooty footprints between the buttons
    svg.rect(0, 1600, W, 320, fill=P.SNOW)
    for k in range(6):
        svg.ellipse(520 + (k % 2) * 40, 1890 - k * 52, 14, 22, fill=P.COAL, fill_opacity=0.55)
    ending_texts(svg)


# ---- the menu's panels ---------------------------------------------------------------------
def full_panel(svg: Svg, body: Rect | None = None) -> None:
    """A full-screen panel: the game dimmed behind a paper sheet framed in dark wood, a pale
    band for the heading and a pale area for the body text."""
    sheet = (24, 56, 1032, 1810)
    dim_around(svg, sheet, 44, 0.55)
    card(svg, sheet, fill="#efe4c8", rx=44, shadow=False)
    seigaiha(svg, 40, 1640, 1000, 210, P.NOREN_BLUE, opacity=0.14)
    heading_band(svg)
    if body:
        x, y, w, h = body
        svg.rect(x, y, w, h, rx=24, fill=P.WHITE, fill_opacity=0.9)


@registry.draws("storywindow", "howtowindow")
def text_panel(svg: Svg, world: World, name: str) -> None:
    full_panel(svg, centred(0, 0, 980, 1320))


@registry.draws("hintwindow")
def hint_panel(svg: Svg, world: World, name: str) -> None:
    full_panel(svg, centred(0, 63, 1000, 1196))   # from under the heading band to the buttons


@registry.draws("menuwindow", "snswindow")
def button_panel(svg: Svg, world: World, name: str) -> None:
    full_panel(svg)
    # the menu's "saved" notice brings its own strip (notice_strip), shown only with it
    if name != "menuwindow":
        onsen_mark(svg, W / 2, 1320, 260, P.NOREN_BLUE)


@registry.draws("titlebackwindow", "quitwindow", "quit_window")
def dialog(svg: Svg, world: World, name: str) -> None:
    sheet = centred(0, -60, 1020, 720)
    dim_around(svg, sheet, 40)
    card(svg, sheet, fill="#efe4c8", rx=40, shadow=False)
    svg.rect(*centred(0, 100, 960, 310), rx=24, fill=P.WHITE, fill_opacity=0.9)


@registry.draws("slider_track", "slider_filled")
def slider_groove(svg: Svg, world: World, name: str) -> None:
    """The volume slider's groove, cut into wood; its part left of the knob glows warm, so
    the level reads at a glance."""
    w, h = svg.width, svg.height
    r = h / 2
    if name == "slider_track":
        svg.rect(0, 0, w, h, rx=r, fill=P.WOOD_DEEP)
        svg.rect(4, 4, w - 8, h / 2 - 4, rx=r / 2, fill=P.SHADOW, fill_opacity=0.25)
    else:
        svg.rect(0, 0, w, h, rx=r, fill=P.BRASS_DARK)
        svg.rect(4, 4, w - 8, h - 8, rx=r - 4, fill=P.GOLD)
        svg.rect(10, 6, w - 20, h / 3, rx=h / 6, fill=P.WHITE, fill_opacity=0.35)


@registry.draws("slider_knob")
def slider_knob(svg: Svg, world: World, name: str) -> None:
    """A round brass knob with a grip ring, standing on its shadow."""
    s = svg.width
    c = s / 2
    svg.circle(c + 3, c + 5, s * 0.42, fill=P.SHADOW, fill_opacity=0.3)
    svg.circle(c, c, s * 0.42, fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(c, c, s * 0.28, fill=P.GOLD, stroke=P.BRASS_DARK, stroke_width=P.THIN)
    svg.circle(c - s * 0.1, c - s * 0.12, s * 0.08, fill=P.WHITE, fill_opacity=0.6)


@registry.draws("bgm_window")
def bgm_window(svg: Svg, world: World, name: str) -> None:
    w, h = svg.width, svg.height
    svg.rect(10, 16, w - 12, h - 18, rx=40, fill=P.SHADOW, fill_opacity=0.35)
    svg.rect(4, 4, w - 12, h - 18, rx=40, fill=P.WOOD_DARK, stroke=P.INK,
             stroke_width=P.OUTLINE)
    svg.rect(20, 20, w - 44, h - 50, rx=30, fill="#efe4c8")
    # the volume label's ground and the slider's bed (the game draws groove and knob on it)
    svg.rect(w / 2 - 360, h / 2 - 100, 720, 80, rx=20, fill=P.WHITE, fill_opacity=0.9)
    svg.rect(w / 2 - 362, h / 2 - 10, 724, 100, rx=50, fill=P.PAPER_SHADE, stroke=P.WOOD_DARK,
             stroke_width=P.THIN)
    # quiet and loud marks at the ends of the slider, the loud one's wave inside the frame
    for x, big in ((w / 2 - 384, False), (w / 2 + 374, True)):
        svg.polygon([(x - 14, h / 2 + 28), (x - 2, h / 2 + 28), (x + 14, h / 2 + 14),
                     (x + 14, h / 2 + 66), (x - 2, h / 2 + 52), (x - 14, h / 2 + 52)],
                    fill=P.WOOD_DARK)
        if big:
            svg.path(f"M {x + 22} {h / 2 + 24} A 18 18 0 0 1 {x + 22} {h / 2 + 56}",
                     stroke=P.WOOD_DARK, stroke_width=5)


# ---- the app icon --------------------------------------------------------------------------
@registry.draws("app_icon")
def app_icon(svg: Svg, world: World, name: str) -> None:
    s = svg.width
    svg.rect(0, 0, s, s, rx=s * 0.2, fill=P.NOREN_BLUE)
    for k in range(2):
        y = s * (0.8 + k * 0.08)
        svg.path(f"M {s * 0.12:.0f} {y:.0f} C {s * 0.3:.0f} {y - s * 0.06:.0f} "
                 f"{s * 0.36:.0f} {y + s * 0.06:.0f} {s * 0.5:.0f} {y:.0f} "
                 f"C {s * 0.64:.0f} {y - s * 0.06:.0f} {s * 0.7:.0f} {y + s * 0.06:.0f} "
                 f"{s * 0.88:.0f} {y:.0f}", stroke=P.WHITE, stroke_width=s * 0.025,
                 stroke_opacity=0.5, stroke_linecap="round")
    svg.rect(s * 0.04, s * 0.04, s * 0.92, s * 0.92, rx=s * 0.17, stroke=P.GOLD,
             stroke_width=s * 0.02)
    onsen_mark(svg, s / 2, s * 0.48, s * 0.62, P.WHITE)
    svg.circle(s / 2, s * 0.6, s * 0.07, fill=P.GOLD)
