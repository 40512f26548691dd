#!/usr/bin/python3
"""Times programs from exec to their first visible window under Xvfb, runs
interleaved, and measures the idle window's resident memory.

  bench/startup.py [ROUNDS] NAME=COMMAND ...
  bench/startup.py --instructions NAME=COMMAND ...

The programs start as a desktop starts them: each has a session bus of its
own, already running (without one libdbus tries to autolaunch a bus, which
costs a Qt program about a tenth of its start), and a runtime directory; the
X server must have its core fonts (a program that loads core fonts and finds
none starts several times faster than on any desktop).

Each run starts one program, waits for the MapNotify of its first top-level
window on the root (there is no window manager, so mapping is showing), and
after that reads its VmRSS once the window has idled for half a second. The
rounds rotate which program goes first. Prints the median start-up time and
resident memory per program, and each median over the first program's.

With --instructions each program runs once under callgrind instead, which
stops counting at the first map: the instructions to the first window, and
how many fontconfig searches (FcFontSort, FcFontMatch) they made, figures
that repeat from run to run where times do not."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_display import start_session_bus  # noqa: E402
from x11_session import start_xvfb  # noqa: E402


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def start_watched(command, env, conn):
    """Starts `command` once the root's map events are watched."""
    root = conn.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    conn.sync()
    while conn.pending_events():
        conn.next_event()
    return subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL)


def wait_for_first_map(conn):
    root = conn.screen().root
    while True:
        event = conn.next_event()
        if event.type == X.MapNotify and event.event == root and not event.override:
            return


def one_run(command, env, conn):
    started = time.monotonic()
    process = start_watched(command, env, conn)
    try:
        wait_for_first_map(conn)
        elapsed = time.monotonic() - started
        time.sleep(0.5)
        memory = resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    return elapsed * 1000, memory / 1024


def callgrind_counts(path, functions):
    """The total instructions and the calls made to each of `functions`."""
    names, calls, callee, total = {}, dict.fromkeys(functions, 0), None, 0
    with open(path) as profile:
        for line in profile:
            if line.startswith(("fn=", "cfn=")):
                number, _, name = line.split("=", 1)[1].strip().partition(" ")
                names.setdefault(number, name)
                callee = names[number] if line.startswith("cfn=") else None
            elif line.startswith("calls=") and callee in calls:
                calls[callee] += int(line.split("=", 1)[1].split()[0])
            elif line.startswith("totals:"):
                total = int(line.split()[1])
    return total, calls


def count_instructions(command, env, conn):
    """Runs `command` under callgrind, which stops counting at the first map."""
    with tempfile.TemporaryDirectory() as scratch:
        profile = os.path.join(scratch, "callgrind.out")
        process = start_watched(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}"] + command,
                                env, conn)
        try:
            wait_for_first_map(conn)
            control = subprocess.Popen(["callgrind_control", "--instr=off", str(process.pid)],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Valgrind reads the command when the program next runs: pointer
            # motion wakes it from its idle wait.
            root = conn.screen().root
            for step in range(200):
                if control.poll() is not None:
                    break
                root.warp_pointer(step % 2, 0)
                conn.sync()
                time.sleep(0.05)
            if control.wait(timeout=10) != 0:
                raise SystemExit("callgrind_control failed")
        finally:
            process.terminate()
            process.wait()
        return callgrind_counts(profile, ["FcFontSort", "FcFontMatch"])


def main():
    arguments = sys.argv[1:]
    instructions = bool(arguments) and arguments[0] == "--instructions"
    if instructions:
        arguments.pop(0)
    rounds = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 40
    programs = [(a.split("=", 1)[0], a.split("=", 1)[1].split()) for a in arguments]
    server, display_name = start_xvfb("1280x1024x24")
    conn = display.Display(display_name)
    buses = []
    results = {name: ([], []) for name, _ in programs}
    try:
        if not conn.list_fonts("-misc-fixed-*", 1):
            raise SystemExit("the X server has no core fonts: apt-get install xfonts-base")
        environments = {}
        for name, _ in programs:
            runtime_dir = tempfile.mkdtemp(prefix=f"startup-{name}-")
            bus, address = start_session_bus(runtime_dir)
            buses.append((bus, runtime_dir))
            environments[name] = dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=runtime_dir,
                                      DBUS_SESSION_BUS_ADDRESS=address)
        if instructions:
            for name, command in programs:
                total, calls = count_instructions(command, environments[name], conn)
                print(f"{name:<12} {total:>13,} instructions to the first map, "
                      + ", ".join(f"{function} {count}" for function, count in calls.items()))
            return
        for name, command in programs:  # one warm-up each, not counted
            one_run(command, environments[name], conn)
        for round_number in range(rounds):
            first = round_number % len(programs)
            for name, command in programs[first:] + programs[:first]:
                milliseconds, mebibytes = one_run(command, environments[name], conn)
                results[name][0].append(milliseconds)
                results[name][1].append(mebibytes)
    finally:
        conn.close()
        server.terminate()
        server.wait()
        for bus, runtime_dir in buses:
            bus.terminate()
            bus.wait()
            shutil.rmtree(runtime_dir, ignore_errors=True)
    medians = {name: (statistics.median(times), statistics.median(memory)) for name, (times, memory) in results.items()}
    print(f"{rounds} interleaved rounds")
    print(f"{'program':<12} {'median start (ms)':>18} {'min':>7} {'max':>7} {'median RSS (MiB)':>17}")
    for name, (times, memory) in results.items():
        print(f"{name:<12} {medians[name][0]:>18.1f} {min(times):>7.1f} {max(times):>7.1f} {medians[name][1]:>17.1f}")
    subject = programs[0][0]
    for name, _ in programs[1:]:
        print(f"{subject} / {name}: start {medians[subject][0] / medians[name][0]:.3f}x, "
              f"RSS {medians[subject][1] / medians[name][1]:.3f}x")


if __name__ == "__main__":
    main()
