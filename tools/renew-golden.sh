#!/bin/sh
# Draws the golden screens again from the current art and writes tests/golden/*.png.
#
#   tools/renew-golden.sh            build dir build/ (or $BUILD_DIR)
#
# It first checks that the bundled game shows no placeholder: a golden image of missing art
# would only bless it. Look at the changed images (git status tests/golden) before you
# commit them: they are what the golden test compares every later drawing with.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j4 --target vexa_sdl_tests

cd "$build"
report=$(./vexa_sdl_tests --gtest_filter='BundledGame.*' 2>&1) || {
    printf '%s\n' "$report"
    echo "renew-golden: the game shows placeholders; the goldens are left as they were" >&2
    exit 1
}
if printf '%s\n' "$report" | grep -q '^\[  SKIPPED \]'; then
    printf '%s\n' "$report" | grep -A1 'Skipped$' >&2 || true
    echo "renew-golden: no art to draw yet; the goldens are left as they were" >&2
    exit 1
fi
VEXA_RENEW_GOLDEN=1 ./vexa_sdl_tests --gtest_filter='Golden.*'
./vexa_sdl_tests --gtest_filter='Golden.*'
git -C "$root" status --short tests/golden
