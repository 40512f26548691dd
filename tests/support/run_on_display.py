#!/usr/bin/python3
"""Runs a test program on a private X server (Xvfb) with its own session bus
and its own XDG_RUNTIME_DIR, under a window manager when told (openbox or
i3), ends them after it, and exits with its exit code.

Run as:  run_on_display.py [--window-manager NAME] PROGRAM [ARGUMENTS...]"""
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


def run_under_window_manager(name, command, env):
    from Xlib import display  # Debian's own interpreter has python3-xlib; only this way needs it
    from desktop_session import DesktopSession

    conn = display.Display(env["DISPLAY"])
    try:
        session = DesktopSession(conn, env["DISPLAY"], name, base_env=env)
        try:
            return run(command, session.env)
        finally:
            session.close()
    finally:
        conn.close()


def main():
    command = sys.argv[1:]
    window_manager = None
    if command[:1] == ["--window-manager"]:
        window_manager, command = command[1], command[2:]
    with private_display() as env:
        code = run_under_window_manager(window_manager, command, env) if window_manager else run(command, env)
    sys.exit(code)


if __name__ == "__main__":
    main()
