#!/usr/bin/env bash
# Builds every shipped artefact twice and compares them byte for byte: the
# .deb, the Linux programs, both Windows programs, the arm64 .deb and
# programs, the debug files their links name, the ZIP and the installer. The two builders differ as
# reproducible-builds.org varies them: in the paths of the source and the
# build (the second builds a copy of the source, in folders of other names
# and depths), the umask (022, 002), the time zone (UTC, UTC+14), the
# language (C.UTF-8, a Russian locale made for the run) and the job count
# (every core, one). Both have the same date, SOURCE_DATE_EPOCH if set, else
# the last commit's. The folders stay for a look when something differs.
#   scripts/check-reproducible.sh             two whole builds
#   scripts/check-reproducible.sh --packages LINUX_BUILD WINDOWS_BUILD ARM64_BUILD
#       the packages of these three build folders made twice, by the two
#       builders, in folders of their own: what the test command runs
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
root=$source/build-reproducible
rm -rf "$root"
mkdir "$root"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

mkdir "$root/locales"
localedef -i ru_RU -f UTF-8 "$root/locales/ru_RU.UTF-8" ||
    { echo "check-reproducible.sh: localedef cannot make ru_RU.UTF-8" >&2; exit 1; }
as_builder() {  # 1|2 command...
    if [ "$1" = 1 ]; then
        (umask 022; TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 "${@:2}")
    else
        (umask 002; TZ=Pacific/Kiritimati LOCPATH=$root/locales LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "${@:2}")
    fi
}
job_count() {  # 1|2
    if [ "$1" = 1 ]; then nproc; else echo 1; fi
}

build() {  # builder source folder
    local linux=$3/linux windows=$3/windows arm64=$3/arm64
    as_builder "$1" cmake -S "$2" -B "$linux" -G Ninja -DBUILD_TESTING=OFF -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    as_builder "$1" cmake --build "$linux" -j "$(job_count "$1")" >/dev/null
    package "$1" "$linux" "$linux"
    as_builder "$1" cmake -S "$2" -B "$windows" -G Ninja --toolchain "$2/cmake/mingw-w64-x86_64-posix.cmake" \
        -DBUILD_TESTING=OFF -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    as_builder "$1" cmake --build "$windows" -j "$(job_count "$1")" >/dev/null
    package "$1" "$windows" "$windows"
    as_builder "$1" cmake -S "$2" -B "$arm64" -G Ninja --toolchain "$2/cmake/aarch64-linux-gnu.cmake" \
        -DBUILD_TESTING=OFF -DVYCHISLON_BENCHMARKS=OFF >/dev/null
    as_builder "$1" cmake --build "$arm64" -j "$(job_count "$1")" >/dev/null
    package "$1" "$arm64" "$arm64"
}
package() {  # builder build_folder output_folder
    as_builder "$1" cpack --config "$2/CPackConfig.cmake" -B "$3" >/dev/null 2>&1 ||
        { echo "check-reproducible.sh: cpack failed for $2" >&2; exit 1; }
}

packages=(linux/vychislon_1.0.0_amd64.deb windows/vychislon-1.0.0-win64.zip windows/vychislon-1.0.0-win64.exe
    arm64/vychislon_1.0.0_arm64.deb)
first=$root/first
second=$root/second-builder/elsewhere
case "${1:-}" in
    '')
        # The second builder's source: the working tree as it stands, without
        # its history or builds.
        mkdir -p "$second/source"
        tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . | tar -C "$second/source" -xf -
        build 1 "$source" "$first"
        build 2 "$second/source" "$second/out"
        second=$second/out
        artefacts=("${packages[@]}"
            linux/src/app/vychislon linux/src/app/vychislon.debug
            linux/src/batch/calc-batch linux/src/batch/calc-batch.debug
            windows/src/app/vychislon.exe windows/src/app/vychislon.debug
            windows/src/batch/calc-batch.exe windows/src/batch/calc-batch.debug
            arm64/src/app/vychislon arm64/src/app/vychislon.debug
            arm64/src/batch/calc-batch arm64/src/batch/calc-batch.debug)
        ;;
    --packages)
        [ $# -eq 4 ] || { echo "usage: $0 --packages LINUX_BUILD WINDOWS_BUILD ARM64_BUILD" >&2; exit 2; }
        for builder in 1 2; do
            folder=$first
            [ "$builder" = 1 ] || folder=$second/packages
            package "$builder" "$2" "$folder/linux"
            package "$builder" "$3" "$folder/windows"
            package "$builder" "$4" "$folder/arm64"
        done
        second=$second/packages
        artefacts=("${packages[@]}")
        ;;
    *) echo "usage: $0 [--packages LINUX_BUILD WINDOWS_BUILD ARM64_BUILD]" >&2; exit 2 ;;
esac

differ=0
for artefact in "${artefacts[@]}"; do
    if difference=$(cmp "$first/$artefact" "$second/$artefact" 2>&1); then
        echo "same: $artefact ($(stat -c %s "$first/$artefact") bytes)"
    else
        echo "DIFFERS: $artefact: $difference"
        differ=$((differ + 1))
    fi
done
if [ "$differ" -ne 0 ]; then
    echo "$differ of ${#artefacts[@]} artefacts differ between $first and $second" >&2
    exit 1
fi
rm -rf "$root"
echo "all ${#artefacts[@]} artefacts are byte-identical"
