"""A display of the run's own for a test of the real program: a private X
server (Xvfb), a session bus and an XDG_RUNTIME_DIR, made for the run and
ended after it, so that nothing of the machine's own desktop takes part."""
import contextlib
import os
import shutil
import subprocess
import tempfile

from x11_session import read_announcement, start_xvfb


def start_session_bus(runtime_dir):
    """A private session bus; returns the daemon and its address."""
    read, write = os.pipe()
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                              pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, env=dict(os.environ, XDG_RUNTIME_DIR=runtime_dir))
    os.close(write)
    return daemon, read_announcement(daemon, read, "dbus-daemon")


@contextlib.contextmanager
def private_display(size="1024x768x24"):
    """Yields the environment for programs on the private display."""
    server, display_name = start_xvfb(size)
    runtime = tempfile.mkdtemp(prefix="vychislon-runtime-")
    bus = None
    try:
        bus, address = start_session_bus(runtime)
        yield dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS=address,
                   QT_QPA_PLATFORM="xcb")
    finally:
        if bus:
            bus.terminate()
            bus.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)
