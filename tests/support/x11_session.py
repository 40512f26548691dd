"""A private X server and the window-manager side of X11, for the tests and
benchmarks that run the real program: start Xvfb, find a top-level window by
its caption, close a window as a window manager does, wait for a state."""
import os
import select
import subprocess
import time

from Xlib import X, protocol

DEADLINE = 20  # seconds for any one state to be reached


def poll(probe, deadline=DEADLINE):
    """Polls `probe` until it returns something true; returns that, or at the
    deadline None and the last exception. Exceptions count as not yet."""
    end = time.monotonic() + deadline
    last_error = None
    while time.monotonic() < end:
        try:
            result = probe()
            if result:
                return result, None
        except Exception as error:  # the state is still being built
            last_error = error
        time.sleep(0.02)
    return None, last_error


def wait_for(what, probe, deadline=DEADLINE):
    """Waits for a state that a test needs in order to go on: `probe`'s true result."""
    result, last_error = poll(probe, deadline)
    if not result:
        raise AssertionError(f"timed out waiting for {what} ({last_error})")
    return result


def read_announcement(server, read, what, deadline=DEADLINE):
    """The first line that `server`, starting, writes to the pipe end `read`,
    which is then closed; a server that ends or keeps silent is ended and
    fails the run."""
    end = time.monotonic() + deadline
    line = b""
    try:
        while not line.endswith(b"\n"):
            left = end - time.monotonic()
            chunk = os.read(read, 256) if left > 0 and select.select([read], [], [], left)[0] else b""
            if not chunk:
                server.kill()
                server.wait()
                raise AssertionError(f"{what} did not start")
            line += chunk
    finally:
        os.close(read)
    return line.decode().strip()


def start_xvfb(size="1024x768x24"):
    """Starts Xvfb on a free display; returns the server process and the display name.
    -noreset: by default the server resets when its last client leaves, and a
    client that connects meanwhile is refused."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    return server, ":" + read_announcement(server, read, "Xvfb")


def find_window(conn, caption):
    """The viewable window whose _NET_WM_NAME is `caption`, or None."""
    net_wm_name, utf8 = conn.intern_atom("_NET_WM_NAME"), conn.intern_atom("UTF8_STRING")

    def walk(window):
        for child in window.query_tree().children:
            name = child.get_full_property(net_wm_name, utf8)
            if name and name.value.decode() == caption and child.get_attributes().map_state == X.IsViewable:
                return child
            found = walk(child)
            if found:
                return found
        return None

    return walk(conn.screen().root)


def click_at(conn, x, y, button=1):
    """A real click at a place of the screen, through the XTest extension."""
    from Xlib.ext import xtest
    conn.screen().root.warp_pointer(x, y)
    xtest.fake_input(conn, X.ButtonPress, button)
    xtest.fake_input(conn, X.ButtonRelease, button)
    conn.sync()


def close_as_window_manager(conn, window):
    """Sends WM_DELETE_WINDOW, as a window manager's close box does."""
    protocols, delete = conn.intern_atom("WM_PROTOCOLS"), conn.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    conn.flush()
