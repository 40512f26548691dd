#!/usr/bin/env bash
# Installs whatever Debian packages the build and the tests need and are not
# yet installed (through sudo when not run as root). Idempotent and quiet
# when nothing is missing.
#   setup.sh            the Linux build and its tests
#   setup.sh windows    that, and the cross-build for Windows with its tests under Wine
set -euo pipefail

packages=(
    # toolchain and build (dpkg-dev: dpkg-buildflags, the hardening flags)
    g++ cmake ninja-build pkg-config dpkg-dev
    # the calculator's toolkit
    qt6-base-dev libgl-dev libfontconfig-dev
    # its platform plugin for a Wayland desktop without XWayland
    qt6-wayland
    # tests, benchmarks, fuzzing and sanitizers
    libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
    clang libclang-rt-14-dev llvm-14 locales
    # window tests on a real X server, and the fonts they draw with
    xvfb xauth python3-xlib fonts-dejavu-core
    # a small window manager, for the keyboard tests that need Alt+F4 and focus
    openbox
    # the test session manager that ends the session of the real program
    libsm-dev libice-dev
    # the end-to-end test through the accessibility tree and real keys
    dbus-daemon at-spi2-core python3-pyatspi xdotool
    # desktop integration checks and the Debian package (file: CPack's dependency scan;
    # lintian, and devscripts for hardening-check: its checks)
    desktop-file-utils appstream file lintian devscripts
    # Qt's own texts (the fields' editing menu) in the user's language
    qt6-translations-l10n
    # the start-up benchmark as a desktop runs it: a session bus, xcalc and the X server's core fonts
    dbus-bin x11-apps xfonts-base
    # its instruction count under callgrind
    valgrind
)
windows_packages=(
    # the static cross-compiler with the complete C++ library, GoogleTest's
    # sources to cross-build it, and Wine to run what it builds
    g++-mingw-w64-x86-64-posix googletest wine wine64
    # the installer for Windows users, and the listing of their ZIP in its test
    nsis unzip
)
case "${1:-}" in
    '') ;;
    windows) packages+=("${windows_packages[@]}") ;;
    *) echo "usage: $0 [windows]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
