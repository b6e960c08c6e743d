#!/bin/sh
# Starts its own X server (xvfb-run -a), runs the keyboard probe (the game in pointer UI with
# the keyboard open), waits for its window and its "ready" line, then types "Park 1" and
# Return with xdotool on the real keyboard. Passes when the keyboard was the desktop one
# (mode 2) and the text came back to the probe whole through the HUD event.
# usage: xvfb_keyboard_test.sh PROBE
set -u
probe="$1"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

timeout 110 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh -c '
  probe="$1"; out="$2"
  "$probe" >"$out" 2>&1 &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --name "^Parkwright$" | head -n 1)
  if [ -z "$wid" ]; then kill "$pid" 2>/dev/null; echo "no window"; exit 3; fi
  i=0
  while ! grep -q "^ready" "$out"; do
    i=$((i + 1))
    if [ "$i" -gt 900 ] || ! kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null; echo "probe not ready"; exit 4
    fi
    sleep 0.1
  done
  # Keys go to the focused window; the pointer rests inside it too.
  xdotool mousemove --window "$wid" 200 200
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  xdotool type --delay 120 "Park 1"
  sleep 0.3
  xdotool key Return
  j=0
  while kill -0 "$pid" 2>/dev/null && [ "$j" -lt 200 ]; do sleep 0.1; j=$((j + 1)); done
  kill "$pid" 2>/dev/null
  wait "$pid"
' sh "$probe" "$out"
rc=$?
cat "$out"
if [ "$rc" -ne 0 ]; then
  echo "probe run failed ($rc)"
  exit 1
fi
grep -q "^mode 2$" "$out" || { echo "not the desktop keyboard"; exit 1; }
grep -q "^typed Park 1$" "$out" || { echo "the typed text did not come back"; exit 1; }
exit 0
