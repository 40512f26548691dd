#!/usr/bin/python3
"""Times how long SIGTERM and SIGHUP take to end the program, from the
signal to the exit as its parent sees it.

  bench/termination_delay.py [ROUNDS] [BUILD]

BUILD (default build/) holds the program and the tests' probe
(tests/forms/termination_probe). Three ways the signal finds the program:
its loop free, the real program on a private Xvfb with its window up (the
normal end); the probe held before its loop, as when Qt waits for a bus that
never answers; the probe held inside its loop, as when Qt blocks in its
display's backend. The held ones end by the direct second stage. Prints the
median and the largest delay per case and signal, and each exit code seen."""
import os
import signal
import statistics
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_display import private_display  # noqa: E402
from x11_session import DEADLINE, find_window, wait_for  # noqa: E402


def signalled(process, number):
    """Sends the signal; returns the seconds to the exit, and the exit code."""
    start = time.monotonic()
    process.send_signal(number)
    code = process.wait(timeout=DEADLINE)
    return time.monotonic() - start, code


def free_loop(program, env, number):
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    conn = display.Display(env["DISPLAY"])
    try:
        wait_for("the main window", lambda: find_window(conn, "Вычислон"))
        return signalled(process, number)
    finally:
        conn.close()
        if process.poll() is None:
            process.kill()
            process.wait()


def held(probe, where, env, number):
    process = subprocess.Popen([probe, where], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        assert process.stdout.readline() == b"held\n"
        return signalled(process, number)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    build = sys.argv[2] if len(sys.argv) > 2 else "build"
    program = os.path.join(build, "src", "app", "vychislon")
    probe = os.path.join(build, "tests", "forms", "termination_probe")
    with private_display() as env:
        cases = {
            "loop free (real program)": lambda number: free_loop(program, env, number),
            "held before the loop": lambda number: held(probe, "before", dict(env, QT_QPA_PLATFORM="offscreen"), number),
            "held inside the loop": lambda number: held(probe, "inside", dict(env, QT_QPA_PLATFORM="offscreen"), number),
        }
        print(f"{rounds} rounds on {len(os.sched_getaffinity(0))} cores")
        for name, run in cases.items():
            for number in (signal.SIGTERM, signal.SIGHUP):
                results = [run(number) for _ in range(rounds)]
                delays = [delay for delay, _ in results]
                codes = sorted({code for _, code in results})
                print(f"{name:26} {number.name:7} median {statistics.median(delays) * 1000:7.1f} ms,"
                      f" largest {max(delays) * 1000:7.1f} ms, exit codes {codes}")


if __name__ == "__main__":
    main()
