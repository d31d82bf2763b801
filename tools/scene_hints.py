"""The hint window's parts for tools/scene_menu.py: for each step of assets/level/hints.json
its nudge, pointer and answer, hidden until asked for, and the HintsVexa table derived by
`vexa check-level` into assets/level/hints_derived.json, which chooses the step by the flags.
"""
import json
import pathlib
from typing import Any, Callable, Union

from level import LevelError
from scene_common import Json, Texts, button, call, label, panel_heading, with_access

ROOT = pathlib.Path(__file__).resolve().parent.parent
STEPS = ROOT / "assets" / "level" / "hints.json"
DERIVED = ROOT / "assets" / "level" / "hints_derived.json"
WINDOW = "Canvas/HintWindow"
LANGUAGES = ("en", "ja", "ko", "zh")
LEVELS = ("nudge", "pointer", "answer")


def _texts(data: Any, where: str, problems: list[str]) -> Texts:
    if not isinstance(data, dict) or any(not isinstance(data.get(lang), str) or not data[lang].strip()
                                         for lang in LANGUAGES):
        problems.append(f"{STEPS.relative_to(ROOT)}: {where}: needs a text in each of {', '.join(LANGUAGES)}")
        return {lang: "" for lang in LANGUAGES}
    return data


def load() -> tuple[dict[str, Texts], list[Json], Json]:
    """The steps and window texts, and the derived rows (empty before the first derivation)."""
    data = json.loads(STEPS.read_text(encoding="utf-8"))
    problems: list[str] = []
    window = {k: _texts(data.get("window", {}).get(k), f"window.{k}", problems)
              for k in ("intro", "first", "more", "otherEnding")}
    steps: list[Json] = []
    for i, step in enumerate(data.get("steps", [])):
        name = step.get("id", f"steps[{i}]")
        steps.append({"id": name, **{lv: _texts(step.get(lv), f"step '{name}' {lv}", problems) for lv in LEVELS}})
    derived = json.loads(DERIVED.read_text(encoding="utf-8")) if DERIVED.exists() else {"rows": [], "otherEnding": ""}
    ids = [s["id"] for s in steps]
    for r, row in enumerate(derived["rows"]):
        if row["step"] not in ids:
            problems.append(f"{DERIVED.relative_to(ROOT)}: row {r} names step '{row['step']}', which "
                            f"{STEPS.relative_to(ROOT)} no longer has: run tools/make_scenes.py")
    if problems:
        raise LevelError("\n".join(problems))
    return window, steps, derived


def _more_button(texts: dict[str, Texts]) -> Json:
    """The button that asks for the next level: "Show a hint" until one shows, then "Another
    hint"; HintsVexa keeps the one that fits active."""
    more = button("More", (0, -500), (480, 130), [call(f"{WINDOW}/Controller", "HintsVexa", "HintMore")],
                  picture="button_hints", key=texts["first"], font=44)
    more["children"][0]["name"] = "First"
    again = label("Next", texts["more"], (0, 0), (480, 130), 44)
    again["active"] = False
    more["children"].append(again)
    return more


def window(window_button: Callable[..., Json]) -> list[Json]:
    """The hint window's children: heading, what was asked for, the next-level button, the
    links to the video and the board, and the component that keeps them true."""
    texts, steps, derived = load()
    def read(name: str, key: Union[str, Texts], position: tuple[float, float],
             size: tuple[float, float], font: float) -> Json:
        """A line the window's description reads out while it shows; the lines share one
        left edge, so that a hint of one line and one of three read alike."""
        return with_access(label(name, key, position, size, font, left=True), reads=True)
    children = [panel_heading("hints.title"),
                read("Intro", texts["intro"], (0, 470), (920, 260), 42)]
    for step in steps:
        children.append({"name": f"Hint_{step['id']}", "children": [
            read("Nudge", step["nudge"], (0, 470), (920, 260), 42),
            read("Pointer", step["pointer"], (0, 190), (920, 260), 42),
            read("Answer", step["answer"], (0, -90), (920, 260), 42)]})
    children += [
        read("OtherEnding", texts["otherEnding"], (0, -330), (920, 180), 36),
        _more_button(texts),
        # "Discussion board" fills a 440 wide button at the menu's size
        window_button("HintVideo", -250, -680, "HintYoutube", "hints.video", (440, 140), 42),
        window_button("Board", 250, -680, "OnBBSgoto", "hints.board", (440, 140), 42)]

    def each(level: str) -> list[str]:
        return [f"{WINDOW}/Hint_{s['id']}/{level}" for s in steps]
    ids = [s["id"] for s in steps]
    children.append({"name": "Controller", "components": [{"class": "HintsVexa", "fields": {
        "Nudges": each("Nudge"), "Pointers": each("Pointer"), "Answers": each("Answer"),
        "Rows": [row["rule"] for row in derived["rows"]],
        "RowSteps": [ids.index(row["step"]) for row in derived["rows"]],
        "OtherEnding": derived["otherEnding"],
        "Intro": f"{WINDOW}/Intro", "More": f"{WINDOW}/More",
        "MoreFirst": f"{WINDOW}/More/First", "MoreNext": f"{WINDOW}/More/Next", "OtherEndingText": f"{WINDOW}/OtherEnding"}}]})
    return children
