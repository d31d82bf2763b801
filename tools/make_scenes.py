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


def room_scene():
    views = [{"name": f"View{n:03d}", "position": [CELL * (n - 1), 0], "size": DESIGN,
              "image": {"picture": f"view{n:03d}"}, "children": arrows(n)}
             for n in range(1, VIEWS + 1)]
    frames = [{"name": f"Waku{n}", "active": False, "position": [-486 + 108 * (n - 1), 860],
               "size": [108, 108], "image": {"picture": "waku"}} for n in range(1, 11)]
    fields = {"PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems",
              "MIZU_BGM": "Canvas/MizuBgm"}
    fields.update({f"Waku{n}": f"Canvas/Bar/Waku{n}" for n in range(1, 11)})
    return {"objects": [{
        "name": "Canvas", "size": DESIGN,
        "children": [
            {"name": "PanelRooms", "children": views},
            {"name": "PanelItems", "position": [-CELL, 0]},
            {"name": "Bar", "children": frames},
            {"name": "MizuBgm", "sound": {"clip": "mizu", "loop": True, "volume": 0.6}},
            {"name": "GameController", "components": [{"class": "MovesVexa", "fields": fields}]},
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
