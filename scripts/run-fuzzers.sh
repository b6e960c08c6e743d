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

# Each target is one process on one core: PW_FUZZ_JOBS of them (default: half the cores, at
# most 8) run side by side, and their lines are printed in the targets' order.
jobs=${PW_FUZZ_JOBS:-$(( $(nproc) / 2 ))}
[ "$jobs" -gt 8 ] && [ -z "${PW_FUZZ_JOBS:-}" ] && jobs=8
[ "$jobs" -lt 1 ] && jobs=1

# Runs one target; its line (and on failure the log's tail) goes to <log>.result, whose
# first line says FAILED when the target failed.
run_one() {  # target name
  local target=$1 name=$2
  local corpus="$dir/fuzz/corpus/$name" found="$dir/fuzz/found/$name" artifacts="$dir/fuzz/artifacts"
  local log="$dir/fuzz/$name.log"
  mkdir -p "$corpus" "$found" "$artifacts"
  if "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
    "${extra[@]}" "$found" "$corpus" >"$log" 2>&1; then
    local runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz: $name ${seconds}s: ${runs:-?} inputs, ${rate:-?}/s" >"$log.result"
    return 0
  fi
  { echo "fuzz: $name FAILED (see $log)"; tail -n 40 "$log"; } >"$log.result"
  return 1
}

status=0
names=()
pids=()
running=0
for target in "${targets[@]}"; do
  [[ $target == *.log || $target == *.result ]] && continue
  name=$(basename "$target")
  if [ ! -x "$target" ]; then
    echo "fuzz: $name is not a fuzz target of $dir" >&2
    status=1
    continue
  fi
  rm -f "$dir/fuzz/$name.log.result"
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_one "$target" "$name" &
  names+=("$name")
  pids+=($!)
  running=$((running + 1))
done
for i in "${!names[@]}"; do
  wait "${pids[$i]}" 2>/dev/null
  result="$dir/fuzz/${names[$i]}.log.result"
  if [ -f "$result" ]; then
    cat "$result"
    read -r first <"$result"
    [[ $first == *" FAILED "* ]] && status=1
    rm -f "$result"
  else
    echo "fuzz: ${names[$i]} FAILED (no result)"
    status=1
  fi
done
if [ ${#names[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $dir/fuzz" >&2
  exit 1
fi
exit $status
