#!/usr/bin/env bash
# Builds every shipped artefact twice, in two build folders of different
# names, one after the other, and compares them byte for byte: the .deb, the
# Linux programs, both Windows programs, the arm64 .deb and programs, the
# debug files their links name, the ZIP and the installer. The date is SOURCE_DATE_EPOCH if set, else the
# last commit's. The folders stay for a look when something differs.
# Both builds run under the caller's umask: the packages' files have their
# own modes whatever it is, but CPack gives the .deb's three ar members the
# modes of its scratch files, made under the umask.
#   scripts/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=build-reproducible
rm -rf "$root"

build() {  # folder
    local linux=$1/linux windows=$1/windows arm64=$1/arm64
    cmake -S . -B "$linux" -G Ninja -DBUILD_TESTING=OFF -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    cmake --build "$linux" >/dev/null
    cpack --config "$linux/CPackConfig.cmake" -B "$linux" >/dev/null
    cmake -S . -B "$windows" -G Ninja --toolchain cmake/mingw-w64-x86_64-posix.cmake -DBUILD_TESTING=OFF \
        -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    cmake --build "$windows" >/dev/null
    cpack --config "$windows/CPackConfig.cmake" -B "$windows" >/dev/null
    cmake -S . -B "$arm64" -G Ninja --toolchain cmake/aarch64-linux-gnu.cmake -DBUILD_TESTING=OFF \
        -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    cmake --build "$arm64" >/dev/null
    cpack --config "$arm64/CPackConfig.cmake" -B "$arm64" >/dev/null
}
build "$root/first"
build "$root/second-build"

artefacts=(
    linux/vychislon_1.0.0_amd64.deb
    linux/src/app/vychislon linux/src/app/vychislon.debug
    linux/src/batch/calc-batch linux/src/batch/calc-batch.debug
    windows/src/app/vychislon.exe windows/src/app/vychislon.debug
    windows/src/batch/calc-batch.exe windows/src/batch/calc-batch.debug
    windows/vychislon-1.0.0-win64.zip windows/vychislon-1.0.0-win64.exe
    arm64/vychislon_1.0.0_arm64.deb
    arm64/src/app/vychislon arm64/src/app/vychislon.debug
    arm64/src/batch/calc-batch arm64/src/batch/calc-batch.debug
)
differ=0
for artefact in "${artefacts[@]}"; do
    if difference=$(cmp "$root/first/$artefact" "$root/second-build/$artefact" 2>&1); then
        echo "same: $artefact ($(stat -c %s "$root/first/$artefact") bytes)"
    else
        echo "DIFFERS: $artefact: $difference"
        differ=$((differ + 1))
    fi
done
if [ "$differ" -ne 0 ]; then
    echo "$differ of ${#artefacts[@]} artefacts differ between $root/first and $root/second-build" >&2
    exit 1
fi
rm -rf "$root"
echo "all ${#artefacts[@]} artefacts are byte-identical"
