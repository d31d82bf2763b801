"""Small builders shared by the scene modules: calls, screen regions, localised labels."""

DESIGN = [1080, 1920]
_texts: dict[str, dict[str, str]] = {}


class MissingText(Exception):
    pass


def use_texts(texts):
    _texts.clear()
    _texts.update(texts)


def call(target, cls, op, arg=None):
    c = {"target": target, "class": cls, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def placed(region):
    """Position and size of a screen region [x, y, w, h] (top left, y down) in scene units
    (centre of the screen, y up)."""
    x, y, w, h = region
    return {"position": [x + w / 2 - DESIGN[0] / 2, DESIGN[1] / 2 - (y + h / 2)], "size": [w, h]}


def text_of(key):
    if key not in _texts:
        raise MissingText(f"text {key!r} is used by the scenes but missing from assets/level/texts.json")
    return _texts[key]


def label(name, key, position=(0, 0), size=(900, 120), font=48):
    """A text object in English, switched by TextLocalizer to the system language. `key` names
    a text of texts.json, or is the text itself in the four languages."""
    t = key if isinstance(key, dict) else text_of(key)
    return {"name": name, "position": list(position), "size": list(size),
            "text": {"text": t["en"], "fontSize": font},
            "components": [{"class": "TextLocalizer", "fields": {
                "JapaneseText": t["ja"], "JapaneseFontSize": 0,
                "koreanText": t["ko"], "koreanFontSize": 0,
                "ChineseText": t["zh"], "ChineseFontSize": 0}}]}


def words(key):
    """A text in the four languages as a list, English first: a text key, or the text itself."""
    t = key if isinstance(key, dict) else text_of(key)
    return [t["en"], t["ja"], t["ko"], t["zh"]]


def accessible(name=None, description=None, adds=None, state=None, key=None, live=False, reads=False,
               values=None):
    """What a player who cannot see the screen is told of an object (the Accessible class):
    each text a key or the text in the four languages; `values` maps pictures to texts."""
    fields = {}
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


def with_access(obj, **told):
    """The object with an Accessible component added (see accessible)."""
    obj.setdefault("components", []).append(accessible(**told))
    return obj


def button(name, position, size, calls, picture=None, key=None, font=48):
    """A button with its picture and, when key is given, its localised caption."""
    obj = {"name": name, "position": list(position), "size": list(size),
           "image": {"picture": picture or f"button_{name.lower()}"},
           "button": {"calls": calls}}
    if key:
        obj["children"] = [label("Label", key, (0, 0), size, font)]
    return obj
