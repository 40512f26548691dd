"""A display of the run's own for a test of the real program: a private X
server (Xvfb), a session bus and an XDG_RUNTIME_DIR, made for the run and
ended after it, so that nothing of the machine's own desktop takes part."""
import contextlib
import os
import select
import shutil
import subprocess
import tempfile

from x11_session import DEADLINE, start_xvfb


def start_session_bus(env):
    """Starts a session bus; returns the daemon process and its address."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if not select.select([bus.stdout], [], [], DEADLINE)[0]:
        bus.kill()
        bus.wait()
        raise AssertionError("the session bus did not start")
    return bus, bus.stdout.readline().decode().strip()


@contextlib.contextmanager
def private_display(size="1024x768x24"):
    """Yields the environment for programs on the private display."""
    server, display_name = start_xvfb(size)
    runtime = tempfile.mkdtemp(prefix="vychislon-runtime-")
    bus = None
    try:
        env = dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(env)
        yield env
    finally:
        if bus:
            bus.terminate()
            bus.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)
