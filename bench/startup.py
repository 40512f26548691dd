#!/usr/bin/python3
"""Times programs from exec to their first visible window under Xvfb, runs
interleaved, and measures the idle window's resident memory.

  bench/startup.py [RUNS] NAME=COMMAND ...

Each run starts one program, waits for the MapNotify of its first top-level
window on the root (there is no window manager, so mapping is showing), and
after that reads its VmRSS once the window has idled for half a second.
Prints the median start-up time and resident memory per program."""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from x11_session import start_xvfb  # noqa: E402


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(command, display_name, conn):
    root = conn.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    conn.sync()
    while conn.pending_events():
        conn.next_event()
    env = dict(os.environ, DISPLAY=display_name)
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL)
    try:
        while True:
            event = conn.next_event()
            if event.type == X.MapNotify and event.event == root and not event.override:
                elapsed = time.monotonic() - started
                break
        time.sleep(0.5)
        memory = resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    return elapsed * 1000, memory / 1024


def main():
    arguments = sys.argv[1:]
    runs = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 10
    programs = [(a.split("=", 1)[0], a.split("=", 1)[1].split()) for a in arguments]
    server, display_name = start_xvfb("1280x1024x24")
    conn = display.Display(display_name)
    results = {name: ([], []) for name, _ in programs}
    try:
        for name, command in programs:  # one warm-up each, not counted
            one_run(command, display_name, conn)
        for _ in range(runs):
            for name, command in programs:
                milliseconds, mebibytes = one_run(command, display_name, conn)
                results[name][0].append(milliseconds)
                results[name][1].append(mebibytes)
    finally:
        conn.close()
        server.terminate()
        server.wait()
    print(f"{'program':<12} {'median start (ms)':>18} {'min':>7} {'max':>7} {'median RSS (MiB)':>17}")
    for name, (times, memory) in results.items():
        print(f"{name:<12} {statistics.median(times):>18.1f} {min(times):>7.1f} {max(times):>7.1f} "
              f"{statistics.median(memory):>17.1f}")


if __name__ == "__main__":
    main()
