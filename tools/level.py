"""The level data (assets/level/world.json): loading and checking, for tools/make_scenes.py.

Every mistake is reported with the view (or close-up) and the entry that holds it, and all
of them at once, before any scene is written.
"""
import json
import pathlib
from typing import Any

import level_shape

# The level's JSON as read: objects of lists of objects, checked for shape by level_shape.
Level = dict[str, Any]
# A view or close-up target: a view number or a close-up name ("ITEM8_2").
Shown = int | str
Region = list[int]

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEVEL = ROOT / "assets" / "level" / "world.json"
COMPONENTS_DOC = ROOT / "docs" / "components.md"
TEXTS = ROOT / "assets" / "level" / "texts.json"

SCREEN_W, SCREEN_H = 1080, 1920
MIN_TAP = 120
# A loop of life over a view: short, and slow enough that a still screen stays still.
MAX_LIFE_FRAMES = 8
MIN_LIFE_SECONDS = 0.25

# What each handler of MovesVexa, MoveAboutItemsVexa and VexaAmime1 can show (views and close-ups, whatever the flags), as the
# game prints it (`vexa --list-handlers`; the cmake target handlers_json renews the file and
# a ctest checks it). The checker's walk follows every outcome, so a view that only a
# handler shows still counts as reached.
HANDLERS = ROOT / "assets" / "level" / "handlers.json"
ENDINGS = {"GameEnding1": "vexaending1", "GameEnding2": "vexaending2"}


class LevelError(Exception):
    pass


def close_up_names(per_item: list[int]) -> list[str]:
    return [f"ITEM{item}_{m}" for item, count in enumerate(per_item, 1) for m in range(1, count + 1)]


def stage(view: int) -> str:
    return f"STAGE{view:03d}"


def handler_shows(path: pathlib.Path = HANDLERS) -> dict[str, dict[str, list[Shown]]]:
    """What each handler of each class can show, by class and operation."""
    try:
        shows = json.loads(path.read_text(encoding="utf-8"))
        return {cls: shows[cls] for cls in ("MovesVexa", "MoveAboutItemsVexa", "VexaAmime1")}
    except (OSError, ValueError, KeyError) as e:
        raise LevelError(f"{path.relative_to(ROOT)}: cannot be read ({e}); "
                         "renew it with `cmake --build build --target handlers_json`") from None


def operations(level: Level) -> dict[str, dict[str, list[Shown]]]:
    """Operation names each class that level calls offers, derived from the level's counts."""
    views = level["viewCount"]
    close_ups = close_up_names(level["closeUpsPerItem"])
    moves: dict[str, list[Shown]] = {stage(n): [n] for n in range(1, views + 1)}
    moves.update({name: [name] for name in close_ups})
    about: dict[str, list[Shown]] = {name: [name] for name in close_ups}
    shows = handler_shows()
    moves.update(shows["MovesVexa"])
    about.update(shows["MoveAboutItemsVexa"])
    return {"MovesVexa": moves, "MoveAboutItemsVexa": about, "VexaAmime1": shows["VexaAmime1"]}


def documented_operations(path: pathlib.Path = COMPONENTS_DOC) -> dict[str, set[str]] | None:
    """Operation names by class from the generated list of component classes, when the tree
    has one (`## Class` headings, then a table whose first column is `operation`)."""
    if not path.exists():
        return None
    ops: dict[str, set[str]] = {}
    cls: str | None = None
    in_ops = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            cls, in_ops = line[3:].strip(), False
            ops[cls] = set()
        elif line.startswith("| operation"):
            in_ops = True
        elif in_ops and line.startswith("| `") and cls:
            ops[cls].add(line.split("`")[1])
        elif not line.startswith("|"):
            in_ops = False
    return ops


def split_call(call: str) -> tuple[str, str]:
    cls, _, op = call.rpartition(".")
    return (cls or "MovesVexa"), op


