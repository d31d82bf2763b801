"""A small SVG writer for the generated art: the shapes that SDL2_image's SVG reader draws
(rectangles, circles, ellipses, polygons, paths, linear and radial gradients, dashes) and
nothing it ignores (no <text>, no filters). Output is deterministic: numbers are rounded and
attributes written in a fixed order, so an unchanged picture gives the same bytes."""


def _num(v):
    if isinstance(v, float):
        v = round(v, 1)
        if v == int(v):
            v = int(v)
    return str(v)


def _pct(v):
    """Gradient geometry as a share of the shape's box: SDL2_image's reader takes bare
    numbers as pixels, so 0..1 is written as per cent."""
    if isinstance(v, str):  # already written as the caller wants it ("40%")
        return v
    return f"{_num(float(v) * 100)}%"


def _attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{_num(v)}"')
    return " ".join(out)


class Svg:
    """One picture of `width` × `height` units (its size on the design screen)."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._ids = 0
        self._stack = []
        # the room whose light the picture is drawn in: its backdrop sets it, and the
        # furniture and props drawn over it cast their shade the same way
        self.room: str | None = None

    # Style keywords shared by every shape: fill, stroke, stroke_width (default 0 when there
    # is no stroke), opacity, fill_opacity, stroke_dasharray, stroke_linecap, stroke_linejoin.
    def _shape(self, tag, geometry, style):
        style = dict(style)
        style.setdefault("fill", "none")
        if "stroke" in style and "stroke_width" not in style:
            style["stroke_width"] = 6
        if style.get("stroke_width") and "stroke_linejoin" not in style:
            style["stroke_linejoin"] = "round"
        self._body.append(f"<{tag} {_attrs({**geometry, **style})}/>")

    def rect(self, x, y, w, h, rx=0, **style):
        self._shape("rect", {"x": x, "y": y, "width": w, "height": h,
                             "rx": rx or None}, style)

    def circle(self, cx, cy, r, **style):
        self._shape("circle", {"cx": cx, "cy": cy, "r": r}, style)

    def ellipse(self, cx, cy, rx, ry, **style):
        self._shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, style)

    def line(self, x1, y1, x2, y2, **style):
        style.setdefault("stroke_linecap", "round")
        self._shape("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, style)

    def polygon(self, points, **style):
        self._shape("polygon", {"points": " ".join(f"{_num(x)},{_num(y)}" for x, y in points)},
                    style)

    def polyline(self, points, **style):
        style.setdefault("stroke_linecap", "round")
        self._shape("polyline",
                    {"points": " ".join(f"{_num(x)},{_num(y)}" for x, y in points)}, style)

    def path(self, d, **style):
        self._shape("path", {"d": d}, style)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient (stops: [(offset 0..1, colour)]) over the shape's box; returns
        the fill value to use."""
        self._ids += 1
        gid = f"g{self._ids}"
        s = "".join(f'<stop offset="{_num(o)}" stop-color="{c}"/>' for o, c in stops)
        self._defs.append(f'<linearGradient id="{gid}" x1="{_pct(x1)}" y1="{_pct(y1)}" '
                          f'x2="{_pct(x2)}" y2="{_pct(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._ids += 1
        gid = f"g{self._ids}"
        s = "".join(f'<stop offset="{_num(o)}" stop-color="{c}"/>' for o, c in stops)
        self._defs.append(f'<radialGradient id="{gid}" cx="{_pct(cx)}" cy="{_pct(cy)}" '
                          f'r="{_pct(r)}">{s}</radialGradient>')
        return f"url(#{gid})"

    def group(self, transform=None, opacity=None):
        """`with svg.group("translate(10 20) rotate(5)"):` nests the shapes drawn inside."""
        svg = self

        class _Group:
            def __enter__(self):
                svg._body.append(f"<g {_attrs({'transform': transform, 'opacity': opacity})}>")

            def __exit__(self, *exc):
                svg._body.append("</g>")

        return _Group()

    def text(self):
        raise NotImplementedError("SDL2_image draws no <text>: write words as scene text")

    def to_string(self):
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        body = "\n".join(self._body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_num(self.width)}" '
                f'height="{_num(self.height)}" viewBox="0 0 {_num(self.width)} '
                f'{_num(self.height)}">\n{defs}\n{body}\n</svg>\n')
