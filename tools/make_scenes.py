#!/usr/bin/env python3
"""Writes the bundled scene files under assets/scenes/ from the level data.

The level (rooms, views, arrows, hotspots, close-ups, locks) is assets/level/world.json and
every text is in assets/level/texts.json; this script checks them and generates the scenes.
Run it after changing either and commit the result.

    tools/make_scenes.py          check the level, then write assets/scenes/*.json and
                                  renew the hint table (assets/level/hints_derived.json)
    tools/make_scenes.py --check  check the level and fail if the committed scenes or the
                                  hint table differ

The hint table is derived by `vexa check-level` from the level's progress graph: give the
binary with --vexa PATH (or VEXA=PATH); build/vexa is used when it is there.
"""
import importlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile
from typing import Optional

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import level as level_data  # noqa: E402
from scene_common import DESIGN, Json, MissingText, accessible, button, call, label, use_texts, with_access  # noqa: E402
from scene_room import room_scene  # noqa: E402
from scene_save_notices import saving_off  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"
HINTS_DERIVED = ROOT / "assets" / "level" / "hints_derived.json"
EFFECTS = 31
SCENE_NAMES = ["boot", "splash", "vexatitle", "vexaroom1", "vexaending1", "vexaending2"]

# Modules that add objects to scenes, in drawing order: the ads' covers go over the menu.
CONTRIBUTORS = ["scene_menu", "scene_ads"]


def add_contributions(scene_name: str, scene: Json) -> Json:
    canvas = next((o for o in scene["objects"] if o["name"] == "Canvas"), None)
    for name in CONTRIBUTORS:
        for obj in importlib.import_module(name).objects(scene_name):
            under = obj.pop("under", None)
            if under == "Canvas" and canvas is not None:
                canvas.setdefault("children", []).append(obj)
            else:
                scene["objects"].append(obj)
    return scene


def boot_scene() -> Json:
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
    },
        # The maker's logo, drawn from the first frame: without a picture the boot scene's
        # three seconds would be a black screen.
        {"name": "Canvas", "size": DESIGN, "children": [
            {"name": "Logo", "size": DESIGN, "image": {"picture": "boot_logo"}}]},
        {"name": "Boot", "components": [{"class": "IniMove"}]}]}


def link_button(name: str, x: float, y: float, target: str, cls: str, op: str, key: str,
                click: Optional[tuple[str, str, str]] = None) -> Json:
    calls = ([call(click[0], click[1], click[2])] if click else []) + [call(target, cls, op)]
    return button(name, (x, y), (420, 140), calls, picture=name.lower(), key=key, font=44)


def splash_scene() -> Json:
    return {"objects": [{"name": "Canvas", "size": DESIGN, "children": [
        {"name": "Logo", "size": DESIGN, "image": {"picture": "splash"}},
        label("NowLoading", "splash.loading", (0, -700), (600, 80), 48),
        # The bar fills while the splash waits; the icon turns beside it.
        {"name": "LoadBarFrame", "position": [0, -800], "size": [700, 40],
         "image": {"picture": "load_bar_frame", "blocksTaps": False}},
        {"name": "LoadBar", "position": [0, -800], "size": [680, 28],
         "image": {"picture": "load_bar", "fill": 0, "blocksTaps": False},
         "components": [{"class": "FillImageScript", "fields": {"image": "Canvas/LoadBar"}}]},
        {"name": "LoadIcon", "position": [0, -560], "size": [120, 120],
         "image": {"picture": "load_icon", "blocksTaps": False},
         "components": [{"class": "load_icon"}]},
        {"name": "on1", "position": [480, 900], "size": [40, 40],
         "image": {"picture": "network", "enabled": False}},
        {"name": "Splash", "components": [{"class": "splashMove"}]},
        {"name": "Indicators", "components": [
            {"class": "nowload", "fields": {"Del_time": 3.0}},
            {"class": "NowNetwork", "fields": {"interval": 0.5}}]},
    ]}]}


def music_button(where: Json) -> Json:
    return with_access({"name": "MusicButton", **where, "image": {"picture": "music_button"},
                        "button": {"calls": [call("Canvas/BgmManager", "BgmManagerVexa", "OpenBgmWindow")]}},
                       name="access.music")


def music_window() -> Json:
    """The music window, parked left of the screen until its button slides it in."""
    manager = "Canvas/BgmManager"

    def music(name: str, x: float, y: float, op: str, key: str) -> Json:
        return button(name, (x, y), (280, 140), [call(manager, "BgmManagerVexa", op)], key=key, font=40)
    return {"name": "BgmWindow", "position": [-4500, 0], "size": [900, 760],
            "image": {"picture": "bgm_window"}, "components": [accessible(description="access.music_window")],
            "children": [
                music("MusicOn", -200, 200, "BgmPlay", "music.on"),
                music("MusicOff", 200, 200, "BgmStop", "music.off"),
                label("VolumeLabel", "music.volume", (0, 60), (700, 70), 40),
                with_access({"name": "Volume", "position": [0, -40], "size": [700, 120],
                             "slider": {"value": 0.8, "min": 0, "max": 1, "track": "slider_track",
                                        "filled": "slider_filled", "knob": "slider_knob", "onChange": [
                                 call(manager, "BgmManagerVexa", "SetVolume")]}}, name="access.volume"),
                music("Close", 0, -250, "CloseBgmWindow", "music.close"),
            ]}


