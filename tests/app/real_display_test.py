#!/usr/bin/python3
"""The real program on a real X server (Xvfb, no window manager): its window
appears with its caption, WM_CLASS carries the application title, and it
ends with exit code 0 when closed as a window manager closes windows (a
WM_DELETE_WINDOW message), by "Выход" in its context menu, and on SIGTERM. Run by Debian's python3, which has
python3-xlib."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x11_session import DEADLINE, click_at, close_as_window_manager, find_window, start_xvfb, wait_for  # noqa: E402


def exit_by_context_menu(conn, window):
    """A right-click on the window's free area, then the menu's second item."""
    origin = window.translate_coords(conn.screen().root, 0, 0)
    click_at(conn, -origin.x + 300, -origin.y + 150, button=3)

    def menu():
        for child in conn.screen().root.query_tree().children:
            attributes = child.get_attributes()
            if attributes.override_redirect and attributes.map_state == X.IsViewable:
                return child
        return None

    popup = wait_for("the context menu", menu)
    geometry = popup.get_geometry()
    click_at(conn, geometry.x + geometry.width // 2, geometry.y + geometry.height * 3 // 4)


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
        elif end == "context menu":
            exit_by_context_menu(conn, window)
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
        run_case(program, display_name, "vychislon", "context menu")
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
    print("5 passed, 0 failed")


if __name__ == "__main__":
    main()
