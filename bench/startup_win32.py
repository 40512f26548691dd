#!/usr/bin/python3
"""Times Windows programs under Wine from exec to their main window mapped
and to its first complete frame, runs interleaved in one warm Wine prefix on
a private Xvfb.

  bench/startup_win32.py [ROUNDS] NAME=PROGRAM.exe ...

The prefix is made once (tests/support/wine_run.sh --start, without a window
manager, as the tests run), and each program runs once in it before the
rounds, not counted, so that every counted run finds the server, Wine's own
services and the file cache warm. Each run is started through wine_run.sh
and ends when its main window maps: Wine maps the windows of a prefix
without a window manager as override-redirect windows on the root, and the
main window is the first one larger than a pixel (the calculator's
application window, which only carries the taskbar entry, maps at 1 by 1).
Its first complete frame is found as bench/startup.py finds it: the first
change to its pixels after which it showed those it had once idle.
The rounds rotate which program goes first. Prints the median, fastest and
slowest start per program, to the map and to the frame, and the median processor time that the program's
own process had used by then (its threads' run time, from /proc: the Wine
server's and the X server's share are left out), and for the first program
against each other its median over theirs and the median of its ratios
within a round; the last two and the processor time are disturbed less by
a load on the machine that drifts from round to round."""
import glob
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
from startup import damage, first_complete_frame, frames_until_idle, pixels, start_watched  # noqa: E402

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
                report = event.window.damage_create(damage.DamageReportNonEmpty)
                conn.sync()
                return event.window, report
    raise SystemExit(f"no main window within {RUN_DEADLINE} s")


def processor_milliseconds(pid):
    """The run time of the process's threads so far. wine_run.sh and Wine's
    loader exec one another, so the process started is the program's."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(schedstat) as line:
            total += int(line.read().split()[0])
    return total / 1e6


def one_run(program, env, conn):
    """Milliseconds to the main window mapped, the processor time used by
    then, and milliseconds to its first complete frame."""
    started = time.monotonic()
    process = start_watched([WINE_RUN, program], env, conn)
    try:
        window, report = wait_for_main_window(conn, process)
        elapsed = (time.monotonic() - started) * 1000
        processor = processor_milliseconds(process.pid)
        frames = frames_until_idle(conn, window, report, started)
        return elapsed, processor, first_complete_frame(frames, pixels(window)) * 1000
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
    conn.damage_query_version()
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
    wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    print(f"{rounds} interleaved rounds under {wine}")
    print(f"{'program':<14} {'median map (ms)':>16} {'min':>7} {'max':>7} {'median frame (ms)':>18} {'min':>7} "
          f"{'max':>7} {'median CPU (ms)':>16}")
    medians, frame_medians, processor = {}, {}, {}
    for name, runs in times.items():
        starts = [start for start, _, _ in runs]
        frames = [frame for _, _, frame in runs]
        medians[name] = statistics.median(starts)
        frame_medians[name] = statistics.median(frames)
        processor[name] = statistics.median(used for _, used, _ in runs)
        print(f"{name:<14} {medians[name]:>16.1f} {min(starts):>7.1f} {max(starts):>7.1f} "
              f"{frame_medians[name]:>18.1f} {min(frames):>7.1f} {max(frames):>7.1f} {processor[name]:>16.1f}")
    subject = programs[0][0]
    for name, _ in programs[1:]:
        pairs = list(zip(times[subject], times[name]))
        within_rounds = statistics.median(mine[0] / theirs[0] for mine, theirs in pairs)
        frame_within_rounds = statistics.median(mine[2] / theirs[2] for mine, theirs in pairs)
        print(f"{subject} / {name}: map {medians[subject] / medians[name]:.3f}x, "
              f"within a round {within_rounds:.3f}x; frame {frame_medians[subject] / frame_medians[name]:.3f}x, "
              f"within a round {frame_within_rounds:.3f}x; CPU {processor[subject] / processor[name]:.3f}x")


if __name__ == "__main__":
    main()
