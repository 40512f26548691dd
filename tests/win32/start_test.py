#!/usr/bin/python3
"""How vychislon.exe under Wine starts, seen from outside on the caller's
private display (run_on_display.py), in a Wine prefix of its own:

- with the show command of its start-up information: Wine's `start /max`
  opens the main window maximised and active; a shortcut set to minimised
  (show command 7) shows only the taskbar entry, minimised and not active,
  which restored shows the main window in its stored size; any other show
  command, such as the 2 that Wine's `start /min` passes, shows it normally;
- with a failure while its windows are created (the session refuses the
  About window): a box without owner captioned "Application Error" names the
  failure's class and message, no window of the program is shown, and OK
  ends it with exit code 1.

Run as:  start_test.py VYCHISLON_EXE LIST_WINDOWS_EXE START_PROGRAM_EXE PROGRAM_REQUEST_EXE"""
import sys

from wine_desktop import (APPLICATION_CLASS, MESSAGE_BOX_CLASS, click, described, ended_with, fail, main_window,
                          started, top_level, windows_path, wine_desktop)

STORED_OUTER_SIZE = (500, 292)
application_window = top_level(APPLICATION_CLASS)


def shown_maximised(top_levels):
    form = main_window(top_levels)
    return form if form and {"maximised", "foreground"} <= form.state else None


def shown_normally(top_levels):
    form = main_window(top_levels)
    return form if form and "normal" in form.state and (form.right - form.left,
                                                        form.bottom - form.top) == STORED_OUTER_SIZE else None


def only_the_minimised_entry(top_levels):
    entry = application_window(top_levels)
    ours = [w for w in top_levels if w.class_name.startswith("Vychislon")]
    if entry and "minimised" in entry.state and ours == [entry] and "foreground" not in entry.state:
        return entry
    return None


def check_start_show_commands(desktop, program, start_program, program_request):
    cases = [
        ("start /max", ["start", "/wait", "/max", "/unix", program], shown_maximised, False),
        ("show command 7", [start_program, "--show", "7", windows_path(program)], only_the_minimised_entry, True),
        ("show command 2", [start_program, "--show", "2", windows_path(program)], shown_normally, False),
    ]
    for name, command, shown, restore in cases:
        with started(desktop, *command) as vychislon:
            desktop.await_windows(shown, f"{name}: the program's windows as the show command says")
            if restore:
                desktop.run(program_request, "taskbar-restore")
                desktop.await_windows(shown_normally, f"{name}: the main window in its stored size once restored")
            desktop.run(program_request, "close")
            ended_with(vychislon, 0, f"{name}: the close")


def check_startup_failure(desktop, program, start_program):
    def report(top_levels):
        box = top_level(MESSAGE_BOX_CLASS, "Application Error")(top_levels)
        return box if box and box.child("Static", "std::runtime_error: the window could not be created") else None

    with started(desktop, start_program, "--refuse-about-window", windows_path(program)) as vychislon:
        box = desktop.await_windows(report, "the report of the failed start")
        top_levels = desktop.windows()
        if "owned" in box.state or [w for w in top_levels if w.class_name.startswith("Vychislon")]:
            fail(f"the report has an owner, or the program shows a window: {described(top_levels)}")
        click(box.child("Button", "OK"))
        ended_with(vychislon, 1, "the report of the failed start")


def main():
    program, list_windows, start_program, program_request = sys.argv[1:5]
    with wine_desktop(list_windows) as desktop:
        check_start_show_commands(desktop, program, start_program, program_request)
        check_startup_failure(desktop, program, start_program)


if __name__ == "__main__":
    main()
