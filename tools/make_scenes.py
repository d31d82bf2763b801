#!/usr/bin/env python3
"""Writes the bundled scene files under assets/scenes/.

The play scene repeats one shape 210 times (a view per cell of the room panel), so it is
generated here rather than typed; run this after changing it and commit both.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"
DESIGN = [1080, 1920]
VIEWS = 210
CELL = 2500
EFFECTS = 31
CLOSE_UPS_PER_ITEM = [3, 3, 3, 3, 3, 3, 3, 4, 4, 12]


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
    }]}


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
              "image": {"picture": f"view{n:03d}"}, "children": arrows(n)}
             for n in range(1, VIEWS + 1)]
    frames = [{"name": f"Waku{n}", "active": False, "position": [-486 + 108 * (n - 1), 860],
               "size": [108, 108], "image": {"picture": "waku"}} for n in range(1, 11)]
    fields = {"PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems",
              "MIZU_BGM": "Canvas/MizuBgm"}
    fields.update({f"Waku{n}": f"Canvas/Bar/Waku{n}" for n in range(1, 11)})
    close_ups = [{"name": name, "position": [-CELL * k, 0], "size": DESIGN,
                  "image": {"picture": f"closeup_{name}"}}
                 for k, name in enumerate(close_up_names())]
    return {"objects": [{
        "name": "Canvas", "size": DESIGN,
        "children": [
            {"name": "PanelRooms", "children": views},
            {"name": "PanelItems", "position": [-CELL, 0], "children": close_ups},
            {"name": "Bar", "children": frames},
            {"name": "MusicButton", "position": [460, 860], "size": [120, 120],
             "image": {"picture": "music_button"},
             "button": {"calls": [call("Canvas/BgmManager", "BgmManagerVexa", "OpenBgmWindow")]}},
            music_window(),
            {"name": "MizuBgm", "sound": {"clip": "mizu", "loop": True, "volume": 0.6}},
            {"name": "RoomBgm", "sound": {"clip": "bgm_room", "loop": True, "volume": 0.8}},
            {"name": "GameController", "components": [{"class": "MovesVexa", "fields": fields}]},
            {"name": "ItemController", "components": [
                {"class": "MoveAboutItemsVexa", "fields": {"PanelItems": "Canvas/PanelItems"}}]},
            {"name": "BgmManager", "components": [{"class": "BgmManagerVexa", "fields": {
                "BgmWindow": "Canvas/BgmWindow", "SoundSource_BGM": "Canvas/RoomBgm",
                "slider3": "Canvas/BgmWindow/Volume"}}]},
        ],
    }]}


def write(name, scene):
    path = SCENES / f"{name}.json"
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    SCENES.mkdir(parents=True, exist_ok=True)
    write("boot", boot_scene())
    write("vexaroom1", room_scene())
    catalog = {"scenes": ["boot", "vexaroom1"], "design": DESIGN}
    (SCENES / "scenes.json").write_text(json.dumps(catalog, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
