#!/bin/sh
# The launch video in a 960 x 640 window of its own X server, with a stand-in video in a
# resources folder of the test's own (the built one, hard-linked, plus video/): on the first
# launch a click does not skip it and the game starts when its 4 s are over; on the next launch
# of the same player the video lasts 600 s and a click skips it. Each run ends by SIGTERM once
# the front end has started and must exit 0.
# usage: xvfb_launch_test.sh GAME WORK_DIR
set -u

# ---- inside the X server: xvfb_launch_test.sh --in-x GAME RESOURCES LOG ----
if [ "${1:-}" = "--in-x" ]; then
  game="$2" resources="$3" log="$4"
  "$game" --log --window 960x640 --resources "$resources" >"$log" 2>&1 &
  pid=$!
  stop() { echo "launch: $1"; kill "$pid" 2>/dev/null; wait "$pid"; exit 3; }
  # The launch shows its window before the engine exists.
  wid=$(timeout 60 xdotool search --sync --name "^Parkwright$" | head -n 1)
  [ -n "$wid" ] || stop "no window"
  xdotool mousemove --window "$wid" 480 320
  sleep 0.1
  xdotool click 1
  i=0
  while ! grep -q "^HUD started" "$log"; do
    i=$((i + 1))
    if [ "$i" -gt 900 ] || ! kill -0 "$pid" 2>/dev/null; then stop "the front end did not start"; fi
    sleep 0.1
  done
  kill -TERM "$pid"
  wait "$pid"
  exit $?
fi

# ---- outside ----
game="$1" work="$2"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "launch: skipped, no $tool"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
resources="$work/resources"
cp -al "$(dirname "$game")/resources" "$resources" 2>/dev/null || cp -a "$(dirname "$game")/resources" "$resources" ||
  { echo "launch: the resources could not be copied"; exit 1; }
rm -rf "$resources/video"
mkdir -p "$resources/video"
# 960 x 640 is the 3:2 video; no decoder reads it, so any bytes stand for it.
printf 'video' >"$resources/video/3X2_Landscape.mp4"

failed=0
fail() { echo "launch: $1"; failed=1; }
# run NAME SECONDS: one launch of the video lasting SECONDS, clicked at once.
run() {
  printf '%s\n' "$2" >"$resources/video/3X2_Landscape.duration"
  XDG_DATA_HOME="$work/player" timeout 150 xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp -noreset" \
    sh "$0" --in-x "$game" "$resources" "$work/$1.log"
  rc=$?
  [ "$rc" -eq 0 ] || { fail "$1: the run failed ($rc)"; tail -20 "$work/$1.log"; }
  grep -q "^Video Path Url is 3X2_Landscape" "$work/$1.log" || fail "$1: not the 3:2 video"
}
run first 4
grep -q "^Launch video skipped" "$work/first.log" && fail "first: the first launch was skipped"
run next 600
grep -q "^Launch video skipped" "$work/next.log" || fail "next: the click did not skip the video"
exit "$failed"
