#!/usr/bin/env bash
# Sets up the machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target vychislon
exec build/src/app/vychislon
