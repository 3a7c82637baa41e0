#!/usr/bin/env bash
# jobs_test.sh SCRIPT: the job count that ./run and ./test take from scripts/jobs.sh for each
# way of giving one, and the refusal of a count that is not one.
set -u
script=$1
cores=$(nproc)
passed=0
failed=0

# expect WANTED ENVIRONMENT...: the jobs for ctest and for the build, or "refused".
expect() {
    local wanted=$1
    shift
    local got
    got=$(env -u ENGCALC_JOBS -u CMAKE_BUILD_PARALLEL_LEVEL "$@" bash -c \
        'source "$0" 2>/dev/null && echo "$jobs $CMAKE_BUILD_PARALLEL_LEVEL"' "$script") ||
        got=refused
    if [ "$got" = "$wanted" ]; then
        passed=$((passed + 1))
    else
        echo "FAILED with ${*:-no variable}: wanted '$wanted', got '$got'"
        failed=$((failed + 1))
    fi
}

expect "$cores $cores"
expect "2 2" ENGCALC_JOBS=2
expect "3 3" CMAKE_BUILD_PARALLEL_LEVEL=3
expect "2 2" ENGCALC_JOBS=2 CMAKE_BUILD_PARALLEL_LEVEL=8
expect "12 12" ENGCALC_JOBS=12
expect "$cores $cores" ENGCALC_JOBS=
for wrong in 0 -1 two 2x " 2" 02; do
    expect refused "ENGCALC_JOBS=$wrong"
done
expect refused CMAKE_BUILD_PARALLEL_LEVEL=many

echo "$passed passed, $failed failed"
[ $failed = 0 ]