def title_scene() -> Json:
    title = "Canvas/Title"
    click = ("Canvas/ClickSound", "Se_goVexa", "Sego")
    # Starting a game asks for the opening interstitial first.
    opening = call("Canvas/AdOpening", "KokokuOP", "LoadTo")
    new_game = link_button("NewGame", 0, -200, title, "MovesTitleVexa", "NewScene", "title.new_game")
    new_game["button"]["calls"].insert(0, opening)
    continue_game = link_button("Continue", 0, -380, title, "MovesTitleVexa", "LoadScene", "title.continue")
    continue_game["button"]["calls"].insert(0, opening)
    # Greyed while there is no save to continue; the button still starts a game. The grey
    # lies under the caption, which stays as legible as on any other button.
    continue_game["children"].insert(0, {"name": "Dim", "active": False, "size": [420, 140],
                                         "image": {"picture": "button_dim", "blocksTaps": False}})
    continue_game["components"] = [{"class": "DimWithoutSave", "fields": {"Dim": "Canvas/Continue/Dim"}}]
    buttons = [new_game, continue_game,
               link_button("Privacy", -270, -700, title, "MovesTitleVexa", "PrivacyPolicyPUSH", "title.privacy", click),
               link_button("Twitter", 270, -700, title, "MovesTitleVexa", "FollowTwitter", "title.twitter", click),
               link_button("Facebook", -270, -860, title, "MovesTitleVexa", "FollowFacebook", "title.facebook", click),
               link_button("YouTube", 270, -860, title, "MovesTitleVexa", "FollowYouTube", "title.youtube", click)]
    return {"objects": [{"name": "Canvas", "size": DESIGN, "children": [
        with_access({"name": "Background", "size": DESIGN, "image": {"picture": "title"}}, description="access.title"),
        label("Subtitle", "title.tap", (0, 300), (1000, 120), 56),
        *buttons,
        # A hand beside "New game" blinks to show where to start.
        {"name": "BATT", "position": [-300, -200], "size": [120, 120],
         "image": {"picture": "tap_hand", "blocksTaps": False},
         "components": [{"class": "Tenmetsu", "fields": {"interval": 0.6}}]},
        {"name": "Kakushi", "size": DESIGN, "image": {"picture": "title_cover"}},
        saving_off((0, 560)),
        {"name": "SavingOffNotice", "components": [
            {"class": "SavingOffVexa", "fields": {"Notice": "Canvas/SavingOff",
                                                  "Reasons": "Canvas/SavingOff/Reason"}}]},
        music_button({"position": [460, 860], "size": [150, 150]}),
        music_window(),
        {"name": "TitleBgm", "sound": {"clip": "bgm_title", "loop": True, "volume": 0.8}},
        {"name": "BgmManager", "components": [{"class": "BgmManagerVexa", "fields": {
            "BgmWindow": "Canvas/BgmWindow", "SoundSource_BGM": "Canvas/TitleBgm",
            "slider3": "Canvas/BgmWindow/Volume"}}]},
        {"name": "ClickSound", "components": [{"class": "Se_goVexa", "fields": {"noSE": 8}}]},
        {"name": "Title", "components": [
            {"class": "MovesTitleVexa", "fields": {"KAKUSHI": "Canvas/Kakushi"}}]},
        # The back key on Android asks whether to quit.
        {"name": "QuitWindow", "position": [4500, 0], "size": DESIGN,
         "image": {"picture": "quit_window"}, "components": [accessible(description="access.dialog")], "children": [
             with_access(label("Question", "dialog.quit", (0, 100), (900, 200), 56), reads=True),
             link_button("QuitYes", -250, -300, "Canvas/QuitDialog", "Daiarogu", "PushYes", "dialog.yes"),
             link_button("QuitNo", 250, -300, "Canvas/QuitDialog", "Daiarogu", "PushNo", "dialog.no")]},
        {"name": "QuitDialog", "components": [
            {"class": "Daiarogu", "fields": {"End1": "Canvas/QuitWindow"}}]},
    ]}]}


