#!/usr/bin/env bash
# A contact sheet of generated pictures, rendered by SDL2_image as the game renders them:
#   tools/art/preview.sh OUT.png 'view00*' [COLUMNS] [CELL_WIDTH]
# Magenta shows through where a picture is transparent (SHEET_BACKGROUND=RRGGBB for another
# colour).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1 pattern=$2 cols=${3:-6} cell=${4:-180}
bin=${TMPDIR:-/tmp}/vexa_svg_sheet
if [[ ! -x $bin || $here/svg_sheet.c -nt $bin ]]; then
  gcc -O2 "$here/svg_sheet.c" -o "$bin" $(sdl2-config --cflags --libs) -lSDL2_image
fi
shopt -s nullglob
files=("$here"/../../assets/pictures/generated/$pattern.svg)
(( ${#files[@]} )) || { echo "preview: no picture matches $pattern" >&2; exit 1; }
"$bin" "$out" "$cols" "$cell" "${files[@]}"
echo "$out: ${#files[@]} pictures"
