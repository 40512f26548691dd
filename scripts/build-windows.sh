#!/usr/bin/env bash
# Cross-builds the Windows programs on Debian: installs what is missing,
# builds build-windows/src/app/vychislon.exe (the windows over the layer's
# Win32 side), build-windows/src/batch/calc-batch.exe and their tests with
# mingw-w64 (static, no DLL beside them), and the Linux calc-batch that
# calc-batch.exe is tested against, in build-linux-driver/; then the
# packages for Windows users, build-windows/vychislon-<version>-win64.zip and
# the installer build-windows/vychislon-<version>-win64.exe. Run the tests
# under Wine with
#   ctest --preset windows
exec "$(dirname "$0")/cross-build.sh" windows
