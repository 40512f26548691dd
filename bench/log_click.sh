#!/bin/sh
# A logged click on «Посчитать» with the log already 100, 10,000 and 100,000
# lines long: each process clicks ROUNDS times and reports its median time
# from the click to the log's repaint; PROCESSES processes of each length run
# interleaved, and the median of their medians is compared with the shortest.
#   bench/log_click.sh [BUILD_DIR [PROCESSES [ROUNDS]]]
# On the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -eu
build=${1:-build}
processes=${2:-9}
rounds=${3:-50}
lengths="100 10000 100000"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
i=0
while [ "$i" -lt "$processes" ]; do
    for lines in $lengths; do
        echo "$lines $("$build/bench/bench_log_click" "$lines" "$rounds" 2>/dev/null)"
    done
    i=$((i + 1))
done | awk -v processes="$processes" -v rounds="$rounds" -v lengths="$lengths" '
    { times[$1] = times[$1] " " $2 }
    END {
        print processes " processes of " rounds " logged clicks at each length, medians from the click to the repainted log:"
        split(lengths, ordered, " ")
        for (n = 1; n in ordered; n++) {
            count = split(times[ordered[n]], values, " ")
            for (a = 2; a <= count; a++)   # insertion sort: a handful of values
                for (b = a; b > 1 && values[b - 1] > values[b]; b--) { t = values[b]; values[b] = values[b - 1]; values[b - 1] = t }
            median = values[int((count + 1) / 2)]
            if (n == 1) first = median
            printf "  at line %7d: %.4f ms, %.2fx the first\n", ordered[n], median, median / first
        }
    }'
