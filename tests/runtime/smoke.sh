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

# Fails the test with a message and the end of a run's log.
fail_with_log() {
  echo "$1"
  grep -v "cannot p" "$2" 2>/dev/null | tail -n 20
  exit 1
}

# Helpers inside Xvfb: until_true S COMMAND... waits up to S seconds for the
# command to succeed; window_of waits for the window and prints its id;
# splash_ended DIR says whether the splash has stored its first-run flag in
# the data directory DIR.
until_true='
  until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
      [ $SECONDS -lt $deadline ] || return 1
      sleep 0.05
    done
  }
  splash_ended() { grep -qs FirstTimeRateUs "$1"/*; }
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
  fail_with_log "window run failed with exit code $status" "$work/window.err"
fi

# 2. A grown-up's way to the page of more apps, by mouse, the game four times
#    as fast: the splash runs fast with an interstitial ready and, ending,
#    stores its first-run flag; the title's More button (clicked once the
#    buttons have risen: the Play button rises through the same spot) asks for
#    the grown-ups' gate; Escape closes the gate and the app stays; More again,
#    the gate's question pressed on its keypad (read from the log) opens the
#    page; Escape closes the page; and Escape on the title closes the app
#    before --quit-after would.
gate_run() {
timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$until_true"'
  bin=$1 work=$2 log=$2/gate.err
  "$bin" --interstitial on --time-scale 4 --quit-after 60 --data-dir "$work/gate" 2>"$log" &
  pid=$!
  wid=$(window_of)
  [ -n "$wid" ] || { echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1; }
  more() {   # More, at design (453, 95), until the gate has been asked for $1 times
    xdotool mousemove --window "$wid" 453 673 click 1
    [ "$(grep -c "a grown-up is asked for before moreApps" "$log")" -ge "$1" ]
  }
  closed() { [ "$(grep -c "the back key closed a card" "$log")" -ge "$1" ]; }
  answer_gate() {   # the latest gate'"'"'s digits clicked on its keypad of five keys a row
    local line words keys word d i digit
    local names=(zero one two three four five six seven eight nine)
    line=$(grep "the gate asks for" "$log" | tail -n 1)
    words=$(echo "$line" | sed "s/.*asks for \(.*\) (keypad.*/\1/; s/,//g")
    read -ra keys <<<"$(echo "$line" | sed "s/.*(keypad \(.*\))/\1/")"
    for word in $words; do
      for d in "${!names[@]}"; do [ "${names[$d]}" = "$word" ] && digit=$d; done
      for i in "${!keys[@]}"; do
        [ "${keys[$i]}" = "$digit" ] &&
          xdotool mousemove --window "$wid" $((316 + 98 * (i % 5))) $((406 + 98 * (i / 5))) click 1
      done
    done
  }
  until_true 40 splash_ended "$work/gate" || { echo "the splash never ended"; kill "$pid"; exit 1; }
  sleep 3   # the buttons rise for 3 s of game time, which never runs slower than real time
  until_true 20 more 1 || { echo "More never asked for a grown-up"; kill "$pid"; exit 1; }
  xdotool key --window "$wid" Escape
  until_true 10 closed 1 || { echo "Escape left the gate open"; kill "$pid"; exit 1; }
  kill -0 "$pid" 2>/dev/null || { echo "Escape on the gate reached the title and quit"; exit 1; }
  until_true 20 more 2 || { echo "More never asked for a grown-up again"; kill "$pid"; exit 1; }
  answer_gate
  until_true 20 grep -q "a grown-up opened moreApps" "$log" || { echo "the right answer opened nothing"; kill "$pid"; exit 1; }
  xdotool key --window "$wid" Escape
  until_true 10 closed 2 || { echo "Escape left the page open"; kill "$pid"; exit 1; }
  xdotool key --window "$wid" Escape
  wait "$pid"
' smoke "$bin" "$work"
}

# 3. An ad keeps the back key: Play, then the kayak picture on the activity
#    select, shows an interstitial; Escape during it stays with the ad (the
#    race would open its exit popup); SIGTERM then closes the app cleanly.
#    It runs beside run 2, its display looked for from another number.
ad_run() {
timeout 90 xvfb-run -a -n 150 -s "-screen 0 1280x1024x24" bash -c "$until_true"'
  bin=$1 work=$2 log=$2/ad.err
  "$bin" --interstitial on --time-scale 4 --quit-after 60 --data-dir "$work/ad" 2>"$log" &
  pid=$!
  wid=$(window_of)
  [ -n "$wid" ] || { echo "no window titled Pinecamp appeared"; kill "$pid"; exit 1; }
  ad() {   # Play at design (453, 265), then the kayak at (163, 424)
    xdotool mousemove --window "$wid" 453 503 click 1
    xdotool mousemove --window "$wid" 163 344 click 1
    grep -q "an interstitial is shown" "$log"
  }
  until_true 40 splash_ended "$work/ad" || { echo "the splash never ended"; kill "$pid"; exit 1; }
  until_true 20 ad || { echo "no interstitial on entering the race"; kill "$pid"; exit 1; }
  xdotool key --window "$wid" Escape
  until_true 10 grep -q "the back key waits for the ad to end" "$log" || { echo "the back key went past the ad"; kill "$pid"; exit 1; }
  kill -TERM "$pid"
  wait "$pid"
' smoke "$bin" "$work"
}

gate_run &
gate_pid=$!
ad_run
ad_status=$?
wait "$gate_pid"
status=$?
if [ $status -ne 0 ] || ! grep -q "a grown-up opened moreApps" "$work/gate.err"; then
  fail_with_log "the parental gate run failed (exit code $status); it said:" "$work/gate.err"
fi

if [ $ad_status -ne 0 ]; then
  fail_with_log "the ad run failed (exit code $ad_status); it said:" "$work/ad.err"
fi

# 4. No display: one line that says so, and a non-zero exit code.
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
