"""Where each shape of a drawn picture lies on the screen, for checks that the things in a
view keep clear of the screen's furniture. `record(drawer, world, name, size)` draws the
picture on a recording Svg and returns the boxes (x0, y0, x1, y1) of every shape drawn
outside the backdrop (the wall, the top strip, the bar band and a close view's floor,
which belong under everything), each through its groups' transforms and widened by half
its stroke."""
from __future__ import annotations

import contextlib
import math
import re
from types import ModuleType, TracebackType
from typing import Any, Callable, ContextManager, Iterator, Mapping

from art_types import Drawer, Point, World
import backdrop
import props
import svg as svgmod

_NUM = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
_TOKEN = re.compile(rf"[MmLlHhVvCcSsQqTtAaZz]|{_NUM}")
# An affine matrix (a, b, c, d, e, f), and a shape's bounds (x0, y0, x1, y1, its tag).
Matrix = tuple[float, ...]
Bounds = tuple[float, float, float, float, str]
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def compose(a: Matrix, b: Matrix) -> Matrix:
    """Affine matrices as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def parse_transform(text: str | None) -> Matrix:
    m: Matrix = (1, 0, 0, 1, 0, 0)
    for op, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(_NUM, args)]
        t: Matrix
        if op == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif op == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif op == "rotate":
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            c, s = math.cos(a), math.sin(a)
            t = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        elif op == "matrix":
            t = tuple(v)
        else:
            raise ValueError(f"unknown transform {op!r}")
        m = compose(m, t)
    return m


def _arc_points(x1: float, y1: float, rx: float, ry: float, phi: float, large: int, sweep: int,
                x2: float, y2: float, n: int = 24) -> list[Point]:
    """Points along an SVG elliptical arc (the endpoint-to-centre conversion of SVG 1.1
    F.6.5)."""
    if rx == 0 or ry == 0 or (x1, y1) == (x2, y2):
        return [(x2, y2)]
    rx, ry, p = abs(rx), abs(ry), math.radians(phi)
    cp, sp = math.cos(p), math.sin(p)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    xp, yp = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = xp * xp / (rx * rx) + yp * yp / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp
    den = rx * rx * yp * yp + ry * ry * xp * xp
    k = math.sqrt(max(0, num / den)) * (-1 if large == sweep else 1)
    cxp, cyp = k * rx * yp / ry, -k * ry * xp / rx
    cx = cp * cxp - sp * cyp + (x1 + x2) / 2
    cy = sp * cxp + cp * cyp + (y1 + y2) / 2
    ang = lambda ux, uy, vx, vy: math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
    t1 = ang(1, 0, (xp - cxp) / rx, (yp - cyp) / ry)
    dt = ang((xp - cxp) / rx, (yp - cyp) / ry, (-xp - cxp) / rx, (-yp - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    out = []
    for i in range(1, n + 1):
        t = t1 + dt * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + cp * ex - sp * ey, cy + sp * ex + cp * ey))
    return out


def path_points(d: str) -> list[Point]:
    """The points that bound a path: its ends, its curves' control points (a Bézier lies in
    their hull) and points along its arcs."""
    tokens = _TOKEN.findall(d)
    pts: list[Point] = []
    i, cmd = 0, None
    x = y = sx = sy = 0.0
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        if cmd is None:
            raise ValueError(f"path {d[:40]!r} does not start with a command")
        up, rel = cmd.upper(), cmd.islower()
        n = _ARGS[up]
        v = [float(t) for t in tokens[i:i + n]]
        i += n
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if up == "H":
            x = v[0] + (x if rel else 0)
        elif up == "V":
            y = v[0] + (y if rel else 0)
        elif up == "A":
            nx, ny = v[5] + ox, v[6] + oy
            pts += _arc_points(x, y, v[0], v[1], v[2], int(v[3]), int(v[4]), nx, ny)
            x, y = nx, ny
        else:
            coords = [(v[j] + ox, v[j + 1] + oy) for j in range(0, n, 2)]
            pts += coords
            x, y = coords[-1]
            if up == "M":
                sx, sy = x, y
                cmd = "l" if rel else "L"   # further pairs after a move are lines
        pts.append((x, y))
    return pts


def _local_points(tag: str, g: Mapping[str, Any]) -> list[Point]:
    f = lambda k: float(g[k])
    if tag == "rect":
        return [(f("x"), f("y")), (f("x") + f("width"), f("y") + f("height")),
                (f("x") + f("width"), f("y")), (f("x"), f("y") + f("height"))]
    if tag in ("circle", "ellipse"):
        rx = f("r") if tag == "circle" else f("rx")
        ry = f("r") if tag == "circle" else f("ry")
        return [(f("cx") + rx * math.cos(t * math.pi / 8), f("cy") + ry * math.sin(t * math.pi / 8))
                for t in range(16)]
    if tag == "line":
        return [(f("x1"), f("y1")), (f("x2"), f("y2"))]
    if tag in ("polygon", "polyline"):
        nums = [float(v) for v in re.findall(_NUM, g["points"])]
        return list(zip(nums[::2], nums[1::2]))
    if tag == "path":
        return path_points(g["d"])
    raise ValueError(f"unknown shape {tag}")


class RecordingSvg(svgmod.Svg):
    def __init__(self, w: float, h: float) -> None:
        super().__init__(w, h)
        self.boxes: list[Bounds] = []
        self.quiet = 0
        self._matrices: list[Matrix] = [(1, 0, 0, 1, 0, 0)]

    def _shape(self, tag: str, geometry: Mapping[str, Any], style: Mapping[str, Any]) -> None:
        # read back as Svg writes them: numbers, and strings for points, d and colours
        super()._shape(tag, geometry, style)
        if self.quiet:
            return
        m = self._matrices[-1]
        pts = [(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])
               for x, y in _local_points(tag, geometry)]
        stroked = style.get("stroke") not in (None, "none")
        half = (style.get("stroke_width", 6) if stroked else 0) / 2
        half *= math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.boxes.append((min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half, tag))

    def group(self, transform: str | None = None,
              opacity: float | None = None) -> ContextManager[None]:
        inner = super().group(transform, opacity)
        rec = self

        class _Group:
            def __enter__(self) -> None:
                rec._matrices.append(compose(rec._matrices[-1], parse_transform(transform)))
                inner.__enter__()

            def __exit__(self, kind: type[BaseException] | None, exc: BaseException | None,
                         tb: TracebackType | None) -> None:
                rec._matrices.pop()
                inner.__exit__(kind, exc, tb)

        return _Group()


@contextlib.contextmanager
def _backdrop_unrecorded(svg: RecordingSvg) -> Iterator[None]:
    """The backdrop's drawers draw as ever, but what they draw is not recorded."""
    saved: list[tuple[ModuleType, str, Callable[..., None]]] = []
    for mod, fname in ((backdrop, "wall_view"), (backdrop, "near_view"),
                       (backdrop, "closeup"), (backdrop, "top_band"),
                       (backdrop, "bar_band"), (props, "floor_band")):
        fn = getattr(mod, fname)
        saved.append((mod, fname, fn))

        def quiet(*a: object, _fn: Callable[..., None] = fn, **k: object) -> None:
            svg.quiet += 1
            try:
                return _fn(*a, **k)
            finally:
                svg.quiet -= 1
        setattr(mod, fname, quiet)
    try:
        yield
    finally:
        for mod, fname, fn in saved:
            setattr(mod, fname, fn)


def record(drawer: Drawer, world: World, name: str, size: Point) -> list[Bounds]:
    svg = RecordingSvg(*size)
    with _backdrop_unrecorded(svg):
        drawer(svg, world, name)
    return svg.boxes
