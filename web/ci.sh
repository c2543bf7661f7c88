#!/bin/bash
# CI: builds the browser build and plays it in headless chromium against the
# native build in NATIVE_BUILD (default build): the scenarios' dumps compared,
# the front end tapped through, an unlock kept over a reload, shots taken
# (BUILD_DIR/shots). Installs chromium and npm, and the test's npm packages.
# Usage: web/ci.sh [NATIVE_BUILD [BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build}"
build="${2:-build-web}"

missing=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" ||
  missing+=(chromium)
# Any npm will do (a Node.js from elsewhere brings its own).
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

web/build.sh "$build"
(cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/test/browser_test.mjs "$build" "$native/pinecamp" "$build/shots"
