#!/usr/bin/env bash
# A malformed line past the 2^32nd is named by its whole number, not by its
# number modulo 2^32: the count starts just below 2^32 instead of after 2^32
# lines, which no test could feed.
#   line_number_test.sh CALC_BATCH_FROM_LINE [EMULATOR]
set -u
. "$(dirname "$0")/../support/shell_checks.sh"

# Lines 2^32 - 1 and 2^32 are answered and skipped, line 2^32 + 1 is malformed.
printf '.\tadd\t1\t2\n# a comment\n.\tadd\t1\n' >"$scratch/lines"
timeout 120 "${@:2}" "$1" $(((1 << 32) - 1)) <"$scratch/lines" >"$scratch/answers" 2>"$scratch/errors"
status=$?
errors=$(cat "$scratch/errors")
if [ "$status" != 2 ] || [ "${errors%$'\r'}" != "calc-batch: line 4294967297: expected four tab-separated fields" ]; then
    fail "a malformed line 2^32 + 1: exit $status, stderr: $errors"
fi
printf 'ok\t3\n' | cmp -s - "$scratch/answers" || fail "the answer to line 2^32 - 1"

finish "line number checks"
