#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole suite: the
# fuzzer for a bounded time, every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, every test in the release build, and then the
# Windows programs cross-built and tested under Wine; last, the packages
# made again by another builder and compared byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh test windows

echo "== fuzzing Calculate against the exact reference for ${FUZZ_SECONDS:=60} s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# Reports name functions and lines only with the symbolizer at hand.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
fuzzing=$(mktemp -d)
trap 'rm -rf "$fuzzing"' EXIT
mkdir "$fuzzing/corpus"
cp fuzz/corpus/* "$fuzzing/corpus"
# The fuzzer's own exit status decides; the input of a finding stays in build-fuzz/.
if ! build-fuzz/fuzz/fuzz_calculate -max_total_time="$FUZZ_SECONDS" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$fuzzing/corpus" >"$fuzzing/log" 2>&1; then
    tail -n 60 "$fuzzing/log"
    echo "fuzzing found a fault; the input that shows it is in build-fuzz/" >&2
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$fuzzing/log"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers -j "$jobs"

echo "== tests"
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j "$jobs"

echo "== Windows: cross-built with mingw-w64, tests under Wine"
scripts/build-windows.sh
ctest --preset windows -j "$jobs"

echo "== the packages made again by a builder of other paths, umask, time zone and language, compared"
scripts/check-reproducible.sh --packages build build-windows
