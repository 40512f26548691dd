#!/usr/bin/env bash
# Cross-builds the programs of one cross-built preset (windows or arm64, each
# the name of its setup profile too) and their tests: installs what is
# missing, builds the x86-64 Linux calc-batch that the other one is tested
# against, in build-linux-driver/, then the preset, then its packages.
#   cross-build.sh PRESET
# JOBS caps the builds' jobs, as in scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1

scripts/setup.sh "$preset"

# Only the driver, and only for the comparison.
cmake --preset linux-driver >/dev/null
cmake --build --preset linux-driver ${JOBS:+-j "$JOBS"}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" ${JOBS:+-j "$JOBS"}
cpack --preset "$preset" >/dev/null
