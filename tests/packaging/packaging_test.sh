#!/usr/bin/env bash
# The program as it is installed: the desktop entry and AppStream data
# validate, a staged `cmake --install` puts every file in its standard place,
# and the Debian package holds them and starts. Only CI (CI=true, as root)
# installs the package into the system; elsewhere it is unpacked with dpkg -x.
# The package passes lintian's every check, pedantic and informational ones
# included, but for the tags the packaging accepts (comma-separated), and
# holds the build's hardened, stripped program.
# Everything runs under the strictest common umask: what is installed must be
# readable by every user whatever the builder's umask was. A package built for
# another CPU is checked alike, but its program is not started: it runs only
# under an emulator, where the behaviour suite drives its windows instead.
set -euo pipefail
umask 077
build=$1
source=$2
id=$3  # the desktop id, as the build defines it
lintian_accepted=$4
cross_built=$5  # 1 for a package built for another CPU, 0 for this one's
work=$(mktemp -d)
linted=  # lintian, and the start of the package's program, run beside the other checks
started=
trap 'for job in $linted $started; do wait "$job" 2>/dev/null; done; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

desktop-file-validate "$build/packaging/$id.desktop" && ok "desktop entry validates" || fail "desktop entry"
appstreamcli validate --no-net "$build/packaging/$id.metainfo.xml" >/dev/null && ok "metainfo validates" ||
    fail "metainfo"

expected=(
    usr/bin/vychislon
    usr/share/man/man1/vychislon.1.gz
    usr/share/doc/vychislon/changelog.gz
    usr/share/doc/vychislon/copyright
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/32x32/apps/$id.png
    usr/share/icons/hicolor/scalable/apps/$id.svg
)
check_tree() {  # root, what
    local lacking=0
    for file in "${expected[@]}"; do
        [ -f "$1/$file" ] || { fail "$2 lacks $file"; lacking=1; }
    done
    [ "$lacking" -eq 1 ] || ok "$2 holds the program, its manual page, changelog, copyright, desktop entry, metainfo and icons"
}

# Directories 0755, files 0644, the program 0755, from lines "MODE PATH".
check_modes() {  # what; the lines on standard input
    local wrong
    wrong=$(awk '{ want = $2 == "usr/bin/vychislon" || $1 ~ /^d/ ? "rwxr-xr-x" : "rw-r--r--"
                   if (substr($1, 2) != want) print }')
    [ -z "$wrong" ] && ok "$1: directories 0755, files 0644, the program 0755" ||
        fail "$1 has the wrong modes:"$'\n'"$wrong"
}

# All the program links is the system's: a run path could only add places
# to load libraries from (an empty entry is the current directory).
check_no_run_path() {  # program, what
    local paths
    paths=$(readelf -d "$1" | grep -E 'RPATH|RUNPATH' || true)
    [ -z "$paths" ] && ok "$2 has no run path" || fail "$2 has a run path: $paths"
}
check_no_run_path "$build/src/app/vychislon" "the built program"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/stage" "cmake --install"
check_modes "cmake --install" < <(cd "$work/stage" && find usr -printf '%M %p\n')

cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
package=$(ls "$work"/deb/vychislon_*.deb)
dpkg -x "$package" "$work/unpacked"
# lintian reads the package while the other checks run: it takes about a
# second. It warns when run as root, on standard error; its findings are on
# standard output.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    --suppress-tags "$lintian_accepted" "$package" >"$work/lintian" 2>/dev/null &
linted=$!
check_tree "$work/unpacked" "the .deb"
check_no_run_path "$work/unpacked/usr/bin/vychislon" "the .deb's program"
cmp -s "$build/src/app/vychislon" "$work/unpacked/usr/bin/vychislon" &&
    ok "the .deb's program is the build's (stripped, its debug file in the build)" || fail "the .deb's program is not the build's"
# The package's program starts and ends on a display of its own meanwhile,
# which also takes about a second.
if [ "$cross_built" = 0 ]; then
    if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y "$package" >/dev/null
        program=/usr/bin/vychislon
        grep -q "StartupWMClass=vychislon" /usr/share/applications/$id.desktop || fail "installed desktop entry"
    else
        program=$work/unpacked/usr/bin/vychislon
    fi
    /usr/bin/python3 "$source/tests/app/real_display_test.py" "$program" >/dev/null &
    started=$!
fi
hardening-check --nocfprotection "$work/unpacked/usr/bin/vychislon" >/dev/null &&
    ok "the .deb's program is hardened" || fail "the .deb's program: $(hardening-check --nocfprotection "$work/unpacked/usr/bin/vychislon")"
if wait "$linted"; then
    ok "lintian --pedantic finds nothing but what the packaging accepts (${lintian_accepted:-nothing})"
else
    fail "lintian --pedantic:"$'\n'"$(cat "$work/lintian")"
fi
linted=
depends=$(dpkg-deb -f "$package" Depends)
[[ ", $depends," == *", qt6-translations-l10n,"* && "$depends" == *libqt6widgets6* ]] &&
    ok "the .deb depends on Qt's translations and libraries" || fail "the .deb's dependencies: $depends"
recommends=$(dpkg-deb -f "$package" Recommends)
[[ ", $recommends," == *", qt6-wayland,"* ]] &&
    ok "the .deb recommends Qt's Wayland plugin" || fail "the .deb's recommendations: $recommends"
# The release of CHANGELOG.md's first entry, in the changelog and the AppStream data.
release=$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$source/CHANGELOG.md" | head -n 1)
dpkg-deb --fsys-tarfile "$package" | tar -xOf - ./usr/share/doc/vychislon/changelog.gz | gunzip >"$work/changelog"
first_item=$(sed -n 's/^- \(.*\)/\1/p' "$source/CHANGELOG.md" | head -n 1)
head -n 1 "$work/changelog" | grep -qF "vychislon (${release% *})" && grep -qF "  * $first_item" "$work/changelog" &&
    grep -qF "<release version=\"${release% *}\" date=\"${release#* }\"/>" "$build/packaging/$id.metainfo.xml" &&
    ok "the changelog and the AppStream data give CHANGELOG.md's release, ${release}" ||
    fail "the changelog or the AppStream data is not CHANGELOG.md's release ${release}:"$'\n'"$(cat "$work/changelog")"
check_modes "the .deb" < <(dpkg-deb -c "$package" | awk '{ sub(/^\.\//, "", $6); sub(/\/$/, "", $6); print $1, $6 }')
if [ -n "$started" ]; then
    wait "$started" && ok "$program starts and ends with 0" || fail "$program does not start and end cleanly"
fi

[ "$failures" -eq 0 ] || { echo "$failures packaging checks failed"; exit 1; }
