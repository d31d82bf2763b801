"""The strip a designer's caption is written on (and the menu's saved notice, and the plate
of a view's question): paper over the view, with a dark edge so it reads on any room."""
import palette as P
from registry import draws


@draws("caption_strip", "notice_strip", "notice_wide_strip", "confirm_plate")
def caption_strip(svg, world, name):
    w, h = svg.width, svg.height
    svg.rect(8, 14, w - 10, h - 14, rx=28, fill=P.SHADOW, fill_opacity=0.25)
    svg.rect(3, 3, w - 12, h - 14, rx=26, fill=P.PAPER, stroke=P.INK, stroke_width=P.OUTLINE)
    svg.rect(18, 18, w - 42, h - 44, rx=18, stroke=P.PAPER_SHADE, stroke_width=P.THIN)
