"""A small SVG writer for the generated art: the shapes that SDL2_image's SVG reader draws
(rectangles, circles, ellipses, polygons, paths, linear and radial gradients, dashes) and
nothing it ignores (no <text>, no filters). Output is deterministic: numbers are rounded and
attributes written in a fixed order, so an unchanged picture gives the same bytes."""
from __future__ import annotations

from typing import ContextManager, Iterable, Mapping

Point = tuple[float, float]
# x, y, w, h: a region as the level writes it (world.Box is one with its edges at hand).
Rect = tuple[float, float, float, float]
Colour = str  # "#rrggbb", or a gradient's "url(#gN)"
# A style keyword's value (fill, stroke_width, opacity...); None leaves it unwritten.
Style = str | float | None
# A gradient's stops: (offset 0..1, colour).
Stops = Iterable[tuple[float, Colour] | tuple[float, Colour, float]]


def _num(v: float | str, places: int = 1) -> str:
    if isinstance(v, float):
        v = round(v, places)
        if v == int(v):
            v = int(v)
    return str(v)


def _alpha(v: float | str) -> str:
    """An opacity to three places: rounded to one like a length, a faint 0.05 would be
    drawn as 0.1 and a 0.04 not at all."""
    return _num(v, 3)


def _pct(v: float | str) -> str:
    """Gradient geometry as a share of the shape's box: SDL2_image's reader takes bare
    numbers as pixels, so 0..1 is written as per cent."""
    if isinstance(v, str):  # already written as the caller wants it ("40%")
        return v
    return f"{_num(float(v) * 100)}%"


def _stops(stops: Stops) -> str:
    """Gradient stops as (offset, colour) or (offset, colour, opacity): an opacity lets a
    shade fade out to nothing instead of ending in a hard edge."""
    out = []
    for stop in stops:
        o, c, *alpha = stop
        a = f' stop-opacity="{_alpha(alpha[0])}"' if alpha else ""
        out.append(f'<stop offset="{_num(o)}" stop-color="{c}"{a}/>')
    return "".join(out)


def _attrs(d: Mapping[str, Style]) -> str:
    out = []
    for k, v in d.items():
        if v is None:
            continue
        name = k.replace("_", "-")
        out.append(f'{name}="{_alpha(v) if name.endswith("opacity") else _num(v)}"')
    return " ".join(out)


class Svg:
    """One picture of `width` × `height` units (its size on the design screen)."""

    def __init__(self, width: float, height: float) -> None:
        self.width = width
        self.height = height
        self._defs: list[str] = []
        self._body: list[str] = []
        self._ids = 0
        self._stack: list[str] = []
        # the room whose light the picture is drawn in: its backdrop sets it, and the
        # furniture and props drawn over it cast their shade the same way
        self.room: str | None = None
        # the picture's name ("view040", "state_view040_fireLit"): textures seed by its view,
        # so two views of one room do not show the same flecks and cracks
        self.name: str = ""

    # Style keywords shared by every shape: fill, stroke, stroke_width (default 0 when there
    # is no stroke), opacity, fill_opacity, stroke_dasharray, stroke_linecap, stroke_linejoin.
    def _shape(self, tag: str, geometry: Mapping[str, Style], style: Mapping[str, Style]) -> None:
        style = dict(style)
        style.setdefault("fill", "none")
        if "stroke" in style and "stroke_width" not in style:
            style["stroke_width"] = 6
        if style.get("stroke_width") and "stroke_linejoin" not in style:
            style["stroke_linejoin"] = "round"
        self._body.append(f"<{tag} {_attrs({**geometry, **style})}/>")

    def rect(self, x: float, y: float, w: float, h: float, /, rx: Style = 0,
             **style: Style) -> None:
        self._shape("rect", {"x": x, "y": y, "width": w, "height": h,
                             "rx": rx or None}, style)

    def circle(self, cx: float, cy: float, r: float, /, **style: Style) -> None:
        self._shape("circle", {"cx": cx, "cy": cy, "r": r}, style)

    def ellipse(self, cx: float, cy: float, rx: float, ry: float, /, **style: Style) -> None:
        self._shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, style)

    def line(self, x1: float, y1: float, x2: float, y2: float, /, **style: Style) -> None:
        style.setdefault("stroke_linecap", "round")
        self._shape("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, style)

    def polygon(self, points: Iterable[Point], /, **style: Style) -> None:
        self._shape("polygon", {"points": " ".join(f"{_num(x)},{_num(y)}" for x, y in points)},
                    style)

    def polyline(self, points: Iterable[Point], /, **style: Style) -> None:
        style.setdefault("stroke_linecap", "round")
        self._shape("polyline",
                    {"points": " ".join(f"{_num(x)},{_num(y)}" for x, y in points)}, style)

    def path(self, d: str, /, **style: Style) -> None:
        self._shape("path", {"d": d}, style)

    def linear(self, stops: Stops, x1: float | str = 0, y1: float | str = 0, x2: float | str = 0,
               y2: float | str = 1) -> str:
        """A linear gradient (stops: [(offset 0..1, colour)]) over the shape's box; returns
        the fill value to use."""
        self._ids += 1
        gid = f"g{self._ids}"
        s = _stops(stops)
        self._defs.append(f'<linearGradient id="{gid}" x1="{_pct(x1)}" y1="{_pct(y1)}" '
                          f'x2="{_pct(x2)}" y2="{_pct(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops: Stops, cx: float | str = 0.5, cy: float | str = 0.5,
               r: float | str = 0.5) -> str:
        self._ids += 1
        gid = f"g{self._ids}"
        s = _stops(stops)
        self._defs.append(f'<radialGradient id="{gid}" cx="{_pct(cx)}" cy="{_pct(cy)}" '
                          f'r="{_pct(r)}">{s}</radialGradient>')
        return f"url(#{gid})"

    def group(self, transform: str | None = None,
              opacity: float | None = None) -> ContextManager[None]:
        """`with svg.group("translate(10 20) rotate(5)"):` nests the shapes drawn inside."""
        svg = self

        class _Group:
            def __enter__(self) -> None:
                svg._body.append(f"<g {_attrs({'transform': transform, 'opacity': opacity})}>")

            def __exit__(self, *exc: object) -> None:
                svg._body.append("</g>")

        return _Group()

    def text(self) -> None:
        raise NotImplementedError("SDL2_image draws no <text>: write words as scene text")

    def to_string(self) -> str:
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        body = "\n".join(self._body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_num(self.width)}" '
                f'height="{_num(self.height)}" viewBox="0 0 {_num(self.width)} '
                f'{_num(self.height)}">\n{defs}\n{body}\n</svg>\n')
