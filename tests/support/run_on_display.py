#!/usr/bin/python3
"""Runs a test program on a private X server (Xvfb) with its own session bus
and its own XDG_RUNTIME_DIR, ends them after it, and exits with its exit code.

Run as:  run_on_display.py PROGRAM [ARGUMENTS...]"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session import start_xvfb  # noqa: E402

RUN_DEADLINE = 100  # seconds for the whole program


def main():
    server, display_name = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="runtime-")
    try:
        env = dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        code = subprocess.call(["dbus-run-session", "--", *sys.argv[1:]], env=env, stdin=subprocess.DEVNULL,
                               timeout=RUN_DEADLINE)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(runtime)
    sys.exit(code)


if __name__ == "__main__":
    main()
