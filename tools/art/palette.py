"""One palette and one line weight for every generated picture: flat colours, warm wood and
cool tile, a dark ink outline. Pick colours from here, not by hand, so the rooms match."""

INK = "#2b2420"           # outlines and the darkest shadows
OUTLINE = 6               # outline width on a 1080 × 1920 view
THIN = 3

PAPER = "#f4ecd8"
PAPER_SHADE = "#e0d3b4"
WHITE = "#fbf8f1"

WOOD = "#b07a45"
WOOD_LIGHT = "#cf9c62"
WOOD_DARK = "#7d5230"
WOOD_DEEP = "#55361f"

TILE = "#9fc7c9"
TILE_LIGHT = "#c6e0dd"
TILE_DARK = "#6c9ea3"
WATER = "#5fa8c8"
WATER_LIGHT = "#a9d6e6"
STEAM = "#eef4f4"

STONE = "#9a9890"
STONE_LIGHT = "#bdbab0"
STONE_DARK = "#6f6d66"
IRON = "#4d5257"
IRON_LIGHT = "#7b8288"
BRASS = "#d2a640"
BRASS_DARK = "#9a7424"
GOLD = "#e8c45a"

NOREN_BLUE = "#2f5d8a"
RED = "#c2453a"
RED_DARK = "#8e2c25"
GREEN = "#6f9a52"
GREEN_DARK = "#4b6e37"
SKY = "#b9d8ee"
NIGHT = "#2a3550"
NIGHT_GLASS = "#141c2e"     # a window at night, darker than the sky over the yard
SNOW = "#f3f6f8"
ICE = "#cfe9f2"
FIRE = "#f08a2c"
FIRE_LIGHT = "#ffd05a"
COAL = "#3a3734"
LACQUER = "#7c2a2a"
SHADOW = "#000000"        # used with fill_opacity for soft shadows

# Walls and floors of each room: (wall, wall shade, floor, floor shade).
ROOMS = {
    "changing": ("#e6d2b0", "#d4bd97", WOOD_LIGHT, WOOD),
    "bath": (TILE_LIGHT, TILE, "#d9d4c7", "#bdb6a6"),
    "lobby": ("#ead9bb", "#d7c29e", WOOD, WOOD_DARK),
    "owner": ("#e2d6bd", "#cdbd9e", "#c9b27a", "#a99059"),   # tatami floor
    "boiler": ("#8f8880", "#77706a", "#5d5955", "#4a4643"),
    "storehouse": ("#efe9dc", "#d8cfbd", "#8a6a48", "#6e5237"),  # white plaster kura
    "yard": (SKY, "#a4c9e3", "#a7a08e", "#8c8574"),           # sky and gravel
}
