# Sourced by the tests that hold another build of calc-batch to the Linux
# x86-64 one, after shell_checks.sh:
#   agree_on_cases LINUX_CALC_BATCH SEED COUNT LINE_END PROGRAM...
# runs both over COUNT cases generated from SEED, and a malformed line after
# them, which stops the run with a message naming its line; PROGRAM... (the
# other build, under its emulator) must write the same bytes on standard
# output and end with the same exit code, and the same message on standard
# error, each line ended by LINE_END after its LF ('' or $'\r'). A summary of
# the outcomes shows what was compared.
agree_on_cases() {
    local linux=$1 seed=$2 count=$3 line_end=$4
    shift 4
    local cases=$scratch/cases.$seed
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/generate_cases.py" "$seed" "$count" >"$cases" ||
        { fail "cases from seed $seed not generated"; return; }
    printf '.\tadd\t1\n' >>"$cases"

    timeout 300 "$linux" <"$cases" >"$cases.linux.out" 2>"$cases.linux.err"
    echo $? >"$cases.linux.status"
    timeout 300 "$@" <"$cases" >"$cases.other.out" 2>"$cases.other.err"
    echo $? >"$cases.other.status"

    # Cases that came to nothing but one outcome would prove little.
    local outcome
    for outcome in ok EConvertError EZeroDivide EInvalidOp EOverflow; do
        grep -q "^$outcome"$'\t' "$cases.linux.out" || fail "seed $seed: no case gave $outcome"
    done
    [ "$(cat "$cases.linux.status")" = 2 ] || fail "seed $seed: the Linux run ended with $(cat "$cases.linux.status"), not 2"
    cmp "$cases.linux.out" "$cases.other.out" || fail "seed $seed: standard output differs"
    sed "s/\$/$line_end/" "$cases.linux.err" | cmp - "$cases.other.err" || fail "seed $seed: standard error differs"
    cmp "$cases.linux.status" "$cases.other.status" || fail "seed $seed: the exit code differs"
    if [ "$failures" -eq 0 ]; then
        echo "$(wc -l <"$cases.linux.out") answers to $count cases from seed $seed identical:"
        cut -f1 "$cases.linux.out" | sort | uniq -c
    fi
}
