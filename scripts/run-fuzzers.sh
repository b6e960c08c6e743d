#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each on its seed corpus and what earlier runs found,
# for a time per target. ./test.sh runs every target for a few seconds; a long campaign is
# the same command with a longer time:
#   scripts/run-fuzzers.sh [BUILD_DIR] [SECONDS] [TARGET...]
#     BUILD_DIR  the fuzz tree (default build-fuzz)
#     SECONDS    time per target (default PW_FUZZ_SECONDS, else 5)
#     TARGET     only these targets (fuzz_png_decode ...); default every one
#   PW_FUZZ_ARGS  more libFuzzer flags for every target (say "-max_len=512")
# New inputs are kept in BUILD_DIR/fuzz/found/<target>, crashes and their inputs in
# BUILD_DIR/fuzz/artifacts/, each target's output in BUILD_DIR/fuzz/<target>.log. Each run
# prints its number of inputs and inputs per second.
set -uo pipefail
dir=${1:-build-fuzz}
seconds=${2:-${PW_FUZZ_SECONDS:-5}}
shift $(($# < 2 ? $# : 2))
read -r -a extra <<<"${PW_FUZZ_ARGS:-}"
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "run-fuzzers: the time per target must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi

targets=()
if [ $# -gt 0 ]; then
  for name in "$@"; do targets+=("$dir/fuzz/$name"); done
else
  shopt -s nullglob
  targets=("$dir"/fuzz/fuzz_*)
fi

status=0
ran=0
for target in "${targets[@]}"; do
  [[ $target == *.log ]] && continue
  name=$(basename "$target")
  if [ ! -x "$target" ]; then
    echo "fuzz: $name is not a fuzz target of $dir" >&2
    status=1
    continue
  fi
  corpus="$dir/fuzz/corpus/$name"
  found="$dir/fuzz/found/$name"
  artifacts="$dir/fuzz/artifacts"
  log="$dir/fuzz/$name.log"
  mkdir -p "$corpus" "$found" "$artifacts"
  if "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
    "${extra[@]}" "$found" "$corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz: $name ${seconds}s: ${runs:-?} inputs, ${rate:-?}/s"
  else
    echo "fuzz: $name FAILED (see $log)"
    tail -n 40 "$log"
    status=1
  fi
  ran=$((ran + 1))
done
if [ $ran -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $dir/fuzz" >&2
  exit 1
fi
exit $status
