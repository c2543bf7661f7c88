#!/bin/bash
# Makes the whole sound pack from tools/sound/sounds.json into a scratch
# folder and compares it, byte for byte, with the pack in assets/sounds/:
# the files shipped are the ones the table makes. Exits 77 (skipped) when
# the tools that make voices and music are not installed.
# usage: tools/sound/check_pack.sh MAKE_SOUNDS [OUT_DIR]
set -euo pipefail
make_sounds=${1:?usage: check_pack.sh MAKE_SOUNDS [OUT_DIR]}
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in text2wave sox abc2midi fluidsynth lame; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -f /usr/share/festival/voices/us/cmu_us_slt_arctic_hts/festvox/cmu_us_slt_arctic_hts.scm ] ||
  { echo "skipped: festvox-us-slt-hts is not installed"; exit 77; }
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || { echo "skipped: fluid-soundfont-gm is not installed"; exit 77; }
out=${2:-$(mktemp -d)}
[ $# -ge 2 ] || trap 'rm -rf "$out"' EXIT
"$make_sounds" --table "$root/tools/sound/sounds.json" --out "$out" --jobs 4 >/dev/null
status=0
for file in "$root"/assets/sounds/*.mp3 "$out"/*.mp3; do
  name=$(basename "$file")
  if ! cmp -s "$root/assets/sounds/$name" "$out/$name"; then
    echo "differs from what the table makes: $name"
    status=1
  fi
done
[ $status -eq 0 ] && echo "all $(ls "$out" | wc -l) files are the table's, byte for byte"
exit $status
