#!/bin/sh
# Starts its own X server (xvfb-run -a), runs the window probe, waits for its window and its
# "ready" line, then sends real mouse input with xdotool: a click, and a drag that ends
# outside the window. Passes when both touches reached the engine at the converted
# positions, the second one clamped into the window.
# usage: xvfb_touch_test.sh PROBE
set -u
probe="$1"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

timeout 50 xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp -noreset" sh -c '
  probe="$1"; out="$2"
  "$probe" >"$out" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name "^Parkwright$" | head -n 1)
  if [ -z "$wid" ]; then kill "$pid" 2>/dev/null; echo "no window"; exit 3; fi
  i=0
  while ! grep -q "^ready" "$out"; do
    i=$((i + 1))
    if [ "$i" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null; echo "probe not ready"; exit 4
    fi
    sleep 0.1
  done
  tries=0
  while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 5 ]; do
    xdotool mousemove --window "$wid" 100 60 click 1
    sleep 0.3
    xdotool mousemove --window "$wid" 50 50 mousedown 1
    sleep 0.2
    xdotool mousemove --window "$wid" 400 300
    sleep 0.2
    xdotool mouseup 1
    tries=$((tries + 1))
    j=0
    while kill -0 "$pid" 2>/dev/null && [ "$j" -lt 20 ]; do sleep 0.1; j=$((j + 1)); done
  done
  wait "$pid"
' sh "$probe" "$out"
rc=$?
cat "$out"
if [ "$rc" -ne 0 ]; then
  echo "probe run failed ($rc)"
  exit 1
fi
# 320 x 240 window: the point (100, 60) is the pixel (100, 240 - 60).
grep -q "^touch began 0 100.0 180.0" "$out" || { echo "no touch at 100 180"; exit 1; }
grep -q "^touch ended 0 100.0 180.0" "$out" || { echo "the click did not end"; exit 1; }
# The drag began at (50, 50) and ended beyond the window's corner: clamped to (319, 239).
grep -q "^touch began 0 50.0 190.0" "$out" || { echo "no drag at 50 190"; exit 1; }
grep -q "^touch ended 0 319.0 1.0" "$out" || { echo "the drag did not end clamped at 319 1"; exit 1; }
grep -q "^presented" "$out" || exit 1
exit 0
