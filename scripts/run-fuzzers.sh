#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build on its seed corpus, then a few seconds more.
set -uo pipefail
dir=${1:-build-fuzz}
seconds=${PW_FUZZ_SECONDS:-5}
status=0
shopt -s nullglob
for target in "$dir"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$dir/fuzz/corpus/$name"
  mkdir -p "$corpus"
  work=$(mktemp -d)
  echo "fuzz: $name (${seconds}s)"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=0 "$work" "$corpus" >"$dir/fuzz/$name.log" 2>&1; then
    echo "fuzz: $name FAILED (see $dir/fuzz/$name.log)"
    tail -n 40 "$dir/fuzz/$name.log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
