#!/usr/bin/env bash
# The installed program finds its own files: `cmake --install` into a fresh
# prefix, then the program, started from another folder and through a
# symlink, takes its assets from the prefix's share/pinecamp and runs a
# scenario; --assets still wins; the desktop entry and the AppStream
# metadata pass their validators when those are installed.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; [ -n "${2:-}" ] && tail -n 20 "$2"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed" "$work/install.log"
prefix=$(cd "$work/prefix" && pwd -P)
for f in bin/pinecamp lib/pinecamp/libpinecamp_sdl_runtime.so share/pinecamp/manifest \
         share/applications/org.pinecamp.Pinecamp.desktop \
         share/icons/hicolor/scalable/apps/org.pinecamp.Pinecamp.svg \
         share/metainfo/org.pinecamp.Pinecamp.metainfo.xml share/doc/pinecamp/NOTICES \
         share/doc/pinecamp/scenarios.md; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done

mkdir -p "$work/elsewhere" "$work/links"
ln -s "$prefix/bin/pinecamp" "$work/links/pinecamp"
printf 'launch\nwait 1\ndump\n' >"$work/elsewhere/run.txt"
cd "$work/elsewhere"
"$work/links/pinecamp" --headless --script run.txt --out dumps.jsonl 2>run.err ||
  fail "the installed program failed its scenario" run.err
grep -q '^{"t":1.0,"scene":' dumps.jsonl || fail "no dump one second in" run.err
grep -qx "debug \[assets\] from $prefix/share/pinecamp" run.err ||
  fail "the installed program did not take its assets from $prefix/share/pinecamp" run.err

mkdir -p studio
"$work/links/pinecamp" --headless --script run.txt --assets studio --out /dev/null 2>studio.err ||
  fail "the installed program failed with --assets" studio.err
grep -qx "debug \[assets\] from studio" studio.err || fail "--assets did not win" studio.err

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.pinecamp.Pinecamp.desktop" ||
    fail "desktop-file-validate failed"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.pinecamp.Pinecamp.metainfo.xml" ||
    fail "appstreamcli validate failed"
fi
echo "installed into $prefix and ran from there"
