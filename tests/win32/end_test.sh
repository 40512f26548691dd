#!/bin/sh
# vychislon.exe under Wine ends with exit code 0 at the session's end, when
# its main window is closed and by the close command of its taskbar entry;
# the runs in a Wine prefix of their own, on the caller's private display
# (run_on_display.py).
#   end_test.sh VYCHISLON_EXE PROGRAM_REQUEST_EXE
set -eu
support=$(cd "$(dirname "$0")/../support" && pwd)
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wine-end.XXXXXX")
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    "$support/wine_run.sh" --stop "$prefix"
}
trap cleanup EXIT
"$support/wine_run.sh" --start "$prefix"
export VYCHISLON_WINEPREFIX="$prefix"

for request in session close taskbar-close; do
    "$support/wine_run.sh" "$1" &
    program=$!
    if ! "$support/wine_run.sh" "$2" "$request"; then
        echo "end_test.sh: the $request request was not made or not agreed" >&2
        exit 1
    fi
    # The program must be gone within 30 seconds.
    for _ in $(seq 300); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "end_test.sh: vychislon.exe still runs after the $request request" >&2
        exit 1
    fi
    status=0
    wait "$program" || status=$?
    program=
    if [ "$status" -ne 0 ]; then
        echo "end_test.sh: vychislon.exe ended with $status after the $request request" >&2
        exit 1
    fi
done
