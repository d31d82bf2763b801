#!/usr/bin/env bash
# Builds the game's web page in build-web/site: the core in WebAssembly (Debian's
# emscripten, installed when missing, as root) and the page around it (its icons drawn by
# rsvg-convert). Serve it with
# tools/web-serve.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-packages.sh cmake make web
# Emscripten's JavaScript optimiser needs the acorn module of Debian's node packages.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "${VEXA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "the page is in build-web/site (tools/web-serve.sh serves it)"
