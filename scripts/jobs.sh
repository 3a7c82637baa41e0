# The number of jobs ./run and ./test run at once (sourced): ENGCALC_JOBS compile jobs and as
# many tests, else CMAKE_BUILD_PARALLEL_LEVEL, else one for each core. The build reads it from
# CMAKE_BUILD_PARALLEL_LEVEL, ctest is given it as -j.
jobs=${ENGCALC_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
case $jobs in
'' | *[!0-9]* | 0*)
    echo "ENGCALC_JOBS (or CMAKE_BUILD_PARALLEL_LEVEL) must be a number of jobs from 1, not '$jobs'" >&2
    exit 2
    ;;
esac
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
