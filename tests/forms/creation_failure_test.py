#!/usr/bin/python3
"""A failure at each step of the windows' creation ends the start as any
failure while the windows are created does: the start-up failure box names
it, no form window is left behind without its form, the forms made so far
go with the application object, and the program exits with 1. Runs creation_failure_probe (COMMAND, with the step appended) for
each step, a few at a time, till the probe creates both windows.

Run as:  creation_failure_test.py COMMAND..."""
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

REPORT = "box: Application Error: std::logic_error: an unknown control kind"
GONE = "forms after the application: 0"
AT_A_TIME = 4
LAST_STEP = 100  # far more controls than the two windows have


def main():
    command = sys.argv[1:]

    def run(step):
        return subprocess.run(command + [str(step)], capture_output=True, text=True, timeout=60)

    with ThreadPoolExecutor(AT_A_TIME) as pool:
        for first in range(0, LAST_STEP, AT_A_TIME):
            steps = range(first, first + AT_A_TIME)
            for step, done in zip(steps, pool.map(run, steps)):
                lines = done.stdout.splitlines()
                if done.returncode == 0 and lines == ["created", GONE]:
                    print(f"{step} steps, each failed as it should")
                    return
                if done.returncode != 1 or lines != [REPORT, "form windows not a form's: 0", GONE]:
                    sys.exit(f"step {step}: exit code {done.returncode}, printed {lines}, errors:\n{done.stderr}")
    sys.exit(f"the windows were still not created at step {LAST_STEP}")


if __name__ == "__main__":
    main()
