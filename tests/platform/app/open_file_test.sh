#!/bin/sh
# A park opened from the command line, with another waiting in the Inbox and a third opened from
# inside the Inbox (as the phone hands files over): the run exits 0, parks all three in the
# documents folder under their parked names with no refusal, empties the Inbox, and the main
# menu asks whether to import the three (read back from the widget tree dumped at exit).
# usage: open_file_test.sh GAME FIXTURE_WRITER WORK_DIR
set -u
game="$1" writer="$2" work="$3"
rm -rf "$work"
mkdir -p "$work/fixtures"
park="$work/fixtures/park.sv6"
log="$work/run.log"
"$writer" "$park" || { echo "open_file: no fixture"; exit 1; }
mkdir -p "$work/player/parkwright/Inbox"
cp "$park" "$work/player/parkwright/Inbox/waiting.sv6"
cp "$park" "$work/player/parkwright/Inbox/handed.sv6"
XDG_DATA_HOME="$work/player" "$game" --headless --no-video --frames 600 --log \
  --widget-dump "$work/widgets.txt" --open "$park" --open "$work/player/parkwright/Inbox/handed.sv6" >"$log" 2>&1
status=$?
failed=0
fail() { echo "open_file: $1"; failed=1; }
[ "$status" -eq 0 ] || fail "exit $status"
grep -qF "Imported file $work/player/parkwright/park.sv_ successfully!" "$log" || fail "the file was not parked"
[ -f "$work/player/parkwright/park.sv_" ] || fail "no parked file"
[ -f "$work/player/parkwright/waiting.sv_" ] || fail "the Inbox's file was not parked"
[ -f "$work/player/parkwright/handed.sv_" ] || fail "the file opened from the Inbox was not parked"
[ ! -e "$work/player/parkwright/Inbox/waiting.sv6" ] || fail "the Inbox was not emptied"
[ ! -e "$work/player/parkwright/Inbox/handed.sv6" ] || fail "the Inbox was not emptied"
! grep -q "Import refused" "$log" || fail "a file was refused"
grep -q '"Import 3 files?"' "$work/widgets.txt" || fail "the import of the three was not offered"
if [ "$failed" -ne 0 ]; then
  tail -40 "$log"
  exit 1
fi
exit 0
