#!/bin/bash
# Builds the libraries the browser build links (SDL2, SDL2_image with its own
# PNG and SVG decoders, SDL2_mixer with its own MP3 decoder, FreeType,
# SDL2_ttf, tinyxml2) from Debian's source packages with emscripten, into
# DEPS (the build's own cache): DEPS/src holds the fetched sources, DEPS/prefix
# the installed libraries. A library already in the prefix is not rebuilt.
# Usage: web/build-deps.sh DEPS
set -euo pipefail
deps="$(realpath -m "$1")"
src="$deps/src"
prefix="$deps/prefix"
work="$deps/work"
mkdir -p "$src" "$prefix" "$work"
jobs="${JOBS:-8}"

# Debian's sources through an apt configuration of our own, so the machine's
# apt setup is left as it is.
fetch_sources() {
  [ -f "$src/.fetched" ] && return
  local apt="$deps/apt"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
  cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache::Archives "$apt/archives";
CONF
  APT_CONFIG="$apt/apt.conf" apt-get update -qq
  (cd "$src" && APT_CONFIG="$apt/apt.conf" apt-get source --download-only -qq \
    libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype tinyxml2)
  touch "$src/.fetched"
}

# unpack NAME: the upstream tarball of source package NAME into $work, and
# prints the directory.
unpack() {
  local tarball
  tarball="$(ls "$src/$1"_*.orig.tar.* | head -1)"
  local dir="$work/$1"
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    tar xf "$tarball" -C "$dir" --strip-components=1
  fi
  echo "$dir"
}

# build NAME STAMP CMAKE-ARGS...: configures, builds and installs NAME into the
# prefix unless STAMP (a file the install leaves) is already there.
build() {
  local name="$1" stamp="$2"
  shift 2
  [ -e "$prefix/$stamp" ] && return
  local dir
  dir="$(unpack "$name")"
  echo "web deps: building $name"
  emcmake cmake -S "$dir" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/configure.log"
  cmake --build "$dir/build" -j"$jobs" >"$dir/build.log"
  cmake --install "$dir/build" >"$dir/install.log"
}

fetch_sources
build libsdl2 lib/libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build libsdl2-image lib/libSDL2_image.a -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build libsdl2-mixer lib/libSDL2_mixer.a -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
build freetype lib/libfreetype.a -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf lib/libSDL2_ttf.a -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
build tinyxml2 lib/libtinyxml2.a -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF
# nlohmann/json is headers only: the system's copy, where the web compiler
# finds it without the rest of /usr/include.
if [ ! -d "$prefix/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
fi
echo "web deps: ready in $prefix"
