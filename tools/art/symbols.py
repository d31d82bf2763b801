"""Signs drawn as shapes, at any size: the digits 0-9, the twelve zodiac animals, sun, wave
and mountain, and upper-case letters for logos. The game draws no <text> inside a picture,
so a clue that is a sign is one of these.

    symbols.draw(svg, "dragon", box, colour)            # box: (x, y, w, h) on the picture
    symbols.draw(svg, "7", box, colour, detail=P.PAPER)
    symbols.word(svg, "KOGANE", box, colour)            # letters side by side, fitted in box

Each sign is designed in a 100 × 100 square and scaled to fit the box, centred; `colour` fills
(or strokes) the sign, `detail` draws its eyes and markings (default: paper white, so put
the sign on a darker or a lighter ground as suits). `weight` scales the stroke of the
stroke-drawn signs (digits, letters, wave)."""
from __future__ import annotations

from art_types import Rect, Svg
import palette as P

ZODIAC = ("rat", "ox", "tiger", "rabbit", "dragon", "snake", "horse", "goat", "monkey",
          "rooster", "dog", "boar")
NATURE = ("sun", "wave", "mountain")
# the high-seat drawer's dials in these colours, and every drawing of them and of their clue
NATURE_COLOURS = {"sun": P.RED, "wave": P.NOREN_BLUE, "mountain": P.GREEN_DARK}
DIGITS = tuple("0123456789")


def names() -> tuple[str, ...]:
    return DIGITS + ZODIAC + NATURE + tuple(_LETTERS)


def draw(svg: Svg, name: str, box: Rect, colour: str = P.INK, detail: str = P.PAPER,
         weight: float = 1.0) -> None:
    x, y, w, h = box
    s = min(w, h) / 100
    ox, oy = x + (w - 100 * s) / 2, y + (h - 100 * s) / 2
    with svg.group(f"translate({_n(ox)} {_n(oy)}) scale({s:.4f})"):
        if name in _LETTERS:
            _stroke(svg, _LETTERS[name], colour, 11 * weight)
        elif name in _DIGITS:
            _stroke(svg, _DIGITS[name], colour, 12 * weight)
        elif name in _SHAPES:
            _SHAPES[name](svg, colour, detail, weight)
        else:
            raise KeyError(f"symbols: no sign named {name!r}")


def word(svg: Svg, text: str, box: Rect, colour: str = P.INK, weight: float = 1.0,
         gap: float = 0.12) -> None:
    """Letters and digits (and '-', ' ') side by side, as large as fits in box, centred."""
    x, y, w, h = box
    widths = [_advance(c) for c in text]
    total = sum(widths) + gap * (len(text) - 1)
    size = min(h, w / total)
    cx = x + (w - total * size) / 2
    cy = y + (h - size) / 2
    for c, a in zip(text, widths):
        if c != " ":
            glyph = (cx - (1 - a) * size / 2, cy, size, size)
            draw(svg, c if c != "-" else "HYPHEN", glyph, colour, weight=weight)
        cx += (a + gap) * size


def _advance(c: str) -> float:
    return {" ": 0.35, "-": 0.45, "I": 0.25, "1": 0.5}.get(c, 0.62)


def _n(v: float) -> str:
    return f"{v:.1f}".rstrip("0").rstrip(".")


