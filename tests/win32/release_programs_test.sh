#!/usr/bin/env bash
# The Windows programs as they are shipped: stripped, their debug information
# in the file each links to, with no folder of the build's in either; the
# image flags that let Windows move the program, keep its data from running
# and use the whole 64-bit address space; the stack protector linked in (its
# symbols are in the debug file); and version information naming the file
# (whatever the case of its letters) and the version.
#   release_programs_test.sh OBJDUMP OBJCOPY NM WINDRES SOURCE_DIR BUILD_DIR VERSION PROGRAM...
set -uo pipefail
objdump=$1
objcopy=$2
nm=$3
windres=$4
source_dir=$5
build_dir=$6
version=$7
shift 7
support=$(dirname "$0")/../support
failures=0
check() {  # what, then the command that holds when the check does
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

for program in "$@"; do
    name=$(basename "$program")
    python3 "$support/debug_link_check.py" "$objdump" "$objcopy" "$program" \
        "$source_dir" "$build_dir" || failures=$((failures + 1))
    flags=$("$objdump" -p "$program" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p')
    for flag in DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA; do
        check "$name: $flag" grep -qw "$flag" <<<"$flags"
    done
    check "$name: the stack protector" grep -qw __stack_chk_fail \
        < <("$nm" "${program%.exe}.debug")
    resource=$("$windres" -i "$program" -O rc)
    check "$name: its version information names version $version" \
        grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resource"
    # As Windows compares names: the program is shipped as Vychislon.exe.
    check "$name: its version information names the file" \
        grep -qi "VALUE \"OriginalFilename\", \"$name\"" <<<"$resource"
done
[ "$failures" -eq 0 ]
