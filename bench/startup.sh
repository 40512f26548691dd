#!/usr/bin/env bash
# The start-up benchmark: the calculator, a bare Qt 6 window with the same
# controls and xcalc, interleaved in one run under Xvfb (40 rounds unless
# told), each under a session bus of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xcalc >/dev/null || { echo "xcalc is missing: scripts/setup.sh installs x11-apps" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon is missing: scripts/setup.sh installs it" >&2; exit 1; }
cmake --build build --target vychislon bare_window >/dev/null
exec bench/startup.py "${1:-40}" vychislon=build/src/app/vychislon bare_qt=build/bench/bare_window xcalc=xcalc
