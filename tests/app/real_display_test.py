#!/usr/bin/python3
"""The real program on a real X server (Xvfb, no window manager): its window
appears with its caption, WM_CLASS carries the application title, and it
ends with exit code 0 when closed as a window manager closes windows (a
WM_DELETE_WINDOW message) and on SIGTERM. Run by Debian's python3, which has
python3-xlib."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

DEADLINE = 20  # seconds for any one state to be reached


def wait_for(what, probe):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        result = probe()
        if result:
            return result
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}")


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise AssertionError("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def find_window(conn, caption):
    net_wm_name = conn.intern_atom("_NET_WM_NAME")
    utf8 = conn.intern_atom("UTF8_STRING")

    def walk(window):
        for child in window.query_tree().children:
            name = child.get_full_property(net_wm_name, utf8)
            attributes = child.get_attributes()
            if name and name.value.decode() == caption and attributes.map_state == X.IsViewable:
                return child
            found = walk(child)
            if found:
                return found
        return None

    return walk(conn.screen().root)


def close_as_window_manager(conn, window):
    protocols = conn.intern_atom("WM_PROTOCOLS")
    delete = conn.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    conn.flush()


def run_case(program, display_name, expected_class, end):
    env = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    conn = display.Display(display_name)
    try:
        window = wait_for("the main window", lambda: find_window(conn, "Вычислон"))
        instance, klass = window.get_wm_class()
        assert klass == expected_class, (instance, klass)
        geometry = window.get_geometry()
        assert (geometry.width, geometry.height) == (500, 292), geometry
        if end == "close":
            close_as_window_manager(conn, window)
        else:
            process.send_signal(signal.SIGTERM)
        code = process.wait(timeout=DEADLINE)
        assert code == 0, f"exit code {code}"
    finally:
        if process.poll() is None:
            process.kill()
        conn.close()
    print(f"ok: {os.path.basename(program)} has class {expected_class!r} and ends with 0 by {end}")


def main():
    program = os.path.abspath(sys.argv[1])
    server, display_name = start_xvfb()
    folder = tempfile.mkdtemp()
    try:
        run_case(program, display_name, "vychislon", "close")
        run_case(program, display_name, "vychislon", "sigterm")
        # The title comes from the file's own name; a copy, since the program's
        # path resolves symbolic links. A full stop in the folder does not count.
        os.mkdir(os.path.join(folder, "My.Apps"))
        for name, title in (("MYTOOL.EXE", "Mytool"), ("My.Tool.exe", "My")):
            copy = os.path.join(folder, "My.Apps", name)
            shutil.copy(program, copy)
            run_case(copy, display_name, title, "close")
    finally:
        shutil.rmtree(folder)
        server.terminate()
        server.wait()
    print("4 passed, 0 failed")


if __name__ == "__main__":
    main()
