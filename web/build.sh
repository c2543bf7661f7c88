#!/bin/bash
# Builds Pinecamp for the browser into BUILD_DIR (default build-web):
# installs what it needs (emscripten and the tools below, through apt-get),
# builds the libraries from Debian's sources into BUILD_DIR/deps (once), then
# the game: BUILD_DIR/pinecamp.html, .js, .wasm and .data (the asset bundle).
# Usage: web/build.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-web}"

packages=(emscripten cmake python3 fonts-sil-andika)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's emscripten runs its JavaScript tools with the system's node modules.
export NODE_PATH=/usr/share/nodejs
web/build-deps.sh "$build/deps"
cmake --preset web -B "$build" -DPINECAMP_WEB_DEPS="$(realpath "$build")/deps/prefix" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
