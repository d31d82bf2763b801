#!/usr/bin/python3
"""Writes the web page's hand fonts: each hand the desktop uses (src/platform/sdl/fonts.cpp),
cut down to the characters of the texts the level writes by hand, as WOFF2.

    tools/hand_fonts.py OUT_DIR

Run by Debian's python3 (fonttools and brotli are its packages python3-fonttools and
python3-brotli). A hand font that is not installed is left out with one line: the page
then draws those texts in its interface font."""
import json
import logging
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The page's name of each hand, its system font, and the languages whose texts it writes
# (Latin texts are in the Japanese hand, as on the desktop).
HANDS = {
    "ja": ("/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf", ("en", "ja")),
    "ko": ("/usr/share/fonts/truetype/nanum/NanumBarunpenR.ttf", ("ko",)),
    "zh": ("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf", ("zh",)),
}
# Whatever a hand text may hold beside its words: digits, Latin letters, punctuation.
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7f)) + "…—–‘’“”・、。，！？：「」"


def hand_keys(world: object) -> set[str]:
    keys: set[str] = set()

    def walk(node: object) -> None:
        if isinstance(node, dict):
            for w in node.get("writing", []):
                if w.get("hand"):
                    keys.add(w["key"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(world)
    return keys


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print("usage: hand_fonts.py OUT_DIR", file=sys.stderr)
        return 2
    try:
        from fontTools import subset  # type: ignore[import]  # Debian's has no stubs
    except ImportError:
        print("hand_fonts: no fontTools (apt-get install python3-fonttools python3-brotli); "
              "the page writes by hand in its interface font", file=sys.stderr)
        return 0
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops, by name
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    world = json.loads((ROOT / "assets/level/world.json").read_text(encoding="utf-8"))
    texts = json.loads((ROOT / "assets/level/texts.json").read_text(encoding="utf-8"))["texts"]
    keys = sorted(hand_keys(world))
    for name, (font, languages) in HANDS.items():
        if not pathlib.Path(font).exists():
            print(f"hand_fonts: {font} is not installed; left out", file=sys.stderr)
            continue
        chars = set(ALWAYS)
        for key in keys:
            for lang in languages:
                chars.update(texts[key][lang])
        chars.discard("\n")
        options = subset.Options()
        options.flavor = "woff2"
        options.hinting = False  # drawn large on a phone: outlines are enough
        f = subset.load_font(font, options)
        s = subset.Subsetter(options)
        s.populate(text="".join(sorted(chars)))
        s.subset(f)
        subset.save_font(f, str(out / f"{name}.woff2"), options)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
