#!/usr/bin/env bash
# Installs what the build needs (the Debian packages of tools/packages.txt), configures,
# builds and runs every test.
#   tools/run-tests.sh             normal build in build/
#   tools/run-tests.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-sanitize/
#   tools/run-tests.sh --no-sdl    without SDL (the headless front end), no benchmarks, in build-nosdl/
#   tools/run-tests.sh --web       the web page only: built in build-web/, tested in Chromium
# The plain command runs the web page's tests too, after the native ones (its play-script
# reports are compared with the native program's); VEXA_NO_WEB=1 leaves them out.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=normal
for arg in "$@"; do
  case "$arg" in
    --sanitize) mode=sanitize ;;
    --no-sdl) mode=nosdl ;;
    --web) mode=web ;;
    *) echo "usage: tools/run-tests.sh [--sanitize | --no-sdl | --web]" >&2; exit 2 ;;
  esac
done

if [[ $mode == web ]]; then exec tools/web-test.sh; fi

groups=(build tests)
[[ $mode == nosdl ]] || groups+=(bench window)
tools/ensure-packages.sh "${groups[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
skip=()
case $mode in
  sanitize)
    dir=build-sanitize
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DVEXA_SANITIZE=ON -DVEXA_BENCHMARKS=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Full checks of the bundled level take 20-40 s each in the normal build and some forty
    # times that unoptimised under the sanitizers (so does the scene check, which derives the
    # hint table with check-level); the checker's code is still sanitized through the
    # small-level search and the soak.
    skip=(-E '^(checker\.bundled_level|checker\.walkthrough\..*|level\.scenes_match_level_data|HintProof\.TheBundledHints.*|LevelChecker\.(ARemovedWayIn|AUseHotspotWithTheWrongVariant|ATapWhoseCallLogsAnError|ADeadEndThatOnlyAnotherOrder).*)$')
    ;;
  nosdl)
    dir=build-nosdl
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SDL=OFF -DVEXA_BENCHMARKS=OFF
    ;;
  *)
    dir=build
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ;;
esac
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${skip[@]}"
if [[ $mode == normal && ${VEXA_NO_WEB:-0} != 1 ]]; then tools/web-test.sh; fi
