#!/bin/sh
# The Windows program's logged click under Wine with the log 100 and 100,000
# lines long: PROCESSES processes of each length, interleaved, each on an X
# server and in a Wine prefix of its own, ended after 90 s; each prints its
# median of ROUNDS clicks, from the click to the window's repaint.
#   bench/log_click_win32.sh [BUILD_DIR [PROCESSES [ROUNDS]]]
# BUILD_DIR is the Windows build (build-windows unless given).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
processes=${2:-5}
rounds=${3:-50}
deadline=90  # seconds, within run_on_display.py's own
export VYCHISLON_WINE_GUI=1
i=0
while [ "$i" -lt "$processes" ]; do
    for lines in 100 100000; do
        /usr/bin/python3 "$root/tests/support/run_on_display.py" timeout "$deadline" "$root/tests/support/wine_run.sh" \
            "$build/bench/bench_log_click_win32.exe" "$lines" "$rounds" 2>/dev/null ||
            echo "$lines no result within $deadline s"
    done
    i=$((i + 1))
done
