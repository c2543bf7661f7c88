#!/usr/bin/env bash
# Smoke test of the window mode: starts pinecamp in a window under Xvfb,
# clicks into it through SDL's input path, and checks that it closes cleanly
# after --quit-after. Then checks that without a display the window mode says
# so in one line and fails. Exit code 77 (skipped) when Xvfb is missing.
set -u
bin=${1:?usage: smoke.sh PATH/TO/pinecamp}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# 1. A window under Xvfb: it opens at the asked size, takes a click, and ends
#    by itself with exit code 0.
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  bin=$1 work=$2
  "$bin" --window 800x600 --quit-after 4 --data-dir "$work/data" 2>"$work/window.err" &
  pid=$!
  wid=
  for _ in $(seq 100); do
    wid=$(xdotool search --name "^Pinecamp$" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1
  fi
  geometry=$(xdotool getwindowgeometry "$wid" | grep -o "[0-9]*x[0-9]*$")
  [ "$geometry" = "800x600" ] || { echo "window is $geometry, not 800x600"; kill "$pid"; exit 1; }
  xdotool mousemove --window "$wid" 400 300 mousedown 1 sleep 0.2 mouseup 1
  wait "$pid"
' smoke "$bin" "$work"
status=$?
if [ $status -ne 0 ]; then
  echo "window run failed with exit code $status"
  cat "$work/window.err" 2>/dev/null | grep -v "cannot p" | tail -n 20
  exit 1
fi

# 2. A grown-up's way to the page of more apps, by mouse: the splash runs fast
#    with an interstitial ready, the title's More button asks for the parental
#    gate, holding its button for three seconds opens the page, and Escape on
#    the title closes the app before --quit-after would.
timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  bin=$1 work=$2
  "$bin" --interstitial on --quit-after 60 --data-dir "$work/data" 2>"$work/gate.err" &
  pid=$!
  wid=
  for _ in $(seq 100); do
    wid=$(xdotool search --name "^Pinecamp$" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1; }
  sleep 18                                   # splash, then the title with its buttons up
  xdotool mousemove --window "$wid" 453 673 click 1   # More, at design (453, 95)
  sleep 0.5
  xdotool mousemove --window "$wid" 512 454 mousedown 1 sleep 3.5 mouseup 1   # the hold button
  sleep 0.5
  xdotool key --window "$wid" Escape
  wait "$pid"
' smoke "$bin" "$work"
status=$?
if [ $status -ne 0 ] || ! grep -q "a grown-up opened moreApps" "$work/gate.err"; then
  echo "the parental gate run failed (exit code $status); it said:"
  grep -v "cannot p" "$work/gate.err" | tail -n 20
  exit 1
fi

# 3. No display: one line that says so, and a non-zero exit code.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$bin" --data-dir "$work/data" 2>"$work/nodisplay.err"
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ]; then
  echo "without a display pinecamp exited with $status"
  exit 1
fi
lines=$(grep -c "^pinecamp:" "$work/nodisplay.err")
if [ "$lines" -ne 1 ] || ! grep -q "^pinecamp: no display" "$work/nodisplay.err"; then
  echo "without a display pinecamp should say so in one line; it said:"
  cat "$work/nodisplay.err"
  exit 1
fi
echo "smoke test passed"
