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
END_GRACE = 15  # seconds to end on SIGTERM once the deadline has passed


def run(command, env):
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL)
    try:
        return process.wait(timeout=RUN_DEADLINE)
    except subprocess.TimeoutExpired:
        # SIGTERM first: the Wine runner ends its prefix's programs and
        # server on it, which a SIGKILL would leave running.
        process.terminate()
        try:
            process.wait(timeout=END_GRACE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        print(f"{command[0]}: still running after {RUN_DEADLINE} s, ended", file=sys.stderr)
        return 1


def main():
    with private_display() as env:
        code = run(sys.argv[1:], env)
    sys.exit(code)


if __name__ == "__main__":
    main()
