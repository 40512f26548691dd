#!/bin/sh
# The libraries that the program file imports, and so that Windows loads
# before its first instruction: KERNEL32, USER32, GDI32, the C run time and
# ADVAPI32, whose random numbers seed the stack protector's guard before
# main; nothing more. SHELL32 (for the link) and MSIMG32 (for the About window's
# button) are loaded when first needed.
#   imports_test.sh OBJDUMP PROGRAM
set -eu
imports=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]' | sort | tr '\n' ' ')
expected='ADVAPI32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL '
if [ "$imports" != "$expected" ]; then
    echo "imports_test.sh: $2 imports $imports, not $expected" >&2
    exit 1
fi
