#!/bin/sh
# The park view under real mouse input: the built park played in a 1024 x 768 window of its
# own X server, three runs. The first sends nothing (its view stays put: the "before" picture);
# the second drags with the left button (touch UI) and turns the wheel up twice; the third,
# with --mouse-ui, does the same with a right-button drag. Each run ends by SIGTERM (the
# window's quit) once its input is sent, and logs view 0 at the park HUD's start and at exit.
# Passes when the quiet run's view did not move, each driven run's centre moved and its zoom
# went in two steps, and each driven run's picture differs from the quiet one in a fifth of its pixels.
# usage: xvfb_park_view_test.sh GAME SHOT_CHECK WORKDIR
set -u
game="$1" check="$2" work="$3"
mkdir -p "$work"
failed=0
fail() { echo "park_view: $1"; failed=1; }

# run NAME BUTTON [ARGS...]: BUTTON 0 sends no input.
run() {
  name="$1" button="$2"
  shift 2
  log="$work/$name.log" shot="$work/$name.png"
  rm -f "$log" "$shot"
  timeout 100 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh -c '
    game="$1" log="$2" shot="$3" button="$4"
    shift 4
    "$game" --play --log --screenshot "$shot" "$@" >"$log" 2>&1 &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --name "^Parkwright$" | head -n 1)
    if [ -z "$wid" ]; then kill "$pid" 2>/dev/null; echo "no window"; exit 3; fi
    i=0
    # The park HUD has started and the renderer has picked its shader (a slow first frame).
    while ! grep -q "^Park view at start" "$log" || ! grep -q "^SHADERUSE" "$log"; do
      i=$((i + 1))
      if [ "$i" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null; echo "the park HUD did not start"; exit 4
      fi
      sleep 0.1
    done
    sleep 1
    if [ "$button" -ne 0 ]; then
      # Slow enough that a loaded machine still draws frames while the button is down (a mouse
      # drag scrolls by how far the pointer moved between frames).
      xdotool mousemove --window "$wid" 700 500 mousedown "$button"
      sleep 0.4
      for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$wid" $((700 - step * 30)) $((500 - step * 20))
        sleep 0.15
      done
      sleep 0.5
      xdotool mouseup "$button"
      sleep 0.5
      xdotool mousemove --window "$wid" 512 384
      xdotool click 4
      sleep 0.4
      xdotool click 4
    fi
    sleep 1
    kill -TERM "$pid"
    wait "$pid"
  ' sh "$game" "$log" "$shot" "$button" "$@"
  rc=$?
  [ "$rc" -eq 0 ] || { fail "$name: the run failed ($rc)"; tail -20 "$log"; }
}

# "Park view at WHEN: centre X Y Z, zoom L step S, rotation R" -> "X Y L S R"
view() { sed -n "s/^Park view at $2: centre \([-0-9]*\) \([-0-9]*\) [-0-9]*, zoom \([0-9]*\) step \([0-9]*\), rotation \([0-9]*\)$/\1 \2 \3 \4 \5/p" "$1" | tail -n 1; }

# compare NAME: the centre moved and the zoom went two steps in (the step up, or the level down).
compare() {
  name="$1" log="$work/$1.log"
  start=$(view "$log" start) end=$(view "$log" exit)
  [ -n "$start" ] && [ -n "$end" ] || { fail "$name: no start or exit view logged"; return; }
  set -- $start $end
  [ "$1" != "$6" ] || [ "$2" != "$7" ] || fail "$name: the centre did not move ($start -> $end)"
  steps=$(( ($9 - $8) - ($4 - $3) ))
  [ "$steps" -eq 2 ] || fail "$name: the zoom went $steps steps, not 2 ($start -> $end)"
}

run quiet 0
run touch 1
run mouse 3 --mouse-ui
grep -q "Game session playing: status 4" "$work/quiet.log" || fail "quiet: the park is not played"
quiet_start=$(view "$work/quiet.log" start)
quiet_end=$(view "$work/quiet.log" exit)
[ -n "$quiet_start" ] && [ "$quiet_start" = "$quiet_end" ] || fail "quiet: the view moved ($quiet_start -> $quiet_end)"
compare touch
compare mouse
"$check" "$work/quiet.png" "$work/touch.png" || fail "the touch run's picture is the quiet one's"
"$check" "$work/quiet.png" "$work/mouse.png" || fail "the mouse run's picture is the quiet one's"
exit "$failed"
