#!/usr/bin/python3
"""The real program from the keyboard alone, on a real X server with a window
manager (openbox), with real key presses (XTest): Enter on the focused
«Посчитать», «Посчитать» from the menu bar and from the context-menu key,
the context menu at the visible corner of a scrolled client area, F10 and
the arrows to «О программе», Alt+F4 to close the About window, and a lone
Alt to «Выход», which ends the program with exit code 0.
With both operands empty, «Посчитать» shows its error box: that box is how
the test sees that a command ran. Every wait polls for a state with a
deadline. Run by Debian's python3, which has python3-xlib."""
import os
import sys

from Xlib import display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402
from desktop_session import DesktopSession, end_process_group  # noqa: E402
from x11_session import DEADLINE, find_window, start_xvfb, wait_for  # noqa: E402


def run(program, conn, session, checks):
    check = checks.check
    process = session.start(program)
    keys = session.keys
    title = os.path.basename(program)  # the error box's caption

    def active(window):
        return wait_for(f"{window.get_wm_name()!r} to be active", lambda: session.active_window() == window.id)

    def error_box_ran(what):
        """Waits for the error box that an empty operand gives, and closes it with Enter."""
        # An open menu has the same caption.
        wait_for("the menu to close", lambda: session.open_popup() is None)
        box = checks.eventually(f"{what} ran: its error box opened", lambda: find_window(conn, title))
        active(box)
        keys("Return")
        wait_for("the error box to close", lambda: find_window(conn, title) is None)
        active(main)

    def popup():
        return wait_for("a menu to open", lambda: session.open_popup())

    try:
        main = wait_for("the main window", lambda: find_window(conn, "Вычислон"))
        active(main)

        keys("Tab", "Tab", "Return")  # Edit1, Edit2, Button1
        error_box_ran("Enter on the focused Посчитать")

        keys("F10", "Return")
        file_menu = popup()
        keys("Return")
        error_box_ran("Файл, Посчитать by F10 and Enter")

        # Button1 has the focus: the context-menu key opens at the client
        # area's top-left corner, below the menu bar.
        origin = main.translate_coords(conn.screen().root, 0, 0)  # the root's origin, seen from the window
        keys("Menu")
        corner = popup()
        check(corner.x == -origin.x and corner.y > -origin.y,
              f"the context menu opened at {corner.x},{corner.y}: the window's left edge, below its top "
              f"{-origin.y}")
        keys("Down", "Return")  # a menu opened by a key has no item highlighted
        error_box_ran("the context menu's Посчитать by the context-menu key")

        # Smaller than the controls, then scrolled by moving the focus down
        # to the log box: the menu opens at the same corner of the screen.
        main.configure(width=300, height=200)
        conn.sync()
        wait_for("the smaller window", lambda: main.get_geometry().height == 200)
        keys("Tab", "Tab")  # RadioButton1, CheckBox1
        keys("Menu")
        scrolled = popup()
        check((scrolled.x, scrolled.y) == (corner.x, corner.y),
              f"scrolled, the context menu opened at {scrolled.x},{scrolled.y}, the visible corner")
        keys("Escape")
        wait_for("the context menu to close", lambda: session.open_popup() is None)

        keys("F10", "Right", "Return")
        help_menu = popup()
        check(help_menu.x > file_menu.x, "F10 and Right reach Помощь, and Enter opens it")
        keys("Return")
        about = checks.eventually("Enter on О программе opened the About window",
                                  lambda: find_window(conn, "О программе"))
        active(about)
        keys("alt+F4")
        checks.eventually("Alt+F4 closed the About window, the main window still shown",
                          lambda: find_window(conn, "О программе") is None and find_window(conn, "Вычислон"))
        active(main)

        keys("alt")  # a lone Alt press
        keys("Return")
        check(popup().x == file_menu.x, "a lone Alt reaches Файл, and Enter opens it")
        keys("Down", "Return")  # Выход
        code = process.wait(timeout=DEADLINE)
        check(code == 0, f"a lone Alt, Enter, Down, Enter (Выход) ended the program with exit code {code}")
    finally:
        end_process_group(process)


def main():
    program = os.path.abspath(sys.argv[1])
    server, display_name = start_xvfb()
    conn = display.Display(display_name)
    session = None
    checks = Checks()
    try:
        session = DesktopSession(conn, display_name)
        run(program, conn, session, checks)
    finally:
        if session:
            session.close()
        conn.close()
        server.terminate()
        server.wait()
    checks.summary()


if __name__ == "__main__":
    main()
