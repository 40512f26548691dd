#!/usr/bin/env bash
# Cross-builds the Windows programs on Debian: installs what is missing,
# builds build-windows/src/app/vychislon.exe (the windows over the layer's
# Win32 side), build-windows/src/batch/calc-batch.exe and their tests with
# mingw-w64 (static, no DLL beside them), and the Linux calc-batch that
# calc-batch.exe is tested against; then the packages for Windows users,
# build-windows/vychislon-<version>-win64.zip and the installer
# build-windows/vychislon-<version>-win64.exe. Run the tests under Wine with
#   ctest --test-dir build-windows
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh windows

# Only the driver, and only for the comparison.
cmake -S . -B build-windows/linux -G Ninja -DVYCHISLON_GUI=OFF -DBUILD_TESTING=OFF -DVYCHISLON_WERROR=ON \
    -DVYCHISLON_BENCHMARKS=OFF >/dev/null
cmake --build build-windows/linux --target calc-batch

cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64-posix.cmake -DVYCHISLON_GUI=ON \
    -DVYCHISLON_WERROR=ON -DVYCHISLON_LINUX_CALC_BATCH="$PWD/build-windows/linux/src/batch/calc-batch" >/dev/null
cmake --build build-windows
(cd build-windows && cpack >/dev/null)
