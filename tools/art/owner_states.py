"""State pictures for the owner's room, the storehouse and the yard.

A state picture is its view's own drawing made again with the thing in its other state,
cut to the state's region: so the overlay matches the picture round it to the pixel, and
a change to a view's drawing changes its states with it.

    register(world, 176, draw_north, {"DoorOpen": {"door": "open"}})

draws `state_view176_dooropen` by calling `draw_north(svg, world, "view176", door="open")`
shifted so that the region's corner is the picture's origin."""
from __future__ import annotations

from typing import Callable

from art_types import Drawer, Svg, World
import registry
import world as worldmod
from world import Json


def _region(world: World, view: int, state: str) -> list[float]:
    for st in world.views[view].entry.get("states", []):
        if st["name"] == state:
            return st["region"]
    raise KeyError(f"view {view} has no state {state!r} in the level data")


def overlay(view: int, state: str, draw: Callable[..., None],
            kwargs: dict[str, object]) -> Drawer:
    def drawer(svg: Svg, world: World, name: str) -> None:
        x, y, _, _ = _region(world, view, state)
        with svg.group(f"translate({-x} {-y})"):
            draw(svg, world, f"view{view:03d}", **kwargs)
    return drawer


def register(view: int, draw: Callable[..., None],
             states: dict[str, dict[str, object]]) -> None:
    """Register the overlays of `view`: states maps a state's name (as in the level data) to
    the keyword arguments that draw the view in that state. Only states the level names are
    registered, so the picture list follows the data."""
    names = {st["name"] for st in _level_view(view).get("states", [])}
    missing = sorted(set(states) - names)
    if missing:
        raise SystemExit(f"tools/art: view {view} draws states the level lacks: {missing}")
    registry.draws_each({f"state_view{view:03d}_{s.lower()}": overlay(view, s, draw, kw)
                         for s, kw in states.items()})


_LEVEL: dict[int, Json] | None = None


def _level_view(view: int) -> Json:
    global _LEVEL
    if _LEVEL is None:
        import json
        level = json.loads(worldmod.LEVEL.read_text(encoding="utf-8"))
        _LEVEL = {v["view"]: v for v in level["views"]}
    return _LEVEL[view]
