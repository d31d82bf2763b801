"""The types the drawing modules share, named once: a picture, the level, a box on the
design screen, a point, a colour and the things a drawer is handed."""
from typing import AbstractSet, Callable

from materials import Area, Light
from svg import Colour, Point, Rect, Stops, Style, Svg
from world import Box, Look, World

# The names of the things a state view shows (its level's flags that are set).
Shown = AbstractSet[str]
# What draws one picture: (svg, world, name), registered by name in registry.py.
Drawer = Callable[[Svg, World, str], None]

__all__ = ["Area", "Box", "Colour", "Drawer", "Light", "Look", "Point", "Rect", "Shown", "Stops",
           "Style", "Svg", "World"]
