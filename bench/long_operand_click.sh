#!/bin/sh
# A click on «Посчитать» with two long operands (zeros, then a few digits),
# the calculator against a bare Qt window that reads them with strtold: each
# program clicks ROUNDS times per process and reports its median time from
# the click to the painted label; PROCESSES processes of each run
# interleaved, and the median of their medians is compared.
#   bench/long_operand_click.sh [BUILD_DIR [MEGABYTES [PROCESSES [ROUNDS]]]]
# On the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -eu
build=${1:-build}
megabytes=${2:-1}
processes=${3:-9}
rounds=${4:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
calculator=""
bare=""
i=0
while [ "$i" -lt "$processes" ]; do
    calculator="$calculator $("$build/bench/bench_long_operand_click" "$megabytes" "$rounds" 2>/dev/null)"
    bare="$bare $("$build/bench/bare_long_operand_click" "$megabytes" "$rounds" 2>/dev/null)"
    i=$((i + 1))
done
median() { printf '%s\n' $1 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
c=$(median "$calculator")
b=$(median "$bare")
echo "two operands of $megabytes MB, $processes processes of $rounds clicks each, medians from the click to the painted label:"
echo "  calculator $c ms, bare Qt window $b ms: $(awk -v c="$c" -v b="$b" 'BEGIN { printf "%.2fx", c / b }')"
