#!/bin/sh
# scripts/check-ride-painters.sh against a throwaway test tree: a ride type's labels pass,
# an empty label fails, a failing test fails, NN? asks for rtNN alone, labels are whole.
#   check_ride_painters_test.sh <script> <ctest>
set -eu
script=$1
ctest=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/CTestTestfile.cmake" <<'TESTS'
add_test(rt11_shape "true")
set_tests_properties(rt11_shape PROPERTIES LABELS "rt11;track-paint")
add_test(rt11_complete "true")
set_tests_properties(rt11_complete PROPERTIES LABELS "rt11-complete")
add_test(rt12_shape "true")
set_tests_properties(rt12_shape PROPERTIES LABELS "rt12")
add_test(rt13_shape "false")
set_tests_properties(rt13_shape PROPERTIES LABELS "rt13")
add_test(rt55_shape "true")
set_tests_properties(rt55_shape PROPERTIES LABELS "rt55")
TESTS
run() { PW_BUILD_DIR="$dir" CTEST="$ctest" "$script" "$@" > "$dir/out.txt" 2>&1; }
expect_pass() { run "$@" || { echo "expected a pass: $*"; cat "$dir/out.txt"; exit 1; }; }
expect_fail() { if run "$@"; then echo "expected a failure: $*"; cat "$dir/out.txt"; exit 1; fi; }
expect_pass 11
expect_pass 11 12?
expect_pass 56?
expect_fail 66
expect_fail 66?
expect_fail 12
expect_fail 13?
expect_fail 1?
expect_fail 11 66
expect_fail x
grep -q "not done: rt11-complete" "$dir/out.txt" && { echo "x should not reach ctest"; exit 1; }
echo "check_ride_painters_test: passed"
