"""The play scene "vexaroom1", built from the level data: the room panel with its views,
the item panel with its close-ups, the inventory bar and the play scene's controllers."""
from typing import Any, Callable

from level import close_up_names, confirm_layout, split_call
from scene_common import DESIGN, Json, button, call, label, placed, text_of, with_access
from scene_locks import lock_objects

CONTROLLERS = {"MovesVexa": "Canvas/GameController", "MoveAboutItemsVexa": "Canvas/ItemController",
               "VexaAmime1": "Canvas/Sequence"}
OVERLAY_ITEMS = [1, 2, 3, 4, 5, 8, 9]
CAPTION_MARGIN = 60  # from the caption paper's edge to its text, on either side


def view_path(view: int) -> str:
    return f"Canvas/PanelRooms/View{view:03d}"


def _calls(calls: list[str]) -> list[Json]:
    out = []
    for c in calls:
        cls, op = split_call(c)
        out.append(call(CONTROLLERS[cls], cls, op))
    return out


def _arrows(level: Json, place: Json) -> list[Json]:
    regions = level["screen"]["arrows"]
    return [with_access({"name": f"Arrow{side.title()}", **placed(regions[side]),
                         "image": {"picture": f"arrow_{side}"}, "button": {"calls": _calls([target])}},
                        name=f"access.arrow_{side}", key=side)
            for side, target in place.get("arrows", {}).items()]


def caption_line(key: str) -> str:
    """The caption object's name for a text key: "caption.bottle_labels" -> "BottleLabels"."""
    return "".join(part.title() for part in key.split(".", 1)[1].split("_"))


def _hotspots(place: Json) -> list[Json]:
    out = []
    for h in place.get("hotspots", []):
        calls = _calls(h.get("calls", []))
        if "says" in h:
            # the line first: a call that then shows another view takes it away again
            calls.insert(0, call("Canvas/Captions", "CaptionVexa", "Say", caption_line(h["says"])))
        spot = {"name": h["name"], **placed(h["region"]), "button": {"calls": calls}}
        out.append(with_access(spot, name=h["label"]) if "label" in h else spot)
    return out


def state_picture(prefix: str, state: Json) -> str:
    return f"state_{prefix}_{state['name'].lower()}"


def _states(place: Json, prefix: str) -> list[Json]:
    """Pictures of objects in another state than the view's own picture shows, each shown
    while its flags say so (StatePicturesVexa)."""
    out = []
    for s in place.get("states", []):
        st = {"name": s["name"], "active": False, **placed(s["region"]),
              "image": {"picture": state_picture(prefix, s), "blocksTaps": False}}
        out.append(with_access(st, adds=s["description"]) if "description" in s else st)
    return out


def life_picture(prefix: str, life: Json, frame: int) -> str:
    return f"life_{prefix}_{life['name'].lower()}_{frame}"


def _life(place: Json, prefix: str, path: str) -> list[Json]:
    """Little loops over a view (steam, a drip, a glow, a tail), each a few small frames that
    LifeFramesVexa shows in turn; one with a rule starts hidden and StatePicturesVexa shows
    it while the rule holds, as it does a state."""
    out = []
    for life in place.get("life", []):
        w, h = life["region"][2:]
        frames = [{"name": f"Frame{k}", "size": [w, h],
                   "image": {"picture": life_picture(prefix, life, k), "blocksTaps": False}}
                  for k in range(1, life["frames"] + 1)]
        loop = {"name": life["name"], **placed(life["region"]), "children": frames,
                "components": [{"class": "LifeFramesVexa", "fields": {
                    "Frames": [f"{path}/{life['name']}/Frame{k}" for k in range(1, life["frames"] + 1)],
                    "seconds": life["seconds"]}}]}
        if state_rule(life):
            loop["active"] = False
        out.append(loop)
    return out


def state_rule(state: Json) -> str:
    return " ".join([str(f) for f in state.get("when", [])] + [f"!{f}" for f in state.get("unless", [])])