def _stroke(svg: Svg, d: str, colour: str, width: float) -> None:
    svg.path(d, stroke=colour, stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round")


# Digits: clean single strokes in a 44-wide column centred at x = 50.
_DIGITS = {
    "0": "M 50 12 C 22 12 22 88 50 88 C 78 88 78 12 50 12 Z",
    "1": "M 38 26 L 54 12 V 88 M 38 88 H 68",
    "2": "M 30 30 C 30 6 72 6 72 30 C 72 50 46 62 30 88 H 72",
    "3": "M 30 20 C 40 8 70 8 70 30 C 70 44 58 48 48 48 C 62 48 72 56 72 68 "
         "C 72 94 38 94 28 80",
    "4": "M 60 88 V 12 L 26 64 H 76",
    "5": "M 70 12 H 34 L 31 46 C 40 40 46 40 52 40 C 80 42 78 88 50 88 C 40 88 32 84 28 78",
    "6": "M 68 18 C 60 10 52 12 50 12 C 26 12 28 44 28 62 C 28 90 72 90 72 64 "
         "C 72 40 36 38 28 58",
    "7": "M 28 12 H 72 L 44 88",
    "8": "M 50 48 C 26 48 28 12 50 12 C 72 12 74 48 50 48 C 22 48 24 88 50 88 "
         "C 76 88 78 48 50 48 Z",
    "9": "M 32 82 C 40 90 48 88 50 88 C 74 88 72 56 72 38 C 72 10 28 10 28 36 "
         "C 28 60 64 62 72 42",
}

# Letters: single strokes, 40-60 wide, baseline at y = 88, cap height y = 12.
_LETTERS = {
    "A": "M 24 88 L 50 12 L 76 88 M 33 62 H 67",
    "B": "M 28 88 V 12 H 52 C 74 12 74 48 52 48 H 28 M 52 48 C 78 48 78 88 52 88 H 28",
    "C": "M 74 24 C 64 10 56 12 52 12 C 20 12 20 88 52 88 C 60 88 68 84 74 76",
    "D": "M 28 12 V 88 H 46 C 82 88 82 12 46 12 Z",
    "E": "M 72 12 H 30 V 88 H 72 M 30 50 H 64",
    "F": "M 72 12 H 30 V 88 M 30 50 H 62",
    "G": "M 74 24 C 64 10 56 12 52 12 C 20 12 20 88 52 88 C 66 88 74 80 74 70 V 54 H 54",
    "H": "M 28 12 V 88 M 72 12 V 88 M 28 50 H 72",
    "I": "M 50 12 V 88",
    "J": "M 64 12 V 66 C 64 94 30 92 28 72",
    "K": "M 30 12 V 88 M 72 12 L 30 60 M 44 46 L 74 88",
    "L": "M 30 12 V 88 H 70",
    "M": "M 22 88 V 12 L 50 60 L 78 12 V 88",
    "N": "M 28 88 V 12 L 72 88 V 12",
    "O": "M 50 12 C 16 12 16 88 50 88 C 84 88 84 12 50 12 Z",
    "P": "M 30 88 V 12 H 52 C 78 12 78 54 52 54 H 30",
    "R": "M 30 88 V 12 H 52 C 78 12 78 52 52 52 H 30 M 50 52 L 74 88",
    "S": "M 72 22 C 62 8 28 8 28 30 C 28 52 72 44 72 68 C 72 94 34 94 26 76",
    "T": "M 24 12 H 76 M 50 12 V 88",
    "U": "M 28 12 V 62 C 28 94 72 94 72 62 V 12",
    "V": "M 24 12 L 50 88 L 76 12",
    "W": "M 16 12 L 32 88 L 50 34 L 68 88 L 84 12",
    "X": "M 26 12 L 74 88 M 74 12 L 26 88",
    "Y": "M 24 12 L 50 50 L 76 12 M 50 50 V 88",
    "Z": "M 28 12 H 72 L 28 88 H 72",
    "HYPHEN": "M 32 56 H 68",
}


# The twelve animals: faces seen from the front (or a head in profile where the profile is
# what people know), filled with `colour`; eyes and markings in `detail`.
def _rat(s: Svg, c: str, d: str, w: float) -> None:
    s.circle(25, 30, 17, fill=c)
    s.circle(75, 30, 17, fill=c)
    s.circle(25, 30, 9, fill=d)
    s.circle(75, 30, 9, fill=d)
    s.path("M 22 52 C 22 30 78 30 78 52 C 76 68 62 82 50 92 C 38 82 24 68 22 52 Z", fill=c)
    s.circle(40, 54, 4.5, fill=d)
    s.circle(60, 54, 4.5, fill=d)
    s.circle(50, 84, 5, fill=d)
    for y0, y1 in ((74, 68), (78, 80)):
        s.line(40, y0, 8, y1, stroke=c, stroke_width=3)
        s.line(60, y0, 92, y1, stroke=c, stroke_width=3)


def _ox(s: Svg, c: str, d: str, w: float) -> None:
    s.path("M 30 38 C 10 38 4 26 6 8 C 12 22 22 28 34 30 Z", fill=c)
    s.path("M 70 38 C 90 38 96 26 94 8 C 88 22 78 28 66 30 Z", fill=c)
    s.ellipse(20, 48, 12, 6, fill=c)
    s.ellipse(80, 48, 12, 6, fill=c)
    s.path("M 28 34 C 40 26 60 26 72 34 L 70 66 C 60 72 40 72 30 66 Z", fill=c)
    s.ellipse(50, 76, 24, 16, fill=c)
    s.ellipse(50, 76, 18, 11, fill=d)
    s.ellipse(42, 77, 3.5, 5, fill=c)
    s.ellipse(58, 77, 3.5, 5, fill=c)
    s.circle(39, 48, 4.5, fill=d)
    s.circle(61, 48, 4.5, fill=d)


def _tiger(s: Svg, c: str, d: str, w: float) -> None:
    s.circle(24, 28, 12, fill=c)
    s.circle(76, 28, 12, fill=c)
    s.circle(24, 28, 5, fill=d)
    s.circle(76, 28, 5, fill=d)
    s.path("M 50 22 C 80 22 88 44 86 60 C 84 80 68 92 50 92 C 32 92 16 80 14 60 "
           "C 12 44 20 22 50 22 Z", fill=c)
    # the forehead stripes every child draws on a tiger
    for y in (30, 37, 44):
        s.line(41, y, 59, y, stroke=d, stroke_width=4)
    s.line(50, 30, 50, 44, stroke=d, stroke_width=4)
    for y in (56, 66):
        s.line(14, y, 27, y + 2, stroke=d, stroke_width=4)
        s.line(86, y, 73, y + 2, stroke=d, stroke_width=4)
    s.ellipse(38, 55, 5, 4, fill=d)
    s.ellipse(62, 55, 5, 4, fill=d)
    s.ellipse(50, 76, 15, 10, fill=d)
    s.polygon([(44, 69), (56, 69), (50, 76)], fill=c)


def _rabbit(s: Svg, c: str, d: str, w: float) -> None:
    with s.group("rotate(-10 38 40)"):
        s.ellipse(38, 28, 10, 26, fill=c)
        s.ellipse(38, 28, 4.5, 18, fill=d)
    with s.group("rotate(10 62 40)"):
        s.ellipse(62, 28, 10, 26, fill=c)
        s.ellipse(62, 28, 4.5, 18, fill=d)
    s.ellipse(50, 68, 30, 26, fill=c)
    s.circle(39, 64, 4.5, fill=d)
    s.circle(61, 64, 4.5, fill=d)
    s.polygon([(45, 74), (55, 74), (50, 80)], fill=d)
    s.path("M 50 80 V 84 M 50 84 C 46 88 42 86 42 84 M 50 84 C 54 88 58 86 58 84",
           stroke=d, stroke_width=2.5)


def _dragon(s: Svg, c: str, d: str, w: float) -> None:
    # a head in profile, facing right: horns swept back, spiny mane, open jaws, whiskers
    s.path("M 42 32 C 32 14 20 8 8 8 C 22 16 28 24 36 36 Z", fill=c)
    s.path("M 50 30 C 46 16 38 8 26 4 C 38 14 42 22 44 32 Z", fill=c)
    s.path("M 30 34 L 48 28 L 58 28 L 84 38 L 94 44 L 90 50 L 62 52 L 62 56 L 86 60 "
           "L 80 68 L 48 72 L 44 96 L 16 96 L 8 86 L 18 82 L 8 72 L 18 68 L 10 58 L 22 54 "
           "L 16 42 Z", fill=c)
    s.circle(60, 38, 5, fill=d)
    s.circle(61, 38, 2, fill=c)
    s.polygon([(66, 52), (70, 52), (68, 57)], fill=d)
    s.polygon([(76, 52), (80, 51), (78, 56)], fill=d)
    s.path("M 90 48 C 100 56 98 66 88 74", stroke=c, stroke_width=3)
    s.path("M 70 32 C 74 22 84 22 88 28", stroke=c, stroke_width=3)
    s.path("M 36 60 C 40 66 40 74 36 80", stroke=d, stroke_width=2.5)


def _snake(s: Svg, c: str, d: str, w: float) -> None:
    s.path("M 14 86 C 40 96 86 94 84 74 C 82 56 50 60 34 56 C 14 50 16 30 36 26 "
           "C 44 24 50 24 56 26", stroke=c, stroke_width=13, stroke_linecap="round")
    s.ellipse(66, 26, 15, 11, fill=c)
    s.circle(70, 21, 3.5, fill=d)
    s.path("M 80 28 L 92 28 L 97 24 M 92 28 L 97 32", stroke=c, stroke_width=2.5)
    for x, y in ((30, 85), (50, 87), (70, 84)):
        s.circle(x, y, 2.5, fill=d)


def _horse(s: Svg, c: str, d: str, w: float) -> None:
    # a head and neck in profile, facing left
    s.path("M 58 6 L 66 24 C 80 30 88 50 90 66 L 94 96 L 56 96 C 54 80 50 70 42 64 "
           "C 32 72 24 74 16 72 C 6 70 6 60 10 54 C 16 44 24 34 32 28 C 40 22 48 20 52 20 Z",
           fill=c)
    s.path("M 64 20 L 72 26 L 70 34 L 80 38 L 78 48 L 88 54 L 84 64 L 92 70 L 88 80",
           stroke=d, stroke_width=3)
    s.circle(42, 36, 4.5, fill=d)
    s.circle(15, 60, 3, fill=d)
    s.path("M 10 66 C 16 68 22 68 26 66", stroke=d, stroke_width=2.5)


def _goat(s: Svg, c: str, d: str, w: float) -> None:
    s.path("M 40 34 C 34 14 22 4 8 12 C 20 10 28 22 32 38 Z", fill=c)
    s.path("M 60 34 C 66 14 78 4 92 12 C 80 10 72 22 68 38 Z", fill=c)
    with s.group("rotate(20 22 46)"):
        s.ellipse(22, 46, 13, 5, fill=c)
    with s.group("rotate(-20 78 46)"):
        s.ellipse(78, 46, 13, 5, fill=c)
    s.path("M 32 34 C 44 28 56 28 68 34 L 62 72 C 56 80 44 80 38 72 Z", fill=c)
    s.polygon([(42, 76), (58, 76), (50, 98)], fill=c)
    s.rect(36, 46, 10, 4, rx=2, fill=d)    # a goat's pupils are slots
    s.rect(54, 46, 10, 4, rx=2, fill=d)
    s.ellipse(45, 70, 2.5, 3.5, fill=d)
    s.ellipse(55, 70, 2.5, 3.5, fill=d)


def _monkey(s: Svg, c: str, d: str, w: float) -> None:
    s.circle(16, 52, 13, fill=c)
    s.circle(84, 52, 13, fill=c)
    s.circle(16, 52, 6, fill=d)
    s.circle(84, 52, 6, fill=d)
    s.circle(50, 50, 36, fill=c)
    s.circle(39, 46, 13, fill=d)
    s.circle(61, 46, 13, fill=d)
    s.ellipse(50, 66, 22, 16, fill=d)
    s.circle(40, 47, 4.5, fill=c)
    s.circle(60, 47, 4.5, fill=c)
    s.circle(46, 62, 2, fill=c)
    s.circle(54, 62, 2, fill=c)
    s.path("M 40 71 C 46 76 54 76 60 71", stroke=c, stroke_width=3)


def _rooster(s: Svg, c: str, d: str, w: float) -> None:
    # standing, in profile, facing left: comb, beak, wattle, arched tail
    s.circle(27, 15, 5, fill=c)
    s.circle(35, 12, 6, fill=c)
    s.circle(43, 15, 5, fill=c)
    s.polygon([(22, 27), (8, 32), (22, 36)], fill=c)
    s.ellipse(24, 42, 4, 7, fill=c)
    s.path("M 22 30 C 22 18 44 16 46 30 C 48 42 48 48 56 52 C 62 40 70 28 82 18 "
           "C 92 26 96 42 92 58 C 88 76 72 86 54 86 C 38 86 28 72 28 56 C 28 48 24 40 22 30 Z",
           fill=c)
    s.path("M 82 22 C 76 36 78 48 90 56 M 70 34 C 68 46 72 56 84 64", stroke=d,
           stroke_width=2.5)
    s.path("M 40 58 C 48 70 60 72 68 66", stroke=d, stroke_width=3)
    s.circle(31, 26, 3.5, fill=d)
    s.path("M 48 86 V 98 M 44 98 H 52 M 62 84 V 98 M 58 98 H 66", stroke=c, stroke_width=4)


def _dog(s: Svg, c: str, d: str, w: float) -> None:
    s.path("M 50 22 C 74 22 80 38 80 54 C 80 76 66 90 50 90 C 34 90 20 76 20 54 "
           "C 20 38 26 22 50 22 Z", fill=c)
    with s.group("rotate(18 22 42)"):
        s.ellipse(22, 48, 10, 24, fill=c)
        s.ellipse(22, 50, 5, 16, fill=d)
    with s.group("rotate(-18 78 42)"):
        s.ellipse(78, 48, 10, 24, fill=c)
        s.ellipse(78, 50, 5, 16, fill=d)
    s.ellipse(50, 72, 18, 14, fill=d)
    s.ellipse(50, 64, 8, 5.5, fill=c)
    s.path("M 50 69 V 76 M 42 78 C 46 82 50 80 50 76 C 50 80 54 82 58 78", stroke=c,
           stroke_width=2.5)
    s.circle(39, 48, 4.5, fill=d)
    s.circle(61, 48, 4.5, fill=d)


def _boar(s: Svg, c: str, d: str, w: float) -> None:
    # a wild pig: small ears, a bristly crown, a big round snout and tusks
    s.polygon([(26, 34), (20, 14), (42, 26)], fill=c)
    s.polygon([(74, 34), (80, 14), (58, 26)], fill=c)
    s.path("M 20 36 C 34 20 66 20 80 36 C 84 50 80 62 70 68 L 30 68 C 20 62 16 50 20 36 Z",
           fill=c)
    s.path("M 36 26 L 40 18 L 45 24 L 50 16 L 55 24 L 60 18 L 64 26", stroke=c,
           stroke_width=3)
    s.ellipse(50, 74, 25, 19, fill=c)
    s.ellipse(50, 75, 17, 12, fill=d)
    s.ellipse(44, 75, 3.5, 5.5, fill=c)
    s.ellipse(56, 75, 3.5, 5.5, fill=c)
    # tusks curving up beside the snout
    s.path("M 28 84 C 16 82 14 70 18 60 C 22 70 26 74 32 76 Z", fill=d)
    s.path("M 72 84 C 84 82 86 70 82 60 C 78 70 74 74 68 76 Z", fill=d)
    s.circle(38, 46, 4, fill=d)
    s.circle(62, 46, 4, fill=d)


def _sun(s: Svg, c: str, d: str, w: float) -> None:
    import math
    for k in range(12):
        a = math.radians(k * 30)
        a1, a2 = a - 0.13, a + 0.13
        s.polygon([(50 + 30 * math.cos(a1), 50 + 30 * math.sin(a1)),
                   (50 + 48 * math.cos(a), 50 + 48 * math.sin(a)),
                   (50 + 30 * math.cos(a2), 50 + 30 * math.sin(a2))], fill=c)
    s.circle(50, 50, 27, fill=c)


def _wave(s: Svg, c: str, d: str, w: float) -> None:
    # a curling crest over two swells
    s.path("M 6 62 C 10 30 40 12 62 18 C 80 22 88 38 80 48 C 74 56 62 52 64 42 "
           "C 66 36 72 36 74 40 C 72 30 60 26 50 32 C 34 42 36 58 46 62 Z", fill=c)
    for y in (74, 90):
        _stroke(s, f"M 6 {y} C 18 {y - 10} 28 {y - 10} 40 {y} C 52 {y + 10} 62 {y + 10} "
                   f"74 {y} C 82 {y - 7} 90 {y - 7} 96 {y - 2}", c, 8 * w)


def _mountain(s: Svg, c: str, d: str, w: float) -> None:
    s.polygon([(58, 40), (76, 22), (100, 88), (70, 88)], fill=c, opacity=0.7)
    s.polygon([(0, 88), (44, 12), (88, 88)], fill=c)
    s.polygon([(33, 31), (44, 12), (55, 31), (49, 28), (44, 34), (39, 28)], fill=d)


_SHAPES = {
    "rat": _rat, "ox": _ox, "tiger": _tiger, "rabbit": _rabbit, "dragon": _dragon,
    "snake": _snake, "horse": _horse, "goat": _goat, "monkey": _monkey,
    "rooster": _rooster, "dog": _dog, "boar": _boar,
    "sun": _sun, "wave": _wave, "mountain": _mountain,
}