def overlap(a: Region, b: Region) -> bool:
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def confirm_layout(confirm: dict[str, Any]) -> dict[str, Region]:
    """Where a view's question and its yes and no buttons lie on its plate: the question
    above, the two buttons side by side along the bottom, yes on the left as in the game's
    other dialogs."""
    x, y, w, h = confirm["region"]
    button_w, button_h, margin = 400, 160, 20   # the size of the other dialogs' buttons
    bottom = y + h - button_h - margin
    return {"question": [x + 40, y + margin, w - 80, h - button_h - 3 * margin],
            "yes": [x + w // 2 - 50 - button_w, bottom, button_w, button_h],
            "no": [x + w // 2 + 50, bottom, button_w, button_h]}


def lock_regions(level: Level, view: int) -> list[tuple[str, Region]]:
    """Screen regions that a lock drawn on this view takes, by name."""
    from scene_locks import lock_layout  # the one place where locks are laid out
    return lock_layout(level, view)


def load() -> tuple[Level, dict[str, dict[str, str]]]:
    try:
        level = level_shape.load(LEVEL, level_shape.WORLD, str(LEVEL.relative_to(ROOT)))
        texts = level_shape.load(TEXTS, level_shape.TEXTS, str(TEXTS.relative_to(ROOT)))["texts"]
    except level_shape.ShapeError as e:
        raise LevelError(str(e)) from None
    problems = check(level, texts)
    if problems:
        raise LevelError("\n".join(f"{LEVEL.relative_to(ROOT)}: {p}" for p in problems))
    return level, texts


def check(level: Level, texts: dict[str, dict[str, str]]) -> list[str]:
    problems = []
    ops = operations(level)
    documented = documented_operations()
    screen = level["screen"]
    arrows = screen["arrows"]
    furniture = [("top strip", screen["top"]), ("inventory bar", screen["bar"])]
    views = {}
    for i, v in enumerate(level["views"]):
        n = v.get("view")
        if n in views:
            problems.append(f"view {n}: listed twice")
        views[n] = v
    count = level["viewCount"]
    missing = [n for n in range(1, count + 1) if n not in views]
    if missing:
        problems.append(f"views {missing}: not described")
    close_ups = {c["name"]: c for c in level["closeUps"]}
    expected = close_up_names(level["closeUpsPerItem"])
    if list(close_ups) != expected:
        problems.append(f"close-ups: expected {expected[0]} … {expected[-1]} in order, found {list(close_ups)}")

    def check_states(where: str, place: dict[str, Any]) -> None:
        names = set()
        # A little life (steam, a drip) is drawn over the view like a state, but may show
        # whatever the flags say: it needs no rule.
        for kind, st in [("state", st) for st in place.get("states", [])] + \
                        [("life", st) for st in place.get("life", [])]:
            name = st.get("name")
            label = f"{kind} {name!r}"
            if not isinstance(name, str) or not name.isidentifier() or name in names:
                problems.append(f"{where}, {label}: a {kind} needs a name of letters and digits, unique on its view")
            names.add(name)
            if kind == "life":
                frames, seconds = st.get("frames"), st.get("seconds")
                if not (isinstance(frames, int) and 2 <= frames <= MAX_LIFE_FRAMES):
                    problems.append(f"{where}, {label}: 'frames' must be 2 .. {MAX_LIFE_FRAMES}")
                if not (isinstance(seconds, (int, float)) and seconds >= MIN_LIFE_SECONDS):
                    problems.append(f"{where}, {label}: 'seconds' must be at least {MIN_LIFE_SECONDS} "
                                    "(a few frames a second at most)")
            region = st.get("region")
            if not (isinstance(region, list) and len(region) == 4 and all(isinstance(n, int) for n in region)):
                problems.append(f"{where}, {label}: region must be [x, y, width, height]")
            elif region[0] < 0 or region[1] < 0 or region[0] + region[2] > SCREEN_W or region[1] + region[3] > SCREEN_H:
                problems.append(f"{where}, {label}: region {region} lies outside the 1080 x 1920 screen")
            flags = [st.get("when", []), st.get("unless", [])]
            if not all(isinstance(f, list) and all(isinstance(n, int) and 0 <= n < 256 for n in f) for f in flags) \
                    or not (kind == "life" or flags[0] or flags[1]):
                problems.append(f"{where}, {label}: 'when' and 'unless' must list flag numbers 0..255, "
                                "and a state needs at least one flag")
            if not isinstance(st.get("shows"), str) or not st.get("shows"):
                problems.append(f"{where}, {label}: say what it shows ('shows'), for the art")

    def check_place(where: str, place: dict[str, Any], regions_taken: list[tuple[str, Region]]) -> None:
        for w in place.get("writing", []):
            x, y, w_, h = w.get("region", [0, 0, 0, 0])
            if x < 0 or y < 0 or x + w_ > SCREEN_W or y + h > SCREEN_H:
                problems.append(f"{where}, writing {w.get('key')!r}: region {w.get('region')} lies outside the screen")
            if w.get("key") not in texts:
                problems.append(f"{where}, writing {w.get('key')!r}: no such text in {TEXTS.name}")
        check_states(where, place)
        for h in place.get("hotspots", []):
            says = h.get("says")
            if says is not None and (not isinstance(says, str) or not says.startswith("caption.") or says not in texts):
                problems.append(f"{where}, hotspot {h.get('name')!r}: says {says!r}, which is no 'caption.' text in {TEXTS.name}")
            if says is None and not h.get("calls"):
                problems.append(f"{where}, hotspot {h.get('name')!r}: neither calls nor says anything")
        entries = []
        for side, target in place.get("arrows", {}).items():
            if side not in arrows:
                problems.append(f"{where}, arrow {side!r}: no such arrow (left, right, down)")
                continue
            entries.append((f"arrow {side}", arrows[side], [target]))
        for h in place.get("hotspots", []):
            entries.append((f"hotspot {h.get('name')!r}", h.get("region"), h.get("calls", [])))
        entries += [(f"lock part {name!r}", r, []) for name, r in regions_taken]
        confirm = place.get("confirm")
        if confirm:
            if confirm["question"] not in texts:
                problems.append(f"{where}, confirm: question {confirm['question']!r}: no such text in {TEXTS.name}")
            layout = confirm_layout(confirm)
            # the plate hides what lies under it, so nothing else that takes a tap may
            for label, region, _ in entries:
                if isinstance(region, list) and len(region) == 4 and overlap(region, confirm["region"]):
                    problems.append(f"{where}: {label} {region} lies under the confirm {confirm['region']}")
            entries += [(f"confirm {answer!r}", layout[answer], confirm[answer]) for answer in ("yes", "no")]
        names = [h.get("name") for h in place.get("hotspots", [])]
        for name in sorted({n for n in names if names.count(n) > 1 or not n or "/" in str(n)}, key=str):
            problems.append(f"{where}, hotspot {name!r}: names must be unique on a view and hold no '/'")
        for label, region, calls in entries:
            if not (isinstance(region, list) and len(region) == 4):
                problems.append(f"{where}, {label}: region must be [x, y, width, height]")
                continue
            x, y, w, h = region
            if x < 0 or y < 0 or x + w > SCREEN_W or y + h > SCREEN_H:
                problems.append(f"{where}, {label}: region {region} lies outside the 1080 x 1920 screen")
            if w < MIN_TAP or h < MIN_TAP:
                problems.append(f"{where}, {label}: region {region} is smaller than {MIN_TAP} x {MIN_TAP}")
            for name, f in furniture:
                if overlap(region, f):
                    problems.append(f"{where}, {label}: region {region} covers the {name}")
            for call in calls:
                cls, op = split_call(call)
                if op not in ops.get(cls, {}) or (documented is not None and op not in documented.get(cls, set())):
                    problems.append(f"{where}, {label}: unknown operation {call!r}")
        for i, (a_label, a, _) in enumerate(entries):
            for b_label, b, _ in entries[i + 1:]:
                if isinstance(a, list) and isinstance(b, list) and len(a) == len(b) == 4 and overlap(a, b):
                    problems.append(f"{where}: {a_label} {a} lies on {b_label} {b}")

    for n, v in sorted(views.items()):
        check_place(f"view {n}", v, lock_regions(level, n))
    for name, c in close_ups.items():
        check_place(f"close-up {name}", c, [("close button", screen["closeUpClose"])])

    for k, kesi in level["kesi"].items():
        if kesi["view"] not in views:
            problems.append(f"kesi {k}: no view {kesi['view']}")
        x, y, w, h = kesi["region"]
        if x < 0 or y < 0 or x + w > SCREEN_W or y + h > SCREEN_H:
            problems.append(f"kesi {k}: region {kesi['region']} lies outside the 1080 x 1920 screen")
    for name, lock in level["locks"].items():
        if "values" in lock:
            bad = [a for a in lock["answer"] if a not in lock["values"]]
            if bad or len(lock["answer"]) != lock["dials"]:
                problems.append(f"lock {name}: answer {lock['answer']} must be {lock['dials']} of {lock['values']}")
            if documented is not None:
                # The lock takes its dials and success view from the scene; its class names an
                # operation for each, and the two must agree.
                offered = documented.get(name, set())
                turns = {op for op in offered if op.startswith("PushBotton")}
                if len(turns) != lock["dials"]:
                    problems.append(f"lock {name}: {lock['dials']} dials, but the class offers "
                                    f"{len(turns)} PushBotton operations ({COMPONENTS_DOC.relative_to(ROOT)})")
                if stage(lock["successView"]) not in offered:
                    problems.append(f"lock {name}: successView {lock['successView']}, but the class "
                                    f"offers no {stage(lock['successView'])} ({COMPONENTS_DOC.relative_to(ROOT)})")
        elif len(lock["answer"]) != len(lock["blank"]) or any(c not in lock["keys"] for c in lock["answer"]):
            problems.append(f"lock {name}: answer {lock['answer']!r} must fill {lock['blank']!r} with keys {lock['keys']!r}")
        if lock["clue"]["view"] not in views:
            problems.append(f"lock {name}: clue on view {lock['clue']['view']}, which is not described")

    if not problems:
        problems += unreachable(level, views, close_ups, ops)
    for key, t in texts.items():
        for lang in ("en", "ja", "ko", "zh"):
            if lang not in t:
                problems.append(f"text {key!r}: no {lang!r} version")
    return problems


def targets(level: Level, ops: dict[str, dict[str, list[Shown]]], calls: list[str]) -> list[Shown]:
    out = []
    for call in calls:
        cls, op = split_call(call)
        out += ops[cls][op]
    return out


def unreachable(level: Level, views: dict[int, dict[str, Any]], close_ups: dict[str, dict[str, Any]],
                ops: dict[str, dict[str, list[Shown]]]) -> list[str]:
    """Views and close-ups that no arrow, hotspot, lock or handler leads to from the start."""
    edges = {}
    for n, v in views.items():
        calls = list(v.get("arrows", {}).values())
        for h in v.get("hotspots", []):
            calls += h.get("calls", [])
        if "confirm" in v:
            calls += v["confirm"]["yes"] + v["confirm"]["no"]
        edges[n] = targets(level, ops, calls)
    for c in close_ups.values():
        calls = list(c.get("arrows", {}).values())
        for h in c.get("hotspots", []):
            calls += h.get("calls", [])
        edges[c["name"]] = targets(level, ops, calls)
    for lock in level["locks"].values():
        edges[lock["view"]].append(lock["successView"])
    seq = level["sequence"]
    for start in seq["start"]:
        edges[start] += [seq["view"], seq["end"]]
    seen, todo = set(), [level["startView"]]
    while todo:
        at = todo.pop()
        if at in seen:
            continue
        seen.add(at)
        todo += edges.get(at, [])
    out = [f"view {n}: nothing leads to it" for n in sorted(views) if n not in seen]
    out += [f"close-up {name}: nothing leads to it" for name in close_ups if name not in seen]
    return out
