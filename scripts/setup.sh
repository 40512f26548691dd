#!/usr/bin/env bash
# Installs whatever Debian packages a profile needs and are not yet installed
# (through sudo when not run as root). Idempotent and quiet when nothing is
# missing.
#   setup.sh run        building and running the calculator (scripts/run.sh)
#   setup.sh test       that, and the Linux tests, benchmarks, fuzzing and packaging checks
#   setup.sh windows    the cross-build for Windows, and its tests under Wine
#   setup.sh arm64      the cross-build for arm64 Linux, and its tests under qemu; it adds
#                       arm64 to dpkg's architectures first (multiarch), and says so
#   setup.sh PROFILE... several at once; no profile is test
set -euo pipefail

# Every profile builds.
build_packages=(
    # toolchain and build (Python runs the build's table generator;
    # dpkg-dev: dpkg-buildflags, the hardening flags)
    g++ cmake ninja-build pkg-config python3 dpkg-dev
)
run_packages=(
    # the calculator's toolkit (libxcb1-dev: the X events it reads beside Qt)
    qt6-base-dev libgl-dev libxcb1-dev
    # its platform plugin for a Wayland desktop without XWayland
    qt6-wayland
    # the fonts it draws with
    fonts-dejavu-core
    # Qt's own texts (the fields' editing menu) in the user's language
    qt6-translations-l10n
)
# The tests on a private X server, the Linux ones and the Windows ones under Wine.
display_packages=(
    # the server, and the tests' access to it
    xvfb xauth python3-xlib
    # each test's own session bus, and real keys and clicks
    dbus-daemon xdotool
)
test_packages=(
    # tests, benchmarks, fuzzing and sanitizers
    libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
    clang libclang-rt-14-dev llvm-14 locales
    # a small window manager, for the keyboard tests that need Alt+F4 and focus;
    # a tiling one, which gives the window a size of its own
    openbox i3-wm
    # the test session manager that ends the session of the real program
    libsm-dev libice-dev
    # the end-to-end test through the accessibility tree
    at-spi2-core python3-pyatspi
    # the start-up benchmark as a desktop runs it: a session bus, xcalc and the X server's core fonts
    dbus-bin x11-apps xfonts-base
    # its instruction count under callgrind
    valgrind
    # the layout of changed lines (git clang-format), and the documents' check's clean copy
    clang-format-14 git
)
# Desktop integration checks and the Debian package (file: CPack's dependency
# scan; lintian, and devscripts for hardening-check: its checks).
package_check_packages=(desktop-file-utils appstream file lintian devscripts)
windows_packages=(
    # the static cross-compiler with the complete C++ library, GoogleTest's
    # sources to cross-build it, and Wine to run what it builds
    g++-mingw-w64-x86-64-posix googletest wine wine64
    # the installer for Windows users, and the listing of their ZIP in its test
    nsis unzip
    # the Russian locale that the error box's test gives Wine's user interface
    locales
)
# The arm64 build links Debian's own arm64 libraries, installed beside the
# host's through multiarch; Qt's code generators are the host's.
arm64_packages=(
    g++-aarch64-linux-gnu
    qt6-base-dev:arm64 libgl-dev:arm64
    # the tests and their exact reference, built for arm64
    libgtest-dev:arm64 libgmock-dev:arm64 libgmp-dev:arm64
    # the emulator they run under, and the host's compiler of their test locale
    qemu-user locales
)
packages=("${build_packages[@]}")
[ $# -gt 0 ] || set -- test
for profile in "$@"; do
    case "$profile" in
        run) packages+=("${run_packages[@]}") ;;
        test) packages+=("${run_packages[@]}" "${display_packages[@]}" "${test_packages[@]}"
                         "${package_check_packages[@]}") ;;
        windows) packages+=("${display_packages[@]}" "${windows_packages[@]}") ;;
        arm64) packages+=("${arm64_packages[@]}" "${package_check_packages[@]}") ;;
        *) echo "usage: $0 [run|test|windows|arm64]..." >&2; exit 2 ;;
    esac
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# The :arm64 packages need arm64 among dpkg's architectures, a change to the
# machine's package set-up: apt reads arm64's package lists from then on, and
# the first install below finds none until it has updated them.
if [[ " ${packages[*]} " == *:arm64\ * ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding arm64 to dpkg's architectures (dpkg --add-architecture arm64), for Debian's arm64 libraries"
    "${as_root[@]}" dpkg --add-architecture arm64
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
