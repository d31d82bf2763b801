#!/usr/bin/env bash
# The web build's tests in Debian's Chromium, driven by playwright-core from npm: builds the
# page, installs what is missing (chromium, node, the npm packages of package-lock.json),
# then runs web/test/run.mjs. The play scripts' reports are compared with the native
# program's when build/vexa exists.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web-build.sh
tools/ensure-packages.sh chromium
command -v node >/dev/null || tools/ensure-packages.sh nodejs
command -v npm >/dev/null || tools/ensure-packages.sh npm
if [[ ! -d node_modules/playwright-core || package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node web/test/run.mjs --native build/vexa "$@"
