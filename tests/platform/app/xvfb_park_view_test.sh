#!/bin/sh
# The park view under real mouse input: the built park played in a 1024 x 768 window of its
# own X server, four runs. The first sends nothing (its view stays put: the "before" picture);
# the second drags with the left button and turns the wheel up twice, both in touch UI
# (--touch-ui: Xvfb has no touch screen); the third and fourth, with --mouse-ui, do the same
# with a right-button drag (the view scrolls against the pointer) and a left-button one (the
# park is panned with it, as a finger drags it). Each run ends by SIGTERM (the window's quit)
# once the game has taken its input, and logs view 0 at the park HUD's start and at exit.
# Passes when the quiet run's view did not move, each driven run's centre moved and its zoom
# went in two steps, the touch and left-button runs moved it the same way and the right-button
# run the other way, and each driven run's picture differs from the quiet one in a fifth of its
# pixels.
# No step waits a fixed time for the game: after each input it asks for a shot (SIGUSR1 with
# --shot-dir) and waits for the trace's "shot <n>" line, so the input was read in a frame that
# has been drawn; a loaded machine only makes the run slower. After each wheel turn it waits for
# the trace's view line to show the new zoom. Nothing the game does by the clock may change the
# outcome either: the button goes down and the pointer makes its first move of the drag in one
# xdotool call, so however slow the machine, the press is never held still long enough to be
# a long press (which opens the magnifier and locks the view). Every wait's limit is far above
# what a loaded machine takes, and the run's own limit above their sum.
# Without xvfb-run or xdotool it skips (exit 77).
# usage: xvfb_park_view_test.sh GAME SHOT_CHECK WORKDIR
set -u
game="$1" check="$2" work="$3"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "park_view: skipped, no $tool"; exit 77; }
done
mkdir -p "$work"
failed=0
fail() { echo "park_view: $1"; failed=1; }

# run NAME BUTTON [ARGS...]: BUTTON 0 sends no input.
run() {
  name="$1" button="$2"
  shift 2
  log="$work/$name.log" shot="$work/$name.png" trace="$work/$name.trace" shots="$work/$name.shots"
  rm -rf "$log" "$shot" "$trace" "$shots"
  mkdir -p "$shots"
  timeout 280 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh -c '
    game="$1" log="$2" shot="$3" trace="$4" shots="$5" button="$6"
    shift 6
    "$game" --play --log --screenshot "$shot" --trace "$trace" --shot-dir "$shots" "$@" >"$log" 2>&1 &
    pid=$!
    stop() { kill "$pid" 2>/dev/null; wait "$pid"; echo "$1"; exit "$2"; }
    wid=$(timeout 60 xdotool search --sync --name "^Parkwright$" | head -n 1)
    [ -n "$wid" ] || stop "no window" 3
    # waited SECONDS: true while less than SECONDS have passed since $since.
    waited() { [ $(($(date +%s) - since)) -lt "$1" ]; }
    since=$(date +%s)
    # The park HUD has started and the renderer has picked its shader (a slow first frame).
    while ! grep -q "^Park view at start" "$log" || ! grep -q "^SHADERUSE" "$log"; do
      waited 120 && kill -0 "$pid" 2>/dev/null || stop "the park HUD did not start" 4
      sleep 0.1
    done
    count=0
    # A frame drawn after everything sent so far: shot $count written (or not: it is only a clock).
    frame() {
      kill -USR1 "$pid" 2>/dev/null || stop "the game ended" 5
      since=$(date +%s)
      until grep -qE "^shot $count( failed)?$" "$trace" 2>/dev/null; do
        waited 30 && kill -0 "$pid" 2>/dev/null || stop "shot $count was not written" 5
        sleep 0.05
      done
      count=$((count + 1))
    }
    # The zoom of the last view line traced.
    zoom() { sed -n "s/^view [-0-9.]* [-0-9.]* \([0-9.]*\) [0-9]*$/\1/p" "$trace" | tail -n 1; }
    # wheel: one turn up, then wait until the traced zoom is no longer the one before it.
    wheel() {
      before=$(zoom)
      xdotool click 4
      since=$(date +%s)
      while [ "$(zoom)" = "$before" ]; do
        waited 30 && kill -0 "$pid" 2>/dev/null || stop "the wheel did not zoom (still $before)" 6
        sleep 0.05
      done
    }
    frame
    if [ "$button" -ne 0 ]; then
      # A mouse drag scrolls by how far the pointer moved between frames: a frame after each step.
      xdotool mousemove --window "$wid" 700 500
      frame
      # Down and the first step at once: no frame may pass with the button held still.
      xdotool mousedown "$button" mousemove --window "$wid" 670 480
      frame
      for step in 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$wid" $((700 - step * 30)) $((500 - step * 20))
        frame
      done
      xdotool mouseup "$button"
      frame
      xdotool mousemove --window "$wid" 512 384
      frame
      wheel
      wheel
    fi
    frame
    kill -TERM "$pid"
    wait "$pid"
  ' sh "$game" "$log" "$shot" "$trace" "$shots" "$button" "$@"
  rc=$?
  [ "$rc" -eq 0 ] || { fail "$name: the run failed ($rc)"; tail -20 "$log"; }
}

