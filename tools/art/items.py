"""The ten items in each of their forms, drawn inside a box: one drawing for the bar's icon,
the close-up and the item lying in a room, so the player recognises it everywhere.
draw_item(svg, item, form, box): item 1..10, form 1 (first) or 2 (later)."""
import palette as P


def draw_item(svg, item, form, b):
    # Placeholder until every item has its drawing: a tinted disc per item and form.
    tint = [P.BRASS, P.RED, P.GREEN, P.WATER, P.WOOD, P.LACQUER, P.IRON_LIGHT, P.PAPER,
            P.STONE, P.GOLD][(item - 1) % 10]
    svg.ellipse(b.cx, b.cy, b.w * 0.4, b.h * 0.4, fill=tint, stroke=P.INK,
                stroke_width=max(2, b.w * 0.03))
    if form == 2:
        svg.rect(b.cx - b.w * 0.15, b.cy - b.h * 0.15, b.w * 0.3, b.h * 0.3, fill=P.INK)
