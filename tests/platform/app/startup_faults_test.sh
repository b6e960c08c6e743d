#!/bin/sh
# What a player meets when start-up goes wrong: each fault gives one line on stderr saying
# what and why, and a run with nothing to play fails. Each case runs the game headless on
# its own copy of the resources and its own player folder.
# usage: startup_faults_test.sh GAME RESOURCES
set -u
game="$1"
resources="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Per case: a fresh copy of the resources in $res and an empty player folder in $data.
fresh() {
  rm -rf "$work/case"
  mkdir -p "$work/case/data/parkwright"
  cp -r "$resources" "$work/case/res"
  res="$work/case/res"
  data="$work/case/data/parkwright"
}

# run NAME STATUS LINE [game arguments...]: the run ends with STATUS and its stderr holds
# LINE (a fixed text at the start of a line) once, and no other line of the game's own (a
# library's closing words, "AL lib: ...", aside). An empty LINE: stderr holds nothing.
run() {
  name="$1" status="$2" line="$3"
  shift 3
  XDG_DATA_HOME="$work/case/data" "$game" --headless --frames 120 --resources "$res" "$@" \
    >"$work/out" 2>"$work/err"
  got=$?
  grep -v '^AL lib: ' "$work/err" >"$work/ours"
  lines=$(wc -l <"$work/ours")
  if [ "$got" -ne "$status" ]; then
    echo "startup_faults: $name: exit $got, not $status"
  elif [ -z "$line" ] && [ "$lines" -ne 0 ]; then
    echo "startup_faults: $name: stderr should be empty"
  elif [ -n "$line" ] && { [ "$lines" -ne 1 ] || ! grep -qF -- "$line" "$work/ours" ||
                           [ "$(cut -c1-${#line} "$work/ours")" != "$line" ]; }; then
    echo "startup_faults: $name: stderr should be the one line \"$line...\""
  else
    return 0
  fi
  cat "$work/err"
  failures=$((failures + 1))
}

fresh
run "a sound start" 0 ""

# Options of an unknown version are kept aside, said once, and the game plays on defaults.
fresh
printf 'options of a newer game' >"$data/game.cfg"
run "options the game cannot read" 0 \
  "Options: \"game.cfg\" holds 23 bytes, not 2618; the defaults are used and the old file is kept as \"game.cfg.old\""
if [ "$(cat "$data/game.cfg.old" 2>/dev/null)" != "options of a newer game" ]; then
  echo "startup_faults: the options are not kept as game.cfg.old"
  failures=$((failures + 1))
fi

fresh
head -c 100 "$resources/English.lng" >"$res/English.lng"
run "a cut language file" 1 \
  "parkwright: the game could not start (step 3 failed: the language file English.lng: size field"

# A file the build makes is missing: named with its target before anything starts.
fresh
rm "$res/English.lng"
run "no language file" 1 \
  "parkwright: the resource \"English.lng\" is missing from $res: the build target pw_text_tables makes it"

# The same language file, unlisted too: the game's own load refuses it.
fresh
rm "$res/English.lng"
grep -v "$(printf '\t')English.lng\$" "$resources/resources.manifest" >"$res/resources.manifest"
run "no language file, unlisted" 1 \
  "parkwright: the game could not start (step 3 failed: the language file English.lng cannot be opened)"

# An object gone from the folder and its list: the park that needs it cannot be built.
fresh
rm "$res/tarmac.pob"
grep -v "^tarmac.pob\$" "$resources/objects.manifest" >"$res/objects.manifest"
run "an object missing" 1 \
  "parkwright: the default park could not be built: the object TARMAC is not in the object list"

fresh
run "a screenshot into no folder" 2 \
  "parkwright: --screenshot: the folder of $work/case/none/shot.png does not exist; nothing was run" \
  --screenshot "$work/case/none/shot.png"

fresh
echo "not a shader" >"$res/shaders/8Bit.fshader"
run "a broken shader" 1 "Error compiling shader $res/shaders/8Bit.fshader: "

exit $((failures > 0))
