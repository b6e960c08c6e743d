#!/bin/sh
# scripts/check-layers.sh on a throwaway tree: allowed includes pass; an include across a
# denied edge fails, written from the root or climbing from the file's folder; an allow line
# lets one through; "**" globs; a rule without its reason is a bad table.
#   check_layers_test.sh <script>
set -eu
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/gui" "$dir/hud" "$dir/game/core"
cat > "$dir/rules.txt" <<'RULES'
# a comment, then the rules
deny  gui/  hud/  the toolkit is below the HUD
allow gui/Exempt.cpp  hud/Hook.h  the one exception, with its reason
deny  hud/  game/  the HUD goes through the facade
allow hud/  game/core/facade.h,game/**_types.h  the facade and its records
allow hud/  game/core/gone.h  an exception no include uses
RULES
# One write_file file of the tree: file name, then its include lines.
write_file() {
  f=$1; shift
  : > "$dir/$f"
  for inc in "$@"; do echo "#include \"$inc\"" >> "$dir/$f"; done
}
run() { sh "$script" "$dir" "$dir/rules.txt" > "$dir/out.txt" 2>&1; }
expect() {  # status what
  rc=0; run || rc=$?
  [ "$rc" -eq "$1" ] || { echo "expected exit $1, got $rc: $2"; cat "$dir/out.txt"; exit 1; }
}
reset_tree() {
  write_file gui/Widget.cpp gui/Widget.h text_ids.h
  write_file gui/Exempt.cpp hud/Hook.h
  write_file hud/Screen.cpp gui/Widget.h game/core/facade.h game/core/park_types.h
  write_file game/core/park.cpp game/core/park.h
}

reset_tree
expect 0 "the allowed includes"
grep -q "game/core/gone.h" "$dir/out.txt" && { echo "an unused exception is reported by line, not name"; exit 1; }
grep -q "rules.txt:6: no include uses this exception" "$dir/out.txt" || { echo "the unused exception is not reported"; cat "$dir/out.txt"; exit 1; }

write_file gui/Widget.cpp gui/Widget.h hud/HudManager.h
expect 1 "gui includes hud"
grep -q '^gui/Widget.cpp:2: includes "hud/HudManager.h" across a denied edge: the toolkit is below the HUD' "$dir/out.txt" ||
  { echo "the failure does not name the file, line and rule"; cat "$dir/out.txt"; exit 1; }

reset_tree
write_file gui/Widget.cpp "../hud/HudManager.h"
expect 1 "gui includes hud by a relative path"

reset_tree
write_file gui/Exempt.cpp hud/Hook.h hud/Other.h
expect 1 "the exception is for its own header only"

reset_tree
write_file hud/Screen.cpp game/core/park.h
expect 1 "hud includes a game header that is not the facade"

reset_tree
write_file hud/Screen.cpp game/core/deep/map_types.h
expect 0 "** reaches across folders"

# A ceiling on the files let through: at the ceiling passes, one more fails naming the file,
# fewer passes and asks for the lower count; the excluded headers are not counted.
reset_tree
write_file hud/Other.cpp game/core/facade.h
cp "$dir/rules.txt" "$dir/rules.base"
echo "allow hud/  game/core/park.h  the park window's record" >> "$dir/rules.txt"
echo "ceiling hud/  game/,!game/core/facade.h,!game/**_types.h  1  the exceptions only shrink" >> "$dir/rules.txt"
write_file hud/Screen.cpp game/core/park.h game/core/facade.h
expect 0 "one file at a ceiling of one"
grep -q "lower the ceiling" "$dir/out.txt" && { echo "a count at the ceiling asks for a lower one"; cat "$dir/out.txt"; exit 1; }
write_file hud/Other.cpp game/core/park.h game/core/park_types.h
expect 1 "two files over a ceiling of one"
grep -q '^hud/Screen.cpp:1: includes "game/core/park.h" through an allow line: more files than the ceiling of' "$dir/out.txt" ||
  { echo "the file past the ceiling is not named"; cat "$dir/out.txt"; exit 1; }
write_file hud/Screen.cpp game/core/facade.h game/core/park_types.h
write_file hud/Other.cpp game/core/facade.h
expect 0 "no file left under the ceiling"
grep -q "rules.txt:8: 0 files include across the edge through allow lines; lower the ceiling from 1 to 0" "$dir/out.txt" ||
  { echo "a count below the ceiling is not reported"; cat "$dir/out.txt"; exit 1; }
cp "$dir/rules.base" "$dir/rules.txt"
echo "ceiling hud/  game/  many  no count" >> "$dir/rules.txt"
expect 2 "a ceiling without its count"
cp "$dir/rules.base" "$dir/rules.txt"

reset_tree
echo "deny gui/ hud/" >> "$dir/rules.txt"
expect 2 "a rule without its reason"
echo "check_layers_test: passed"
