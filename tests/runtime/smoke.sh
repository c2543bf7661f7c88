#!/usr/bin/env bash
# Smoke test of the window mode: starts pinecamp in a window under Xvfb,
# clicks into it through SDL's input path, and checks that it closes cleanly,
# by the back key and after --quit-after. Then checks that without a display
# the window mode says so in one line and fails. It waits for what it needs
# (the window mapped, a line of the program's log), never for a fixed time.
# Exit code 77 (skipped) when Xvfb is missing.
set -u
bin=${1:?usage: smoke.sh PATH/TO/pinecamp}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# Helpers inside Xvfb: until_true S CHECK waits up to S seconds for CHECK (a
# command) to succeed; window_of waits for the window and prints its id.
until_true='
  until_true() {
    local deadline=$((SECONDS + $1))
    until "$2"; do
      [ $SECONDS -lt $deadline ] || return 1
      sleep 0.05
    done
  }
  window_of() {
    timeout 20 xdotool search --sync --name "^Pinecamp$" 2>/dev/null | head -n 1
  }
'

# 1. A window under Xvfb: it opens at the asked size, takes a click, and the
#    back key on the splash ends it with exit code 0; on its own, it closes
#    after --quit-after with exit code 0.
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$until_true"'
  bin=$1 work=$2
  "$bin" --window 800x600 --quit-after 30 --data-dir "$work/data" 2>"$work/window.err" &
  pid=$!
  wid=$(window_of)
  if [ -z "$wid" ]; then
    echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1
  fi
  geometry=$(xdotool getwindowgeometry "$wid" | grep -o "[0-9]*x[0-9]*$")
  [ "$geometry" = "800x600" ] || { echo "window is $geometry, not 800x600"; kill "$pid"; exit 1; }
  xdotool mousemove --window "$wid" 400 300 mousedown 1 mouseup 1
  xdotool key --window "$wid" Escape
  wait "$pid" || exit 1
  "$bin" --quit-after 0.5 --data-dir "$work/data" 2>>"$work/window.err"
' smoke "$bin" "$work"
status=$?
if [ $status -ne 0 ]; then
  echo "window run failed with exit code $status"
  cat "$work/window.err" 2>/dev/null | grep -v "cannot p" | tail -n 20
  exit 1
fi

# 2. A grown-up's way to the page of more apps, by mouse, the game four times
#    as fast: the splash runs fast with an interstitial ready and, ending,
#    stores its first-run flag; the title's More button (clicked once the
#    buttons have risen: the Play button rises through the same spot) asks for
#    the parental gate; holding the gate's button opens the page; and Escape
#    on the title closes the app before --quit-after would.
timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$until_true"'
  bin=$1 work=$2 log=$2/gate.err
  "$bin" --interstitial on --time-scale 4 --quit-after 60 --data-dir "$work/gate" 2>"$log" &
  pid=$!
  wid=$(window_of)
  [ -n "$wid" ] || { echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1; }
  title() { grep -qs FirstTimeRateUs "$work"/gate/*; }
  more() {   # More, at design (453, 95)
    xdotool mousemove --window "$wid" 453 673 click 1
    grep -q "a grown-up is asked for before moreApps" "$log"
  }
  opened() { grep -q "a grown-up opened moreApps" "$log"; }
  until_true 40 title || { echo "the splash never ended"; kill "$pid"; exit 1; }
  sleep 1.5   # the buttons rise for 3 s of game time
  until_true 20 more || { echo "More never asked for a grown-up"; kill "$pid"; exit 1; }
  xdotool mousemove --window "$wid" 512 454 mousedown 1   # the hold button
  until_true 20 opened || { echo "holding the button opened nothing"; kill "$pid"; exit 1; }
  xdotool mouseup 1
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
