#!/usr/bin/env bash
# Sets up the machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
# The program alone: the tests and benchmarks need the test profile.
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF -DVYCHISLON_BENCHMARKS=OFF >/dev/null
cmake --build build --target vychislon
exec build/src/app/vychislon
