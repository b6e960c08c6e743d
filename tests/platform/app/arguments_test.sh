#!/bin/sh
# The game's command line as a user meets it: --help prints the usage on stdout and exits
# 0; a value that cannot be used is refused before anything starts, with the reason and the
# usage on stderr and exit 2.
# usage: arguments_test.sh GAME
set -u
game="$1"
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "arguments_test: $*"; cat "$out" "$err"; exit 1; }

"$game" --help >"$out" 2>"$err" || fail "--help exited $?"
grep -q '^usage: parkwright ' "$out" || fail "--help printed no usage on stdout"
[ -s "$err" ] && fail "--help wrote to stderr"

check() {  # reason-text args...
  reason="$1"; shift
  "$game" "$@" >"$out" 2>"$err"
  status=$?
  [ $status -eq 2 ] || fail "$* exited $status, not 2"
  grep -qF "parkwright: $reason" "$err" || fail "$* gave no reason \"$reason\""
  grep -q '^usage: parkwright ' "$err" || fail "$* printed no usage"
  [ -s "$out" ] && fail "$* wrote to stdout"
  return 0
}
check '--frames takes a whole number' --headless --frames 4294967296
check '--screenshot needs a file name' --headless --screenshot ""
check '--resources needs a folder name' --headless --resources ""
check 'unknown argument "--nope"' --nope
exit 0
