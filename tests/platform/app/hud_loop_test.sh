#!/bin/sh
# The game starts into the HUD: a logged run of FRAMES frames exits 0, logs the HUD's start and
# the park being played, and none of the lines of a missing UI file, text or widget kind, or of
# a start-up the application did not know. With "window" the run is in a window of its own X
# server; headless, the widget tree is dumped at exit.
# usage: hud_loop_test.sh GAME FRAMES LOG [window]
set -u
game="$1" frames="$2" log="$3" mode="${4:-}"
if [ "$mode" = "window" ]; then
  timeout 100 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    "$game" --frames "$frames" --log >"$log" 2>&1
else
  rm -f "$log.widgets"
  "$game" --headless --frames "$frames" --log --widget-dump "$log.widgets" >"$log" 2>&1
fi
status=$?
failed=0
fail() { echo "hud_loop: $1"; failed=1; }
[ "$status" -eq 0 ] || fail "exit $status"
grep -q '^HUD started: the front end' "$log" || fail "no HUD start"
[ "$mode" = "window" ] || [ -f "$log.widgets" ] || fail "no widget dump"
grep -q 'Game session playing: status 3' "$log" || fail "the park is not played"
for line in 'Missing Texture' 'RegIndex' 'Unknown startup state' 'Missing MLT!'; do
  if grep -qF -- "$line" "$log"; then fail "a \"$line\" line"; fi
done
if [ "$failed" -ne 0 ]; then
  tail -40 "$log"
  exit 1
fi
exit 0
