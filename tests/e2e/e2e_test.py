#!/usr/bin/python3
"""End to end on a real display, driven from outside as a screen reader
would: the calculator under Xvfb, its accessibility tree read and used
through AT-SPI on a private session bus. Types two numbers, calculates both
ways, hearing each result announced while the focus stays on the button,
keeps a log, provokes a division by zero and reads the error box, opens
and closes the About window, and ends with "Выход", expecting exit code 0.

Run as:  e2e_test.py PROGRAM   (it starts Xvfb and the bus itself; real
keys go through XTest, on keys bound to the Cyrillic letters before the
program starts: see x11_keyboard.py)
Every wait polls for a state with a deadline; nothing sleeps blindly."""
import json
import os
import queue
import shutil
import signal
import subprocess
import sys
import threading
import time

from x11_keyboard import Keyboard

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402
from private_display import private_display  # noqa: E402
from x11_session import DEADLINE, click_at, close_as_window_manager, find_window, wait_for  # noqa: E402


def inside_session(program):
    """Runs on the private display, with its session bus."""
    import pyatspi
    from Xlib import display

    conn = display.Display()
    keyboard = Keyboard(conn, "Ум")
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # What a screen reader hears: the events the program sends, listened to
    # from before it starts.
    listener = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                  "event_listener.py")],
                                stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
    events = queue.Queue()
    threading.Thread(target=lambda: [events.put(line) for line in listener.stdout], daemon=True).start()
    try:
        ready = events.get(timeout=DEADLINE)
    except queue.Empty:
        ready = None
    if ready != "ready\n":
        listener.kill()
        launcher.terminate()
        raise AssertionError("the AT-SPI event listener did not start")
    # Russian regional settings: the decimal separator is a comma (Qt's own
    # locale data, nothing to install).
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    checks = Checks()
    check = checks.check

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == os.path.basename(program):
                return app
        return None

    def find_all(root, role, name=None):
        return pyatspi.findAllDescendants(
            root, lambda n: n.getRole() == role and (name is None or n.name == name))

    def find(root, role, name=None, index=0):
        found = find_all(root, role, name)
        return found[index] if len(found) > index else None

    def frame(caption):
        app = application()
        return next((w for w in app if w is not None and w.name == caption
                     and w.getState().contains(pyatspi.STATE_SHOWING)), None) if app else None

    def press(node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)

    def set_text(node, text):
        node.queryEditableText().setTextContents(text)

    def text_of(node):
        return node.queryText().getText(0, -1)

    def click(node):
        """A real click at the middle of a showing node, through XTest: for
        items whose action opens a modal window, since an AT-SPI action call
        gets its reply only when the handler returns."""
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        click_at(conn, extents.x + extents.width // 2, extents.y + extents.height // 2)

    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def announced(text):
        """Whether an event a screen reader reads out for an object without
        the focus (a notification being shown) brought `text`, by the
        deadline; the events before it are passed over."""
        end = time.monotonic() + DEADLINE
        while (left := end - time.monotonic()) > 0:
            try:
                event = json.loads(events.get(timeout=left))
            except queue.Empty:
                break
            if (event["type"] == "object:state-changed:showing" and event["detail1"] == 1
                    and event["role"] == "notification" and event["name"] == text):
                return True
        return False

    try:
        main = wait_for("the main window in the accessibility tree", lambda: frame("Вычислон"))
        first = wait_for("Первое число", lambda: find(main, pyatspi.ROLE_TEXT, "Первое число"))
        second = find(main, pyatspi.ROLE_TEXT, "Второе число")
        buttons = find_all(main, pyatspi.ROLE_PUSH_BUTTON, "Посчитать")
        check(len(buttons) == 2, "two Calculate buttons")
        radio_way, list_way = buttons  # in tab order: Button1 first

        set_text(first, "1")
        set_text(second, "3")
        check(text_of(first) == "1" and text_of(second) == "3", "typed both operands")
        divide = find(main, pyatspi.ROLE_RADIO_BUTTON, "Разделить")
        group = divide.parent
        check(group.name == "Действие" and group.childCount == 4
              and [group[i].name for i in range(4)] == ["Сложить", "Вычесть", "Умножить", "Разделить"],
              f"the radio buttons are the group {group.name!r} ({group.getRoleName()})")
        press(divide)
        check(radio_way.description == "Посчитать действие, выбранное переключателем"
              and list_way.description == "Посчитать действие, выбранное в списке",
              f"the buttons are told apart by their descriptions: {radio_way.description!r}, {list_way.description!r}")
        click(radio_way)  # a real click, which leaves the focus on the button
        result = "Результат = 0,333333333333333"
        check(announced(result), f"the radio-button way's {result!r} is announced")
        checks.eventually(f"radio-button way shows {result!r}", lambda: find(main, pyatspi.ROLE_NOTIFICATION, result))
        check(radio_way.getState().contains(pyatspi.STATE_FOCUSED), "the focus stayed on the button")

        press(list_way)  # the list is at Сложить
        check(announced("Результат = 4"), "the list way's 'Результат = 4' is announced")
        press(list_way)
        check(announced("Результат = 4"), "the same result again is announced again")

        # Real keys into the drop-down list: "Ум" completes to Умножить.
        combo = find(main, pyatspi.ROLE_COMBO_BOX)
        click(find(combo, pyatspi.ROLE_TEXT))
        # Typed ahead while the program is held busy: the keys must still
        # arrive as typed once it goes on, whatever its pace.
        process.send_signal(signal.SIGSTOP)
        try:
            keyboard.chord("Control_L", "a")
            keyboard.type("Ум")
        finally:
            process.send_signal(signal.SIGCONT)
        wait_for("the completion", lambda: text_of(find(combo, pyatspi.ROLE_TEXT)) == "Умножить")
        press(list_way)
        checks.eventually("typing Ум selects Умножить: the list way shows 'Результат = 3'",
                          lambda: find(main, pyatspi.ROLE_NOTIFICATION, "Результат = 3"))

        press(find(main, pyatspi.ROLE_CHECK_BOX, "Вести лог"))
        wait_for("the log box ticked",
                 lambda: find(main, pyatspi.ROLE_CHECK_BOX, "Вести лог").getState().contains(pyatspi.STATE_CHECKED))
        press(radio_way)
        log = find(main, pyatspi.ROLE_LIST, "Лог")
        line = wait_for("a log line", lambda: find(log, pyatspi.ROLE_LIST_ITEM))
        check(line.name == result, f"the log line reads {line.name!r}")

        set_text(second, "0")
        press(radio_way)
        box = wait_for("the error box", lambda: next(
            (w for w in application() if w is not None and w.getRole() == pyatspi.ROLE_ALERT
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))
        title = os.path.basename(program)
        check(box.name == title, f"the error box is captioned {box.name!r}")
        message = find(box, pyatspi.ROLE_LABEL, "Floating point division by zero.")
        check(message is not None, "the error box says 'Floating point division by zero.'")
        # A screen reader says the alert's name, its description and the
        # names inside it: the message must be among them once.
        told = [box.name, box.description] + [node.name for node in pyatspi.findAllDescendants(box, lambda node: True)]
        check(sum("Floating point division by zero." in said for said in told) == 1,
              f"the error box gives its message once: {told!r}")
        press(find(box, pyatspi.ROLE_PUSH_BUTTON))
        wait_for("the error box to close", lambda: not box.getState().contains(pyatspi.STATE_SHOWING)
                 or box not in list(application()))
        check(find(main, pyatspi.ROLE_NOTIFICATION, result) is not None, "the label kept its result after the failure")
        check(len(find_all(log, pyatspi.ROLE_LIST_ITEM)) == 1, "the log got no line for the failure")

        click(find(main, pyatspi.ROLE_MENU_ITEM, "Помощь"))
        item = wait_for("the Помощь menu", lambda: showing(find(main, pyatspi.ROLE_MENU_ITEM, "О программе"))
                        and find(main, pyatspi.ROLE_MENU_ITEM, "О программе"))
        click(item)
        about = wait_for("the About window", lambda: frame("О программе"))
        check(find(about, pyatspi.ROLE_PUSH_BUTTON, "BitBtn1") is not None, "the About window shows BitBtn1")
        window = wait_for("the About window on the display", lambda: find_window(conn, "О программе"))
        close_as_window_manager(conn, window)
        checks.eventually("the About window closed by its close request, the main window still shown",
                          lambda: frame("О программе") is None and frame("Вычислон") is not None)

        press(find(main, pyatspi.ROLE_MENU_ITEM, "Выход"))
        code = process.wait(timeout=DEADLINE)
        check(code == 0, f"Выход ended the program with exit code {code}")
    finally:
        if process.poll() is None:
            process.kill()
        listener.kill()
        listener.wait()
        launcher.terminate()
        conn.close()
    checks.summary()


def main():
    program = shutil.which(sys.argv[1]) or os.path.abspath(sys.argv[1])
    with private_display() as env:
        # The accessibility bus and the program's connection to it come from
        # the environment when they start.
        os.environ.update(env)
        inside_session(program)


if __name__ == "__main__":
    main()
