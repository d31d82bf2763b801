#!/usr/bin/env bash
# Installs the missing Debian packages that playing needs (tools/packages.txt), builds only
# the game (Release, in build-play/: no tests, no benchmarks) and starts it. Arguments go to
# the game: tools/play.sh --scene vexaroom1
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-packages.sh build window
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCHMARKS=OFF >/dev/null
cmake --build build-play --target vexa -j "$(nproc 2>/dev/null || echo 2)"
exec build-play/vexa "$@"
