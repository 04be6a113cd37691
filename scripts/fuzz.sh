#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 45) on its seeds
# (tests/fuzz/corpus/), what earlier runs found (build-fuzz/corpus/) and every input
# that ever failed (tests/fuzz/regressions/), with the dictionary of its format
# (tests/fuzz/csv.dict for the CSV table, tests/fuzz/xml.dict for the others).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    targets: xmlguard database project csv curvefile
#
# A failing input is kept as build-fuzz/artifacts/<target>-crash-*; once the fault is
# mended, add it to tests/fuzz/regressions/<target>/ so that every later run tries it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(xmlguard database project csv curvefile)
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVENTARO_FUZZ=ON -DVENTARO_BUILD_TESTS=OFF -DVENTARO_BUILD_BENCHMARKS=OFF "${launcher[@]}" \
    >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target ventaro_fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
mkdir -p build-fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
    work=build-fuzz/corpus/$target
    log=build-fuzz/fuzz_$target.log
    mkdir -p "$work"
    dict=tests/fuzz/xml.dict
    if [ "$target" = csv ] || [ "$target" = curvefile ]; then
        dict=tests/fuzz/csv.dict
    fi
    echo "fuzz_$target: $seconds s"
    if build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -dict="$dict" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/"$target"- \
        "$work" tests/fuzz/corpus/"$target" tests/fuzz/regressions/"$target" >"$log" 2>&1; then
        # The last status line (executions, coverage, corpus) and the rate.
        grep -E '^#[0-9]+' "$log" | tail -1
        grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log"
    else
        failed+=("$target")
        tail -n 60 "$log"
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzzing found failures in: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
    exit 1
fi
