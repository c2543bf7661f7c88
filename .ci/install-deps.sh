#!/bin/bash
# Installs the Debian packages that building, running and testing Pinecamp need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev
  nlohmann-json3-dev libtinyxml2-dev fonts-dejavu-core fonts-sil-andika
  xvfb xauth xdotool
  desktop-file-utils appstream
  openjdk-17-jdk-headless
  clang-16 libclang-rt-16-dev llvm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
