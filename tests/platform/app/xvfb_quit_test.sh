#!/bin/sh
# Closing the game's window quits in order: the game resigns active and goes to the
# background, the quick-resume dump it starts is written, and only then the process exits 0.
# The park is played long enough to be worth a dump; the close is the window manager's
# WM_DELETE_WINDOW message (plain Xvfb has no window manager), sent by CLOSER.
# usage: xvfb_quit_test.sh GAME CLOSER WORK_DIR
set -u
game="$1" closer="$2" work="$3"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "quit: skipped, no $tool"; exit 77; }
done
[ -x "$closer" ] || { echo "quit: skipped, no X client to send the close (no X11 library at build)"; exit 77; }

# One run: the park is played for WAIT seconds after it starts, then the window is closed.
run() {
  wait_seconds="$1"
  rm -rf "$work"
  mkdir -p "$work"
  XDG_DATA_HOME="$work/player" timeout 200 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh -c '
    game="$1"; closer="$2"; log="$3"; wait_seconds="$4"
    "$game" --play --no-video --log >"$log" 2>&1 &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --name "^Parkwright$" | head -n 1)
    if [ -z "$wid" ]; then kill "$pid" 2>/dev/null; echo "quit: no window"; exit 3; fi
    i=0
    while ! grep -q "^Game session playing" "$log"; do
      i=$((i + 1))
      if [ "$i" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null; echo "quit: the park was not played"; exit 4
      fi
      sleep 0.1
    done
    sleep "$wait_seconds"
    "$closer" "$wid" || { kill "$pid" 2>/dev/null; echo "quit: the close was not sent"; exit 5; }
    wait "$pid"
  ' sh "$game" "$closer" "$work/run.log" "$wait_seconds"
}

# The line number of the first line holding TEXT, 0 when none.
line_of() { grep -nF -- "$1" "$work/run.log" | head -n 1 | cut -d: -f1 | grep . || echo 0; }

for wait_seconds in 10 30; do
  run "$wait_seconds"
  status=$?
  # Too few game ticks for a dump: the park is played longer once.
  [ -f "$work/player/parkwright/dezu.qds" ] && break
done
failed=0
fail() { echo "quit: $1"; failed=1; }
[ "$status" -eq 0 ] || fail "exit $status"
[ -f "$work/player/parkwright/dezu.qds" ] || fail "no quick-resume dump written"
resign=$(line_of "Appmanager - OnWillResignActive")
background=$(line_of "Appmanager - OnDidEnterBackground")
saved=$(line_of "Quit: the quick-resume save is done")
ended=$(line_of "Game ticks run:")
[ "$resign" -gt 0 ] || fail "no resign"
[ "$background" -gt "$resign" ] || fail "no background after the resign"
[ "$saved" -gt "$background" ] || fail "the save was not done after the background"
[ "$ended" -gt "$saved" ] || fail "the run did not end after the save"
if [ "$failed" -ne 0 ]; then
  tail -40 "$work/run.log"
  exit 1
fi
exit 0
