#!/bin/sh
# Times the Windows program's error box under Wine for invalid operands of
# 10 KB to 10 MB, without and with blanks: one process per case, each on an X
# server and in a Wine prefix of its own, ended after 90 s (wine_run.sh then
# ends the prefix's processes; a box that takes longer is as good as hung):
#   bench/long_message_win32.sh [BUILD_DIR [RUNS]]
# BUILD_DIR is the Windows build (build-windows unless given).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
runs=${2:-5}
deadline=90  # seconds, within run_on_display.py's own
export VYCHISLON_WINE_GUI=1
for kind in solid blanks; do
    for length in 10000 100000 1000000 10000000; do
        /usr/bin/python3 "$root/tests/support/run_on_display.py" timeout "$deadline" "$root/tests/support/wine_run.sh" \
            "$build/bench/bench_long_message_win32.exe" "$length" "$kind" "$runs" 2>/dev/null ||
            printf '%9s %-6s  no result within %s s\n' "$length" "$kind" "$deadline"
    done
done
