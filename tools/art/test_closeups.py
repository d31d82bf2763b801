#!/usr/bin/env python3
"""What players saw go wrong on the item close-ups and the screens around them: a dashed
stroke that SDL2_image's reader draws as a line across the whole screen, ending texts over
see-through paper or against its border, a menu button that leaves the game lying where
a player's thumb taps to step back, a panel's close button over its heading band, the
letter's pages under the arrows, and a greyed-out button too dark to read."""
from __future__ import annotations

import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
import xml.etree.ElementTree as ET
from typing import Sequence

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_art  # noqa: E402
import palette as P  # noqa: E402
import registry  # noqa: E402
import svg as svgmod  # noqa: E402
import world as worldmod  # noqa: E402
from world import Json  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
TEXT = (32, 32, 32)   # the colour the game writes scene texts in
MARGIN = 30   # the least room between a text's box and the border of what it is written on


def scene(name: str) -> Json:
    return json.loads((worldmod.SCENES / f"{name}.json").read_text(encoding="utf-8"))


def screen_box(obj: Json) -> list[float]:
    """A scene object's box (centre position, y up) as [x, y, w, h] on the screen."""
    (cx, cy), (w, h) = obj.get("position", [0, 0]), obj["size"]
    return [540 + cx - w / 2, 960 - cy - h / 2, w, h]


def inside(inner: Sequence[float], outer: Sequence[float], margin: int) -> bool:
    return (inner[0] >= outer[0] + margin and inner[1] >= outer[1] + margin
            and inner[0] + inner[2] <= outer[0] + outer[2] - margin
            and inner[1] + inner[3] <= outer[1] + outer[3] - margin)


def overlap(a: Sequence[float], b: Sequence[float]) -> bool:
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def child(obj: Json, name: str) -> Json:
    return next(c for c in obj.get("children", []) if c["name"] == name)


