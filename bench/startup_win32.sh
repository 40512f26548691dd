#!/bin/sh
# The Windows program's start-up under Wine against a minimal Win32 program
# with the same controls, menus and fonts (bench/minimal_win32.cpp),
# interleaved in one warm prefix (30 rounds unless told), after
# scripts/build-windows.sh:
#   bench/startup_win32.sh [ROUNDS [BUILD_DIR]]
set -eu
cd "$(dirname "$0")/.."
build=${2:-build-windows}
cmake --build "$build" --target vychislon minimal_win32 >/dev/null
exec /usr/bin/python3 bench/startup_win32.py "${1:-30}" vychislon="$build/src/app/vychislon.exe" \
    minimal="$build/bench/minimal_win32.exe"
