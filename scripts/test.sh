#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole suite: the
# fuzzer for a bounded time, every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, every test in the release build, and then the
# Windows programs cross-built and tested under Wine and the Linux ones
# cross-built for arm64 and tested under qemu; then the packages made again
# by another builder and compared byte for byte, and the documents checked.
# JOBS caps the jobs run at a time, builds and tests alike (all cores by
# default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

scripts/setup.sh test windows arm64

echo "== the layout of the C++ lines changed since .clang-format was set"
/usr/bin/python3 scripts/check-format.py

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
# Reports name functions and lines only with the symbolizer at hand.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
fuzzing=$(mktemp -d)
trap 'rm -rf "$fuzzing"' EXIT

# fuzz TARGET SECONDS SEEDS MAX_LEN: the fuzzer's own exit status decides;
# the input of a finding stays in build-fuzz/.
fuzz() {
    mkdir "$fuzzing/$1"
    cp "$3"/* "$fuzzing/$1"
    if ! "build-fuzz/fuzz/$1" -max_total_time="$2" -max_len="$4" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/ "$fuzzing/$1" >"$fuzzing/$1.log" 2>&1; then
        tail -n 60 "$fuzzing/$1.log"
        echo "fuzzing found a fault; the input that shows it is in build-fuzz/" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$fuzzing/$1.log"
}

echo "== fuzzing Calculate against the exact reference and the two Numbers for ${FUZZ_SECONDS:=60} s"
fuzz fuzz_calculate "$FUZZ_SECONDS" fuzz/corpus 4096
echo "== fuzzing the x87 Number against the portable one on raw operands for ${FUZZ_NUMBER_SECONDS:=20} s"
fuzz fuzz_number_paths "$FUZZ_NUMBER_SECONDS" fuzz/corpus_number_paths 21

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$jobs"
ctest --preset sanitizers -j "$jobs"

echo "== tests"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== Windows: cross-built with mingw-w64, tests under Wine"
scripts/build-windows.sh
ctest --preset windows -j "$jobs"

echo "== arm64: cross-built, tests under qemu"
scripts/build-arm64.sh
ctest --preset arm64 -j "$jobs"

echo "== the packages made again by a builder of other paths, umask, time zone and language, compared"
scripts/check-reproducible.sh --packages build build-windows build-arm64

echo "== the documents: every command and path they name, the way a user installs run as written"
/usr/bin/python3 tests/docs/documents_test.py . build
