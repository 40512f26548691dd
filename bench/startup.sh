#!/usr/bin/env bash
# The start-up benchmark: the calculator, xcalc and a bare Qt 6 window with
# the same controls, interleaved in one run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xcalc >/dev/null || { echo "xcalc is missing: apt-get install x11-apps" >&2; exit 1; }
cmake --build build --target vychislon bare_window >/dev/null
exec bench/startup.py "${1:-15}" vychislon=build/src/app/vychislon xcalc=xcalc bare_qt=build/bench/bare_window
