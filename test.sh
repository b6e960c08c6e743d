#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test.
#   build/          AddressSanitizer + UndefinedBehaviorSanitizer, warnings as errors: all tests
#   build-tsan/     ThreadSanitizer: the tests of threaded code (and only what they link)
#   build-fuzz/     clang + libFuzzer: each fuzz target for a few seconds on its seeds and earlier finds
#   build-release/  optimised: the game and the benchmarks (built, not run), and the whole-game play
set -euo pipefail
cd "$(dirname "$0")"
JOBS=$(nproc)

./scripts/install-deps.sh

status=0
# Runs a step and prints how long it took; its exit status is the step's.
timed() {  # name command...
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  echo "test.sh: $name took $((SECONDS - start)) s"
  return $rc
}

configure_build() {  # dir kind [extra cmake args]
  local dir=$1 kind=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DPW_BUILD_KIND="$kind" "$@" >/dev/null && cmake --build "$dir" -j "$JOBS"
}

timed "the format check" ./scripts/check-format.sh || status=1
# Tests must leave the work tree as they found it (build trees are ignored).
tree_before=$(git status --porcelain 2>/dev/null || true)

timed "the build of build/" configure_build build test
timed "the build of build-tsan/" configure_build build-tsan tsan
timed "the build of build-fuzz/" configure_build build-fuzz fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
timed "the build of build-release/" configure_build build-release release

timed "the tests of build/" ctest --test-dir build -j "$JOBS" --output-on-failure --timeout 300 || status=1
timed "the tests of build-tsan/" ctest --test-dir build-tsan -j "$JOBS" --output-on-failure --timeout 300 || status=1
timed "the fuzzers" ./scripts/run-fuzzers.sh build-fuzz || status=1
# The whole game, a scenario, and the scenario editor and track designer played through the
# interface, side by side in X servers of their own, on the optimised game ./run.sh starts
# (exit 77: skipped for want of xvfb-run or xdotool, with the reason printed).
play_both() {
  local whole=0 scenario=0 editors=0
  sh tests/play/play_whole_game.sh ./build-release/bin/parkwright ./build-release/play_whole_game \
    >build-release/play_whole_game.txt 2>&1 &
  local pid=$!
  sh tests/play/play_whole_game.sh ./build-release/bin/parkwright ./build-release/play_editors editors \
    >build-release/play_editors.txt 2>&1 &
  local editors_pid=$!
  sh tests/play/play_whole_game.sh ./build-release/bin/parkwright ./build-release/play_scenario scenario \
    >build-release/play_scenario.txt 2>&1 || scenario=$?
  wait $pid || whole=$?
  wait $editors_pid || editors=$?
  cat build-release/play_whole_game.txt build-release/play_scenario.txt build-release/play_editors.txt
  for rc in $whole $scenario $editors; do
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ]; then
      return 1
    fi
  done
  return 0
}
timed "the whole-game and scenario play" play_both || status=1

# The packaged scenarios played headless by a scripted player on the optimised tree
# (ScenarioPlay): a row of each objective type and group, side by side.
timed "the scenario play" ./build-release/bin/scenario_play --ci "$JOBS" || status=1

tree_after=$(git status --porcelain 2>/dev/null || true)
if [ "$tree_before" != "$tree_after" ]; then
  echo "test.sh: the tests changed the work tree:"
  diff <(echo "$tree_before") <(echo "$tree_after") | sed -n 's/^> /  /p'
  status=1
fi

if [ $status -ne 0 ]; then
  echo "test.sh: FAILED"
fi
exit $status
