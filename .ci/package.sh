#!/bin/bash
# CI: the Debian package, built by cpack from BUILD_DIR, unpacked into a
# throwaway root; its Depends are installed on this machine; the unpacked
# program runs a scenario headless and opens its window under Xvfb, taking its
# assets from the root's share/pinecamp (its sounds found there, its title
# drawn from the SVG art there); its desktop entry and AppStream metadata pass
# their validators.
set -euo pipefail
build=$(realpath "${1:?usage: package.sh BUILD_DIR}")
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "package: $1"; [ -n "${2:-}" ] && tail -n 20 "$2"; exit 1; }

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/pinecamp_*.deb | head -n 1)
echo "package: $deb: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$root"

# Every dependency (or one of its alternatives) is an installed package.
IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
for dep in "${depends[@]}"; do
  met=""
  IFS='|' read -ra alternatives <<<"$dep"
  for alt in "${alternatives[@]}"; do
    name=$(echo "$alt" | sed 's/(.*)//; s/:any//' | xargs)
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" && met=1
  done
  [ -n "$met" ] || fail "dependency not installed: $dep"
done

desktop-file-validate "$root/usr/share/applications/org.pinecamp.Pinecamp.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pinecamp.Pinecamp.metainfo.xml"

bin="$root/usr/bin/pinecamp"
share="$root/usr/share/pinecamp"
work=$(mktemp -d -p "$root")
cd "$work"
printf 'launch\nwait 1\ndump\n' >run.txt
"$bin" --headless --script run.txt --out dumps.jsonl 2>headless.err || fail "headless run failed" headless.err
grep -q '"scene":' dumps.jsonl || fail "no dump" headless.err
grep -qx "debug \[assets\] from $share" headless.err || fail "assets not from $share" headless.err

# The window, its sounds found in the package (a missing one is warned of).
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$bin" --window 800x600 --quit-after 2 --data-dir data 2>window.err ||
  fail "the window run failed" window.err
grep -qx "debug \[assets\] from $share" window.err || fail "window assets not from $share" window.err
if grep -q "sound files are missing" window.err; then fail "sounds not found in $share" window.err; fi

# The title drawn from the package's SVG art differs from its placeholders
# (--assets of an empty folder).
printf 'scene HelloWorld\nwait 3.5\nshot art.png\n' >shot.txt
mkdir -p bare
"$bin" --headless --script shot.txt >/dev/null 2>shot.err || fail "the art shot failed" shot.err
mv art.png drawn.png
"$bin" --headless --script shot.txt --assets bare >/dev/null 2>shot.err ||
  fail "the placeholder shot failed" shot.err
if cmp -s drawn.png art.png; then fail "the title shows placeholders: no art found in $share"; fi

# Every drawing and sound of the source tree's assets is in the package.
media() { find "$1" -path "$1/art/reference" -prune -o -type f \( -name '*.svg' -o -name '*.png' \
  -o -name '*.ogg' -o -name '*.wav' -o -name '*.mp3' -o -name '*.plist' \) -printf '%P\n' | sort; }
source_media=$(media "$here/../assets")
[ "$(media "$share")" = "$source_media" ] || fail "the package's art and sound differ from assets/"
echo "package: unpacked, dependencies installed; headless, window and shot runs took their art" \
  "and sound ($(echo -n "$source_media" | grep -c '') files) from $share"