class CloseUpsAndScreens(unittest.TestCase):
    world: worldmod.World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def draw(self, name: str) -> ET.Element:
        w, h = self.world.sizes[name]
        pic = svgmod.Svg(w, h)
        registry.DRAWERS[name](pic, self.world, name)
        return ET.fromstring(pic.to_string())

    def test_no_close_up_draws_a_dashed_stroke(self) -> None:
        names = [n for n in self.world.sizes
                 if n.startswith("closeup_") or n.startswith("state_item")]
        for name in names:
            with self.subTest(picture=name):
                dashed = [el.tag[len(NS):] for el in self.draw(name).iter()
                          if el.get("stroke-dasharray")]
                self.assertEqual(dashed, [])
        self.assertIn("state_item9_2_hot", names)   # the close-ups' state pictures too

    def test_a_lens_marks_only_a_tap_that_looks_closer(self) -> None:
        """The bell's own hotspot shares its name with the felt fish's bell detail, and only
        answers with a line: a lens there covered the bell and led nowhere."""
        import pic_closeups
        marked = {name: sorted(pic_closeups.lenses(look))
                  for name, look in self.world.closeups.items()}
        self.assertEqual(marked["ITEM3_2"], [])
        self.assertEqual(marked["ITEM7_2"], ["Bell"])
        self.assertEqual(marked["ITEM10_1"], ["Back"])   # one lens at a time, under the box

    def test_ending_texts_lie_on_opaque_paper_inside_its_border(self) -> None:
        for number in (1, 2):
            canvas = scene(f"vexaending{number}")["objects"][0]
            papers = [[float(el.attrib[k]) for k in ("x", "y", "width", "height")]
                      for el in self.draw(f"ending{number}").iter(f"{NS}rect")
                      if el.get("fill") == P.PAPER and el.get("fill-opacity") is None
                      and el.get("opacity") is None]
            for label in ("Caption", "Story"):
                with self.subTest(ending=number, text=label):
                    box = screen_box(child(canvas, label))
                    self.assertTrue(any(inside(box, p, MARGIN) for p in papers),
                                    f"{box} on none of the opaque sheets {papers}")

    def test_menu_buttons_keep_off_the_arrows_places(self) -> None:
        """Only "Back to the game" may lie where a room's arrow is: a habitual tap there
        steps back, which is what it does."""
        arrows = self.world.level["screen"]["arrows"]
        room = scene("vexaroom1")["objects"][0]
        menu = child(room, "MenuWindow")
        for button in (c for c in menu["children"] if "button" in c):
            for side, place in arrows.items():
                with self.subTest(button=button["name"], arrow=side):
                    if button["name"] == "Back":
                        continue
                    self.assertFalse(overlap(screen_box(button), place))
        back = child(menu, "Back")
        self.assertTrue(inside(arrows["down"], screen_box(back), 0))
        self.assertEqual([c["op"] for c in back["button"]["calls"]], ["MenuClose"])


    def test_the_heading_band_ends_clear_of_the_close_button_and_holds_the_heading(self) -> None:
        room = scene("vexaroom1")["objects"][0]
        for panel in ("StoryWindow", "HowtoWindow", "MenuWindow", "SNSWindow", "HintWindow"):
            with self.subTest(panel=panel):
                bands = [[float(el.attrib[k]) for k in ("x", "y", "width", "height")]
                         for el in self.draw(panel.lower()).iter(f"{NS}rect")
                         if el.get("stroke") == P.NOREN_BLUE]
                self.assertEqual(len(bands), 1)
                window = child(room, panel)
                close = screen_box(child(window, "Close"))
                self.assertGreaterEqual(min(close[2:]), 150)
                self.assertFalse(overlap(bands[0], close), f"band {bands[0]}, close {close}")
                self.assertTrue(inside(screen_box(child(window, "Heading")), bands[0], 0))

    def test_the_letters_pages_lie_clear_of_their_arrows(self) -> None:
        arrows = self.world.level["screen"]["arrows"]
        pages = [n for n in self.world.closeups if n.startswith("ITEM10_") and int(n[7:]) >= 4]
        self.assertEqual(len(pages), 9)
        for name in pages:
            # the sheet is the largest outline the picture draws
            outlines = [[tuple(map(float, p.split(","))) for p in el.attrib["points"].split()]
                        for el in self.draw(f"closeup_{name}").iter(f"{NS}polygon")]
            xs, ys = zip(*max(outlines, key=len))
            sheet = [min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)]
            for side in self.world.closeups[name].entry["arrows"]:
                with self.subTest(page=name, arrow=side):
                    self.assertFalse(overlap(sheet, arrows[side]), f"sheet {sheet}")

    def test_the_keypads_keys_lie_well_inside_its_panel(self) -> None:
        panels = [[float(el.attrib[k]) for k in ("x", "y", "width", "height")]
                  for el in self.draw("view012").iter(f"{NS}rect")
                  if el.get("fill") == P.STONE_LIGHT]
        self.assertEqual(len(panels), 1)
        view = child(child(scene("vexaroom1")["objects"][0], "PanelRooms"), "View012")
        keys = [screen_box(k) for k in child(view, "Keypad")["children"]
                if k["name"].startswith("Key")]     # placed on the view, which fills the screen
        self.assertEqual(len(keys), 12)
        for key in keys:
            with self.subTest(key=key):
                self.assertTrue(inside(key, panels[0], 25), f"{key} in {panels[0]}")


