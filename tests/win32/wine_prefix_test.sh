#!/usr/bin/env bash
# How tests/support/wine_run.sh makes its prefixes: a boot that fails is
# tried again, one that never succeeds reports Wine's messages and leaves
# nothing behind, and a copy of the run's prefix keeps what is written in it
# to itself. A wine ahead of the real one on PATH makes the boot fail.
#   wine_prefix_test.sh    (VYCHISLON_WINE_TEMPLATE names the run's booted prefix)
set -euo pipefail
support=$(cd "$(dirname "$0")/../support" && pwd)
wine_run=$support/wine_run.sh
. "$support/shell_checks.sh"

# fake_wine FAILING_BOOTS: a wine whose first FAILING_BOOTS boots fail.
fake_wine() {
    mkdir -p "$scratch/bin"
    cat >"$scratch/bin/wine" <<EOF
#!/bin/sh
if [ "\$1" = wineboot ] && [ "\$(wc -c <"$scratch/boots")" -lt $1 ]; then
    printf . >>"$scratch/boots"
    echo "wine: could not load kernel32.dll, status c0000135" >&2
    exit 1
fi
exec $(command -v wine) "\$@"
EOF
    chmod +x "$scratch/bin/wine"
    : >"$scratch/boots"
}

fake_wine 1
if PATH=$scratch/bin:$PATH "$wine_run" --boot "$scratch/retried" 2>"$scratch/retried.err"; then
    grep -q 'failed (try 1 of 3)' "$scratch/retried.err" || fail "the failed first boot is not reported"
    [ -f "$scratch/retried/system.reg" ] || fail "the boot after a failed one left no registry"
else
    fail "a boot that fails once is not tried again:"$'\n'"$(cat "$scratch/retried.err")"
fi
"$wine_run" --stop "$scratch/retried"

fake_wine 3
if PATH=$scratch/bin:$PATH "$wine_run" --boot "$scratch/failed" 2>"$scratch/failed.err"; then
    fail "a boot that always fails succeeds"
else
    [ "$(grep -c 'could not load kernel32.dll' "$scratch/failed.err")" -eq 3 ] ||
        fail "Wine's messages of the three tries are not shown:"$'\n'"$(cat "$scratch/failed.err")"
    [ ! -e "$scratch/failed" ] || fail "a boot that always fails leaves its prefix behind"
fi

template=$VYCHISLON_WINE_TEMPLATE
key='HKCU\Software\Vychislon\PrefixTest'
registry_before=$(cat "$template"/*.reg | md5sum)
"$wine_run" --start "$scratch/first"
VYCHISLON_WINEPREFIX=$scratch/first "$wine_run" reg add "$key" /v Written /d here /f >/dev/null
"$wine_run" --stop "$scratch/first"
[ "$(cat "$template"/*.reg | md5sum)" = "$registry_before" ] || fail "a copy's registry writes reach the run's prefix"
"$wine_run" --start "$scratch/second"
VYCHISLON_WINEPREFIX=$scratch/second "$wine_run" reg query "$key" >/dev/null 2>&1 &&
    fail "a copy sees what another copy wrote"
"$wine_run" --stop "$scratch/second"

finish "Wine prefix checks"
