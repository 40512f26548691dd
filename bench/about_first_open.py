#!/usr/bin/python3
"""Times the About window's first opening, from the key that opens it to its
first complete frame, against a bare QDialog opened the same way
(bench/bare_dialog.cpp), in interleaved rounds under Xvfb.

  bench/about_first_open.py [ROUNDS [PROGRAM]]

PROGRAM is build/src/app/vychislon unless given.

Each run starts the program as bench/startup.py does, waits until its main
window has shown its finished pixels and idled for half a second, opens the
menu that holds the About command from the keyboard (the calculator: F10,
Right, Enter; the bare window: F10) and presses Enter on the command. From
that press on, every change to the new window's pixels is recorded; the
first complete frame is the first after which it showed its finished pixels.
Prints the median, spread and ratio."""
import os
import statistics
import sys
import time

from Xlib import X, XK
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PROGRAMS = [
    ("vychislon", [os.path.join(ROOT, "build/src/app/vychislon")], ["F10", "Right", "Return"]),
    ("bare_dialog", [os.path.join(ROOT, "build/bench/bare_dialog")], ["F10"]),
]


def press(conn, name):
    keycode = conn.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(conn, X.KeyPress, keycode)
    xtest.fake_input(conn, X.KeyRelease, keycode)
    conn.sync()


def wait_for_map(conn, deadline, override):
    root = conn.screen().root
    while time.monotonic() < deadline:
        if not conn.pending_events():
            time.sleep(0.0002)
            continue
        event = conn.next_event()
        if event.type == X.MapNotify and event.event == root and bool(event.override) == override:
            return event.window
    raise SystemExit("no window was mapped in time")


def one_run(command, keys, env, conn):
    """Milliseconds from the Enter on the command to the new window's first complete frame."""
    started = time.monotonic()
    process = startup.start_watched(command, env, conn)
    try:
        window, report = startup.wait_for_first_map(conn)
        startup.frames_until_idle(conn, window, report, started)
        geometry = window.get_geometry()
        conn.screen().root.warp_pointer(geometry.x + geometry.width // 2, geometry.y + geometry.height // 2)
        for key in keys:  # each once the previous one has been handled
            press(conn, key)
            time.sleep(0.1)
        wait_for_map(conn, time.monotonic() + 10, override=True)  # the menu
        time.sleep(startup.IDLE_SECONDS)
        opened = time.monotonic()
        press(conn, "Return")
        dialog = wait_for_map(conn, opened + 10, override=False)
        dialog_report = dialog.damage_create(startup.damage.DamageReportNonEmpty)
        conn.sync()
        frames = startup.frames_until_idle(conn, dialog, dialog_report, opened)
        finished = startup.pixels(dialog)
    finally:
        process.terminate()
        process.wait()
    return startup.first_complete_frame(frames, finished) * 1000


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    if len(sys.argv) > 2:
        PROGRAMS[0] = (PROGRAMS[0][0], [sys.argv[2]], PROGRAMS[0][2])
    results = {name: [] for name, _, _ in PROGRAMS}
    with startup.private_desktop([name for name, _, _ in PROGRAMS]) as (conn, environments):
        for name, command, keys in PROGRAMS:  # one warm-up each, not counted
            one_run(command, keys, environments[name], conn)
        for round_number in range(rounds):
            first = round_number % len(PROGRAMS)
            for name, command, keys in PROGRAMS[first:] + PROGRAMS[:first]:
                results[name].append(one_run(command, keys, environments[name], conn))
    print(f"{rounds} interleaved rounds; ms from the Enter to the first complete frame (median, then min, quartiles, max)")
    for name, times in results.items():
        print(f"{name:<12} {statistics.median(times):>6.2f} {startup.spread(times)}")
    subject, anchor = PROGRAMS[0][0], PROGRAMS[1][0]
    print(f"{subject} / {anchor}: {statistics.median(results[subject]) / statistics.median(results[anchor]):.3f}x")


if __name__ == "__main__":
    main()