# "Park view at WHEN: centre X Y Z, zoom L step S, rotation R" -> "X Y L S R"
view() { sed -n "s/^Park view at $2: centre \([-0-9]*\) \([-0-9]*\) [-0-9]*, zoom \([0-9]*\) step \([0-9]*\), rotation \([0-9]*\)$/\1 \2 \3 \4 \5/p" "$1" | tail -n 1; }

# sign N: -1, 0 or 1.
sign() { if [ "$1" -lt 0 ]; then echo -1; elif [ "$1" -gt 0 ]; then echo 1; else echo 0; fi; }

# compare NAME: the centre moved and the zoom went two steps in (the step up, or the level down);
# sets moved to the signs of the centre's move, "X Y".
compare() {
  name="$1" log="$work/$1.log" moved=""
  start=$(view "$log" start) end=$(view "$log" exit)
  [ -n "$start" ] && [ -n "$end" ] || { fail "$name: no start or exit view logged"; return; }
  set -- $start $end
  [ "$1" != "$6" ] || [ "$2" != "$7" ] || fail "$name: the centre did not move ($start -> $end)"
  steps=$(( ($9 - $8) - ($4 - $3) ))
  [ "$steps" -eq 2 ] || fail "$name: the zoom went $steps steps, not 2 ($start -> $end)"
  moved="$(sign $(($6 - $1))) $(sign $(($7 - $2)))"
}

run quiet 0 --touch-ui
run touch 1 --touch-ui
run mouse 3 --mouse-ui
run pan 1 --mouse-ui
grep -q "Game session playing: status 4" "$work/quiet.log" || fail "quiet: the park is not played"
quiet_start=$(view "$work/quiet.log" start)
quiet_end=$(view "$work/quiet.log" exit)
[ -n "$quiet_start" ] && [ "$quiet_start" = "$quiet_end" ] || fail "quiet: the view moved ($quiet_start -> $quiet_end)"
compare touch
touch_moved="$moved"
compare mouse
mouse_moved="$moved"
compare pan
pan_moved="$moved"
# A finger and the left button carry the park with them; the right button scrolls the view
# the pointer's way.
[ "$pan_moved" = "$touch_moved" ] || fail "the left-button pan moved the view ($pan_moved), not as a finger ($touch_moved)"
against=""
for s in $pan_moved; do against="$against $((0 - s))"; done
[ "$mouse_moved" = "${against# }" ] ||
  fail "the right-button drag moved the view ($mouse_moved), not against the left button's pan ($pan_moved)"
for name in touch mouse pan; do
  "$check" "$work/quiet.png" "$work/$name.png" || fail "the $name run's picture is the quiet one's"
done
# The shots were only the runs' clock.
[ "$failed" -ne 0 ] || rm -rf "$work/quiet.shots" "$work/touch.shots" "$work/mouse.shots" "$work/pan.shots"
exit "$failed"