def luminance(rgb: Sequence[int]) -> float:
    def channel(c: int) -> float:
        v = c / 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a: Sequence[int], b: Sequence[int]) -> float:
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def rendered(svg_text: str, width: float) -> list[list[tuple[int, ...]]]:
    """The picture as SDL2_image's reader would draw it, near enough: rows of (r, g, b)
    from rsvg-convert's PNG (8-bit RGB or RGBA, not interlaced)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / "p.svg"
        src.write_text(svg_text, encoding="utf-8")
        png = subprocess.run(["rsvg-convert", "-w", str(width), str(src)], check=True,
                             capture_output=True).stdout
    pos, idat, w, h, px = 8, b"", 0, 0, 4
    while pos < len(png):
        n, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h = struct.unpack(">II", body[:8])
            px = 3 if body[9] == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), w * px
    rows: list[list[tuple[int, ...]]] = []
    prev = bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - px] if i >= px else 0
            b, c = prev[i], prev[i - px] if i >= px else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * px:x * px + 3]) for x in range(w)])
        prev = line
    return rows


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert (librsvg2-bin) draws the SVG")
class CloseUpsInTheirPlace(unittest.TestCase):
    """Playtesters found the close-ups one shape on an empty dark cloth: each now lies on
    the surface of its place, so none is mostly one colour (to the eye: colours a sixteenth
    of the range apart count as one), and a state picture redrawing part of a close-up
    shows the same ground as the close-up around it."""

    world: worldmod.World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def svg(self, name: str) -> str:
        w, h = self.world.sizes[name]
        pic = svgmod.Svg(w, h)
        registry.DRAWERS[name](pic, self.world, name)
        return pic.to_string()

    def test_no_close_up_is_mostly_one_colour(self) -> None:
        for name in sorted(n for n in self.world.sizes if n.startswith("closeup_")):
            with self.subTest(picture=name):
                counts: dict[tuple[int, int, int], int] = {}
                for row in rendered(self.svg(name), 108):
                    for r, g, b in row:
                        key = (r >> 4, g >> 4, b >> 4)
                        counts[key] = counts.get(key, 0) + 1
                share = max(counts.values()) / sum(counts.values())
                self.assertLess(share, 0.5)

    def test_a_state_picture_shows_its_close_ups_ground(self) -> None:
        """The playing music box redraws its close-up's middle: outside the box itself it
        must be the close-up's own ground, not a cloth or another room's."""
        import pic_closeups
        look = self.world.closeups["ITEM10_1"]
        region = next(s["region"] for s in look.entry["states"] if s["name"] == "Playing")
        scale = 4
        whole = rendered(self.svg("closeup_ITEM10_1"), 1080 // scale)
        state = rendered(self.svg("state_item10_1_playing"), region[2] // scale)
        box = pic_closeups.held_box(look)
        for sx, sy in ((8, 8), (region[2] - 8, 8), (8, region[3] - 8),
                       (region[2] - 8, region[3] - 8)):
            x, y = region[0] + sx, region[1] + sy
            if box.x <= x <= box.right and box.y <= y <= box.bottom:
                continue
            with self.subTest(at=(x, y)):
                a = whole[y // scale][x // scale]
                b = state[sy // scale][sx // scale]
                self.assertLessEqual(max(abs(p - q) for p, q in zip(a, b)), 12, (a, b))




@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert (librsvg2-bin) draws the SVG")
class GreyedButton(unittest.TestCase):
    world: worldmod.World

    @classmethod
    def setUpClass(cls) -> None:
        cls.world = worldmod.World()
        make_art.load_drawers()

    def test_continue_without_a_save_is_grey_and_its_caption_legible(self) -> None:
        """The greyed continue button was a dark veil over the button and its caption, which
        read at 3:1; the grey now lies under the caption."""
        title = scene("vexatitle")["objects"][0]
        names = [c["name"] for c in child(title, "Continue")["children"]]
        self.assertLess(names.index("Dim"), names.index("Label"))
        w, h = self.world.sizes["continue"]
        faces = []
        for layers in (["continue"], ["continue", "button_dim"]):
            pic = svgmod.Svg(w, h)
            for name in layers:
                registry.DRAWERS[name](pic, self.world, name)
            faces.append(rendered(pic.to_string(), w)[h // 2][w // 2])
        plain, greyed = faces
        self.assertGreaterEqual(contrast(greyed, TEXT), 4.5, greyed)
        self.assertLess(max(greyed) - min(greyed), (max(plain) - min(plain)) / 3, (plain, greyed))


if __name__ == "__main__":
    unittest.main()