def ending_scene(number: int) -> Json:
    end = "Canvas/Ending"
    click = ("Canvas/ClickSound", "Se_go2Vexa", "Sego2")
    return {"objects": [{"name": "Canvas", "size": DESIGN, "components": [accessible(description="access.ending")],
                         "children": [
        {"name": "Picture", "size": DESIGN, "image": {"picture": f"ending{number}"}},
        # inside the signboard and the paper of the ending's picture, with a margin
        with_access(label("Caption", f"ending{number}.title", (0, 700), (880, 110), 60), reads=True),
        with_access(label("Story", f"ending{number}.body", (0, 150), (840, 640), 44, left=True), reads=True),
        link_button("Follow", -270, -700, end, "MoveEndVexa", "OnFollow", "ending.follow", click),
        link_button("Review", 270, -700, end, "MoveEndVexa", "OnReview", "ending.review", click),
        link_button("MoreGames", -270, -860, end, "MoveEndVexa", "GamesApp", "ending.more_games", click),
        link_button("ToTitle", 270, -860, end, "MoveEndVexa", "OnTitle", "ending.to_title"),
        {"name": "EndBgm", "sound": {"clip": f"bgm_ending{number}", "loop": True, "volume": 0.8}},
        {"name": "ClickSound", "components": [{"class": "Se_go2Vexa", "fields": {"noSE": 8}}]},
        {"name": "Ending", "components": [
            {"class": "MoveEndVexa", "fields": {"EndBGM": "Canvas/EndBgm"}}]},
    ]}]}


def scene_problems(scene_name: str, scene: Json) -> list[str]:
    """Buttons and sliders smaller than a fingertip, and siblings of one name (a path could
    not tell them apart), by path."""
    out: list[str] = []

    def walk(objects: list[Json], path: str) -> None:
        names = [o["name"] for o in objects]
        for name in sorted({n for n in names if names.count(n) > 1}):
            out.append(f"assets/scenes/{scene_name}.json: {path or '(root)'}: two objects named {name!r}")
        for obj in objects:
            here = f"{path}/{obj['name']}" if path else obj["name"]
            if ("button" in obj or "slider" in obj) and obj.get("size") and min(obj["size"]) < level_data.MIN_TAP:
                out.append(f"assets/scenes/{scene_name}.json: {here}: {obj['size'][0]} x {obj['size'][1]} "
                           f"is smaller than {level_data.MIN_TAP} x {level_data.MIN_TAP}")
            walk(obj.get("children", []), here)
    walk(scene["objects"], "")
    return out


def render(obj: Json) -> str:
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def scenes() -> dict[str, str]:
    """Every bundled file, by name, as text: built in memory so nothing is written when the
    level holds a mistake."""
    level, texts = level_data.load()
    use_texts(texts)
    built = {"boot": boot_scene(), "splash": splash_scene(), "vexatitle": title_scene(),
             "vexaroom1": room_scene(level, music_button, music_window),
             "vexaending1": ending_scene(1), "vexaending2": ending_scene(2)}
    problems: list[str] = []
    for name, scene in built.items():
        add_contributions(name, scene)
        problems += scene_problems(name, scene)
    if problems:
        raise level_data.LevelError("\n".join(problems))
    files = {f"{name}.json": render(scene) for name, scene in built.items()}
    files["scenes.json"] = json.dumps({"scenes": SCENE_NAMES, "design": DESIGN}, indent=1) + "\n"
    return files


def vexa_binary(argv: list[str]) -> Optional[pathlib.Path]:
    if "--vexa" in argv:
        return pathlib.Path(argv[argv.index("--vexa") + 1])
    if os.environ.get("VEXA"):
        return pathlib.Path(os.environ["VEXA"])
    built = ROOT / "build" / "vexa"
    return built if built.exists() else None


def derived_hints(vexa: pathlib.Path) -> str:
    """The hint table `vexa check-level` derives from the scenes in assets/scenes."""
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "hints_derived.json"
        run = subprocess.run([str(vexa), "check-level", "--assets", str(ROOT / "assets"),
                              "--write-hint-table", str(out)], capture_output=True, text=True)
        if not out.exists():
            raise level_data.LevelError(f"{vexa} check-level derived no hint table:\n{run.stdout}{run.stderr}")
        return out.read_text(encoding="utf-8")


def write(files: dict[str, str]) -> None:
    SCENES.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (SCENES / name).write_text(text, encoding="utf-8")


def main(argv: list[str]) -> int:
    check_only = "--check" in argv[1:]
    vexa = vexa_binary(argv)
    try:
        files = scenes()
        if check_only:
            stale = [f"assets/scenes/{name}" for name, text in files.items()
                     if not (SCENES / name).exists() or (SCENES / name).read_text(encoding="utf-8") != text]
            if vexa is None:
                print("assets/level/hints_derived.json: not checked: no vexa binary (build it, or "
                      "give --vexa PATH)", file=sys.stderr)
                return 1
            if not stale and derived_hints(vexa) != (HINTS_DERIVED.read_text(encoding="utf-8")
                                                     if HINTS_DERIVED.exists() else None):
                stale.append("assets/level/hints_derived.json")
            for name in stale:
                print(f"{name}: differs from what assets/level generates; run tools/make_scenes.py",
                      file=sys.stderr)
            return 1 if stale else 0
        write(files)
        if vexa is None:
            print("assets/level/hints_derived.json: left as it is: no vexa binary (build it, or give "
                  "--vexa PATH)", file=sys.stderr)
            return 1
        table = derived_hints(vexa)
        if not HINTS_DERIVED.exists() or HINTS_DERIVED.read_text(encoding="utf-8") != table:
            HINTS_DERIVED.write_text(table, encoding="utf-8")
            write(scenes())
    except (level_data.LevelError, MissingText) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
