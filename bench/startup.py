#!/usr/bin/python3
"""Times programs from exec to their first window's first complete frame
under Xvfb, runs interleaved, and measures the idle window's resident memory.

  bench/startup.py [ROUNDS] NAME=COMMAND ...
  bench/startup.py --instructions NAME=COMMAND ...

The programs start as a desktop starts them: each has a session bus of its
own, already running (without one libdbus tries to autolaunch a bus, which
costs a Qt program about a tenth of its start), and a runtime directory; the
X server must have its core fonts (a program that loads core fonts and finds
none starts several times faster than on any desktop).

Each run starts one program and waits for the MapNotify of its first
top-level window on the root (there is no window manager, so mapping is
showing). From then on every change to the window's pixels (the X server's
damage reports) is recorded with a copy of the window; once the window has
idled for half a second its finished pixels and its VmRSS are read. The
first complete frame is the first change after which the window showed its
finished pixels (a blinking caret aside). The rounds rotate which program
goes first. Prints per program the median time to the map and to the first
complete frame with their spread, the median resident memory, and each
median over the first program's.

With --instructions each program runs once under callgrind instead, which
is stopped once the window shows the pixels that an ordinary run of the same
program finished with. Callgrind takes the stop only some time later, while
the program goes on (with what it leaves for after its first frame), so the
count ends where the last flush of the window's pixels to the X server
before the stop ends (a repaint after the first complete frame and before
the stop would count too): the instructions to the first complete frame,
and how many fontconfig searches (FcFontSort, FcFontMatch) they made,
figures that repeat from run to run where times do not."""
import contextlib
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_display import start_session_bus  # noqa: E402
from x11_session import start_xvfb  # noqa: E402

IDLE_SECONDS = 0.5
# A text field's caret may blink between two copies: pixels that differ by
# no more than a caret does still show the same frame.
CARET_PIXELS = 64
# What every Qt window's repaint ends with: its pixels handed to the X server.
FLUSH = "QBackingStore::flush*"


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
    """The first top-level window mapped, once the changes to its pixels are reported."""
    root = conn.screen().root
    while True:
        event = conn.next_event()
        if event.type == X.MapNotify and event.event == root and not event.override:
            window = event.window
            report = window.damage_create(damage.DamageReportNonEmpty)
            conn.sync()
            return window, report


def pixels(window):
    geometry = window.get_geometry()
    return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data


def same_frame(one, other):
    if one == other:
        return True
    if len(one) != len(other):
        return False
    step = 4  # 32 bits a pixel
    differing = 0
    for offset in range(0, len(one), step):
        if one[offset:offset + step] != other[offset:offset + step]:
            differing += 1
            if differing > CARET_PIXELS:
                return False
    return True


def frames_until_idle(conn, window, report, started, on_frame=None):
    """(time since `started`, pixels) after each change to the window's pixels,
    until none has come for IDLE_SECONDS. `on_frame` may end the watch early."""
    frames = [(time.monotonic() - started, pixels(window))]  # what was drawn before the report began
    if on_frame and on_frame(frames[-1][1]):
        return frames
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < IDLE_SECONDS:
        if not conn.pending_events():
            time.sleep(0.0002)
            continue
        event = conn.next_event()
        if event.type == conn.extension_event.DamageNotify:
            conn.damage_subtract(report)
            frames.append((time.monotonic() - started, pixels(window)))
            quiet_since = time.monotonic()
            if on_frame and on_frame(frames[-1][1]):
                break
    return frames


def first_complete_frame(frames, finished):
    return next(elapsed for elapsed, image in frames if same_frame(image, finished))


def one_run(command, env, conn):
    """(milliseconds to the map, to the first complete frame, MiB resident when idle, finished pixels)"""
    started = time.monotonic()
    process = start_watched(command, env, conn)
    try:
        window, report = wait_for_first_map(conn)
        mapped = time.monotonic() - started
        frames = frames_until_idle(conn, window, report, started)
        finished = pixels(window)
        memory = resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    return mapped * 1000, first_complete_frame(frames, finished) * 1000, memory / 1024, finished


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


def flushed_counts(profile, functions):
    """The instructions and calls of the parts that callgrind wrote at the end
    of each flush (profile.1, profile.2, ...); what ran after the last flush
    until the stop is left in `profile` itself, uncounted."""
    total, calls = 0, dict.fromkeys(functions, 0)
    for part in glob.glob(f"{glob.escape(profile)}.*"):
        part_total, part_calls = callgrind_counts(part, functions)
        total += part_total
        for function, count in part_calls.items():
            calls[function] += count
    return total, calls


