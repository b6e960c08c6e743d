#!/bin/sh
# A whole game played through the interface in a 960 x 640 window of its own X server
# (xvfb-run -a, as the window tests do): the driver beside GAME starts the game, drives it
# with xdotool and checks each step by the game's trace and shots. A missing xvfb-run or
# xdotool skips the test (exit 77) with the reason. The run's files (logs, traces, shots,
# dumps, the player's folder) stay in WORKDIR when it fails and are removed when it passes.
# With JOURNEY "editor" the driver makes a scenario in the editor and plays it instead; with
# "scenario" the second driver (play_scenario) plays the coaster park with the mouse and keys
# (its steps 1-4), with "editors" the same driver's steps 5-6 (a scenario made in the editor, a
# design made in the track designer and placed), which can run beside it.
# usage: play_whole_game.sh GAME [WORKDIR [JOURNEY]]
set -u
game="$1"
bin=$(dirname "$game")
work="${2:-$bin/../play_whole_game}"
journey="${3:-}"
driver="$bin/play_whole_game"
# Every journey's limit: a sanitised build on a loaded machine (a ninth of a core) played the
# whole game in 205 s; the steps' own waits still catch a hang.
limit=290
if [ "$journey" = scenario ]; then
  driver="$bin/play_scenario"
  journey="1-4"
elif [ "$journey" = editors ]; then
  driver="$bin/play_scenario"
  journey="5-6"
fi
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "play_whole_game: skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
[ -x "$driver" ] || { echo "play_whole_game: no driver at $driver"; exit 1; }
[ -x "$bin/make_scenarios" ] || { echo "play_whole_game: no make_scenarios beside $game"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
# The driver's lines go to the output and, for a failed run, into the work folder too.
timeout "$limit" xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp -noreset" "$driver" "$game" "$work" $journey >"$work/driver.txt" 2>&1
rc=$?
cat "$work/driver.txt"
if [ "$rc" -eq 0 ]; then
  rm -rf "$work"
  exit 0
fi
for log in "$work"/game-*.log; do
  [ -f "$log" ] || continue
  echo "---- the last lines of $log ----"
  grep -v 'Slot empty\|No Data' "$log" | tail -25
done
echo "play_whole_game: failed ($rc); the logs, traces, shots and dumps are in $work"
exit 1
