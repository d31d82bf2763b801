"""State pictures of the boiler room and the lobby: each is its view drawn whole as it looks
in that state, shifted so that the state's own frame (its region in the level data) holds
exactly the part of the view that changes. Drawing the whole view, rather than the changed
thing alone, keeps the wall, the shadows and whatever stands in front the same as on the
view under it, so the overlay cannot drift from its surroundings.

    state(40, "HatchOpen", lambda svg, world: wall_north(svg, world, hot=True))

registers `state_view040_hatchopen`. STATES keeps every one for the tests."""
from __future__ import annotations

from typing import Callable

from art_types import Svg, World
import registry
from world import Box

# draws the whole view in one state
StateDrawer = Callable[[Svg, World], None]
STATES: dict[tuple[int, str], StateDrawer] = {}   # (view, state name) -> its drawer


def region(world: World, view: int, name: str) -> Box:
    for s in world.views[view].entry.get("states", []):
        if s["name"] == name:
            return Box(s["region"])
    raise KeyError(f"view {view} has no state {name!r} in the level data")


def state(view: int, name: str, draw_view: StateDrawer) -> None:
    STATES[(view, name)] = draw_view

    def draw(svg: Svg, world: World, _picture: str) -> None:
        r = region(world, view, name)
        with svg.group(f"translate({-r.x} {-r.y})"):
            draw_view(svg, world)

    registry.draws_each({f"state_view{view:03d}_{name.lower()}": draw})
