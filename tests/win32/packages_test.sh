#!/usr/bin/env bash
# The packages for Windows users, made afresh with CPack: the ZIP holds
# exactly the program (as Vychislon.exe, whose title reads "Vychislon", and
# whose version information names it so), its license and its README, both
# with CR LF line ends; the installer asks for no administrator rights and
# keeps one installation at a time. Under Wine, in a prefix of the test's
# own, on the caller's private display, silently: installed into the user's
# own programs folder with an uninstaller, a Start-menu entry and an entry
# among the user's installed programs, which gives its size; installed again
# there, over itself; while that copy runs, an installation there or into
# another folder and its uninstaller fail and change nothing; a folder that
# holds a file of the user's of the name of one it would install is
# refused; installed into another folder, which removes the first copy; a
# copy that an earlier installer left complete elsewhere is uninstalled and
# leaves the entries to the installed one; and the installed one's
# uninstaller removes everything it installed and nothing of the user's.
# Both carry the build's stripped program; the installer has version
# information.
#   packages_test.sh BUILD_DIR VERSION INSTALLATION_STATE_EXE WINDRES LIST_WINDOWS_EXE PROGRAM_REQUEST_EXE
set -euo pipefail
build=$1
version=$2
installation_state=$3
windres=$4
list_windows=$5
program_request=$6
program=$build/src/app/vychislon.exe
source=$(cd "$(dirname "$0")/../.." && pwd)
wine_run=$source/tests/support/wine_run.sh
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

# A value of a file's version information, from windres's escapes (\xHHHH in
# wide strings, octal \NNN) back to UTF-8.
version_value() {  # file key
    "$windres" -i "$1" -O rc | /usr/bin/python3 -c '
import re, sys
for line in sys.stdin:
    value = re.match(r"\s*VALUE \"%s\", L?\"(.*)\"\s*$" % re.escape(sys.argv[1]), line)
    if value:
        print(re.sub(r"\\x([0-9a-fA-F]{4})|\\([0-7]{3})",
                     lambda code: chr(int(code[1], 16) if code[1] else int(code[2], 8)), value[1]))' "$2"
}
unzip -p "$zip" Vychislon.exe >"$work/Vychislon.exe"
holder=$(sed -n 's/^Copyright (c) [0-9][-, 0-9]* //p' "$source/LICENSE")
for expected in "CompanyName=$holder" InternalName=vychislon OriginalFilename=Vychislon.exe; do
    value=$(version_value "$work/Vychislon.exe" "${expected%%=*}")
    [ "$value" = "${expected#*=}" ] && ok "the program's version information has $expected" ||
        fail "the program's version information has ${expected%%=*}=$value, not ${expected#*=}"
done
for text in LICENSE.txt README.txt; do
    lines=$(unzip -p "$zip" "$text" | wc -l)
    lf_only=$(unzip -p "$zip" "$text" | grep -cv $'\r$' || true)
    [ "$lines" -gt 0 ] && [ "$lf_only" -eq 0 ] && ok "the ZIP's $text has CR LF line ends" ||
        fail "the ZIP's $text: $lf_only of its $lines lines do not end in CR LF"
