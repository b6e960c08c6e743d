#!/bin/sh
# A park opened from the command line: the run exits 0, parks the file in the documents
# folder under its parked name, and the main menu asks whether to import it (read back from
# the widget tree dumped at exit).
# usage: open_file_test.sh GAME FIXTURE_WRITER WORK_DIR
set -u
game="$1" writer="$2" work="$3"
rm -rf "$work"
mkdir -p "$work/fixtures"
park="$work/fixtures/park.sv6"
log="$work/run.log"
"$writer" "$park" || { echo "open_file: no fixture"; exit 1; }
XDG_DATA_HOME="$work/player" "$game" --headless --no-video --frames 600 --log \
  --widget-dump "$work/widgets.txt" --open "$park" >"$log" 2>&1
status=$?
failed=0
fail() { echo "open_file: $1"; failed=1; }
[ "$status" -eq 0 ] || fail "exit $status"
grep -qF "Imported file $work/player/parkwright/park.sv_ successfully!" "$log" || fail "the file was not parked"
[ -f "$work/player/parkwright/park.sv_" ] || fail "no parked file"
grep -q '"Import 1 files?"' "$work/widgets.txt" || fail "the import was not offered"
if [ "$failed" -ne 0 ]; then
  tail -40 "$log"
  exit 1
fi
exit 0
