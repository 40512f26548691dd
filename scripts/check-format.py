#!/usr/bin/python3
"""Shows, and fails on, the C++ lines changed since the layout rules were set
(the commit that added .clang-format) that .clang-format lays out otherwise;
with --fix, lays them out. Lines nobody changed are left as they are, and a
file that was moved counts by the lines changed in it, not as new.

  scripts/check-format.py [--fix]"""
import difflib
import os
import re
import subprocess
import sys

CLANG_FORMAT = "clang-format-14"
FOLDERS = ("src", "tests", "bench", "fuzz")


def git(*arguments):
    return subprocess.run(["git", *arguments], capture_output=True, text=True, check=True).stdout


def changed_lines(base):
    """{file: [(first, last), ...]} of the working tree's lines added or changed since `base`."""
    patch = git("diff", "-M", "-U0", "--no-color", "--diff-filter=ACMR", base, "--",
                *[f"{folder}/*.{ending}" for folder in FOLDERS for ending in ("cpp", "h")])
    ranges, current = {}, None
    for line in patch.splitlines():
        if line.startswith("+++ "):
            current = line[6:] if line.startswith("+++ b/") else None
        elif line.startswith("@@") and current:
            start, _, count = re.match(r"@@ -\S+ \+(\d+)(,(\d+))? @@", line).groups()
            count = 1 if count is None else int(count)
            if count:
                ranges.setdefault(current, []).append((int(start), int(start) + count - 1))
    return ranges


def main():
    fix = sys.argv[1:] == ["--fix"]
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    base = git("log", "--diff-filter=A", "-n", "1", "--format=%H", "--", ".clang-format").strip()
    if not base:
        sys.exit("check-format: .clang-format is not committed yet; nothing to compare with")
    differing = []
    for path, ranges in sorted(changed_lines(base).items()):
        with open(path) as file:
            text = file.read()
        laid_out = subprocess.run([CLANG_FORMAT, "--style=file", *[f"--lines={a}:{b}" for a, b in ranges], path],
                                  capture_output=True, text=True, check=True).stdout
        if laid_out == text:
            continue
        differing.append(path)
        if fix:
            with open(path, "w") as file:
                file.write(laid_out)
        else:
            sys.stdout.writelines(difflib.unified_diff(text.splitlines(True), laid_out.splitlines(True),
                                                       f"a/{path}", f"b/{path}"))
    if differing and not fix:
        sys.exit(f"check-format: {len(differing)} files have changed lines that .clang-format lays out otherwise; "
                 "scripts/check-format.py --fix lays them out")
    if fix and differing:
        print("laid out:", " ".join(differing))


if __name__ == "__main__":
    main()
