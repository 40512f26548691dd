#!/usr/bin/python3
"""vychislon.exe under Wine driven as a user drives it, with real keys and
clicks (xdotool) on the caller's private display (run_on_display.py), in a
Wine prefix of its own; the windows' texts are read back by list_windows.exe in
the same prefix. 1 ÷ 3 is computed; 1 ÷ 0 shows the error box, captioned
with the application title (the program file's name with all but its first
letter lowered), which Enter closes; Помощь → О программе opens the About window, which
Alt+F4 closes; Файл → Выход chosen with the keyboard
ends the program with 0.
With VYCHISLON_SCREENSHOTS=DIR the screen is saved there (xwd) at each step.

Run as:  end_to_end_test.py VYCHISLON_EXE LIST_WINDOWS_EXE"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support")
WINE_RUN = os.path.join(SUPPORT, "wine_run.sh")
STEP_DEADLINE = 20  # seconds for each awaited change on the screen
MAIN_CAPTION = "Вычислон"
ABOUT_CAPTION = "О программе"
ERROR_BOX_CLASS = "#32770"


class Window:
    def __init__(self, line):
        fields = line.strip().split("\t")
        self.class_name, self.text = fields[0], fields[1]
        left, top, right, bottom = (int(n) for n in fields[2].split(","))
        self.centre = ((left + right) // 2, (top + bottom) // 2)
        self.children = []


def windows(list_windows):
    """The visible top-level windows, each with its children."""
    listing = subprocess.run([WINE_RUN, list_windows], capture_output=True, timeout=STEP_DEADLINE,
                             stdin=subprocess.DEVNULL)
    top_levels = []
    for line in listing.stdout.decode("utf-8").splitlines():
        if line.startswith("  "):
            top_levels[-1].children.append(Window(line))
        elif line:
            top_levels.append(Window(line))
    return top_levels


def await_windows(list_windows, condition, what):
    """Polls the windows until condition(windows) gives something, or fails."""
    deadline = time.monotonic() + STEP_DEADLINE
    while True:
        found = condition(windows(list_windows))
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"end_to_end_test.py: {what} not seen within {STEP_DEADLINE} s")
        time.sleep(0.2)


def main_window(top_levels):
    return next((w for w in top_levels if w.text == MAIN_CAPTION), None)


def child(window, class_name, text=None, index=0):
    matches = [c for c in window.children if c.class_name == class_name and (text is None or c.text == text)]
    return matches[index] if len(matches) > index else None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=STEP_DEADLINE)


def click(window):
    xdotool("mousemove", "--sync", str(window.centre[0]), str(window.centre[1]), "click", "1")


def screenshot(name):
    directory = os.environ.get("VYCHISLON_SCREENSHOTS")
    if directory:
        subprocess.run(["xwd", "-root", "-silent", "-out", os.path.join(directory, name + ".xwd")], check=True,
                       timeout=STEP_DEADLINE)


def label_shows(prefix):
    def condition(top_levels):
        form = main_window(top_levels)
        label = form and child(form, "Static", index=0)
        return label if label and label.text.startswith(prefix) and label.text != prefix else None
    return condition


def error_box(top_levels):
    return next((w for w in top_levels if w.class_name == ERROR_BOX_CLASS), None)


def run(program, list_windows, prefix):
    os.environ["VYCHISLON_WINEPREFIX"] = prefix
    vychislon = subprocess.Popen([WINE_RUN, program], stdin=subprocess.DEVNULL)
    try:
        form = await_windows(list_windows, main_window, "the main window")
        # Real input reaches the window that has the X focus: a click puts it
        # in the first field, where the program's own focus starts as well.
        click(child(form, "Edit", index=0))
        xdotool("type", "--delay", "50", "1")
        xdotool("key", "--delay", "50", "Tab")
        xdotool("type", "--delay", "50", "3")
        # Tab to «Посчитать», on to the checked radio button, and down the
        # group to Разделить.
        xdotool("key", "--delay", "50", "Tab", "Tab", "Down", "Down", "Down")
        form = await_windows(list_windows, main_window, "the main window")
        click(child(form, "Button", "Посчитать"))
        label = await_windows(list_windows, label_shows("Результат ="), "the quotient")
        if label.text not in ("Результат = 0.333333333333333", "Результат = 0,333333333333333"):
            sys.exit(f"end_to_end_test.py: 1 ÷ 3 gave {label.text!r}")
        screenshot("main-window")

        form = main_window(windows(list_windows))
        click(child(form, "Edit", index=1))
        xdotool("key", "--delay", "50", "End", "BackSpace")
        xdotool("type", "--delay", "50", "0")
        click(child(form, "Button", "Посчитать"))
        box = await_windows(list_windows, error_box, "the error box")
        text = child(box, "Static", "Floating point division by zero.")
        if box.text != "vychislon" or not text:
            sys.exit("end_to_end_test.py: the error box was captioned "
                     f"{box.text!r} with {[c.text for c in box.children]!r}")
        screenshot("error-box")
        xdotool("key", "Return")
        await_windows(list_windows, lambda top_levels: not error_box(top_levels), "the error box closed")

        # Помощь is the menu bar's second item, О программе its only one; the
        # About window's buttons and keys do nothing, so its frame's Alt+F4
        # closes it.
        xdotool("key", "--delay", "200", "F10", "Right", "Down", "Return")
        await_windows(list_windows, lambda top_levels: any(w.text == ABOUT_CAPTION for w in top_levels),
                      "the About window")
        screenshot("about-window")
        xdotool("key", "alt+F4")
        await_windows(list_windows, lambda top_levels: all(w.text != ABOUT_CAPTION for w in top_levels),
                      "the About window closed")

        # Файл is the menu bar's first item: F10 selects it, Down opens it on
        # Посчитать, Down again reaches Выход.
        xdotool("key", "--delay", "200", "F10", "Down", "Down", "Return")
        status = vychislon.wait(timeout=STEP_DEADLINE)
        if status != 0:
            sys.exit(f"end_to_end_test.py: vychislon.exe ended with {status}")
    finally:
        if vychislon.poll() is None:
            vychislon.kill()
            vychislon.wait()


def main():
    program, list_windows = sys.argv[1:3]
    if not shutil.which("xdotool"):
        sys.exit("end_to_end_test.py: xdotool is not installed (scripts/setup.sh)")
    prefix = tempfile.mkdtemp(prefix="wine-e2e.")
    try:
        subprocess.run([WINE_RUN, "--start", prefix], check=True, stdin=subprocess.DEVNULL, timeout=60)
        run(program, list_windows, prefix)
    finally:
        # Ends this prefix's Wine processes alone, and removes it.
        subprocess.run([WINE_RUN, "--stop", prefix], timeout=60)
        shutil.rmtree(prefix, ignore_errors=True)


if __name__ == "__main__":
    main()
