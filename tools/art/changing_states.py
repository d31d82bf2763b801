"""State pictures drawn by the view's own drawer: the view is drawn again as the flags leave
it (the state's `shown` words), and the picture, the size of the state's region, keeps only
what lies inside that region. So the drawing around the change is the view's own, stroke
for stroke, and the view and its state cannot drift apart."""
from __future__ import annotations

from typing import Iterable, Mapping

from art_types import Drawer, Shown, Svg, ViewDrawer, World
import registry
from world import Box


def state_region(world: World, view: int, name: str) -> Box:
    for st in world.views[view].entry.get("states", []):
        if st["name"] == name:
            return Box(st["region"])
    raise KeyError(f"view {view} has no state {name!r} in the level data")


def register(view_drawers: Mapping[int, ViewDrawer],
             table: Iterable[tuple[int, str, Shown]]) -> None:
    """table: (view, state name, words the view is drawn with); view_drawers: view number ->
    drawer(svg, world, name, shown=frozenset())."""
    def make(view: int, state: str, shown: Shown) -> Drawer:
        def draw(svg: Svg, world: World, name: str) -> None:
            r = state_region(world, view, state)
            with svg.group(f"translate({-r.x} {-r.y})"):
                view_drawers[view](svg, world, f"view{view:03d}", shown=frozenset(shown))
        return draw
    registry.draws_each({f"state_view{view:03d}_{state.lower()}": make(view, state, shown)
                         for view, state, shown in table})
