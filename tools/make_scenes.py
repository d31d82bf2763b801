#!/usr/bin/env python3
"""Writes the bundled scene files under assets/scenes/.

The play scene repeats one shape 210 times (a view per cell of the room panel), so it is
generated here rather than typed; run this after changing it and commit both.
"""
import importlib
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"
DESIGN = [1080, 1920]
VIEWS = 210
CELL = 2500
EFFECTS = 31
CLOSE_UPS_PER_ITEM = [3, 3, 3, 3, 3, 3, 3, 4, 4, 12]


# Modules that add objects to scenes, in drawing order: the ads' covers go over the menu.
CONTRIBUTORS = ["scene_menu", "scene_ads"]


def contributions(scene):
    """Objects that other parts of the app add to a scene: each module in CONTRIBUTORS
    defines objects(scene) returning top-level objects (or children of "Canvas" when they
    carry "under": "Canvas")."""
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    found = []
    for name in CONTRIBUTORS:
        found += importlib.import_module(name).objects(scene)
    return found


def add_contributions(scene_name, scene):
    canvas = next((o for o in scene["objects"] if o["name"] == "Canvas"), None)
    for obj in contributions(scene_name):
        under = obj.pop("under", None)
        if under == "Canvas" and canvas is not None:
            canvas.setdefault("children", []).append(obj)
        else:
            scene["objects"].append(obj)
    return scene


