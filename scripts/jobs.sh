# shellcheck shell=bash
# Sourced by the other scripts: the job counts that `cmake --build` and ctest take by themselves,
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, as given (on a machine other builds
# share), else one a core.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
