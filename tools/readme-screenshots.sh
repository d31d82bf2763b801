#!/usr/bin/env bash
# Plays tools/readme_screenshots.play headless and puts its shots side by side, shrunk,
# into docs/screenshots.png (the README shows it). Run after the art changes:
#   tools/readme-screenshots.sh          uses build/ (or $BUILD_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" -j4 --target vexa >/dev/null
gcc -O2 "$root/tools/art/svg_sheet.c" -o "$work/sheet" $(sdl2-config --cflags --libs) -lSDL2_image
(cd "$work" && "$build/vexa" --headless --fresh --data-dir "$work/data" \
  --script "$root/tools/readme_screenshots.play" >"$work/log" 2>&1) || { cat "$work/log"; exit 1; }
SHEET_BACKGROUND=1e2433 "$work/sheet" "$root/docs/screenshots.png" 5 270 "$work"/shots/*.png
echo "docs/screenshots.png: $(ls "$work"/shots | wc -l) screenshots"
