#!/usr/bin/env bash
# calc-batch's line format: escapes both ways, comments, bytes that stand for
# themselves, line ends; the runs it must stop with exit code 2, failed reads
# and writes among them, and the answers made before they stop; bounded
# memory on a hostile line; output in blocks.
#   calc_batch_test.sh CALC_BATCH [sanitized]
set -u
batch=$1
sanitized=${2:-}
. "$(dirname "$0")/../support/shell_checks.sh"

check() {  # name, input (printf format), expected output (printf format)
    local actual expected
    actual=$(printf "$2" | "$batch" | od -An -c)
    expected=$(printf "$3" | od -An -c)
    if [ "$actual" != "$expected" ]; then
        fail "$1"; echo " expected:$expected"; echo " actual:  $actual"
    fi
}

check_stop() {  # name, input, line number named in the message
    local err rc
    err=$(printf "$2" | "$batch" 2>&1 >/dev/null); rc=$?
    if [ "$rc" != 2 ] || [[ "$err" != *"line $3:"* ]]; then
        fail "$1: exit $rc, stderr: $err"
    fi
}

# The message is the last line of standard error: a sanitizer may warn of a
# refused allocation before it.
check_failure() {  # name, message, command line (run by eval) with its own redirections
    local err rc
    err=$(eval "$3" 2>&1); rc=$?
    if [ "$rc" != 2 ] || [ "${err##*$'\n'}" != "calc-batch: $2" ]; then
        fail "$1: exit $rc, stderr: $err"
    fi
}

# Runs a command with at most MiB of memory. A sanitizer's shadow memory does
# not fit under an address-space limit, so there the largest single
# allocation is bounded instead, which the building of every field of a
# hostile line exceeds just as well.
limited() {  # MiB, command...
    local mib=$1; shift
    if [ "$sanitized" = sanitized ]; then
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:max_allocation_size_mb=$mib "$@"
    else
        (ulimit -v $((mib * 1024)) && exec "$@")
    fi
}

written=0
count_writes() {  # sets `written` to the write() calls of this shell and its reaped children
    local key value
    while read -r key value; do
        [ "$key" = syscw: ] && written=$value
    done < /proc/$$/io
}

many_lines() {  # N: lines whose lengths vary, so that they straddle every block border
    seq "$1" | awk '{ printf ".\tadd\t%*s%d\t1\n", $1 % 300, "", $1 }'
}

check "results and failures" \
    '.\tadd\t0.1\t0.2\n,\tdiv\t1\t3\n.\tdiv\t1\t0\n.\tmul\t1e4000\t1e4000\n.\tdiv\t0\t0\n' \
    'ok\t0.3\nok\t0,333333333333333\nEZeroDivide\tFloating point division by zero\nEOverflow\tFloating point overflow\nEInvalidOp\tInvalid floating point operation\n'
check "comments give no output, a last line needs no newline" \
    '# a comment\n.\tsub\t1\t3' 'ok\t-2\n'
# Each escape read in an operand, and written back in the message that quotes
# it; a raw CR or NUL inside a field stands for itself and is written as its
# escape, so that no message holds a CR, a NUL or a line end. Columns:
# name | operand | as the message quotes it (printf formats).
while IFS='|' read -r name operand quoted; do
    check "escapes: $name" ".\tadd\t$operand\t2\n" "EConvertError\t'$quoted' is not a valid floating point value\n"
done <<'CASES'
backslash|1\\\\|1\\\\
tab|1\\t|1\\t
newline|1\\n|1\\n
carriage return|1\\r|1\\r
NUL|1\\0|1\\0
a NUL before a digit is no octal escape|1\\02|1\\02
all five in a row|\\\\\\t\\n\\r\\0|\\\\\\t\\n\\r\\0
a raw CR|1\r2|1\\r2
a raw NUL|1\0002|1\\02
CASES
# The message is searched for those bytes sixty-four at a time, sixteen to a
# comparison: a byte below CR that stands for itself (VT) and then a CR and a
# NUL on either side of each border, after a run that holds none.
for run in 14 15 16 17 31 32 47 61 62 63 64 65 126; do
    x=$(printf '%*s' "$run" '' | tr ' ' x)
    check "escapes after a run of $run bytes" ".\tadd\t$x\013\\\\r\r5\\\\0\0006\t2\n" \
        "EConvertError\t'$x\013\\\\r\\\\r5\\\\0\\\\06' is not a valid floating point value\n"
done
check "an operand ending in CR, before a CR LF line end" \
    '.\tadd\t2\t1\\r\r\n' "EConvertError\t'1\\\\r' is not a valid floating point value\n"
check "an empty operand" '.\tadd\t\t2\n' "EConvertError\t'' is not a valid floating point value\n"
check "CR LF ends a line as LF does" \
    '# a comment\r\n.\tadd\t1\t2\r\n,\tdiv\t1\t4\r\n.\tsub\t1\t3\r\n' 'ok\t3\nok\t0,25\nok\t-2\n'
check "only one CR belongs to the line end" \
    '.\tadd\t1\t2\r\r\n' "EConvertError\t'2\\\\r' is not a valid floating point value\n"
check "a CR without LF at the end of the input stands for itself" \
    '.\tadd\t1\t2\r' "EConvertError\t'2\\\\r' is not a valid floating point value\n"