done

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
own='C:\Мои записи'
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
# Each file under a folder with its size and the time of its last change,
# which any write or new file time moves.
snapshot() {  # folder
    [ ! -e "$(linux_path "$1")" ] || find "$(linux_path "$1")" -printf '%P %s %C@\n' | sort
}
# The installer or uninstaller must end with a failure and leave the folders
# as they were.
expect_refused() {  # what folder... -- program argument...
    local what=$1 folders=() before=() status=0 i
    shift
    while [ "$1" != -- ]; do folders+=("$1"); shift; done
    shift
    for i in "${!folders[@]}"; do before[i]=$(snapshot "${folders[i]}"); done
    "$wine_run" "$@" || status=$?
    [ "$status" -ne 0 ] && ok "$what: ends with exit code $status" || fail "$what: ends with exit code 0"
    for i in "${!folders[@]}"; do
        [ "$(snapshot "${folders[i]}")" = "${before[i]}" ] && ok "$what: ${folders[i]} is as it was" ||
            fail "$what: ${folders[i]} changed"
    done
}
# The uninstaller runs from a copy of itself in the temporary folder, which
# removes the files after the started one has ended: wait for the folder to
# go, or to hold only the file the user keeps there, 60 seconds at most.
uninstall() {  # folder [kept-file]
    local folder kept=${2:-}
    folder=$(linux_path "$1")
    "$wine_run" "$1\\Uninstall.exe" /S
    for _ in $(seq 600); do
        if [ -n "$kept" ]; then [ "$(ls -A "$folder")" = "$kept" ] && break; else [ -e "$folder" ] || break; fi
        sleep 0.1
    done
}

"$wine_run" "$installer" /S
expect_installed "$first" "installed into the user's programs folder"
expect_entries "$first" "the Start-menu entry and the installed programs' entry point at it"
cmp -s "$(linux_path "$first")/Vychislon.exe" "$program" && ok "the installed program is the build's stripped one" ||
    fail "the installed program is not the build's"
# The size in KiB, rounded up, of what it installed.
bytes=$(($(cd "$(linux_path "$first")" && stat -c %s "${files[@]}" | paste -sd+)))
size=$("$wine_run" reg query "HKCU\\$uninstall_key" /v EstimatedSize |
    sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p') || true
[ -n "$size" ] && [ $((16#$size)) -eq $(((bytes + 1023) / 1024)) ] &&
    ok "the installed programs' entry gives the size, $((16#$size)) KiB" ||
    fail "the installed programs' entry gives the size ${size:-(none)}, not $(((bytes + 1023) / 1024)) KiB"

"$wine_run" "$installer" /S
expect_installed "$first" "installed again over itself"
expect_entries "$first" "the entries point at it still"

# While the installed program runs, its file can be replaced neither there
# nor by the uninstaller that an installation elsewhere runs first.
"$wine_run" "$(linux_path "$first")/Vychislon.exe" &
running=$!
shown_by=$((SECONDS + 60))
until "$wine_run" "$list_windows" | grep -q '^VychislonForm'; do
    [ "$SECONDS" -lt "$shown_by" ] || { fail "the installed program shows no window within 60 s"; break; }
    sleep 0.2
done
expect_refused "over the running program" "$first" -- "$installer" /S
expect_refused "elsewhere while the installed program runs" "$first" "$second" -- \
    cmd /c "Z:${installer//\//\\} /S /D=$second"
# Run in its folder (_?=), the uninstaller is waited for.
expect_refused "the uninstaller while the program runs" "$first" -- "$first\\Uninstall.exe" /S "_?=$first"
expect_entries "$first" "the entries point at the running copy still"
"$wine_run" "$program_request" close || fail "the installed program's main window could not be closed"
wait "$running" || fail "the installed program ended with exit code $?"

# The user's own files of the names of the installer's.
mkdir -p "$(linux_path "$own")"
echo "Мои записи" >"$(linux_path "$own")/README.txt"
expect_refused "a folder with the user's own README.txt" "$own" "$first" -- \
    cmd /c "Z:${installer//\//\\} /S /D=$own"
expect_entries "$first" "the entries point at the installed copy still"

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

# A file of the user's, put in the installed folder, stays, and the folder with it.
echo "Мои записи" >"$(linux_path "$second")/Заметки.txt"
uninstall "$second" Заметки.txt
left=$(ls -A "$(linux_path "$second")")
[ "$left" = Заметки.txt ] && ok "its own uninstaller removed the installed copy and kept the user's file" ||
    fail "its own uninstaller left:"$'\n'"$left"
expect_entries - "the Start-menu entry and the installed programs' entry are gone"

[ "$failures" -eq 0 ]
