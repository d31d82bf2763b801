#!/usr/bin/env bash
# Serves the built page (tools/web-build.sh) on 127.0.0.1 and prints its address.
#   tools/web-serve.sh [PORT]     (default 8080; 0 picks a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v node >/dev/null || tools/ensure-packages.sh nodejs
exec node web/tools/serve.mjs build-web/site "${1:-8080}"
