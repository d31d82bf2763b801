"""Small builders shared by the scene modules: calls, screen regions, localised labels."""

from typing import Any, Optional, Sequence, Union

# A scene object, component or call as it is written into the scene files.
Json = dict[str, Any]
Texts = dict[str, str]  # one text in the four languages

DESIGN = [1080, 1920]
_texts: dict[str, dict[str, str]] = {}


class MissingText(Exception):
    pass


def use_texts(texts: dict[str, Texts]) -> None:
    _texts.clear()
    _texts.update(texts)


def call(target: str, cls: str, op: str, arg: Any = None) -> Json:
    c: Json = {"target": target, "class": cls, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def placed(region: Sequence[float]) -> Json:
    """Position and size of a screen region [x, y, w, h] (top left, y down) in scene units
    (centre of the screen, y up)."""
    x, y, w, h = region
    return {"position": [x + w / 2 - DESIGN[0] / 2, DESIGN[1] / 2 - (y + h / 2)], "size": [w, h]}


def text_of(key: str) -> Texts:
    if key not in _texts:
        raise MissingText(f"text {key!r} is used by the scenes but missing from assets/level/texts.json")
    return _texts[key]


def label(name: str, key: Union[str, Texts], position: Sequence[float] = (0, 0),
          size: Sequence[float] = (900, 120), font: float = 48, hand: bool = False,
          left: bool = False) -> Json:
    """A text object in English, switched by TextLocalizer to the system language. `key` names
    a text of texts.json, or is the text itself in the four languages. `hand`: written by
    hand, as on a letter or a note, not in the interface font. `left`: its lines start at the
    box's left edge, for long texts read line by line; else each line is centred."""
    t = key if isinstance(key, dict) else text_of(key)
    text: Json = {"text": t["en"], "fontSize": font}
    if hand:
        text["face"] = "hand"
    if left:
        text["align"] = "left"
    return {"name": name, "position": list(position), "size": list(size),
            "text": text,
            "components": [{"class": "TextLocalizer", "fields": {
                "JapaneseText": t["ja"], "JapaneseFontSize": 0,
                "koreanText": t["ko"], "koreanFontSize": 0,
                "ChineseText": t["zh"], "ChineseFontSize": 0}}]}


def panel_heading(key: str) -> Json:
    """A full-screen panel's heading, centred on the pale band its picture draws for it
    (heading_band in tools/art/pic_ui_screens.py: x 80-892, y 78-290). The band stops short
    of the round close button at the panel's top right (drawn from x 914), so the heading
    sits a little left of the panel's middle; it is wide enough for every heading on one
    line in large text too but the English story's, and tall enough for that one's two."""
    return label("Heading", key, (-54, 776), (790, 200), 64)


def words(key: Union[str, Texts]) -> list[str]:
    """A text in the four languages as a list, English first: a text key, or the text itself."""
    t = key if isinstance(key, dict) else text_of(key)
    return [t["en"], t["ja"], t["ko"], t["zh"]]


TextOrKey = Union[str, Texts, None]


def accessible(name: TextOrKey = None, description: TextOrKey = None, adds: TextOrKey = None,
               state: TextOrKey = None, key: Optional[str] = None, live: bool = False,
               reads: bool = False, values: Optional[dict[str, Union[str, Texts]]] = None) -> Json:
    """What a player who cannot see the screen is told of an object (the Accessible class):
    each text a key or the text in the four languages; `values` maps pictures to texts."""
    fields: Json = {}
    for field, text in (("name", name), ("description", description), ("adds", adds), ("state", state)):
        if text is not None:
            fields[field] = words(text)
    if key:
        fields["key"] = key
    if live:
        fields["live"] = True
    if reads:
        fields["reads"] = True
    if values:
        fields["values"] = list(values)
        fields["valueNames"] = [w for text in values.values() for w in words(text)]
    return {"class": "Accessible", "fields": fields}


def with_access(obj: Json, **told: Any) -> Json:
    """The object with an Accessible component added (see accessible)."""
    obj.setdefault("components", []).append(accessible(**told))
    return obj


def button(name: str, position: Sequence[float], size: Sequence[float], calls: list[Json],
           picture: Optional[str] = None, key: Union[str, Texts, None] = None,
           font: float = 48) -> Json:
    """A button with its picture and, when key is given, its localised caption."""
    obj: Json = {"name": name, "position": list(position), "size": list(size),
           "image": {"picture": picture or f"button_{name.lower()}"},
           "button": {"calls": calls}}
    if key:
        obj["children"] = [label("Label", key, (0, 0), size, font)]
    return obj
