"""The types the drawing modules share, named once: a picture, the level, a box on the
design screen, a point, a colour and the things a drawer is handed."""
from typing import AbstractSet, Callable, Protocol

from materials import Area, Light
from svg import Colour, Point, Rect, Stops, Style, Svg
from world import Box, Look, World

# The names of the things a state view shows (its level's flags that are set).
Shown = AbstractSet[str]
# What draws one picture: (svg, world, name), registered by name in registry.py.
Drawer = Callable[[Svg, World, str], None]


class ViewDrawer(Protocol):
    """A view's drawer that draws it as the level's flags leave it (a state picture draws
    the view again with the state's words in `shown`)."""

    def __call__(self, svg: Svg, world: World, name: str, shown: Shown = ...) -> None: ...

__all__ = ["Area", "Box", "Colour", "Drawer", "Light", "Look", "Point", "Rect", "Shown", "Stops",
           "Style", "Svg", "ViewDrawer",
           "World"]
