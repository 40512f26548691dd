#!/usr/bin/env bash
# The programs as the release build leaves them: hardened as Debian hardens
# its own (hardening-check; its control-flow check cannot pass on Debian 12,
# whose C start-up files carry no IBT/SHSTK property, nor on arm64 the BTI/PAC
# one, so the linked program has none whatever its own code has: it is left
# out), and stripped, their debug information in the file each links to, with
# no folder of the build's in either. OBJDUMP and OBJCOPY are the binutils for
# the programs' CPU.
#   release_programs_test.sh SOURCE_DIR BUILD_DIR OBJDUMP OBJCOPY PROGRAM...
set -uo pipefail
source_dir=$1
build_dir=$2
objdump=$3
objcopy=$4
shift 4
support=$(dirname "$0")/../support
failures=0
for program in "$@"; do
    if hardening-check --nocfprotection "$program"; then
        echo "ok: $program is hardened"
    else
        echo "FAIL: $program lacks a protection"
        failures=$((failures + 1))
    fi
    python3 "$support/debug_link_check.py" "$objdump" "$objcopy" "$program" "$source_dir" "$build_dir" ||
        failures=$((failures + 1))
done
[ "$failures" -eq 0 ]
