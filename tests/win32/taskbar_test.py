#!/usr/bin/python3
"""vychislon.exe's taskbar entry on Wine's virtual desktop with its shell
(wine_run.sh with VYCHISLON_WINE_SHELL=1), seen from outside on the caller's
private display (run_on_display.py), in a Wine prefix of its own, with real
clicks and keys (xdotool):

- started as a shortcut set to minimised starts it (show command 7), the
  program shows its entry on the taskbar and no window; a click on the entry
  shows the main window in its stored size, active;
- a click on the entry of a copy that is not minimised, while another
  program (Wine's Notepad) is active, brings the About window forward while
  it is shown, and otherwise the main window, which then takes the keys.

Run as:  taskbar_test.py VYCHISLON_EXE LIST_WINDOWS_EXE TASKBAR_ENTRIES_EXE START_PROGRAM_EXE PROGRAM_REQUEST_EXE"""
import sys
import time

from wine_desktop import (APPLICATION_CLASS, STEP_DEADLINE, click, ended_with, fail, main_window, started,
                          top_level, windows_path, wine_desktop, xdotool)

STORED_OUTER_SIZE = (500, 292)
ABOUT_CAPTION = "О программе"
NOTEPAD_CLASS = "Notepad"


class Entry:
    def __init__(self, line):
        self.class_name, self.text, place = line.split("\t")
        left, top, right, bottom = (int(n) for n in place.split(","))
        self.centre = ((left + right) // 2, (top + bottom) // 2)


def await_entry(desktop, taskbar_entries, class_name, what):
    """Polls the taskbar until it shows an entry for a window of that class."""
    deadline = time.monotonic() + STEP_DEADLINE
    while True:
        entries = [Entry(line) for line in desktop.output(taskbar_entries).splitlines() if line]
        found = next((e for e in entries if e.class_name == class_name), None)
        if found:
            return found
        if time.monotonic() > deadline:
            seen = "; ".join(f"{e.class_name} {e.text!r}" for e in entries)
            fail(f"{what} not on the taskbar within {STEP_DEADLINE} s; its entries: {seen or 'none'}")
        time.sleep(0.2)


def in_front(condition):
    """A condition: the window that `condition` finds, when it is the foreground window."""
    def found(top_levels):
        window = condition(top_levels)
        return window if window and "foreground" in window.state else None
    return found


def shown_normally_in_front(top_levels):
    form = in_front(main_window)(top_levels)
    return form if form and "normal" in form.state and (form.right - form.left,
                                                        form.bottom - form.top) == STORED_OUTER_SIZE else None


def no_window_of_ours(top_levels):
    return not [w for w in top_levels if w.class_name.startswith("Vychislon") and w.class_name != APPLICATION_CLASS]


def check_minimised_start(desktop, program, taskbar_entries, start_program, program_request):
    with started(desktop, start_program, "--show", "7", windows_path(program)) as vychislon:
        entry = await_entry(desktop, taskbar_entries, APPLICATION_CLASS, "the minimised start's entry")
        desktop.await_windows(no_window_of_ours, "the minimised start without a window")
        click(entry)
        desktop.await_windows(shown_normally_in_front, "the main window in its stored size after a click on the entry")
        desktop.run(program_request, "close")
        ended_with(vychislon, 0, "the minimised start's close")


def check_entry_brings_the_window_forward(desktop, program, taskbar_entries, program_request):
    with started(desktop, "notepad"):
        notepad = in_front(top_level(NOTEPAD_CLASS))
        desktop.await_windows(notepad, "Notepad in front")
        notepads_entry = await_entry(desktop, taskbar_entries, NOTEPAD_CLASS, "Notepad's entry")

        with started(desktop, program) as vychislon:
            desktop.await_windows(in_front(main_window), "the main window")
            # Помощь is the menu bar's second item, О программе its only one.
            xdotool("key", "--delay", "200", "F10", "Right", "Down", "Return")
            about = in_front(top_level(text=ABOUT_CAPTION))
            desktop.await_windows(about, "the About window")
            ours = await_entry(desktop, taskbar_entries, APPLICATION_CLASS, "the program's entry")
            click(notepads_entry)
            desktop.await_windows(notepad, "Notepad in front again")
            click(ours)
            desktop.await_windows(about, "the About window in front after a click on the entry")
            desktop.run(program_request, "close")
            ended_with(vychislon, 0, "the close with the About window shown")

        with started(desktop, program) as vychislon:
            desktop.await_windows(in_front(main_window), "the main window")
            ours = await_entry(desktop, taskbar_entries, APPLICATION_CLASS, "the program's entry")
            click(notepads_entry)
            desktop.await_windows(notepad, "Notepad in front again")
            click(ours)
            desktop.await_windows(in_front(main_window), "the main window in front after a click on its entry")

            def typed_into_the_first_field(top_levels):
                form = main_window(top_levels)
                return form and form.child("Edit", "7")

            xdotool("type", "--delay", "50", "7")
            desktop.await_windows(typed_into_the_first_field, "the key typed after the click in the first field")
            desktop.run(program_request, "close")
            ended_with(vychislon, 0, "the close")


def main():
    program, list_windows, taskbar_entries, start_program, program_request = sys.argv[1:6]
    with wine_desktop(list_windows) as desktop:
        check_minimised_start(desktop, program, taskbar_entries, start_program, program_request)
        check_entry_brings_the_window_forward(desktop, program, taskbar_entries, program_request)


if __name__ == "__main__":
    main()
