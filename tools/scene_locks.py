"""The keypad and the dial locks of the play scene, laid out from the level data."""
from typing import Any

from scene_common import call, label, placed, text_of, with_access

Lock = dict[str, Any]
Region = list[int]

KEYPAD_DISPLAY = [190, 300, 700, 180]
KEY_SIZE = [200, 160]
ANSWER_BUTTON = [390, 1130, 300, 160]
DIAL_ROW_Y = 560
DIAL_HEIGHT = 200


def _keypad_keys(lock: Lock) -> list[tuple[str, Region, str | None]]:
    """Key name, region, digit or None, in the order they are drawn."""
    keys = []
    rows = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["C", "0", "E"]]
    # 30 apart, as the rows are, and some 30 inside the keypad's panel (the valuables box's
    # pale front, x 179-901), whose edge they touched when they spread to x 190-890
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            region = [210 + 230 * c, 540 + 190 * r] + KEY_SIZE
            keys.append((f"Key{k}", region, k if k.isdigit() else None))
    return keys


def dial_regions(dials: int) -> list[Region]:
    width = 120 if dials > 4 else 180
    gap = (1016 - dials * width) / max(dials - 1, 1) if dials > 1 else 0
    left = (1080 - (dials * width + (dials - 1) * gap)) / 2
    return [[round(left + k * (width + gap)), DIAL_ROW_Y, width, DIAL_HEIGHT] for k in range(dials)]


def _lock_on(level: dict[str, Any], view: int) -> tuple[str, Lock | None]:
    for name, lock in level["locks"].items():
        if lock["view"] == view:
            return name, lock
    return "", None


def lock_layout(level: dict[str, Any], view: int) -> list[tuple[str, Region]]:
    """Named screen regions of the lock on this view (none when it holds no lock)."""
    name, lock = _lock_on(level, view)
    if lock is None:
        return []
    if "values" not in lock:
        return [("Display", KEYPAD_DISPLAY)] + [(k, r) for k, r, _ in _keypad_keys(lock)]
    return [(f"Dial{k + 1}", r) for k, r in enumerate(dial_regions(lock["dials"]))] + [("Answer", ANSWER_BUTTON)]


def dial_pictures(name: str, lock: Lock) -> list[str]:
    return [f"{name.lower()}_{v}" for v in lock["values"]]


def lock_objects(level: dict[str, Any], view: int, view_path: str) -> list[dict[str, Any]]:
    """The lock's objects for the view at view_path (a child named Keypad or Lock)."""
    name, lock = _lock_on(level, view)
    if lock is None:
        return []
    if "values" not in lock:
        path = f"{view_path}/Keypad"
        keys = []
        for key, region, digit in _keypad_keys(lock):
            op, arg = ("numBtn", digit) if digit else (("btnC", None) if key == "KeyC" else ("btnE", None))
            face = ({"name": "Face", "size": KEY_SIZE, "text": {"text": digit or "C", "fontSize": 80}}
                    if key != "KeyE" else label("Face", "keypad.enter", (0, 0), KEY_SIZE, 64))
            keys.append({"name": key, **placed(region), "image": {"picture": "key"},
                         "button": {"calls": [call(path, lock["component"], op, arg)]}, "children": [face]})
            if key == "KeyC":
                with_access(keys[-1], name="access.clear")
        display = with_access({"name": "Display", **placed(KEYPAD_DISPLAY), "text": {"text": lock["blank"], "fontSize": 96}},
                              name="access.display", reads=True)
        under = placed([KEYPAD_DISPLAY[0], KEYPAD_DISPLAY[1] + KEYPAD_DISPLAY[3] - 10, KEYPAD_DISPLAY[2], 60])
        caption = label("Caption", "keypad.month_day", under["position"], under["size"], 36)
        return [{"name": "Keypad", "children": [display, caption] + keys,
                 "components": [{"class": lock["component"], "fields": {
                     "PanelRooms": "Canvas/PanelRooms", "numText": f"{path}/Display",
                     "answer": lock["answer"]}}]}]
    path = f"{view_path}/Lock"
    pictures = dial_pictures(name, lock)
    # A dial is named by its number and the value its picture shows.
    labels = lock.get("valueLabels", {})
    values = {p: labels.get(v, {lang: v for lang in ("en", "ja", "ko", "zh")}) for p, v in zip(pictures, lock["values"])}
    dial = text_of("access.dial")
    dials = [with_access({"name": f"Dial{k + 1}", **placed(r), "image": {"picture": pictures[0]},
                          "button": {"calls": [call(path, name, f"PushBotton{k + 1}")]}},
                         name={lang: t.format(n=k + 1) for lang, t in dial.items()}, values=values)
             for k, r in enumerate(dial_regions(lock["dials"]))]
    answer = {"name": "Answer", **placed(ANSWER_BUTTON), "image": {"picture": "answer_button"},
              "button": {"calls": [call(path, name, "AnswerButton")]},
              "children": [label("Label", "lock.try", (0, 0), ANSWER_BUTTON[2:], 56)]}
    return [{"name": "Lock", "children": dials + [answer],
             "components": [{"class": name, "fields": {
                 "PanelRooms": "Canvas/PanelRooms",
                 "boxButton": [f"{path}/Dial{k}" for k in range(1, lock["dials"] + 1)],
                 "boxPicture": pictures,
                 "answer": [lock["values"].index(a) for a in lock["answer"]],
                 "successView": lock["successView"]}}]}]
