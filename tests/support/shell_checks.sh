# The frame of a shell test, sourced at its start: a scratch folder that goes
# at the end, fail() to report a failed check and count it, and finish() to
# end the run with the verdict.
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

finish() {  # what the checks are, as in "batch checks"
    if [ "$failures" -ne 0 ]; then echo "$failures $1 failed"; exit 1; fi
    echo "all $1 passed"
}
