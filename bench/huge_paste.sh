#!/bin/sh
# Pastes a valid and an invalid operand of 1 MB and 10 MB into Edit1 and runs
# the first Calculate after it by each way, one process per case, and then
# measures what the program takes while it waits 10 s after a valid paste with
# the focus still in Edit1:
#   bench/huge_paste.sh [BUILD_DIR]
# On the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -eu
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for megabytes in 1 10; do
    for kind in valid invalid; do
        for way in radio list; do
            "$build/bench/bench_huge_paste" "$megabytes" "$kind" "$way" 2>/dev/null
        done
    done
done
for megabytes in 1 10; do
    "$build/bench/bench_huge_paste" "$megabytes" valid idle 2>/dev/null
done
