#!/usr/bin/python3
"""vychislon.exe under Wine driven as a user drives it, with real keys and
clicks (xdotool) on the caller's private display (run_on_display.py), in a
Wine prefix of its own; the windows' texts are read back by list_windows.exe in
the same prefix. 1 ÷ 3 is computed; 1 ÷ 0 shows the error box, captioned
with the application title (the program file's name with all but its first
letter lowered), which Enter closes; Помощь → О программе opens the About
window, while which clicks on the main window's button, menu bar, link and
client area do nothing (the About window, which covers the link where it
opens, is first dragged below the main window; a drag after the clicks shows
that they have been handled), and which Alt+F4 closes, after which the main window
is active and the same clicks act again (the link's one request reaches
url_recorder.exe, the prefix's handler of web addresses, so that no browser
opens; at 144 pixels per inch the link lies scrolled away, and is left
out); Файл → Выход chosen with the keyboard ends the program with 0. In a
second run a right click opens the edit control's own menu in an operand
field and the window's context menu on its free area, whose Выход, chosen
with the mouse, ends the program with 0 as well.
First a screen reader's view (accessible_names.exe): the operand fields and
the log are read by their names.
With VYCHISLON_SCREENSHOTS=DIR the screen is saved there (xwd) at each step.

Run as:  end_to_end_test.py VYCHISLON_EXE LIST_WINDOWS_EXE URL_RECORDER_EXE ACCESSIBLE_NAMES_EXE"""
import os
import subprocess
import sys
import tempfile
import time

from wine_desktop import (MENU_CLASS, MESSAGE_BOX_CLASS, STEP_DEADLINE, click, described, ended_with, fail,
                          main_window, started, top_level, windows_path, wine_desktop, xdotool)

ABOUT_CAPTION = "О программе"
# How far a window is dragged after the clicks that must do nothing.
DRAG = 40  # pixels

error_box = top_level(MESSAGE_BOX_CLASS)
menu = top_level(MENU_CLASS)
about_window = top_level(text=ABOUT_CAPTION)


def screenshot(name):
    directory = os.environ.get("VYCHISLON_SCREENSHOTS")
    if directory:
        subprocess.run(["xwd", "-root", "-silent", "-out", os.path.join(directory, name + ".xwd")], check=True,
                       timeout=STEP_DEADLINE)


def label_shows(prefix):
    def condition(top_levels):
        form = main_window(top_levels)
        label = form and form.child("Static", index=0)
        return label if label and label.text.startswith(prefix) and label.text != prefix else None
    return condition


def record_web_addresses(desktop, url_recorder, log):
    """Points the prefix's web addresses at url_recorder.exe, which appends
    each address it is given to log."""
    command = f'"{windows_path(url_recorder)}" "{windows_path(log)}" "%1"'
    for scheme in ("http", "https"):
        desktop.run("reg", "add", f"HKCR\\{scheme}\\shell\\open\\command", "/ve", "/d", command, "/f")


def recorded(log):
    with open(log, encoding="utf-8") as lines:
        return lines.read().splitlines()


def file_menu_title(form):
    """Файл, the first title of the menu bar just above the client area."""
    return (form.client_left + 15, form.client_top - 9)


def free_place(form):
    """A place of the client area between the log list and the drop-down
    list, where no control lies."""
    return (form.client_left + 200, form.client_top + 150)