def _writing(place: Json) -> list[Json]:
    """What is written in the world, drawn by the game over the picture in the player's
    language, so that no picture holds text."""
    out = []
    for w in place.get("writing", []):
        name = "".join(part.title() for part in w["key"].split(".", 1)[1].split("_"))
        at = placed(w["region"])
        out.append(with_access(label(name, w["key"], at["position"], at["size"], w["font"],
                                     hand=w.get("hand", False)), reads=True))
    return out


def _confirm(place: Json) -> list[Json]:
    """A question the view asks before a step that cannot be taken back, on a plate with
    the game's own yes and no buttons."""
    confirm = place.get("confirm")
    if not confirm:
        return []
    layout = confirm_layout(confirm)
    plate = {"name": "Confirm", **placed(confirm["region"]),
             "image": {"picture": "confirm_plate", "blocksTaps": False}}
    at = placed(layout["question"])
    question = label("ConfirmQuestion", confirm["question"], at["position"], at["size"], 40)
    buttons = [button(answer.title(), **placed(layout[answer]), calls=_calls(confirm[answer]),
                      key=f"dialog.{answer}")
               for answer in ("yes", "no")]
    return [plate, question] + buttons


def _kesi(level: Json, view: int) -> list[Json]:
    return [{"name": f"Kesi{k}", **placed(kesi["region"]),
             "image": {"picture": f"kesi{k}", "blocksTaps": False}}
            for k, kesi in sorted(level["kesi"].items(), key=lambda kv: int(kv[0])) if kesi["view"] == view]


def _sequence_overlays(level: Json, view: int) -> list[Json]:
    seq = level["sequence"]
    if view != seq["view"]:
        return []
    return [{"name": f"Panel{k}", **placed([60 + 106 * (k - 1), 560, 110, 400]),
             "image": {"picture": f"sequence_panel{k}", "blocksTaps": False}} for k in range(1, 10)]


def _view(level: Json, v: Json) -> Json:
    n = v["view"]
    children = _writing(v) + _kesi(level, n) + _states(v, f"view{n:03d}") + _sequence_overlays(level, n)
    children += _life(v, f"view{n:03d}", view_path(n))
    children += lock_objects(level, n, view_path(n))
    children += _hotspots(v) + _confirm(v) + _arrows(level, v)
    view = {"name": f"View{n:03d}", "position": [level["cellWidth"] * (n - 1), 0], "size": DESIGN,
            "image": {"picture": f"view{n:03d}"}, "children": children}
    return with_access(view, description=v["description"]) if "description" in v else view


def _close_up(level: Json, k: int, c: Json) -> Json:
    close = with_access({"name": "Close", **placed(level["screen"]["closeUpClose"]), "image": {"picture": "close"},
                         "button": {"calls": [call("Canvas/Bar", "ItemWakuVexa", "ITEM_CLOSE")]}},
                        name="access.close")
    close_up = {"name": c["name"], "position": [-level["cellWidth"] * k, 0], "size": DESIGN,
                "image": {"picture": f"closeup_{c['name']}"},
                "children": _writing(c) + _states(c, c["name"].lower())
                + _life(c, c["name"].lower(), f"Canvas/PanelItems/{c['name']}")
                + _hotspots(c) + _arrows(level, c) + [close]}
    return with_access(close_up, description=c["description"]) if "description" in c else close_up


