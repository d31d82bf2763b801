"""The level description as the art generator sees it: each view's room, wall, what it
shows, its hotspots and writing by name, and the size each picture is drawn at."""
from __future__ import annotations

import json
import pathlib
from typing import Any

# The level's JSON as parsed: its objects keep whatever fields the level gives them.
Json = dict[str, Any]

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVEL = ROOT / "assets" / "level" / "world.json"
SCENES = ROOT / "assets" / "scenes"


class Box(tuple[float, float, float, float]):
    """x, y, w, h on the design screen (y down), with the centre and edges at hand."""

    @property
    def x(self) -> float:
        return self[0]

    @property
    def y(self) -> float:
        return self[1]

    @property
    def w(self) -> float:
        return self[2]

    @property
    def h(self) -> float:
        return self[3]

    @property
    def cx(self) -> float:
        return self[0] + self[2] / 2

    @property
    def cy(self) -> float:
        return self[1] + self[3] / 2

    @property
    def right(self) -> float:
        return self[0] + self[2]

    @property
    def bottom(self) -> float:
        return self[1] + self[3]


    def inset(self, d: float) -> Box:
        return Box((self[0] + d, self[1] + d, self[2] - 2 * d, self[3] - 2 * d))


def box(x: float, y: float, w: float, h: float) -> Box:
    return Box((x, y, w, h))


class Look:
    """One view (number) or close-up (name) of the level."""

    def __init__(self, entry: Json, kesi: Json) -> None:
        self.entry = entry
        self.number = entry.get("view")
        self.name = entry.get("name")
        self.room: str = entry.get("room", "")   # a close-up's is empty: see closeup_grounds
        self.wall = entry.get("wall")
        self.shows = entry.get("shows", "")
        self.note = entry.get("note", "")
        self.objects = entry.get("objects", {})
        self.hotspots = {h["name"]: Box(h["region"]) for h in entry.get("hotspots", [])}
        self.writing = [Box(w["region"]) for w in entry.get("writing", [])]
        self.kesi = {int(k): kesi[str(k)] for k in entry.get("kesi", [])}

    def spot(self, name: str) -> Box:
        return self.hotspots[name]


class World:
    def __init__(self, level: Json | None = None) -> None:
        """`level`: the level description as parsed JSON, the bundled one if not given."""
        self.level = level or json.loads(LEVEL.read_text(encoding="utf-8"))
        kesi = self.level.get("kesi", {})
        self.kesi = {int(k): v for k, v in kesi.items()}
        self.views = {v["view"]: Look(v, kesi) for v in self.level["views"]}
        self.closeups = {c["name"]: Look(c, kesi) for c in self.level["closeUps"]}
        self.items = {i["item"]: i for i in self.level["items"]}
        self.sizes = picture_sizes()


def picture_sizes() -> dict[str, tuple[int, int]]:
    """Every picture that the scenes name, with the size of the first object showing it."""
    sizes: dict[str, tuple[int, int]] = {}
    # pictures a dial swaps in: drawn at the size of the dial's first picture
    swapped: list[list[str]] = []

    def walk(node: object) -> None:
        if isinstance(node, dict):
            fields = node.get("fields")
            if isinstance(fields, dict) and isinstance(fields.get("boxPicture"), list):
                swapped.append(fields["boxPicture"])
            slider = node.get("slider")
            if isinstance(slider, dict):
                # groove and filled share as the game draws them (0.3 of the height), the
                # knob a square as high as the slider
                w, h = (node.get("size") or [700, 120])[:2]
                for key in ("track", "filled"):
                    if isinstance(slider.get(key), str):
                        sizes.setdefault(slider[key], (int(w), int(round(h * 0.3))))
                if isinstance(slider.get("knob"), str):
                    sizes.setdefault(slider["knob"], (int(h), int(h)))
            image = node.get("image")
            if isinstance(image, dict) and isinstance(image.get("picture"), str):
                size = node.get("size") or [1080, 1920]
                sizes.setdefault(image["picture"], (int(size[0]), int(size[1])))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for f in sorted(SCENES.glob("*.json")):
        if f.name != "scenes.json":
            walk(json.loads(f.read_text(encoding="utf-8")))
    for names in swapped:
        size = next((sizes[n] for n in names if n in sizes), (180, 200))
        for n in names:
            sizes.setdefault(n, size)
    return sizes
