#!/bin/sh
# A park handed to the game from outside, taken in as a player does: the game runs in a
# 960 x 640 window of its own X server with the park on its command line, the main menu asks
# whether to import it, xdotool clicks "yes" where the widget tree puts the button, the import's
# summary is closed with its OK, and the load screen's saved-game list shows the park. Widget
# boxes come from the trees the game writes with a shot on SIGUSR1 (--shot-dir).
# usage: xvfb_import_test.sh GAME FIXTURE_WRITER WORK_DIR
set -u

# ---- inside the X server: xvfb_import_test.sh --in-x GAME WORK_DIR PARK ----
if [ "${1:-}" = "--in-x" ]; then
  game="$2" work="$3" park="$4"
  log="$work/run.log" trace="$work/trace.txt" shots="$work/shots"
  "$game" --no-video --log --mouse-ui --window 960x640 --trace "$trace" --shot-dir "$shots" \
    --open "$park" >"$log" 2>&1 &
  pid=$!
  stop() { echo "import: $1"; kill "$pid" 2>/dev/null; wait "$pid"; exit 3; }
  wid=$(timeout 60 xdotool search --sync --name "^Parkwright$" | head -n 1)
  [ -n "$wid" ] || stop "no window"
  count=0
  # The widget tree of the next frame into $dump.
  shot() {
    kill -USR1 "$pid" 2>/dev/null || stop "the game ended"
    i=0
    until grep -qx "shot $count" "$trace" 2>/dev/null; do
      i=$((i + 1))
      if [ "$i" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then stop "shot $count was not written"; fi
      sleep 0.1
    done
    dump="$shots/shot-$count.txt"
    count=$((count + 1))
  }
  # centre id|text VALUE: "x y", the centre of the first drawn widget whose id or text is VALUE
  # and whose centre lies in the window; empty for none.
  # A line: L<layer> S<slot> <type> "<id>" [x0,y0 x1,y1] drawn|hidden a=<alpha> "<text>"
  centre() {
    awk -v field="$1" -v want="\"$2\"" '
      match($0, /\[-?[0-9]+,-?[0-9]+ -?[0-9]+,-?[0-9]+\] drawn a=[0-9.]+ /) {
        id = substr($0, 1, RSTART - 2); sub(/^L[0-9]+ S[0-9]+ [^ ]+ /, "", id)
        box = substr($0, RSTART + 1, RLENGTH); sub(/\].*$/, "", box)
        text = substr($0, RSTART + RLENGTH)
        if ((field == "id" && id != want) || (field == "text" && text != want)) next
        split(box, c, /[ ,]/)
        x = int((c[1] + c[3]) / 2); y = int((c[2] + c[4]) / 2)
        if (x >= 0 && x < 960 && y >= 0 && y < 640) { print x, y; exit }
      }' "$dump"
  }
  # wait_for id|text VALUE WHAT: up to 30 s for the widget; its centre in $at.
  wait_for() {
    tries=0
    while :; do
      shot
      at=$(centre "$1" "$2")
      [ -n "$at" ] && return
      tries=$((tries + 1))
      [ "$tries" -le 60 ] || stop "no $3 drawn (the last tree: $dump)"
      sleep 0.5
    done
  }
  click() {
    xdotool mousemove --window "$wid" "$1" "$2"
    sleep 0.1
    xdotool click 1
    # Touches are read once a frame: the press and the release need a frame or two each.
    sleep 0.5
  }
  # The summary's line, from the game's text table.
  imported=$(sed -n "s/^HUD_IMPORT_FILE_IMPORTED|//p" "$(dirname "$game")/resources/HudText_US.mlt" | tr -d "\r")
  [ -n "$imported" ] || stop "no summary text in the text table"
  wait_for id FEImportConfirmationDialogYes "import question"
  click $at
  # The OK is there from the first step on; it answers once the summary shows.
  wait_for text "1 $imported" "import summary"
  wait_for id ImportFileOK "import summary's OK"
  click $at
  # The start panel slides back in (its box is read again once it has had time to stop); the
  # menu fades when idle and comes back with a touch on the park.
  sleep 1
  click 480 520
  wait_for id MainMenuLoad "load button"
  sleep 0.5
  wait_for id MainMenuLoad "load button"
  click $at
  wait_for text park "park in the saved-game list"
  cp "$dump" "$work/saved_games.txt"
  kill -TERM "$pid"
  wait "$pid"
  exit $?
fi

# ---- outside ----
game="$1" writer="$2" work="$3"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "import: skipped, no $tool"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/fixtures" "$work/shots"
park="$work/fixtures/park.sv6"
"$writer" "$park" || { echo "import: no fixture"; exit 1; }
XDG_DATA_HOME="$work/player" timeout 240 xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp -noreset" \
  sh "$0" --in-x "$game" "$work" "$park"
status=$?
failed=0
fail() { echo "import: $1"; failed=1; }
[ "$status" -eq 0 ] || fail "exit $status"
documents="$work/player/parkwright"
grep -qF "Imported file $documents/park.sv_ successfully!" "$work/run.log" || fail "the file was not parked"
[ -f "$documents/park.sv6" ] || fail "the park is not among the saved games"
[ ! -e "$documents/park.sv_" ] || fail "the parked file was left behind"
# The park's row was read from the load screen's tree (its layout 21).
grep -q '^layout [0-9]* 21$' "$work/saved_games.txt" 2>/dev/null || fail "the saved-game list was not shown"
if [ "$failed" -ne 0 ]; then
  tail -40 "$work/run.log"
  exit 1
fi
exit 0
