#!/usr/bin/env bash
# Sets up the machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
# The program alone: the tests and benchmarks need the test profile.
cmake --preset run >/dev/null
cmake --build --preset run
exec build-run/src/app/vychislon
