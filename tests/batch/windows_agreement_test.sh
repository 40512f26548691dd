#!/usr/bin/env bash
# calc-batch.exe under Wine answers as the Linux calc-batch does over cases
# generated from a fixed seed (driver_agreement.sh), with the Windows line end
# on standard error, since only the data streams are binary; it names a
# failed read or write as the Linux one does, reports a write past the file
# size limit, writes the answers made before it runs out of memory, says that
# the reader closed the output, and answers a line while its input stays open.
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

# A failed read or write is named as the Linux driver names it, whatever the
# C run time would make of the system's cause ("Invalid argument", mostly).
fails_alike() {  # name, command line (run by eval, "${run[@]}" the driver) with its own redirections
    local run linux_errors linux_status windows_errors windows_status
    run=("$linux")
    linux_errors=$(eval "$2" 2>&1 >/dev/null); linux_status=$?
    run=(timeout 120 "$wine_run" "$windows")
    windows_errors=$(eval "$2" 2>&1 >/dev/null); windows_status=$?
    if [ "$linux_status" != 2 ] || [ "$windows_status" != 2 ] || [ "$windows_errors" != "$linux_errors"$'\r' ]; then
        fail "$1: Linux exit $linux_status, stderr: $linux_errors; Windows exit $windows_status, stderr: $windows_errors"
    fi
}
printf '.\tadd\t1\t2\n' >"$scratch/one"
fails_alike "a full disc" '"${run[@]}" <"$scratch/one" >/dev/full'
fails_alike "a closed standard output" '"${run[@]}" <"$scratch/one" >&-'
fails_alike "a directory as input" '"${run[@]}" </'
fails_alike "a connection reset after 1,000 lines" '/usr/bin/python3 "$here/reset_input.py" 1000 "${run[@]}"'

# A write past the file size limit is a failed write too; what fits under the
# limit is written. Wine reports it to the program as a general failure.
seq 20000 | sed 's/^/.\tadd\t1\t/' >"$scratch/lines"
(ulimit -f 64 && exec timeout 120 "$wine_run" "$windows") <"$scratch/lines" >"$scratch/answers" 2>"$scratch/errors"
status=$?
case "$(cat "$scratch/errors")" in
    $'calc-batch: cannot write the output: File too large\r' | \
    $'calc-batch: cannot write the output: General failure (Windows error 31)\r') [ "$status" = 2 ] ;;
    *) false ;;
esac || fail "a write past the file size limit: exit $status, stderr: $(cat "$scratch/errors")"
"$linux" <"$scratch/lines" | head -c $((64 << 10)) | cmp -s - "$scratch/answers" ||
    fail "the answers that fit under the file size limit"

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
