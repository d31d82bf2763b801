"""What every view stands on: the room's wall and floor seen from the front, the nearer
surface of a look at one thing, and the dark wooden band under the item bar. All views of
one room share these, so walking around reads as one place."""
import palette as P

W, H = 1080, 1920
TOP = 180            # the strip with the menu and music buttons
BAR = 1590           # the item bar starts here
FLOOR = 1330         # where a wall view's floor begins


def bar_band(svg):
    svg.rect(0, BAR, W, H - BAR, fill=P.WOOD_DEEP)
    svg.rect(0, BAR, W, 14, fill=P.WOOD_DARK)


def top_band(svg, room):
    wall, shade, _, _ = P.ROOMS[room]
    svg.rect(0, 0, W, TOP, fill=shade)
    svg.rect(0, TOP - 26, W, 26, fill=P.WOOD_DARK)   # the ceiling beam


def wall_view(svg, room):
    """A wall of a room seen square on: plain wall, a skirting board, the floor."""
    wall, shade, floor, floor_shade = P.ROOMS[room]
    svg.rect(0, 0, W, H, fill=wall)
    top_band(svg, room)
    if room == "yard":
        svg.rect(0, TOP, W, FLOOR - TOP, fill=svg.linear([(0, P.SKY), (1, "#dcebf3")]))
    else:
        for x in range(0, W, 180):      # faint panels in the wall
            svg.line(x, TOP, x, FLOOR, stroke=shade, stroke_width=4)
    svg.rect(0, FLOOR, W, BAR - FLOOR, fill=floor)
    for k, y in enumerate((FLOOR + 50, FLOOR + 120, FLOOR + 200)):
        svg.line(0, y, W, y, stroke=floor_shade, stroke_width=4 + 2 * k)
    svg.rect(0, FLOOR - 24, W, 24, fill=P.WOOD_DARK)  # skirting
    bar_band(svg)


def near_view(svg, room):
    """A closer look at one thing: the room's wall fills the frame, lit from above."""
    wall, shade, _, _ = P.ROOMS[room]
    svg.rect(0, 0, W, H, fill=svg.linear([(0, wall), (1, shade)]))
    top_band(svg, room)
    bar_band(svg)


def closeup(svg):
    """An item held up close: a dark cloth behind it, the same for every item."""
    svg.rect(0, 0, W, H, fill=svg.radial([(0, "#5a4a3c"), (1, "#2a211b")], r=0.7))
    bar_band(svg)