def count_instructions(command, env, conn):
    """Runs `command` under callgrind: the instructions to the end of its first complete frame's flush."""
    finished = one_run(command, env, conn)[3]
    with tempfile.TemporaryDirectory() as scratch:
        profile = os.path.join(scratch, "callgrind.out")
        started = time.monotonic()
        process = start_watched(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}",
                                 f"--dump-after={FLUSH}"] + command, env, conn)
        try:
            window, report = wait_for_first_map(conn)
            frames = frames_until_idle(conn, window, report, started,
                                       on_frame=lambda image: same_frame(image, finished))
            if not same_frame(frames[-1][1], finished):
                raise SystemExit(f"{command[0]} never showed its finished window under callgrind")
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
        return flushed_counts(profile, ["FcFontSort", "FcFontMatch"])


@contextlib.contextmanager
def private_desktop(names):
    """A private Xvfb that reports changes to pixels, and a session bus and a
    runtime directory for each of `names`: (connection, environments)."""
    server, display_name = start_xvfb("1280x1024x24")
    conn = display.Display(display_name)
    buses = []
    try:
        if not conn.has_extension("DAMAGE"):
            raise SystemExit("the X server reports no pixel changes (no DAMAGE extension)")
        conn.damage_query_version()
        if not conn.list_fonts("-misc-fixed-*", 1):
            raise SystemExit("the X server has no core fonts: apt-get install xfonts-base")
        environments = {}
        for name in names:
            runtime_dir = tempfile.mkdtemp(prefix=f"bench-{name}-")
            bus, address = start_session_bus(runtime_dir)
            buses.append((bus, runtime_dir))
            environments[name] = dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=runtime_dir,
                                      DBUS_SESSION_BUS_ADDRESS=address)
        yield conn, environments
    finally:
        conn.close()
        server.terminate()
        server.wait()
        for bus, runtime_dir in buses:
            bus.terminate()
            bus.wait()
            shutil.rmtree(runtime_dir, ignore_errors=True)


def spread(values):
    quartiles = statistics.quantiles(values, n=4, method="inclusive")
    return f"{min(values):>6.1f} {quartiles[0]:>6.1f} {quartiles[2]:>6.1f} {max(values):>6.1f}"


def main():
    arguments = sys.argv[1:]
    instructions = bool(arguments) and arguments[0] == "--instructions"
    if instructions:
        arguments.pop(0)
    rounds = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 40
    programs = [(a.split("=", 1)[0], a.split("=", 1)[1].split()) for a in arguments]
    results = {name: ([], [], []) for name, _ in programs}
    with private_desktop([name for name, _ in programs]) as (conn, environments):
        if instructions:
            for name, command in programs:
                total, calls = count_instructions(command, environments[name], conn)
                print(f"{name:<12} {total:>13,} instructions to the first complete frame, "
                      + ", ".join(f"{function} {count}" for function, count in calls.items()))
            return
        for name, command in programs:  # one warm-up each, not counted
            one_run(command, environments[name], conn)
        for round_number in range(rounds):
            first = round_number % len(programs)
            for name, command in programs[first:] + programs[:first]:
                mapped, frame, mebibytes, _ = one_run(command, environments[name], conn)
                for values, value in zip(results[name], (mapped, frame, mebibytes)):
                    values.append(value)
    medians = {name: [statistics.median(values) for values in series] for name, series in results.items()}
    print(f"{rounds} interleaved rounds; times in ms (median, then min, quartiles, max), RSS in MiB")
    print(f"{'program':<12} {'map':>6} {'':>27}  {'frame':>6} {'':>27}  {'RSS':>5}")
    for name, (mapped, frame, memory) in results.items():
        print(f"{name:<12} {medians[name][0]:>6.1f} {spread(mapped)}  {medians[name][1]:>6.1f} {spread(frame)}"
              f"  {medians[name][2]:>5.1f}")
    subject = programs[0][0]
    for name, _ in programs[1:]:
        print(f"{subject} / {name}: map {medians[subject][0] / medians[name][0]:.3f}x, "
              f"frame {medians[subject][1] / medians[name][1]:.3f}x, "
              f"RSS {medians[subject][2] / medians[name][2]:.3f}x")


if __name__ == "__main__":
    main()