# Lines that fill a read exactly, or pass it by one, with and without a line
# end at the end of the input.
for length in 65535 65536 65537 131072 262145; do
    for end in '\n' ''; do
        check "a line of $length bytes${end:+ and its line end}" \
            ".\tadd\t$(printf '%*s' $((length - 9)) '')1\t1$end" 'ok\t2\n'
    done
done

check_stop "three fields" '.\tadd\t1\t2\n.\tadd\t1\n' 2
check_stop "five fields" '.\tadd\t1\t2\t3\n' 1
check_stop "unknown separator" ';\tadd\t1\t2\n' 1
check_stop "unknown operation" '.\tpow\t1\t2\n' 1
check_stop "bad escape" '.\tadd\t1\\x\t2\n' 1
check_stop "backslash ending a field" '# skip\n.\tadd\t1\\\t2\n' 2
check_stop "empty line" '.\tadd\t1\t2\n\n' 2

check_stop "a CR LF empty line" '.\tadd\t1\t2\r\n\r\n' 2
check_stop "a CR alone does not end a line" '.\tadd\t1\t2\r.\tadd\t1\t2\n' 1

check_failure "a full disc at the end" "cannot write the output: No space left on device" \
    "printf '.\tadd\t1\t2\n' | \"\$batch\" >/dev/full"
check_failure "a full disc after many blocks" "cannot write the output: No space left on device" \
    'many_lines 50000 | "$batch" >/dev/full'
check_failure "a closed standard output" "cannot write the output: Bad file descriptor" \
    "printf '.\tadd\t1\t2\n' | \"\$batch\" >&-"
# A write past the file size limit (ulimit -f) fails as any other write: the
# signal it sends once ended the run at once, with no message. What fits
# under the limit is written.
check_failure "a write past the file size limit" "cannot write the output: File too large" \
    'many_lines 50000 | (ulimit -f 64 && exec "$batch" >"$scratch/answers")'
seq 2 50001 | sed 's/^/ok\t/' | head -c $((64 << 10)) | cmp -s - "$scratch/answers" ||
    fail "the answers that fit under the file size limit"
check_failure "a directory as input" "cannot read the input: Is a directory" '"$batch" </ >/dev/null'
check_failure "a closed standard input" "cannot read the input: Bad file descriptor" '"$batch" <&- >/dev/null'
check_failure "the output of the lines before a malformed one cannot be written" \
    "cannot write the output: No space left on device" "printf '.\tadd\t1\t2\n\n' | \"\$batch\" >/dev/full"

# 32 MiB of tabs: building every field before counting them took gigabytes;
# under a limit the run aborted on std::bad_alloc, or, when the line itself
# did not fit, ended silently with exit code 0.
head -c $((32 << 20)) /dev/zero | tr '\0' '\t' >"$scratch/tabs"
check_failure "a line of tabs in bounded memory" "line 1: expected four tab-separated fields" \
    'limited 96 "$batch" <"$scratch/tabs"'
check_failure "a line larger than the memory allowed" "line 1: out of memory" \
    'limited 24 "$batch" <"$scratch/tabs"'
# What was answered before the run ran out of memory goes out before the
# message: it once stayed in the output block, since a file is always ready.
{ many_lines 1000; printf '.\tadd\t1\t'; head -c $((32 << 20)) /dev/zero | tr '\0' 0; echo; many_lines 10; } \
    >"$scratch/long_line_among_lines"
check_failure "out of memory after 1,000 lines" "line 1001: out of memory" \
    'limited 24 "$batch" <"$scratch/long_line_among_lines" >"$scratch/answers"'
seq 2 1001 | sed 's/^/ok\t/' | cmp -s - "$scratch/answers" || fail "the answers made before the run ran out of memory"

# A reader that closes the output ends the run by SIGPIPE, silently, as it
# ends any Unix tool.
many_lines 100000 | "$batch" 2>"$scratch/errors" | head -c 1 >/dev/null
status=${PIPESTATUS[1]}
[ "$status" = 141 ] && [ ! -s "$scratch/errors" ] || fail "a closed pipe: exit $status, stderr: $(cat "$scratch/errors")"

# Short lines from a file go out in 64 KiB blocks, not one write() per line.
many_lines 100000 >"$scratch/lines"
count_writes; before=$written
"$batch" <"$scratch/lines" >"$scratch/answers"
count_writes
blocks=$(( ($(stat -c %s "$scratch/answers") + 65535) / 65536 ))
[ $((written - before)) -le "$blocks" ] || fail "output in blocks: $((written - before)) writes for $blocks blocks"
seq 2 100001 | sed 's/^/ok\t/' | cmp -s - "$scratch/answers" || fail "the answers to lines across block borders"

# A program that writes a line and waits for its answer gets it while the
# input stays open.
coproc answering { timeout 10 "$batch"; }
printf '.\tadd\t1\t2\n' >&"${answering[1]}"
if ! IFS= read -r -t 10 answer <&"${answering[0]}" || [ "$answer" != $'ok\t3' ]; then
    fail "a line answered while the input stays open: '${answer-}'"
fi
exec {answering[1]}>&-
wait "$answering_PID" || fail "the answering run ended with $?"

finish "batch checks"
