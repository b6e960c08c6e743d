#!/bin/sh
# Refusals of the game itself, before or instead of a run:
#   outputs    an output flag on a FIFO, a device or a folder: exit 2 before the run, the
#              reason on stderr, the FIFO still a FIFO and no player file written
#   resources  a --resources folder that is missing or not a folder: named as such, exit 2
#   two-games  a second game on the player folder of a running one exits 1 naming the
#              first, which plays on and ends normally
# usage: run_refusals_test.sh MODE GAME WORK
set -u
mode="$1"
game="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/data"
export XDG_DATA_HOME="$work/data"
fail() { echo "run_refusals_test ($mode): $*"; cat "$work"/*.out "$work"/*.err 2>/dev/null; exit 1; }

refused() {  # status reason-text args...
  want="$1"; reason="$2"; shift 2
  "$game" --headless --no-video --frames 30 "$@" >"$work/run.out" 2>"$work/run.err"
  status=$?
  [ $status -eq "$want" ] || fail "$* exited $status, not $want"
  grep -qF "parkwright: $reason" "$work/run.err" || fail "$* gave no reason \"$reason\""
  return 0
}

case "$mode" in
outputs)
  mkfifo "$work/pipe.png" || exit 1
  mkdir "$work/folder"
  refused 2 "--screenshot: $work/pipe.png is a FIFO, not a regular file; nothing was run" --screenshot "$work/pipe.png"
  [ -p "$work/pipe.png" ] || fail "the FIFO was replaced"
  refused 2 "--widget-dump: /dev/full is a device, not a regular file; nothing was run" --widget-dump /dev/full
  [ -c /dev/full ] || fail "/dev/full is no longer a device"
  refused 2 "--trace: $work/folder is a folder, not a regular file; nothing was run" --trace "$work/folder"
  [ -e "$work/data/parkwright" ] && fail "a refused run touched the player folder"
  ;;
resources)
  : >"$work/file"
  refused 2 "--resources: the resource folder $work/none does not exist; nothing was run" --resources "$work/none"
  refused 2 "--resources: the resource folder $work/file is a regular file, not a folder; nothing was run" \
    --resources "$work/file"
  ;;
two-games)
  "$game" --headless --no-video --frames 1000000 >"$work/first.out" 2>"$work/first.err" &
  first=$!
  lock="$work/data/parkwright/parkwright.lock"
  tries=0
  while [ "$(cat "$lock" 2>/dev/null)" != "$first" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ] || ! kill -0 "$first" 2>/dev/null; then
      kill "$first" 2>/dev/null
      fail "the first game never took the player folder"
    fi
    sleep 0.1
  done
  refused 1 "the player folder $work/data/parkwright is in use by another game (process $first)"
  kill -0 "$first" 2>/dev/null || fail "the first game stopped"
  kill -TERM "$first"
  wait "$first"
  status=$?
  [ $status -eq 0 ] || fail "the first game exited $status after the second was refused"
  ;;
*)
  echo "run_refusals_test: unknown mode $mode"
  exit 2
  ;;
esac
exit 0
