#!/usr/bin/env bash
# The packages for Windows users, made afresh with CPack: the ZIP holds
# exactly the program, its license and its README; the installer asks for no
# administrator rights, installs silently under Wine into the user's own
# programs folder with an uninstaller, a Start-menu entry and an entry among
# the user's installed programs, and its uninstaller removes them all again.
# Both carry the build's stripped program; the installer has version
# information. Under Wine in a prefix of the test's own.
#   packages_test.sh BUILD_DIR VERSION WINDRES
set -euo pipefail
build=$1
version=$2
windres=$3
program=$build/src/app/vychislon.exe
wine_run=$(cd "$(dirname "$0")/../support" && pwd)/wine_run.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-packages.XXXXXX")
prefix=$work/prefix
trap '"$wine_run" --stop "$prefix"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null
zip=$work/packages/vychislon-$version-win64.zip
installer=$work/packages/vychislon-$version-win64.exe

listing=$(unzip -Z1 "$zip" | sort)
expected=$(printf '%s\n' LICENSE.txt README.txt vychislon.exe)
if [ "$listing" = "$expected" ]; then
    ok "the ZIP holds exactly vychislon.exe, LICENSE.txt and README.txt"
else
    fail "the ZIP holds:"$'\n'"$listing"
fi
unzip -p "$zip" vychislon.exe | cmp -s - "$program" && ok "the ZIP's program is the build's stripped one" ||
    fail "the ZIP's program is not the build's"

resource=$("$windres" -i "$installer" -O rc)
for key in ProductName FileDescription CompanyName LegalCopyright; do
    grep -q "VALUE \"$key\"" <<<"$resource" || fail "the installer's version information has no $key"
done
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resource" &&
    ok "the installer's version information names version $version and the product" ||
    fail "the installer's version information:"$'\n'"$resource"

# Windows reads the level from the installer's manifest: "asInvoker" runs it
# with the user's own rights, where "requireAdministrator" would ask for more.
if grep -aq 'level="asInvoker"' "$installer"; then
    ok "the installer asks for no administrator rights"
else
    fail "the installer's manifest does not run it as the invoking user"
fi

"$wine_run" --start "$prefix"
export VYCHISLON_WINEPREFIX=$prefix
users=("$prefix"/drive_c/users/*)
home=
for user in "${users[@]}"; do
    [ "$(basename "$user")" = Public ] || home=$user
done
programs=$home/AppData/Local/Programs/Vychislon
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Вычислон.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vychislon'
installed_parts=("$programs/vychislon.exe" "$programs/Uninstall.exe" "$programs/LICENSE.txt" "$programs/README.txt"
    "$shortcut")

"$wine_run" "$installer" /S
for part in "${installed_parts[@]}"; do
    [ -f "$part" ] && ok "installed: ${part#"$home"/}" || fail "not installed: ${part#"$home"/}"
done
cmp -s "$programs/vychislon.exe" "$program" && ok "the installed program is the build's stripped one" ||
    fail "the installed program is not the build's"
"$wine_run" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 &&
    ok "listed among the user's installed programs" || fail "no entry among the user's installed programs"

# The uninstaller runs from a copy of itself in the temporary folder, which
# removes the files after the started one has ended: wait for them to go,
# 60 seconds at most.
"$wine_run" "$programs/Uninstall.exe" /S
for _ in $(seq 600); do
    [ -e "$programs" ] || [ -e "$shortcut" ] || break
    sleep 0.1
done
for part in "${installed_parts[@]}" "$programs"; do
    [ -e "$part" ] && fail "left after uninstalling: ${part#"$home"/}" || ok "removed: ${part#"$home"/}"
done
"$wine_run" reg query "$uninstall_key" >/dev/null 2>&1 &&
    fail "still listed among the user's installed programs" || ok "no longer listed among the user's installed programs"

[ "$failures" -eq 0 ]
