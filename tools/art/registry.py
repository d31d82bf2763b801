"""Which function draws which picture. Each pic_*.py module registers its drawers when it is
imported: `@draws("title", "title_cover")` or `draws_each({"view001": fn, ...})`. A drawer
takes (svg, world, name) and draws on an Svg already sized to the picture."""
from __future__ import annotations

from typing import Callable

from art_types import Drawer

DRAWERS: dict[str, Drawer] = {}
OWNERS: dict[str, str] = {}


def draws(*names: str) -> Callable[[Drawer], Drawer]:
    def wrap(fn: Drawer) -> Drawer:
        for n in names:
            _add(n, fn)
        return fn
    return wrap


def draws_each(table: dict[str, Drawer]) -> None:
    for n, fn in table.items():
        _add(n, fn)


def _add(name: str, fn: Drawer) -> None:
    if name in DRAWERS:
        raise SystemExit(f"tools/art: picture {name!r} is drawn by both "
                         f"{OWNERS[name]} and {fn.__module__}")
    DRAWERS[name] = fn
    OWNERS[name] = fn.__module__
