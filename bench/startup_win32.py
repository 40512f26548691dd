#!/usr/bin/python3
"""Times Windows programs under Wine from exec to their main window mapped,
runs interleaved in one warm Wine prefix on a private Xvfb.

  bench/startup_win32.py [ROUNDS] NAME=PROGRAM.exe ...

The prefix is made once (tests/support/wine_run.sh --start, without a window
manager, as the tests run), and each program runs once in it before the
rounds, not counted, so that every counted run finds the server, Wine's own
services and the file cache warm. Each run is started through wine_run.sh
and ends when its main window maps: Wine maps the windows of a prefix
without a window manager as override-redirect windows on the root, and the
main window is the first one larger than a pixel (the calculator's
application window, which only carries the taskbar entry, maps at 1 by 1).
The rounds rotate which program goes first. Prints the median, fastest and
slowest start per program, and each median over the first program's."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

BENCH = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(BENCH, "..", "tests", "support"))
from x11_session import start_xvfb  # noqa: E402

sys.path.insert(0, BENCH)
from startup import start_watched  # noqa: E402

WINE_RUN = os.path.join(BENCH, "..", "tests", "support", "wine_run.sh")
RUN_DEADLINE = 30  # seconds for one program to show its main window


def wait_for_main_window(conn, process):
    root = conn.screen().root
    deadline = time.monotonic() + RUN_DEADLINE
    while time.monotonic() < deadline:
        if not conn.pending_events():
            if process.poll() is not None:
                raise SystemExit(f"the program ended with {process.returncode} before showing its window")
            time.sleep(0.0005)
            continue
        event = conn.next_event()
        if event.type == X.MapNotify and event.event == root:
            size = event.window.get_geometry()
            if size.width > 1 and size.height > 1:
                return
    raise SystemExit(f"no main window within {RUN_DEADLINE} s")


def one_run(program, env, conn):
    started = time.monotonic()
    process = start_watched([WINE_RUN, program], env, conn)
    try:
        wait_for_main_window(conn, process)
        return (time.monotonic() - started) * 1000
    finally:
        process.terminate()
        process.wait()


def main():
    arguments = sys.argv[1:]
    rounds = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 30
    programs = [tuple(argument.split("=", 1)) for argument in arguments]
    if not programs:
        raise SystemExit(__doc__)
    server, display_name = start_xvfb("1280x1024x24")
    conn = display.Display(display_name)
    prefix = tempfile.mkdtemp(prefix="startup-win32-")
    env = dict(os.environ, DISPLAY=display_name, VYCHISLON_WINE_GUI="1")
    times = {name: [] for name, _ in programs}
    try:
        subprocess.run([WINE_RUN, "--start", prefix], env=env, check=True, stdin=subprocess.DEVNULL)
        env["VYCHISLON_WINEPREFIX"] = prefix
        for _, program in programs:  # one warm-up each, not counted
            one_run(program, env, conn)
        for round_number in range(rounds):
            first = round_number % len(programs)
            for name, program in programs[first:] + programs[:first]:
                times[name].append(one_run(program, env, conn))
    finally:
        conn.close()
        subprocess.run([WINE_RUN, "--stop", prefix], env=env, stdin=subprocess.DEVNULL)
        shutil.rmtree(prefix, ignore_errors=True)
        server.terminate()
        server.wait()
    medians = {name: statistics.median(runs) for name, runs in times.items()}
    print(f"{rounds} interleaved rounds under {subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()}")
    print(f"{'program':<12} {'median start (ms)':>18} {'min':>7} {'max':>7}")
    for name, runs in times.items():
        print(f"{name:<12} {medians[name]:>18.1f} {min(runs):>7.1f} {max(runs):>7.1f}")
    subject = programs[0][0]
    for name, _ in programs[1:]:
        print(f"{subject} / {name}: start {medians[subject] / medians[name]:.3f}x")


if __name__ == "__main__":
    main()
