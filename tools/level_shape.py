"""The shape of the level files, checked before anything reads them: a file that is not
UTF-8 JSON, or whose parts are not of the kinds and sizes the generator expects, gets one
message per mistake naming the file and the place ("views[4].hotspots[0].region"), instead
of a traceback or a run that builds a billion views.

A shape is a type (int, str, bool, float), a Range, a list [shape], a tuple (shape, count)
for a list of exactly that many, a dict {key: shape} (keys ending in '?' are optional),
Each(shape) for a dict of any keys, or Any.
"""
import json
import pathlib
import typing

# Far above what the level holds, low enough that a mistake cannot make the tools run for
# minutes or take gigabytes.
MAX_BYTES = 8 * 1024 * 1024
MAX_DEPTH = 64
MAX_VIEWS = 1000
MAX_CLOSE_UPS_PER_ITEM = 50
MAX_LIST = 10000


class Range:
    def __init__(self, lo: float, hi: float) -> None:
        self.lo, self.hi = lo, hi


class Each:
    def __init__(self, shape: object) -> None:
        self.shape = shape


Any = object()

REGION = (Range(-100000, 100000), 4)
FLAG = Range(0, 255)
CALLS = [str]

# What a player who cannot see the screen hears, in the four languages.
WORDS = {"en": str, "ja": str, "ko": str, "zh": str}

_PLACE = {
    "name?": str, "view?": Range(1, MAX_VIEWS), "room?": str, "wall?": str, "shows": str,
    "description?": WORDS, "note?": str, "objects?": Each(str), "kesi?": [Any],
    "arrows": Each(str),
    "hotspots": [{"name": str, "region": REGION, "calls?": CALLS, "says?": str, "label?": WORDS}],
    "writing?": [{"key": str, "region": REGION, "font": Range(1, 1000), "hand?": bool}],
    "confirm?": {"question": str, "region": REGION, "yes": CALLS, "no": CALLS},
    "states?": [{"name": str, "region": REGION, "shows": str, "description?": WORDS, "when?": [FLAG],
                 "unless?": [FLAG], "whilePlaying?": [str], "whileSilent?": [str]}],
    "life?": [{"name": str, "region": REGION, "shows": str, "frames": Range(1, 100),
               "seconds": float, "when?": [FLAG], "unless?": [FLAG]}],
}

WORLD = {
    "about?": str,
    "design": (Range(1, 16384), 2),
    "viewCount": Range(1, MAX_VIEWS),
    "cellWidth": Range(1, 100000),
    "closeUpsPerItem": [Range(1, MAX_CLOSE_UPS_PER_ITEM)],
    "startView": Range(1, MAX_VIEWS),
    "screen": {"arrows": {"left": REGION, "right": REGION, "down": REGION}, "top": REGION,
               "bar": REGION, "slots": {"size": Range(1, 2000), "columns": [Range(0, 100000)],
                                        "rows": [Range(0, 100000)]},
               "zoomButton": REGION, "menuButton": REGION, "musicButton": REGION,
               "closeUpClose": REGION, "caption": REGION},
    "rooms": [{"id": str, "name": str, "walls": Each(Range(1, MAX_VIEWS)), "about?": str,
               "ambience?": [{"clip": str, "volume": float, "when?": [FLAG], "unless?": [FLAG]}]}],
    "items": [{"item": Range(1, 10), "forms": [str], "labels?": [WORDS]}],
    "locks": Each({"view": Range(1, MAX_VIEWS), "successView": Range(1, MAX_VIEWS),
                   "answer": Any, "clue": {"view": Range(1, MAX_VIEWS), "text": str},
                   "component?": str, "guards?": str, "alsoNeeds?": str, "dials?": Range(1, 16),
                   "values?": [str], "valueLabels?": Each(WORDS), "blank?": str, "keys?": str}),
    "sequence": {"view": Range(1, MAX_VIEWS), "start": [Range(1, MAX_VIEWS)],
                 "end": Range(1, MAX_VIEWS), "overlays": [str]},
    "kesi": Each({"view": Range(1, MAX_VIEWS), "shows": str, "region": REGION}),
    "views": [_PLACE],
    "closeUps": [_PLACE],
}

TEXTS = {"about?": str, "texts": Each(Each(str))}


class ShapeError(Exception):
    pass


def _kind(v: object) -> str:
    return {dict: "an object", list: "a list", str: "a text", bool: "true or false",
            type(None): "null"}.get(type(v), "a number")