def _bar(level: Json) -> Json:
    """Ten slots in two rows; each slot holds its selection frame and, over it, the item's
    icon, so the frame rings the icon without hiding it. An item with two forms pictures its
    later form on the icon and its first form on the overlay inside it; the later picture
    starts disabled, and ItemIconVexa draws it only once the overlay is hidden, since icons
    have clear backgrounds and the later form would show through the first."""
    slots = level["screen"]["slots"]
    size = slots["size"]
    labels = {i["item"]: i.get("labels", []) for i in level["items"]}

    def named(obj: Json, item: int, form: int) -> Json:
        """An icon is named by the item's form it pictures: the later one, else the only one."""
        forms = labels.get(item, [])
        return with_access(obj, name=forms[min(form, len(forms) - 1)]) if forms else obj
    out = []
    for n in range(1, 11):
        region = [slots["columns"][(n - 1) % 5], slots["rows"][(n - 1) // 5], size, size]
        icon: dict[str, Any] = named({"name": f"Item{n}", "active": False, "size": [size - 30, size - 30],
                                      "image": {"picture": f"item{n}_later", "blocksTaps": False}}, n, 1)
        if n in OVERLAY_ITEMS:
            icon["image"]["enabled"] = False
            icon["children"] = [named({"name": f"Icon{n}_1", "size": [size - 30, size - 30],
                                       "image": {"picture": f"item{n}_first", "blocksTaps": False}}, n, 0)]
        frame = with_access({"name": f"Waku{n}", "active": False, "size": [size, size],
                             "image": {"picture": "waku", "blocksTaps": False}}, state="access.selected")
        empty = text_of("access.slot")
        out.append(with_access({"name": f"Slot{n}", **placed(region), "image": {"picture": "slot"},
                                "button": {"calls": [call("Canvas/Bar", "ItemWakuVexa", f"ITEM{n:02d}waku")]},
                                "children": [frame, icon]},
                               name={lang: t.format(n=n) for lang, t in empty.items()}, key=str(n % 10)))
    # One magnifier opens the close-up of whichever item is selected.
    zoom = button("Zoom", placed(level["screen"]["zoomButton"])["position"],
                  level["screen"]["zoomButton"][2:], _calls([f"MoveAboutItemsVexa.OpenItem{n}" for n in range(1, 11)]),
                  picture="zoom")
    with_access(zoom, name="access.zoom")
    fields = {f"Waku{n}": f"Canvas/Bar/Slot{n}/Waku{n}" for n in range(1, 11)}
    fields["PanelItems"] = "Canvas/PanelItems"
    return {"name": "Bar", "children": out + [zoom],
            "components": [{"class": "ItemWakuVexa", "fields": fields}]}


def _state_fields(level: Json) -> Json:
    pictures, rules = [], []
    places = [(view_path(v["view"]), v) for v in level["views"]]
    places += [(f"Canvas/PanelItems/{c['name']}", c) for c in level["closeUps"]]
    for path, place in places:
        for st in place.get("states", []) + [life for life in place.get("life", []) if state_rule(life)]:
            pictures.append(f"{path}/{st['name']}")
            rules.append(state_rule(st))
    return {"Pictures": pictures, "Rules": rules}


def _captions(level: Json) -> list[Json]:
    """The caption strip over the view and one line in it for each caption the level uses;
    the strip and its lines take no taps."""
    keys = sorted({h["says"] for place in level["views"] + level["closeUps"]
                   for h in place.get("hotspots", []) if "says" in h})
    region = level["screen"]["caption"]
    # The strip's paper is drawn 3 px in from its left and 9 px from its right (its shadow
    # falls right), so the text is centred on the paper, not on the picture, and kept
    # CAPTION_MARGIN inside it on both sides: a long line wraps before it nears either edge.
    paper_w = region[2] - 12
    lines = []
    for key in keys:
        line = with_access(label(caption_line(key), key, (-3, 4),
                                 (paper_w - 2 * CAPTION_MARGIN, region[3] - 50), 40), live=True)
        line["active"] = False
        lines.append(line)
    strip = {"name": "Caption", "active": False, **placed(region),
             "image": {"picture": "caption_strip", "blocksTaps": False}, "children": lines}
    controller = {"name": "Captions", "components": [{"class": "CaptionVexa", "fields": {
        "Strip": "Canvas/Caption", "Lines": [f"Canvas/Caption/{caption_line(k)}" for k in keys],
        "PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems"}}]}
    return [strip, controller]


def _visibility(level: Json) -> Json:
    def kesi_path(k: int) -> str:
        return f"{view_path(level['kesi'][str(k)]['view'])}/Kesi{k}"
    return {"name": "Visibility", "components": [
        {"class": "IconShowDelVexa", "fields": {f"Item{n}": f"Canvas/Bar/Slot{n}/Item{n}" for n in range(1, 11)}},
        {"class": "ItemIconVexa", "fields": {
            f"Icon{n}_1": f"Canvas/Bar/Slot{n}/Item{n}/Icon{n}_1" for n in OVERLAY_ITEMS}},
        {"class": "ImageDelVexa", "fields": {f"Kesi{k}": kesi_path(k) for k in range(1, 9)}},
        {"class": "StatePicturesVexa", "fields": _state_fields(level)},
    ]}


def _sequence(level: Json) -> Json:
    fields = {"PanelRooms": "Canvas/PanelRooms"}
    fields.update({f"PANEL{k}": f"{view_path(level['sequence']['view'])}/Panel{k}" for k in range(1, 10)})
    return {"name": "Sequence", "components": [{"class": "VexaAmime1", "fields": fields}]}


def _ambience(level: Json) -> Json:
    """The rooms' ambience loops and what plays them. Rooms with the same ambience share
    one, so that walking between them does not restart it."""
    ambiences: list[list[dict[str, Any]]] = []
    of_room: dict[str, int] = {}
    for room in level["rooms"]:
        entries = room.get("ambience", [])
        if entries:
            if entries not in ambiences:
                ambiences.append(entries)
            of_room[room["id"]] = ambiences.index(entries)
    sources: list[dict[str, Any]] = []
    paths: list[str] = []
    volumes: list[float] = []
    rules: list[str] = []
    ambience_of_source: list[int] = []
    for k, entries in enumerate(ambiences):
        for entry in entries:
            clip = entry["clip"]
            name = clip if all(s["name"] != clip for s in sources) else f"{clip}_{k}"
            sources.append({"name": name, "sound": {"clip": clip, "loop": True, "volume": 0}})
            paths.append(f"Canvas/Ambience/{name}")
            volumes.append(entry["volume"])
            rules.append(state_rule(entry))
            ambience_of_source.append(k)
    by_view = {v["view"]: of_room.get(v.get("room"), -1) for v in level["views"]}
    fields = {"PanelRooms": "Canvas/PanelRooms", "Music": "Canvas/RoomBgm", "Sources": paths,
              "Volumes": volumes, "Rules": rules, "AmbienceOfSource": ambience_of_source,
              "AmbienceOfView": [by_view.get(n, -1) for n in range(1, level["viewCount"] + 1)]}
    return {"name": "Ambience", "children": sources, "components": [{"class": "RoomAmbienceVexa", "fields": fields}]}


def room_scene(level: Json, music_button: Callable[[Json], Json],
               music_window: Callable[[], Json]) -> Json:
    start = level["startView"]
    views = [_view(level, v) for v in level["views"]]
    names = close_up_names(level["closeUpsPerItem"])
    by_name = {c["name"]: c for c in level["closeUps"]}
    close_ups = [_close_up(level, k, by_name[name]) for k, name in enumerate(names)]
    fields = {"PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems",
              "MIZU_BGM": "Canvas/MizuBgm"}
    fields.update({f"Waku{n}": f"Canvas/Bar/Slot{n}/Waku{n}" for n in range(1, 11)})
    return {"objects": [{
        "name": "Canvas", "size": DESIGN,
        "children": [
            {"name": "PanelRooms", "position": [-level["cellWidth"] * (start - 1), 0], "children": views},
            {"name": "PanelItems", "position": [-level["cellWidth"], 0], "children": close_ups},
            *_captions(level),
            _bar(level),
            music_button(placed(level["screen"]["musicButton"])),
            music_window(),
            # The cold tap in the bath hall; MovesVexa starts it unless the player turned it off.
            {"name": "MizuBgm", "sound": {"clip": "mizu", "loop": True, "volume": 0.26}},
            {"name": "RoomBgm", "sound": {"clip": "bgm_room", "loop": True, "volume": 0.8}},
            _ambience(level),
            {"name": "GameController", "components": [{"class": "MovesVexa", "fields": fields}]},
            {"name": "ItemController", "components": [
                {"class": "MoveAboutItemsVexa", "fields": {"PanelItems": "Canvas/PanelItems"}}]},
            _visibility(level),
            _sequence(level),
            {"name": "BgmManager", "components": [{"class": "BgmManagerVexa", "fields": {
                "BgmWindow": "Canvas/BgmWindow", "SoundSource_BGM": "Canvas/RoomBgm",
                "slider3": "Canvas/BgmWindow/Volume"}}]},
            {"name": "AutoSave", "components": [{"class": "AutoSave"}]},
        ],
    }]}
