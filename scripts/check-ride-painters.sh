#!/usr/bin/env bash
# Whether the painters of ride types are done: for each argument NN the tests labelled rtNN
# and rtNN-complete must exist and pass; an argument written NN? asks for rtNN only (a ride
# type whose painters are partly written). Ride types that share a table take its lowest
# number's label (56 -> rt55, 58 -> rt57, 64 -> rt62, 48 -> rt36); the shops and stalls
# (28-32, 34, 35, 45, 80, 82-84, or "shop") take rtshop.
#   scripts/check-ride-painters.sh 11 66 62?
# Runs in the build tree of PW_BUILD_DIR (default: build); ctest is CTEST or the one on the path.
set -euo pipefail
build=${PW_BUILD_DIR:-build}
ctest=${CTEST:-ctest}
[ $# -gt 0 ] || { echo "usage: $0 NN [NN? ...]" >&2; exit 2; }

label_of() {
  case "$1" in
    56) echo 55 ;;
    58) echo 57 ;;
    64) echo 62 ;;
    48) echo 36 ;;
    28 | 29 | 30 | 31 | 32 | 34 | 35 | 45 | 80 | 82 | 83 | 84 | shop) echo shop ;;
    *) echo "$1" ;;
  esac
}

failed=()
for arg in "$@"; do
  partial=0
  case "$arg" in *\?) partial=1; arg=${arg%\?} ;; esac
  case "$arg" in
    shop | [0-9] | [0-9][0-9]) ;;
    *) echo "check-ride-painters: '$arg' is not a ride type" >&2; exit 2 ;;
  esac
  label=rt$(label_of "$arg")
  labels=("$label")
  [ $partial -eq 1 ] || labels+=("$label-complete")
  for l in "${labels[@]}"; do
    if "$ctest" --test-dir "$build" --no-tests=error -L "^$l\$" > "$build/check-ride-painters-$l.log" 2>&1; then
      echo "check-ride-painters: $l passed"
    else
      echo "check-ride-painters: $l failed or has no tests (see $build/check-ride-painters-$l.log)"
      failed+=("$l")
    fi
  done
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "check-ride-painters: not done: ${failed[*]}"
  exit 1
fi
echo "check-ride-painters: done"
