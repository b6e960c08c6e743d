#!/bin/sh
# The first run as a newcomer meets it, on the resource folder the build made (nothing is
# built here). With the folder whole the game reaches the main menu, headless and in a window
# of its own X server: the trace shows the menu's layout (type 15) open. With one file of the
# folder gone, from each target that makes files, the run ends at once with exit 1 and one
# line on stderr naming the file and its target. The cases run on a copy of the folder made
# of hard links (its files are not copied), one file unlinked at a time. Without xvfb-run the
# window runs are left out.
# usage: first_run_test.sh GAME RESOURCES WORKDIR
set -u
game="$1" resources="$2" work="$3"
rm -rf "$work"
mkdir -p "$work/data"
failed=0
fail() { echo "first_run: $1"; failed=1; }

# The main menu is open in the trace of a run. A window run stops once it is (SIGTERM, the
# window's quit); a headless run plays its frame count.
menu_open() { grep -q '^layout open 15$' "$1" 2>/dev/null; }

# ---- The whole folder reaches the main menu ----
trace="$work/headless.trace"
XDG_DATA_HOME="$work/data/headless" EGL_PLATFORM=surfaceless "$game" --headless --frames 600 --resources "$resources" --trace "$trace" \
  --widget-dump "$work/headless.widgets" >"$work/headless.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { fail "headless: exit $status"; tail -20 "$work/headless.log"; }
menu_open "$trace" || fail "headless: the main menu did not open"
grep -q 'HudFrontend_privacy_policy' "$work/headless.widgets" 2>/dev/null ||
  fail "headless: the main menu's widgets are not in the dump"

window=0
command -v xvfb-run >/dev/null 2>&1 && window=1
if [ "$window" -eq 1 ]; then
  trace="$work/window.trace"
  XDG_DATA_HOME="$work/data/window" timeout 200 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh -c '
    game="$1" resources="$2" trace="$3" log="$4"
    "$game" --no-video --resources "$resources" --trace "$trace" --screenshot "${trace%.trace}.png" >"$log" 2>&1 &
    pid=$!
    since=$(date +%s)
    until grep -q "^layout open 15$" "$trace" 2>/dev/null; do
      if [ $(($(date +%s) - since)) -ge 150 ] || ! kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null; wait "$pid"; echo "first_run: window: the main menu did not open"; exit 3
      fi
      sleep 0.1
    done
    kill -TERM "$pid"
    wait "$pid"
  ' sh "$game" "$resources" "$trace" "$work/window.log"
  status=$?
  [ "$status" -eq 0 ] || { fail "window: exit $status"; tail -20 "$work/window.log"; }
else
  echo "first_run: no xvfb-run, the window runs are left out"
fi

# ---- One file gone ----
copy="$work/res"
cp -rl "$resources" "$copy" 2>/dev/null || cp -r "$resources" "$copy"
first_of() { head -n 1 "$copy/$1"; }

# gone NAME TARGET [window]: the run without NAME ends with exit 1 and the one line.
gone() {
  name="$1" target="$2" mode="${3:-}"
  mv "$copy/$name" "$work/aside" || { fail "$name: not in the folder"; return; }
  if [ "$mode" = "window" ]; then
    XDG_DATA_HOME="$work/data/gone" timeout 60 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
      "$game" --no-video --resources "$copy" >"$work/out" 2>"$work/err"
  else
    XDG_DATA_HOME="$work/data/gone" EGL_PLATFORM=surfaceless timeout 60 "$game" --headless --frames 60 --resources "$copy" \
      >"$work/out" 2>"$work/err"
  fi
  got=$?
  mv "$work/aside" "$copy/$name"
  line="parkwright: the resource \"$name\" is missing from $copy: the build target $target makes it"
  grep -v '^AL lib: ' "$work/err" >"$work/ours"
  if [ "$got" -ne 1 ]; then
    fail "$name ($mode): exit $got, not 1"
  elif [ "$(wc -l <"$work/ours")" -ne 1 ] || [ "$(cat "$work/ours")" != "$line" ]; then
    fail "$name ($mode): stderr should be the one line \"$line\""
  else
    return 0
  fi
  cat "$work/err"
}

gone resources.manifest pw_resources
gone g1.dat pw_sprite_data
gone objects.manifest pw_objects
gone "$(first_of objects.manifest)" pw_objects
gone "$(first_of sounds.manifest)" pw_sounds
gone "$(first_of music.manifest)" pw_music
gone English.lng pw_text_tables
gone HudText_US.mlt pw_text_tables
gone UI.png pw_ui_art
gone "quandle park.sea" pw_scenarios
gone "Amber Fair.sea" pw_scenarios
gone shaders/8Bit.fshader pw_resources
[ "$window" -eq 0 ] || gone g1.dat pw_sprite_data window

[ "$failed" -ne 0 ] || rm -rf "$copy" "$work/data"
exit "$failed"
