"""The little life over the views: the frames of each loop in a view's or close-up's `life`
(steam over the hot tub, a drip at the turned-off tap, the firebox's glow, the cat's tail),
drawn on clear ground at the loop's region. A loop is named by its kind, which picks the
drawer: `{"name": "Steam", "region": [...], "frames": 4, ...}` on view 43 gives
`life_view043_steam_1` … `_4`, drawn by `steam`.

Each drawer draws frame k of n (k from 0) in the picture's own box, so that the same loop
fits any region; only the tail needs to know where the cat's own tail ends (TAILS)."""
import json
import math

import palette as P
import registry
import world as worldmod


def _sway(phase):
    return math.sin(2 * math.pi * phase)


def steam(svg, k, n, _where):
    """Wisps of steam as the bath hall draws them, pale wavy strokes, whose waves climb a
    little each frame and thin out towards the top, with a soft puff breaking off each."""
    w, h = svg.width, svg.height
    wisps = max(2, round(w / 170))
    gap = w / wisps
    width = max(5, min(gap * 0.1, h * 0.08))
    for i in range(wisps):
        x0 = gap * (i + 0.5)
        shift = k / n + i * 0.31
        points = []
        for j in range(13):
            t = j / 12
            points.append((x0 + gap * 0.16 * math.sin(2 * math.pi * (t * 1.1 - shift)),
                           h - width - (h - 2 * width) * t))
        for part, opacity in enumerate((0.6, 0.4, 0.2)):
            svg.polyline(points[part * 4:part * 4 + 5], stroke=P.STEAM, stroke_width=width,
                         opacity=opacity)
        phase = (k / n + i * 0.37) % 1.0
        r = width * (1.2 + phase)
        svg.ellipse(x0 + gap * 0.16 * _sway(phase), h * (0.6 - 0.5 * phase), r * 1.3, r,
                    fill=P.STEAM, fill_opacity=round(0.45 * (1 - phase), 2))


def drip(svg, k, n, _where):
    """A drop falls from the top of the region to its bottom over the first frames, and
    the last frame is its splash: a flat ring and two flecks."""
    w, h = svg.width, svg.height
    cx, r = w / 2, min(w * 0.3, h * 0.08)
    if k < n - 1:
        y = r * 2 + (h - r * 5) * (k / max(1, n - 2)) ** 1.6   # it speeds up as it falls
        stretch = 1 + 0.5 * k / max(1, n - 2)
        svg.path(f"M {cx} {y - r * 1.8 * stretch} C {cx + r * 0.4} {y - r * 0.9} {cx + r} "
                 f"{y - r * 0.3} {cx + r} {y + r * 0.2} A {r} {r} 0 0 1 {cx - r} {y + r * 0.2} "
                 f"C {cx - r} {y - r * 0.3} {cx - r * 0.4} {y - r * 0.9} {cx} {y - r * 1.8 * stretch} Z",
                 fill=P.WATER_LIGHT, stroke=P.WATER, stroke_width=max(2, r * 0.25))
        return
    base = h - r * 1.2
    svg.ellipse(cx, base, r * 1.8, r * 0.45, stroke=P.WATER, stroke_width=max(2, r * 0.2))
    for s in (-1, 1):
        svg.circle(cx + s * r * 1.3, base - r * 1.4, r * 0.3, fill=P.WATER_LIGHT, stroke=P.WATER,
                   stroke_width=max(1, r * 0.12))


