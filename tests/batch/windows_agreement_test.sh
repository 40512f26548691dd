#!/usr/bin/env bash
# calc-batch.exe under Wine answers as the Linux calc-batch does over cases
# generated from a fixed seed (driver_agreement.sh), with the Windows line end
# on standard error, since only the data streams are binary; it writes the
# answers made before it runs out of memory, says that the reader closed the
# output, and answers a line while its input stays open.
#   windows_agreement_test.sh LINUX_CALC_BATCH WINE_RUN CALC_BATCH_EXE
set -u
linux=$1
wine_run=$2
windows=$3
here=$(dirname "$0")
. "$here/../support/shell_checks.sh"
. "$here/driver_agreement.sh"

agree_on_cases "$linux" 20261218 20000 $'\r' "$wine_run" "$windows"

# A run that runs out of memory writes the answers made before it first:
# 1,000 lines, one of 32 MiB, 10 more. The limit is on data, not on the
# address space, of which Wine reserves gigabytes as it starts; the prefix's
# server runs outside it.
if [ -z "${VYCHISLON_WINEPREFIX:-}" ]; then
    export VYCHISLON_WINEPREFIX=$scratch/prefix
    "$wine_run" --start "$VYCHISLON_WINEPREFIX"
fi
{
    seq 1000 | sed 's/^/.\tadd\t1\t/'
    printf '.\tadd\t1\t'; head -c $((32 << 20)) /dev/zero | tr '\0' 0; echo
    seq 10 | sed 's/^/.\tadd\t1\t/'
} >"$scratch/long_line_among_lines"
(ulimit -d $((48 * 1024)) && exec timeout 120 "$wine_run" "$windows") \
    <"$scratch/long_line_among_lines" >"$scratch/answers" 2>"$scratch/errors"
status=$?
if [ "$status" != 2 ] || [ "$(tail -n 1 "$scratch/errors")" != $'calc-batch: line 1001: out of memory\r' ]; then
    fail "out of memory after 1,000 lines: exit $status, stderr: $(cat "$scratch/errors")"
fi
seq 2 1001 | sed 's/^/ok\t/' | cmp -s - "$scratch/answers" || fail "the answers made before the run ran out of memory"

# A reader that closes the output: the run says so.
seq 200000 | sed 's/^/.\tadd\t1\t/' >"$scratch/many"
timeout 120 "$wine_run" "$windows" <"$scratch/many" 2>"$scratch/errors" | head -c 1 >/dev/null
status=${PIPESTATUS[0]}
if [ "$status" != 2 ] || [ "$(cat "$scratch/errors")" != $'calc-batch: cannot write the output: the reader closed it\r' ]; then
    fail "a closed pipe: exit $status, stderr: $(cat "$scratch/errors")"
fi

mkfifo "$scratch/to" "$scratch/from"
timeout 60 "$wine_run" "$windows" <"$scratch/to" >"$scratch/from" &
answering=$!
exec {to}>"$scratch/to" {from}<"$scratch/from"
printf '.\tadd\t1\t2\n' >&"$to"
if ! IFS= read -r -t 60 answer <&"$from" || [ "$answer" != $'ok\t3' ]; then
    fail "a line answered while the input stays open: '${answer-}'"
fi
exec {to}>&-
wait "$answering" || fail "the answering run ended with $?"
exec {from}<&-

[ "$VYCHISLON_WINEPREFIX" != "$scratch/prefix" ] || "$wine_run" --stop "$VYCHISLON_WINEPREFIX"
finish "Windows batch checks"
