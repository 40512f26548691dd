#!/usr/bin/env bash
# Cross-builds the Linux programs for arm64 on Debian: installs what is
# missing (Debian's arm64 libraries through multiarch), builds
# build-arm64/src/app/vychislon, build-arm64/src/batch/calc-batch and their
# tests with the aarch64 compilers, and the x86-64 calc-batch that the arm64
# one is tested against, in build-linux-driver/; then the Debian package
# build-arm64/vychislon_<version>_arm64.deb. Run the tests under qemu with
#   ctest --preset arm64
exec "$(dirname "$0")/cross-build.sh" arm64
