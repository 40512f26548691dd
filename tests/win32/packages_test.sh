#!/usr/bin/env bash
# The packages for Windows users, made afresh with CPack: the ZIP holds
# exactly the program (as Vychislon.exe, whose title reads "Vychislon"), its
# license and its README; the installer asks for no administrator rights and
# keeps one installation at a time. Under Wine, in a prefix of the test's
# own, silently: installed into the user's own programs folder with an
# uninstaller, a Start-menu entry and an entry among the user's installed
# programs; installed again there, over itself; installed into another
# folder, which removes the first copy; a copy that an earlier installer
# left complete elsewhere is uninstalled and leaves the entries to the
# installed one; and the installed one's uninstaller removes everything.
# Both carry the build's stripped program; the installer has version
# information.
#   packages_test.sh BUILD_DIR VERSION INSTALLATION_STATE_EXE WINDRES
set -euo pipefail
build=$1
version=$2
installation_state=$3
windres=$4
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
expected=$(printf '%s\n' LICENSE.txt README.txt Vychislon.exe)
if [ "$listing" = "$expected" ]; then
    ok "the ZIP holds exactly Vychislon.exe, LICENSE.txt and README.txt"
else
    fail "the ZIP holds:"$'\n'"$listing"
fi
unzip -p "$zip" Vychislon.exe | cmp -s - "$program" && ok "the ZIP's program is the build's stripped one" ||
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
# Each installation's folder, as Windows and as Linux name it.
first='C:\users\'"$(basename "$home")"'\AppData\Local\Programs\Vychislon'
second='C:\Мои программы\Вычислон тест'
left_over='C:\Старая копия'
linux_path() { local path=${1//\\//}; echo "$prefix/drive_c${path#C:}"; }
shortcut='C:\users\'"$(basename "$home")"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Вычислон.lnk'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Vychislon'
files=(Vychislon.exe Uninstall.exe LICENSE.txt README.txt)

# Where the Start-menu entry and the uninstall key point: "FOLDER FOLDER",
# each "-" when it is missing.
entries() {
    local state
    state=$("$wine_run" "$installation_state" "$shortcut" "$uninstall_key") || return
    local target=${state%%$'\n'*} location=${state#*$'\n'}
    target=${target%\\Vychislon.exe}
    echo "${target:--} ${location:--}"
}
expect_entries() {  # folder|-  what
    if [ "$(entries)" = "$1 $1" ]; then ok "$2"; else fail "$2: the entry and the key point at $(entries)"; fi
}
expect_installed() {  # folder what
    local missing=
    for file in "${files[@]}"; do
        [ -f "$(linux_path "$1")/$file" ] || missing+=" $file"
    done
    [ -z "$missing" ] && ok "$2" || fail "$2: missing$missing"
}
expect_gone() {  # folder what
    [ -e "$(linux_path "$1")" ] && fail "$2: left $(ls -A "$(linux_path "$1")")" || ok "$2"
}
# The uninstaller runs from a copy of itself in the temporary folder, which
# removes the files after the started one has ended: wait for the folder to
# go, 60 seconds at most.
uninstall() {  # folder
    "$wine_run" "$1\\Uninstall.exe" /S
    for _ in $(seq 600); do
        [ -e "$(linux_path "$1")" ] || break
        sleep 0.1
    done
}

"$wine_run" "$installer" /S
expect_installed "$first" "installed into the user's programs folder"
expect_entries "$first" "the Start-menu entry and the installed programs' entry point at it"
cmp -s "$(linux_path "$first")/Vychislon.exe" "$program" && ok "the installed program is the build's stripped one" ||
    fail "the installed program is not the build's"

"$wine_run" "$installer" /S
expect_installed "$first" "installed again over itself"
expect_entries "$first" "the entries point at it still"

# The folder is the last argument, unquoted though it holds blanks: the
# command line goes through cmd as it stands.
"$wine_run" cmd /c "Z:${installer//\//\\} /S /D=$second"
expect_installed "$second" "installed into another folder"
expect_gone "$first" "the first copy was removed first"
expect_entries "$second" "the entries point at the second folder"

# A copy complete with its own uninstaller, as an installer that removed
# nothing before left it: its uninstaller removes it alone.
cp -r "$(linux_path "$second")" "$(linux_path "$left_over")"
uninstall "$left_over"
expect_gone "$left_over" "the left-over copy's uninstaller removed it"
expect_installed "$second" "the installed copy stays"
expect_entries "$second" "the entries still point at the installed copy"

uninstall "$second"
expect_gone "$second" "its own uninstaller removed the installed copy"
expect_entries - "the Start-menu entry and the installed programs' entry are gone"

[ "$failures" -eq 0 ]
