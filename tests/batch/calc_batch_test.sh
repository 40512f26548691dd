#!/usr/bin/env bash
# calc-batch's line format: escapes both ways, comments, bytes that stand for
# themselves, and the runs it must stop with exit code 2.
set -u
batch=$1
failures=0

check() {  # name, input (printf format), expected output (printf format)
    local actual expected
    actual=$(printf "$2" | "$batch" | od -An -c)
    expected=$(printf "$3" | od -An -c)
    if [ "$actual" != "$expected" ]; then
        echo "FAIL $1"; echo " expected:$expected"; echo " actual:  $actual"
        failures=$((failures + 1))
    fi
}

check_stop() {  # name, input, line number named in the message
    local err rc
    err=$(printf "$2" | "$batch" 2>&1 >/dev/null); rc=$?
    if [ "$rc" != 2 ] || [[ "$err" != *"line $3:"* ]]; then
        echo "FAIL $1: exit $rc, stderr: $err"
        failures=$((failures + 1))
    fi
}

check "results and failures" \
    '.\tadd\t0.1\t0.2\n,\tdiv\t1\t3\n.\tdiv\t1\t0\n.\tmul\t1e4000\t1e4000\n.\tdiv\t0\t0\n' \
    'ok\t0.3\nok\t0,333333333333333\nEZeroDivide\tFloating point division by zero\nEOverflow\tFloating point overflow\nEInvalidOp\tInvalid floating point operation\n'
check "comments give no output, a last line needs no newline" \
    '# a comment\n.\tsub\t1\t3' 'ok\t-2\n'
check "escapes in operands come back escaped in the message" \
    '.\tadd\t1\\t\\\\\\n\t2\n' "EConvertError\t'1\\\\t\\\\\\\\\\\\n' is not a valid floating point value\n"
check "carriage return and NUL stand for themselves" \
    '.\tadd\t1\r\t2\n.\tadd\t1\0002\t2\n' "EConvertError\t'1\r' is not a valid floating point value\nEConvertError\t'1\0002' is not a valid floating point value\n"
check "an empty operand" '.\tadd\t\t2\n' "EConvertError\t'' is not a valid floating point value\n"

check_stop "three fields" '.\tadd\t1\t2\n.\tadd\t1\n' 2
check_stop "five fields" '.\tadd\t1\t2\t3\n' 1
check_stop "unknown separator" ';\tadd\t1\t2\n' 1
check_stop "unknown operation" '.\tpow\t1\t2\n' 1
check_stop "bad escape" '.\tadd\t1\\x\t2\n' 1
check_stop "backslash ending a field" '# skip\n.\tadd\t1\\\t2\n' 2
check_stop "empty line" '.\tadd\t1\t2\n\n' 2

if [ "$failures" -ne 0 ]; then echo "$failures batch checks failed"; exit 1; fi
echo "all batch checks passed"
