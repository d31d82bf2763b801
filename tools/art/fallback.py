"""What a picture without a drawer of its own looks like: the room's backdrop with a plain
shape in every hotspot, so the game stays playable while the art is being drawn. make_art.py
lists every picture drawn this way."""
from __future__ import annotations

from art_types import Svg, World
import backdrop
import palette as P


def draw(svg: Svg, world: World, name: str) -> None:
    if name.startswith("view") and name[4:].isdigit():
        look = world.views[int(name[4:])]
        (backdrop.wall_view if look.wall else backdrop.near_view)(svg, look.room)
        for box in look.hotspots.values():
            b = box.inset(20)
            svg.rect(b.x, b.y, b.w, b.h, rx=24, fill=P.WOOD_LIGHT, stroke=P.INK)
        return
    if name.startswith("closeup_"):
        backdrop.closeup(svg)
        svg.circle(540, 960, 260, fill=P.BRASS, stroke=P.INK)
        return
    svg.rect(3, 3, svg.width - 6, svg.height - 6, rx=min(svg.width, svg.height) / 8,
             fill=P.PAPER, stroke=P.INK, stroke_width=P.THIN)
