#!/usr/bin/env bash
# The web build's figures: sizes raw and gzipped, page load to first frame, frame times of
# the play scene and of a full-screen picture change, the tab's memory after every view.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build-web/site/vexa-core.wasm ]] || tools/web-build.sh
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund --loglevel=error
exec node web/test/bench.mjs "$@"
