#!/bin/sh
# Times the Windows program's error box under Wine for invalid operands of
# 10 KB to 10 MB, without and with blanks: one process per case, each on an X
# server and in a Wine prefix of its own, cut off after run_on_display.py's
# deadline (a box that takes longer is as good as hung):
#   bench/long_message_win32.sh [BUILD_DIR [RUNS]]
# BUILD_DIR is the Windows build (build-windows unless given).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
runs=${2:-5}
export VYCHISLON_WINE_GUI=1
for kind in solid blanks; do
    for length in 10000 100000 1000000 10000000; do
        /usr/bin/python3 "$root/tests/support/run_on_display.py" "$root/tests/support/wine_run.sh" \
            "$build/bench/bench_long_message_win32.exe" "$length" "$kind" "$runs" 2>/dev/null ||
            echo "$length $kind: no result (failed or cut off)"
    done
done
