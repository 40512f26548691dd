#!/usr/bin/python3
"""Runs a test program on a private X server (Xvfb) with its own session bus
and its own XDG_RUNTIME_DIR, ends them after it, and exits with its exit code.

Run as:  run_on_display.py PROGRAM [ARGUMENTS...]"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_display import private_display  # noqa: E402

RUN_DEADLINE = 100  # seconds for the whole program


def main():
    with private_display() as env:
        code = subprocess.call(sys.argv[1:], env=env, stdin=subprocess.DEVNULL, timeout=RUN_DEADLINE)
    sys.exit(code)


if __name__ == "__main__":
    main()