def link_place(form):
    """The middle of the link's part in the client area; None when it lies
    beyond the client area, as at 144 pixels per inch, where the controls
    no longer fit and the window scrolls."""
    link = form.child("Static", "www.example.com")
    left, right = max(link.left, form.client_left), min(link.right, form.client_right)
    top, bottom = max(link.top, form.client_top), min(link.bottom, form.client_bottom)
    if left >= right or top >= bottom:
        print("end_to_end_test.py: the link lies beyond the client area and is not clicked", file=sys.stderr)
        return None
    return ((left + right) // 2, (top + bottom) // 2)


def drag_by_the_title_bar(desktop, window, right=DRAG, down=0):
    """Drags a window (a condition on the top-level windows) by its title
    bar, which changes nothing else: the drag's input is taken after the
    clicks before it, so once the window has moved, those clicks have been
    handled and whatever they did is on the screen (a box or a menu they
    opened would have taken the drag). Returns the windows then, or as soon
    as a box or a menu is seen."""
    before = window(desktop.windows())
    x, y = before.centre[0], (before.top + before.client_top) // 2
    xdotool("mousemove", str(x), str(y), "mousedown", "1", "mousemove", str(x + right), str(y + down), "mouseup", "1")

    def moved_or_acted(top_levels):
        now = window(top_levels)
        moved = now and (now.left, now.top) == (before.left + right, before.top + down)
        return top_levels if moved or error_box(top_levels) or menu(top_levels) else None
    return desktop.await_windows(moved_or_acted, f"{before.text!r} dragged by {right}, {down} pixels")


def uncover(desktop, form):
    """Drags the About window below the main window where it covers a part of
    it, so that the clicks meant for the main window reach it and the About
    window's title bar stays clear of it."""
    about = about_window(desktop.windows())
    if about.left < form.right and form.left < about.right and about.top < form.bottom:
        drag_by_the_title_bar(desktop, about_window, right=0, down=form.bottom - about.top)


def check_accessible_names(desktop, accessible_names):
    """A screen reader, from its own process, reads the operand fields and the
    log by their names."""
    lines = [line.split("\t") for line in desktop.output(accessible_names).splitlines() if line]
    names = [name for class_name, name in lines if class_name in ("Edit", "ListBox")]
    if names != ["Первое число", "Второе число", "Лог"]:
        fail(f"a screen reader reads the fields and the log as {names!r}")


def calculate_and_end_by_the_file_menu(desktop, program, url_recorder, log, accessible_names):
    record_web_addresses(desktop, url_recorder, log)
    with started(desktop, program) as vychislon:
        form = desktop.await_windows(main_window, "the main window")
        check_accessible_names(desktop, accessible_names)
        # Real input reaches the window that has the X focus: a click puts it
        # in the first field, where the program's own focus starts as well.
        click(form.child("Edit", index=0))
        xdotool("type", "--delay", "50", "1")
        xdotool("key", "--delay", "50", "Tab")
        xdotool("type", "--delay", "50", "3")
        # Tab to «Посчитать», on to the checked radio button, and down the
        # group to Разделить.
        xdotool("key", "--delay", "50", "Tab", "Tab", "Down", "Down", "Down")
        form = desktop.await_windows(main_window, "the main window")
        click(form.child("Button", "Посчитать"))
        label = desktop.await_windows(label_shows("Результат ="), "the quotient")
        if label.text not in ("Результат = 0.333333333333333", "Результат = 0,333333333333333"):
            fail(f"1 ÷ 3 gave {label.text!r}")
        screenshot("main-window")

        form = main_window(desktop.windows())
        click(form.child("Edit", index=1))
        xdotool("key", "--delay", "50", "End", "BackSpace")
        xdotool("type", "--delay", "50", "0")
        click(form.child("Button", "Посчитать"))
        box = desktop.await_windows(error_box, "the error box")
        text = box.child("Static", "Floating point division by zero.")
        if box.text != "vychislon" or not text:
            fail(f"the error box was captioned {box.text!r} with {[c.text for c in box.children]!r}")
        screenshot("error-box")
        xdotool("key", "Return")
        desktop.await_windows(lambda top_levels: not error_box(top_levels), "the error box closed")

        # Помощь is the menu bar's second item, О программе its only one.
        xdotool("key", "--delay", "200", "F10", "Right", "Down", "Return")
        desktop.await_windows(about_window, "the About window")
        screenshot("about-window")
        form = main_window(desktop.windows())
        if "disabled" not in form.state:
            fail(f"the main window takes input while the About window is shown: {form.state}")
        # With the operands 1 and 0, Посчитать would show the error box; Файл
        # and a right click would open a menu, the link would ask for its address.
        uncover(desktop, form)
        click(form.child("Button", "Посчитать"))
        click(form, at=file_menu_title(form))
        link = link_place(form)
        if link:
            click(form, at=link)
        click(form, "3", at=free_place(form))
        top_levels = drag_by_the_title_bar(desktop, about_window)
        if error_box(top_levels) or menu(top_levels) or recorded(log):
            fail(f"a click on the main window acted while the About window was shown: {described(top_levels)}")

        # The About window's buttons and keys do nothing, so its frame's
        # Alt+F4 closes it.
        xdotool("key", "alt+F4")
        desktop.await_windows(
            lambda top_levels: not about_window(top_levels) and "foreground" in main_window(top_levels).state,
            "the About window closed and the main window active")
        click(form.child("Button", "Посчитать"))
        desktop.await_windows(error_box, "the error box after the About window")
        xdotool("key", "Return")
        desktop.await_windows(lambda top_levels: not error_box(top_levels), "the error box closed")
        click(form, at=file_menu_title(form))
        desktop.await_windows(menu, "the menu Файл after the About window")
        # The first Esc closes the menu, the second leaves the menu bar.
        xdotool("key", "--delay", "200", "Escape", "Escape")
        desktop.await_windows(lambda top_levels: not menu(top_levels), "the menu closed")
        if link:
            if recorded(log):
                fail(f"the link clicked while the About window was shown asked for {recorded(log)!r}")
            click(form, at=link)
            deadline = time.monotonic() + STEP_DEADLINE
            while not recorded(log) and time.monotonic() < deadline:
                time.sleep(0.2)
            if recorded(log) != ["http://www.example.com"]:
                fail(f"the link after the About window asked for {recorded(log)!r}")

        # Файл is the menu bar's first item: F10 selects it, Down opens it on
        # Посчитать, Down again reaches Выход.
        xdotool("key", "--delay", "200", "F10", "Down", "Down", "Return")
        ended_with(vychislon, 0, "Файл → Выход")


def end_by_the_context_menu(desktop, program):
    with started(desktop, program) as vychislon:
        form = desktop.await_windows(main_window, "the main window")
        # An operand field has the edit control's own menu, of more items than
        # the window's two.
        click(form.child("Edit", index=0), "3")
        field_menu = desktop.await_windows(menu, "the operand field's menu")
        xdotool("key", "Escape")
        desktop.await_windows(lambda top_levels: not menu(top_levels), "the operand field's menu closed")
        click(form, "3", at=free_place(form))
        context_menu = desktop.await_windows(menu, "the context menu")
        if field_menu.bottom - field_menu.top <= context_menu.bottom - context_menu.top:
            fail("a right click in an operand field opened the window's context menu")
        # Посчитать above Выход, each half the menu high.
        height = context_menu.bottom - context_menu.top
        click(context_menu, at=(context_menu.centre[0], context_menu.top + 3 * height // 4))
        ended_with(vychislon, 0, "the context menu's Выход")


def main():
    program, list_windows, url_recorder, accessible_names = sys.argv[1:5]
    with wine_desktop(list_windows) as desktop, tempfile.TemporaryDirectory(prefix="vychislon-links.") as folder:
        log = os.path.join(folder, "links.txt")
        open(log, "w").close()
        calculate_and_end_by_the_file_menu(desktop, program, url_recorder, log, accessible_names)
        end_by_the_context_menu(desktop, program)


if __name__ == "__main__":
    main()