def check(value: object, shape: object, where: str, problems: list[str]) -> None:
    """Appends "where: what" for every place where `value` does not have `shape`."""
    def bad(what: str) -> None:
        problems.append(f"{where or 'the file'}: {what}, found {_kind(value)}")

    if shape is Any:
        return
    if isinstance(shape, Range):
        if isinstance(value, bool) or not isinstance(value, int):
            bad(f"expected a whole number {shape.lo}..{shape.hi}")
        elif not shape.lo <= value <= shape.hi:
            problems.append(f"{where}: {value} is outside {shape.lo}..{shape.hi}")
    elif shape is int or shape is float or shape is str or shape is bool:
        assert isinstance(shape, type)
        ok = isinstance(value, shape) and not (shape is not bool and isinstance(value, bool))
        if shape is float:
            ok = isinstance(value, (int, float)) and not isinstance(value, bool)
        if not ok:
            bad(f"expected {_kind(shape())}")
    elif isinstance(shape, tuple):
        inner, count = shape
        if not isinstance(value, list) or len(value) != count:
            bad(f"expected a list of {count}")
        else:
            for i, v in enumerate(value):
                check(v, inner, f"{where}[{i}]", problems)
    elif isinstance(shape, list):
        if not isinstance(value, list):
            bad("expected a list")
        elif len(value) > MAX_LIST:
            problems.append(f"{where}: {len(value)} entries, more than {MAX_LIST}")
        else:
            for i, v in enumerate(value):
                check(v, shape[0], f"{where}[{i}]", problems)
    elif isinstance(shape, Each):
        if not isinstance(value, dict):
            bad("expected an object")
        else:
            for k, v in value.items():
                check(v, shape.shape, f"{where}.{k}" if where else k, problems)
    elif isinstance(shape, dict):
        if not isinstance(value, dict):
            bad("expected an object")
            return
        for key, inner in shape.items():
            name = key.rstrip("?")
            here = f"{where}.{name}" if where else name
            if name in value:
                check(value[name], inner, here, problems)
            elif not key.endswith("?"):
                problems.append(f"{here}: missing")


def _no_constant(name: str) -> typing.NoReturn:
    raise ValueError(f"{name} is not a number JSON allows")


def _depth(value: object, limit: int) -> bool:
    """Whether the nesting stays within `limit`, walked without recursion."""
    todo: list[tuple[object, int]] = [(value, 1)]
    while todo:
        v, d = todo.pop()
        if d > limit:
            return False
        if isinstance(v, dict):
            todo += [(x, d + 1) for x in v.values()]
        elif isinstance(v, list):
            todo += [(x, d + 1) for x in v]
    return True


def load(path: pathlib.Path, shape: object, shown: str) -> typing.Any:
    """The file's JSON after its shape is checked; ShapeError with every mistake otherwise.
    `shown` is the file's name as messages give it."""
    try:
        if path.stat().st_size > MAX_BYTES:
            raise ShapeError(f"{shown}: larger than {MAX_BYTES // (1024 * 1024)} MB")
        data = path.read_bytes()
    except OSError as e:
        raise ShapeError(f"{shown}: cannot be read ({e.strerror})") from None
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise ShapeError(f"{shown}: byte {e.start} is not UTF-8 text") from None
    try:
        value = json.loads(text, parse_constant=_no_constant)
    except json.JSONDecodeError as e:
        raise ShapeError(f"{shown}: line {e.lineno}, column {e.colno}: bad JSON: {e.msg}") from None
    except ValueError as e:
        raise ShapeError(f"{shown}: {e}") from None
    except RecursionError:
        raise ShapeError(f"{shown}: nested deeper than {MAX_DEPTH} levels") from None
    if not _depth(value, MAX_DEPTH):
        raise ShapeError(f"{shown}: nested deeper than {MAX_DEPTH} levels")
    problems: list[str] = []
    check(value, shape, "", problems)
    if isinstance(value, dict) and not problems:
        problems += _world_limits(value) if shape is WORLD else []
    if problems:
        raise ShapeError("\n".join(f"{shown}: {p}" for p in problems))
    return value


def _world_limits(level: dict[str, typing.Any]) -> list[str]:
    """What the counts imply, before anything is built from them."""
    out: list[str] = []
    if sum(level["closeUpsPerItem"]) > 10 * MAX_CLOSE_UPS_PER_ITEM:
        out.append("closeUpsPerItem: more close-ups than the item panel holds")
    if not 1 <= level["startView"] <= level["viewCount"]:
        out.append(f"startView: {level['startView']} is not one of the {level['viewCount']} views")
    return out