def call(target, cls, op, arg=None):
    c = {"target": target, "class": cls, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def boot_scene():
    return {"objects": [{
        "name": "Managers",
        "children": [
            {"name": "FlagStore", "components": [{"class": "vexaFlagManager"}]},
            {"name": "GdTable", "components": [
                {"class": "GdManager", "fields": {"flags": [False, False, False]}}]},
            {"name": "AudioManager",
             "children": [{"name": "SoundSource_SE", "sound": {"volume": 1.0}}],
             "components": [{"class": "vexaAudioManager", "fields": {
                 "SoundSource_SE": "Managers/AudioManager/SoundSource_SE",
                 "clip": [f"se{n:02d}" for n in range(EFFECTS)],
                 "se": True}}]},
            {"name": "Fader", "components": [{"class": "SceneFader"}]},
        ],
    }, {"name": "Boot", "components": [{"class": "IniMove"}]}]}


def link_button(name, x, y, target, cls, op):
    return {"name": name, "position": [x, y], "size": [420, 140], "image": {"picture": name.lower()},
            "button": {"calls": [call(target, cls, op)]}}


def splash_scene():
    return {"objects": [{"name": "Canvas", "size": DESIGN, "children": [
        {"name": "Logo", "size": DESIGN, "image": {"picture": "splash"}},
        {"name": "NowLoading", "position": [0, -700], "size": [400, 80],
         "text": {"text": "Now Loading", "fontSize": 48}},
        {"name": "LoadIcon", "position": [0, -560], "size": [120, 120],
         "image": {"picture": "load_icon", "blocksTaps": False}},
        {"name": "on1", "position": [480, 900], "size": [40, 40],
         "image": {"picture": "network", "enabled": False}},
        {"name": "Splash", "components": [{"class": "splashMove"}]},
        {"name": "Indicators", "components": [
            {"class": "nowload", "fields": {"Del_time": 3.0}},
            {"class": "NowNetwork", "fields": {"interval": 0.5}}]},
    ]}]}


def title_scene():
    title = "Canvas/Title"
    # Starting a game asks for the opening interstitial first.
    opening = call("Canvas/AdOpening", "KokokuOP", "LoadTo")
    new_game = link_button("NewGame", 0, -200, title, "MovesTitleVexa", "NewScene")
    new_game["button"]["calls"].insert(0, opening)
    continue_game = link_button("Continue", 0, -380, title, "MovesTitleVexa", "LoadScene")
    continue_game["button"]["calls"].insert(0, opening)
    buttons = [new_game, continue_game,
               link_button("Privacy", -270, -700, title, "MovesTitleVexa", "PrivacyPolicyPUSH"),
               link_button("Twitter", 270, -700, title, "MovesTitleVexa", "FollowTwitter"),
               link_button("Facebook", -270, -860, title, "MovesTitleVexa", "FollowFacebook"),
               link_button("YouTube", 270, -860, title, "MovesTitleVexa", "FollowYouTube")]
    return {"objects": [{"name": "Canvas", "size": DESIGN, "children": [
        {"name": "Background", "size": DESIGN, "image": {"picture": "title"}},
        *buttons,
        {"name": "Kakushi", "size": DESIGN, "image": {"picture": "title_cover"}},
        {"name": "MusicButton", "position": [460, 860], "size": [120, 120],
         "image": {"picture": "music_button"},
         "button": {"calls": [call("Canvas/BgmManager", "BgmManagerVexa", "OpenBgmWindow")]}},
        music_window(),
        {"name": "TitleBgm", "sound": {"clip": "bgm_title", "loop": True, "volume": 0.8}},
        {"name": "BgmManager", "components": [{"class": "BgmManagerVexa", "fields": {
            "BgmWindow": "Canvas/BgmWindow", "SoundSource_BGM": "Canvas/TitleBgm",
            "slider3": "Canvas/BgmWindow/Volume"}}]},
        {"name": "Title", "components": [
            {"class": "MovesTitleVexa", "fields": {"KAKUSHI": "Canvas/Kakushi"}}]},
        # The back key on Android asks whether to quit.
        {"name": "QuitWindow", "position": [4500, 0], "size": DESIGN,
         "image": {"picture": "quit_window"}, "children": [
             link_button("QuitYes", -250, -300, "Canvas/QuitDialog", "Daiarogu", "PushYes"),
             link_button("QuitNo", 250, -300, "Canvas/QuitDialog", "Daiarogu", "PushNo")]},
        {"name": "QuitDialog", "components": [
            {"class": "Daiarogu", "fields": {"End1": "Canvas/QuitWindow"}}]},
    ]}]}


# Where the items lie and are used: view -> hotspots, each a list of MovesVexa handlers
# (a tap runs them in order; each tests the selection, so at most one acts). Placeholder
# level data until the level's pictures fix the places.
HOTSPOTS = {
    117: [["Item1get1vexa"]], 133: [["Item1get2vexa"]], 63: [["Item2get1vexa"]],
    19: [["Item2get2vexa"]], 124: [["Item3get1vexa"]], 84: [["Item3get2vexa"]],
    46: [["Item4get1vexa"]], 143: [["Item4get2vexa"]], 106: [["Item5get1vexa", "Item6use1vexa"]],
    158: [["Item5get2vexa"]], 13: [["Item6get1vexa"]], 21: [["Item7get1vexa"]],
    7: [["Item8get1vexa"]], 50: [["Item8get2vexa"]], 110: [["Item9get1vexa"], ["Item9use1vexa"]],
    29: [["Item10get1vexa"]], 104: [["Item1use1vexa"]], 100: [["Item1use2vexa"]],
    135: [["Item1use3vexa"]], 131: [["Item2use5vexa"]], 38: [["Item3use1vexa"]],
    147: [["Item4use5vexa"], ["GameEnding1"]], 148: [["GameEnding1"]], 149: [["GameEnding2"]], 55: [["Item5use1vexa"]], 152: [["Item5use2vexa"]],
    60: [["Item7use1vexa", "Item10use2tulm"]], 88: [["Item7use2quor"]],
    90: [["Item7use3quor", "Item8use2quor"]], 27: [["Item8use1vexa"]], 125: [["Item9use2vexa"]],
    150: [["Item9use3vexa"]], 112: [["Item9use4vexa"]], 69: [["Item10use1vexa"]],
    # The three-item spot: each state offers the variants that fit it.
    92: [["Item7get2quor"], ["Item4use1vexa", "Item3use2vexa", "Item2use1vexa"]],
    93: [["Item3use3vexa", "Item2use2vexa"]], 94: [["Item4use2vexa", "Item2use3vexa"]],
    95: [["Item4use3vexa", "Item3use4vexa"]], 96: [["Item2use4vexa"]], 97: [["Item4use4vexa"]],
    98: [["Item3use5vexa"]],
}

# World objects that progress removes, by the view they lie on.
KESI = {1: 16, 2: 110, 3: 110, 4: 110, 5: 152, 6: 147, 7: 147, 8: 60}
OVERLAY_ITEMS = [1, 2, 3, 4, 5, 8, 9]


KEYPAD_VIEW = 12
KEYPAD_BLANK = "----"
KEYPAD_CODE = "0514"
# Lock component, view it sits on, dials, values per dial.
DIAL_LOCKS = [("Vexabox2Answer", 18, 4, 12), ("Vexabox3Answer", 116, 8, 3),
              ("Vexabox4Answer", 123, 4, 8)]
SEQUENCE_VIEW = 58
SEQUENCE_HOTSPOT_VIEW = 56


def view_path(view):
    return f"Canvas/PanelRooms/View{view:03d}"


def keypad():
    lock = f"{view_path(KEYPAD_VIEW)}/Keypad"
    def key(name, x, y, op, arg=None):
        return {"name": name, "position": [x, y], "size": [200, 160],
                "image": {"picture": f"key_{name.lower()}"},
                "button": {"calls": [call(lock, "Vexabox1Answer", op, arg)]}}
    keys = [key(f"Key{d}", -220 + 220 * ((d - 1) % 3), 200 - 180 * ((d - 1) // 3), "numBtn", str(d))
            for d in range(1, 10)]
    keys += [key("Key0", 0, -340, "numBtn", "0"), key("KeyC", -220, -340, "btnC"),
             key("KeyE", 220, -340, "btnE")]
    display = {"name": "Display", "position": [0, 420], "size": [640, 160],
               "text": {"text": KEYPAD_BLANK, "fontSize": 96}}
    return {"name": "Keypad", "children": [display] + keys,
            "components": [{"class": "Vexabox1Answer", "fields": {
                "PanelRooms": "Canvas/PanelRooms", "numText": f"{lock}/Display",
                "answer": KEYPAD_CODE}}]}


def dial_lock(cls, view, dials, values):
    lock = f"{view_path(view)}/Lock"
    def dial(k):
        return {"name": f"Dial{k}", "position": [-450 + 900 * (k - 1) / max(dials - 1, 1), 100],
                "size": [110, 160], "image": {"picture": f"{cls.lower()}_value0"},
                "button": {"calls": [call(lock, cls, f"PushBotton{k}")]}}
    answer = {"name": "Answer", "position": [0, -300], "size": [300, 160],
              "image": {"picture": "answer_button"},
              "button": {"calls": [call(lock, cls, "AnswerButton")]}}
    return {"name": "Lock", "children": [dial(k) for k in range(1, dials + 1)] + [answer],
            "components": [{"class": cls, "fields": {
                "PanelRooms": "Canvas/PanelRooms",
                "boxButton": [f"{lock}/Dial{k}" for k in range(1, dials + 1)],
                "boxPicture": [f"{cls.lower()}_value{v}" for v in range(values)]}}]}


def sequence_overlays():
    return [{"name": f"Panel{k}", "position": [-400 + 100 * k, 0], "size": [160, 400],
             "image": {"picture": f"sequence_panel{k}", "blocksTaps": False}} for k in range(1, 10)]


def sequence_component():
    fields = {"PanelRooms": "Canvas/PanelRooms"}
    fields.update({f"PANEL{k}": f"{view_path(SEQUENCE_VIEW)}/Panel{k}" for k in range(1, 10)})
    return {"name": "Sequence", "components": [{"class": "VexaAmime1", "fields": fields}]}


def puzzles(view):
    out = []
    if view == KEYPAD_VIEW:
        out.append(keypad())
    for cls, on_view, dials, values in DIAL_LOCKS:
        if view == on_view:
            out.append(dial_lock(cls, on_view, dials, values))
    if view == SEQUENCE_VIEW:
        out += sequence_overlays()
    if view == SEQUENCE_HOTSPOT_VIEW:
        out.append({"name": "SequenceStart", "position": [0, 0], "size": [400, 400],
                    "button": {"calls": [call("Canvas/Sequence", "VexaAmime1", "Anime1")]}})
    return out


def hotspots(view):
    out = puzzles(view)
    for i, handlers in enumerate(HOTSPOTS.get(view, [])):
        out.append({"name": f"Hotspot{i + 1}", "position": [0, 200 - 300 * i], "size": [300, 260],
                    "button": {"calls": [call("Canvas/GameController", "MovesVexa", h)
                                         for h in handlers]}})
    for k, on_view in KESI.items():
        if on_view == view:
            out.append({"name": f"Kesi{k}", "position": [-300 + 120 * k, -300], "size": [200, 200],
                        "image": {"picture": f"kesi{k}", "blocksTaps": False}})
    return out


def bar():
    """Ten slots, each with its item's icon (and the first-form overlay over it)."""
    slots = []
    for n in range(1, 11):
        icon = {"name": f"Item{n}", "active": False, "size": [96, 96],
                "image": {"picture": f"item{n}_later", "blocksTaps": False}}
        if n in OVERLAY_ITEMS:
            icon["children"] = [{"name": f"Icon{n}_1", "size": [96, 96],
                                 "image": {"picture": f"item{n}_first", "blocksTaps": False}}]
        slots.append({"name": f"Slot{n}", "position": [-486 + 108 * (n - 1), 860], "size": [108, 108],
                      "image": {"picture": "slot"},
                      "button": {"calls": [call("Canvas/Bar", "ItemWakuVexa", f"ITEM{n:02d}waku")]},
                      "children": [icon]})
    frames = [{"name": f"Waku{n}", "active": False, "position": [-486 + 108 * (n - 1), 860],
               "size": [108, 108], "image": {"picture": "waku", "blocksTaps": False}}
              for n in range(1, 11)]
    fields = {f"Waku{n}": f"Canvas/Bar/Waku{n}" for n in range(1, 11)}
    fields["PanelItems"] = "Canvas/PanelItems"
    return {"name": "Bar", "children": slots + frames,
            "components": [{"class": "ItemWakuVexa", "fields": fields}]}


def visibility_components():
    def kesi_path(k):
        return f"Canvas/PanelRooms/View{KESI[k]:03d}/Kesi{k}"
    return {"name": "Visibility", "components": [
        {"class": "IconShowDelVexa", "fields": {
            f"Item{n}": f"Canvas/Bar/Slot{n}/Item{n}" for n in range(1, 11)}},
        {"class": "ItemIconVexa", "fields": {
            f"Icon{n}_1": f"Canvas/Bar/Slot{n}/Item{n}/Icon{n}_1" for n in OVERLAY_ITEMS}},
        {"class": "ImageDelVexa", "fields": {f"Kesi{k}": kesi_path(k) for k in KESI}},
    ]}


def arrows(view):
    """Left and right arrows that walk the views in order; level content replaces them."""
    out = []
    controller = "Canvas/GameController"
    if view > 1:
        out.append({"name": "ArrowLeft", "position": [-460, -700], "size": [160, 160],
                    "image": {"picture": "arrow_left"},
                    "button": {"calls": [call(controller, "MovesVexa", f"STAGE{view - 1:03d}")]}})
    if view < VIEWS:
        out.append({"name": "ArrowRight", "position": [460, -700], "size": [160, 160],
                    "image": {"picture": "arrow_right"},
                    "button": {"calls": [call(controller, "MovesVexa", f"STAGE{view + 1:03d}")]}})
    return out


def close_up_names():
    return [f"ITEM{item}_{m}" for item, count in enumerate(CLOSE_UPS_PER_ITEM, 1)
            for m in range(1, count + 1)]


def music_window():
    """The music window, parked left of the screen until its button slides it in."""
    manager = "Canvas/BgmManager"
    def button(name, x, y, op):
        return {"name": name, "position": [x, y], "size": [240, 120],
                "image": {"picture": name.lower()},
                "button": {"calls": [call(manager, "BgmManagerVexa", op)]}}
    return {"name": "BgmWindow", "position": [-4500, 0], "size": [900, 700],
            "image": {"picture": "bgm_window"},
            "children": [
                button("MusicOn", -200, 150, "BgmPlay"),
                button("MusicOff", 200, 150, "BgmStop"),
                {"name": "Volume", "position": [0, -50], "size": [700, 80],
                 "slider": {"value": 0.8, "min": 0, "max": 1, "onChange": [
                     call(manager, "BgmManagerVexa", "SetVolume")]}},
                button("Close", 0, -250, "CloseBgmWindow"),
            ]}


def room_scene():
    views = [{"name": f"View{n:03d}", "position": [CELL * (n - 1), 0], "size": DESIGN,
              "image": {"picture": f"view{n:03d}"}, "children": arrows(n) + hotspots(n)}
             for n in range(1, VIEWS + 1)]
    fields = {"PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems",
              "MIZU_BGM": "Canvas/MizuBgm"}
    fields.update({f"Waku{n}": f"Canvas/Bar/Waku{n}" for n in range(1, 11)})
    close_button = {"name": "Close", "position": [440, 700], "size": [140, 140],
                    "image": {"picture": "close"},
                    "button": {"calls": [call("Canvas/Bar", "ItemWakuVexa", "ITEM_CLOSE")]}}
    close_ups = [{"name": name, "position": [-CELL * k, 0], "size": DESIGN,
                  "image": {"picture": f"closeup_{name}"}, "children": [close_button]}
                 for k, name in enumerate(close_up_names())]
    return {"objects": [{
        "name": "Canvas", "size": DESIGN,
        "children": [
            {"name": "PanelRooms", "children": views},
            {"name": "PanelItems", "position": [-CELL, 0], "children": close_ups},
            bar(),
            {"name": "MusicButton", "position": [460, 860], "size": [120, 120],
             "image": {"picture": "music_button"},
             "button": {"calls": [call("Canvas/BgmManager", "BgmManagerVexa", "OpenBgmWindow")]}},
            music_window(),
            {"name": "MizuBgm", "sound": {"clip": "mizu", "loop": True, "volume": 0.6}},
            {"name": "RoomBgm", "sound": {"clip": "bgm_room", "loop": True, "volume": 0.8}},
            {"name": "GameController", "components": [{"class": "MovesVexa", "fields": fields}]},
            {"name": "ItemController", "components": [
                {"class": "MoveAboutItemsVexa", "fields": {"PanelItems": "Canvas/PanelItems"}}]},
            visibility_components(),
            sequence_component(),
            {"name": "BgmManager", "components": [{"class": "BgmManagerVexa", "fields": {
                "BgmWindow": "Canvas/BgmWindow", "SoundSource_BGM": "Canvas/RoomBgm",
                "slider3": "Canvas/BgmWindow/Volume"}}]},
        ],
    }]}


def ending_scene(number):
    end = "Canvas/Ending"
    return {"objects": [{"name": "Canvas", "size": DESIGN, "children": [
        {"name": "Picture", "size": DESIGN, "image": {"picture": f"ending{number}"}},
        {"name": "Caption", "position": [0, -400], "size": [900, 200],
         "text": {"text": f"Ending {number}", "fontSize": 72}},
        link_button("Follow", -270, -700, end, "MoveEndVexa", "OnFollow"),
        link_button("Review", 270, -700, end, "MoveEndVexa", "OnReview"),
        link_button("MoreGames", -270, -860, end, "MoveEndVexa", "GamesApp"),
        link_button("ToTitle", 270, -860, end, "MoveEndVexa", "OnTitle"),
        {"name": "EndBgm", "sound": {"clip": f"bgm_ending{number}", "loop": True, "volume": 0.8}},
        {"name": "Ending", "components": [
            {"class": "MoveEndVexa", "fields": {"EndBGM": "Canvas/EndBgm"}}]},
    ]}]}


def write(name, scene):
    add_contributions(name, scene)
    path = SCENES / f"{name}.json"
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    SCENES.mkdir(parents=True, exist_ok=True)
    write("boot", boot_scene())
    write("splash", splash_scene())
    write("vexatitle", title_scene())
    write("vexaroom1", room_scene())
    write("vexaending1", ending_scene(1))
    write("vexaending2", ending_scene(2))
    catalog = {"scenes": ["boot", "splash", "vexatitle", "vexaroom1", "vexaending1", "vexaending2"],
               "design": DESIGN}
    (SCENES / "scenes.json").write_text(json.dumps(catalog, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
