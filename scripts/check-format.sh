#!/usr/bin/env bash
# Shows and fails on the C++ lines changed since the layout rules were set
# (the commit that added .clang-format) that .clang-format would lay out
# otherwise. Lines nobody changed are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git log --diff-filter=A -n 1 --format=%H -- .clang-format)
if [ -z "$base" ]; then
    echo "check-format: .clang-format is not committed yet; nothing to compare with" >&2
    exit 1
fi
changes=$(git clang-format-14 --binary clang-format-14 --diff --extensions cpp,h "$base" -- src tests bench fuzz)
case "$changes" in
    "" | "no modified files to format" | "clang-format did not modify any files") exit 0 ;;
esac
echo "$changes"
echo "check-format: the lines above are laid out otherwise by .clang-format; git clang-format $base lays them out" >&2
exit 1