def glow(svg, k, n, _where):
    """The fire breathing: a warm haze over the coals, brighter and dimmer frame by frame,
    small tongues of flame licking up between the big ones, and sparks rising."""
    w, h = svg.width, svg.height
    bright = 0.5 + 0.5 * math.sin(2 * math.pi * k / n)
    cx = w * (0.5 + 0.05 * math.sin(2 * math.pi * (k / n + 0.3)))
    for layer in range(3):
        s = 1 - 0.25 * layer
        svg.ellipse(cx, h * 0.6, w * 0.42 * s, h * 0.32 * s, fill=P.FIRE_LIGHT,
                    fill_opacity=round(0.04 + 0.08 * bright, 2))
    base = h * 0.57
    for i, x in enumerate((0.27, 0.45, 0.63, 0.8)):
        tall = h * (0.08 + 0.16 * (0.5 + 0.5 * math.sin(2 * math.pi * (k / n + i * 0.29))))
        half = w * 0.035
        x *= w
        tongue = (f"M {x - half} {base} C {x - half} {base - tall * 0.5} {x} {base - tall * 0.7} "
                  f"{x + half * 0.3} {base - tall} C {x + half * 0.6} {base - tall * 0.6} {x + half} "
                  f"{base - tall * 0.4} {x + half} {base} Z")
        svg.path(tongue, fill=P.FIRE, stroke=P.INK, stroke_width=max(1.5, w * 0.006))
    for i in range(3):
        phase = (k / n + i / 3) % 1.0
        x = w * (0.3 + 0.2 * i) + w * 0.05 * _sway(phase)
        y = h * (0.55 - 0.45 * phase)
        svg.circle(x, y, max(2.5, w * 0.016 * (1 - phase * 0.5)), fill=P.FIRE_LIGHT,
                   fill_opacity=round(1 - 0.6 * phase, 2))


# Where the sleeping cat's own tail ends on each view it sleeps on, as the boiler room draws
# it: the end point, the way the tail runs there (a unit vector) and its outline's width.
TAILS = {
    "view062": ((420, 867), (-0.919, -0.395), 60.2),
    "view076": ((480, 1232), (-0.941, -0.339), 25.2),
}
TAIL_SWING = (165, 150, 135, 150)   # the tip's heading in each frame, degrees (y down)


def tail(svg, k, _n, where):
    """The tip of the cat's tail flicking over the lid's edge: a short piece that starts
    inside the drawn tail (so no seam shows) and turns down a little more each frame, then
    back."""
    (ex, ey), (tx, ty), ink = TAILS[where["prefix"]]
    ox, oy = where["region"][:2]
    ex, ey = ex - ox, ey - oy
    sx, sy = ex - tx * ink * 0.3, ey - ty * ink * 0.3
    heading = math.radians(TAIL_SWING[k % len(TAIL_SWING)])
    length = ink * 1.2
    qx, qy = ex + tx * length * 0.3, ey + ty * length * 0.3
    px, py = ex + math.cos(heading) * length, ey + math.sin(heading) * length
    d = f"M {sx} {sy} L {ex} {ey} Q {qx} {qy} {px} {py}"
    dark = ink * 0.09 / 0.14   # the fur inside the outline, as the cat is drawn
    svg.path(d, stroke=P.INK, stroke_width=ink, stroke_linecap="butt")
    svg.circle(px, py, ink / 2, fill=P.INK)
    svg.path(d, stroke=P.STONE_DARK, stroke_width=dark, stroke_linecap="butt")
    svg.circle(px, py, dark / 2, fill=P.STONE_DARK)


KINDS = {"steam": steam, "drip": drip, "glow": glow, "tail": tail}


def loops():
    """Every loop of the level: (prefix, kind, frames, region), prefix as in the picture
    names (view043, item10_1)."""
    level = json.loads(worldmod.LEVEL.read_text(encoding="utf-8"))
    places = [(f"view{v['view']:03d}", v) for v in level["views"]]
    places += [(c["name"].lower(), c) for c in level["closeUps"]]
    return [(prefix, life["name"].lower(), life["frames"], life["region"])
            for prefix, place in places for life in place.get("life", [])]


def _register():
    for prefix, kind, frames, region in loops():
        if kind not in KINDS:
            raise SystemExit(f"tools/art: {prefix}: no drawer for a life named {kind!r} "
                             f"(one of {', '.join(KINDS)})")
        where = {"prefix": prefix, "region": region}
        for k in range(frames):
            def draw(svg, _world, _name, k=k, frames=frames, kind=kind, where=where):
                KINDS[kind](svg, k, frames, where)
            registry.draws_each({f"life_{prefix}_{kind}_{k + 1}": draw})


_register()
