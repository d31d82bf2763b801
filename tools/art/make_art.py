#!/usr/bin/env python3
"""Draws every picture that the bundled scenes name, as SVG, into assets/pictures/generated/.

    tools/art/make_art.py            write what changed
    tools/art/make_art.py --check    exit 1 if a written picture is out of date or missing
    tools/art/make_art.py --only 'view0*'   draw only the names that match
    tools/art/make_art.py --fallbacks       list the pictures still drawn by the fallback

Drawers live in tools/art/pic_*.py (each registers the names it draws, see registry.py); the
level description comes from assets/level/world.json. A picture of the same name in
assets/pictures/ (PNG or SVG) replaces the generated one in the game without code changes.
Only the standard library is used.
"""
from __future__ import annotations

import argparse
import fnmatch
import importlib
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import fallback  # noqa: E402
import registry  # noqa: E402
import svg as svgmod  # noqa: E402
import world as worldmod  # noqa: E402

OUT = worldmod.ROOT / "assets" / "pictures" / "generated"
# Pictures no scene names but the game or its package needs.
EXTRA = {"app_icon": (512, 512)}


def load_drawers() -> None:
    for f in sorted(HERE.glob("pic_*.py")):
        importlib.import_module(f.stem)


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--only", default="*")
    ap.add_argument("--fallbacks", action="store_true")
    ap.add_argument("--out", type=pathlib.Path, default=OUT)
    args = ap.parse_args()

    start = time.monotonic()
    world = worldmod.World()
    load_drawers()
    sizes = {**world.sizes, **EXTRA}
    unknown = sorted(set(registry.DRAWERS) - set(sizes))
    if unknown:
        print(f"make_art: drawers for pictures no scene names: {', '.join(unknown)}",
              file=sys.stderr)
        return 1

    names = sorted(n for n in sizes if fnmatch.fnmatch(n, args.only))
    fallbacks, stale, written = [], [], 0
    args.out.mkdir(parents=True, exist_ok=True)
    for name in names:
        w, h = sizes[name]
        pic = svgmod.Svg(w, h)
        pic.name = name
        drawer = registry.DRAWERS.get(name)
        try:
            if drawer:
                drawer(pic, world, name)
            else:
                fallbacks.append(name)
                fallback.draw(pic, world, name)
        except Exception as e:  # name the picture: a traceback alone does not
            print(f"make_art: {name}: {type(e).__name__}: {e}", file=sys.stderr)
            raise
        text = pic.to_string()
        file = args.out / f"{name}.svg"
        old = file.read_text(encoding="utf-8") if file.exists() else None
        if old != text:
            stale.append(name)
            if not args.check:
                file.write_text(text, encoding="utf-8")
                written += 1
    if args.only == "*":
        for f in sorted(args.out.glob("*.svg")):
            if f.stem not in sizes:
                stale.append(f.stem)
                if not args.check:
                    f.unlink()

    took = time.monotonic() - start
    print(f"make_art: {len(names)} pictures, {len(names) - len(fallbacks)} drawn, "
          f"{len(fallbacks)} by the fallback, {written} written, {took:.1f} s")
    if args.fallbacks and fallbacks:
        print("fallback: " + " ".join(fallbacks))
    if args.check and stale:
        print(f"make_art: out of date: {' '.join(stale[:20])}"
              f"{' …' if len(stale) > 20 else ''} (run tools/art/make_art.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
