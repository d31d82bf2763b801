"""Things every room has, drawn square on inside a box (x, y, w, h on the design screen):
doors, drawers, windows, shelves, boxes, padlocks, frames and the plain plaques that scene
text is written on. Rooms add their own things in their pic_*.py modules; a thing used by
more than one room belongs here."""
import palette as P


def shadow(svg, b, depth=18):
    """The soft shadow a thing casts on the wall behind it, down and to the right."""
    svg.rect(b.x + depth, b.y + depth, b.w, b.h, rx=12, fill=P.SHADOW, fill_opacity=0.18)


def plaque(svg, b, fill=P.PAPER, edge=P.WOOD_DARK):
    """A blank card or board for words the game writes over the picture in the player's
    language (a view's `writing` regions)."""
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, rx=14, fill=fill, stroke=edge, stroke_width=P.OUTLINE)


def sliding_door(svg, b, open_=False, fill=P.WOOD, paper=None):
    """A Japanese sliding door (fusuma or wooden door); open shows the dark gap."""
    shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DEEP, stroke=P.INK, stroke_width=P.OUTLINE)
    door_w = b.w if not open_ else b.w * 0.45
    svg.rect(b.x, b.y, door_w, b.h, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    if paper:
        svg.rect(b.x + 24, b.y + 24, door_w - 48, b.h * 0.55, fill=paper, stroke=P.INK,
                 stroke_width=P.THIN)
        for k in range(1, 4):
            x = b.x + 24 + (door_w - 48) * k / 4
            svg.line(x, b.y + 24, x, b.y + 24 + b.h * 0.55, stroke=P.INK, stroke_width=P.THIN)
    # the recessed finger pull
    svg.ellipse(b.x + door_w - 36, b.y + b.h * 0.55, 12, 26, fill=P.WOOD_DEEP)


def hinged_door(svg, b, open_=False, fill=P.WOOD, knob=P.BRASS):
    shadow(svg, b)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DEEP if open_ else fill, stroke=P.INK,
             stroke_width=P.OUTLINE)
    if open_:
        # the door swung towards the viewer: a narrow slanted leaf at the left
        leaf = [(b.x, b.y), (b.x - b.w * 0.22, b.y - 20), (b.x - b.w * 0.22, b.bottom + 20),
                (b.x, b.bottom)]
        svg.polygon(leaf, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
        return
    inset = min(b.w, b.h) * 0.12
    svg.rect(b.x + inset, b.y + inset, b.w - 2 * inset, b.h * 0.4 - inset, fill=fill,
             stroke=P.WOOD_DARK, stroke_width=P.THIN)
    svg.rect(b.x + inset, b.y + b.h * 0.5, b.w - 2 * inset, b.h * 0.5 - inset, fill=fill,
             stroke=P.WOOD_DARK, stroke_width=P.THIN)
    svg.circle(b.right - inset * 0.9, b.cy, max(10, b.w * 0.05), fill=knob, stroke=P.INK,
               stroke_width=P.THIN)


def drawer(svg, b, open_=False, fill=P.WOOD, inside=None):
    """A drawer front; open, it slides down towards the viewer showing its inside."""
    shadow(svg, b)
    if open_:
        svg.rect(b.x, b.y, b.w, b.h * 0.3, fill=P.WOOD_DEEP, stroke=P.INK,
                 stroke_width=P.OUTLINE)
        svg.polygon([(b.x - 20, b.y + b.h * 0.3), (b.right + 20, b.y + b.h * 0.3),
                     (b.right + 40, b.bottom), (b.x - 40, b.bottom)],
                    fill=inside or P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
        return
    svg.rect(b.x, b.y, b.w, b.h, rx=8, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(b.cx - b.w * 0.12, b.cy - 10, b.w * 0.24, 20, rx=10, fill=P.BRASS,
             stroke=P.INK, stroke_width=P.THIN)


def window(svg, b, frosted=False, outside=P.SKY, open_=False):
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    glass = P.STEAM if frosted else outside
    inner = b.inset(18)
    svg.rect(inner.x, inner.y, inner.w, inner.h, fill=glass)
    if not open_:
        svg.line(inner.cx, inner.y, inner.cx, inner.bottom, stroke=P.WOOD_DARK,
                 stroke_width=P.OUTLINE * 2)
        svg.line(inner.x, inner.cy, inner.right, inner.cy, stroke=P.WOOD_DARK,
                 stroke_width=P.OUTLINE)


def shelf(svg, b, boards=2, fill=P.WOOD):
    """An open shelf: boards across the box; things stand on y = board tops."""
    for k in range(boards):
        y = b.y + b.h * (k + 1) / boards - 22
        svg.rect(b.x, y, b.w, 22, fill=fill, stroke=P.INK, stroke_width=P.THIN)
    svg.rect(b.x, b.y, 16, b.h, fill=P.WOOD_DARK)
    svg.rect(b.right - 16, b.y, 16, b.h, fill=P.WOOD_DARK)


def box(svg, b, open_=False, fill=P.WOOD_LIGHT, lid=None):
    """A box seen from the front and a little above; open, its lid stands up behind."""
    shadow(svg, b, 12)
    lid = lid or fill
    body = (b.x, b.y + b.h * 0.3, b.w, b.h * 0.7)
    if open_:
        svg.rect(b.x + 10, b.y - b.h * 0.25, b.w - 20, b.h * 0.5, rx=6, fill=lid,
                 stroke=P.INK, stroke_width=P.OUTLINE)
        svg.rect(b.x + 12, b.y + b.h * 0.22, b.w - 24, b.h * 0.16, fill=P.WOOD_DEEP)
    else:
        svg.rect(b.x - 6, b.y + b.h * 0.18, b.w + 12, b.h * 0.16, rx=6, fill=lid,
                 stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(*body, rx=8, fill=fill, stroke=P.INK, stroke_width=P.OUTLINE)


def padlock(svg, cx, cy, size=80, open_=False):
    shackle = f"M {cx - size * 0.3} {cy} V {cy - size * 0.45} A {size * 0.3} {size * 0.3} 0 0 1 " \
              f"{cx + size * 0.3} {cy - size * 0.45} V {cy - (size * 0.2 if open_ else 0)}"
    if open_:
        shackle = f"M {cx - size * 0.3} {cy} V {cy - size * 0.45} A {size * 0.3} {size * 0.3} " \
                  f"0 0 1 {cx + size * 0.3} {cy - size * 0.45} V {cy - size * 0.6}"
    svg.path(shackle, stroke=P.IRON_LIGHT, stroke_width=size * 0.12)
    svg.rect(cx - size * 0.45, cy - size * 0.05, size * 0.9, size * 0.7, rx=size * 0.1,
             fill=P.BRASS, stroke=P.INK, stroke_width=P.THIN)
    svg.circle(cx, cy + size * 0.25, size * 0.08, fill=P.INK)


def frame(svg, b, fill=P.PAPER):
    """A framed picture or notice on the wall; the caller draws what is in it."""
    shadow(svg, b, 10)
    svg.rect(b.x, b.y, b.w, b.h, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=P.OUTLINE)
    inner = b.inset(20)
    svg.rect(inner.x, inner.y, inner.w, inner.h, fill=fill)
    return inner
