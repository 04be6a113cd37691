#!/usr/bin/env bash
# Installs what is missing, checks that the package list covers what the build needs and
# that the sources are formatted, then builds Ventaro and runs the whole test suite twice: in
# a normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer; last
# it runs each fuzz target for a short while (VENTARO_FUZZ_SECONDS each, 45 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The package list must bring everything the build needs on a fresh machine too.
scripts/check-deps.sh
jobs=$(nproc)

# Every C++ source as the repository's .clang-format lays it out.
find src tests -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVENTARO_SANITIZE=ON \
    -DVENTARO_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
(cd build-asan && ctest --output-on-failure -j "$jobs")

scripts/fuzz.sh "${VENTARO_FUZZ_SECONDS:-45}"
