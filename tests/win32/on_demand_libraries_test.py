#!/usr/bin/python3
"""vychislon.exe under Wine with the two libraries that it loads only when
first needed, SHELL32 for the link and MSIMG32 for the About window's
button, on the caller's private display (run_on_display.py), in a Wine prefix
of its own, at 96 pixels per inch:

- as they come: the link's click reaches url_recorder.exe, the prefix's
  handler of web addresses, with the address; the About window's button
  shows its glyph, the enabled picture, with the glyph's transparent colour
  left out;
- with both refused to the program (Wine's per-program setting that a
  library is not to be loaded): the link's click does nothing and shows no
  message (a drag of the main window after it shows that it has been handled), the button shows its caption without the glyph, and the program
  goes on and ends with exit code 0 as ever.

Run as:  on_demand_libraries_test.py VYCHISLON_EXE LIST_WINDOWS_EXE URL_RECORDER_EXE PROGRAM_REQUEST_EXE"""
import os
import sys
import tempfile
import time

from Xlib import X, display

from end_to_end_test import (about_window, drag_by_the_title_bar, error_box, link_place, record_web_addresses,
                             recorded)
from wine_desktop import (STEP_DEADLINE, click, described, ended_with, fail, main_window, started, wine_desktop,
                          xdotool)

# Colours of the glyph (tools/draw_pictures.py): the enabled picture's
# display and equals key, and the transparent colour around both pictures.
GLYPH_COLOURS = {(0, 128, 128), (255, 0, 0)}
TRANSPARENT = (255, 0, 255)
CAPTION_COLOUR = (0, 0, 0)  # the system's button text


def colours_within(conn, window):
    """The colours on the screen within a window's rectangle."""
    width, height = window.right - window.left, window.bottom - window.top
    image = conn.screen().root.get_image(window.left, window.top, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    return {(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)}


def painted_button(desktop, conn):
    """The colours of the About window's button once its caption is drawn."""
    deadline = time.monotonic() + STEP_DEADLINE
    while True:
        about = about_window(desktop.windows())
        button = about and about.child("Button", "BitBtn1")
        colours = colours_within(conn, button) if button else set()
        if CAPTION_COLOUR in colours:
            return colours
        if time.monotonic() > deadline:
            fail("the About window's button was not painted")
        time.sleep(0.2)


def refuse_to_the_program(desktop, program, libraries):
    key = f"HKCU\\Software\\Wine\\AppDefaults\\{os.path.basename(program)}\\DllOverrides"
    for library in libraries:
        desktop.run("reg", "add", key, "/v", library, "/t", "REG_SZ", "/d", "", "/f")


def click_the_link_and_open_about(desktop, program, program_request, conn, log, available):
    with started(desktop, program) as vychislon:
        form = desktop.await_windows(main_window, "the main window")
        click(form, at=link_place(form))
        if available:
            deadline = time.monotonic() + STEP_DEADLINE
            while not recorded(log) and time.monotonic() < deadline:
                time.sleep(0.2)
            if recorded(log) != ["http://www.example.com"]:
                fail(f"the link asked for {recorded(log)!r}")
        else:
            top_levels = drag_by_the_title_bar(desktop, main_window)
            if recorded(log) or error_box(top_levels):
                fail(f"the link without the shell's library acted: {recorded(log)!r}, {described(top_levels)}")
            form = main_window(top_levels)

        # Помощь is the menu bar's second item, О программе its only one.
        click(form.child("Edit", index=0))
        xdotool("key", "--delay", "200", "F10", "Right", "Down", "Return")
        desktop.await_windows(about_window, "the About window")
        colours = painted_button(desktop, conn)
        if available and not (GLYPH_COLOURS <= colours and TRANSPARENT not in colours):
            fail(f"the button does not show its glyph without its transparent colour: {sorted(colours)}")
        if not available and (GLYPH_COLOURS | {TRANSPARENT}) & colours:
            fail(f"the button without the library shows a part of its glyph: {sorted(colours)}")

        xdotool("key", "alt+F4")
        desktop.await_windows(lambda top_levels: not about_window(top_levels), "the About window closed")
        desktop.run(program_request, "close")
        ended_with(vychislon, 0, "the close")


def main():
    program, list_windows, url_recorder, program_request = sys.argv[1:5]
    conn = display.Display()
    with wine_desktop(list_windows) as desktop, tempfile.TemporaryDirectory(prefix="vychislon-links.") as folder:
        log = os.path.join(folder, "links.txt")
        open(log, "w").close()
        record_web_addresses(desktop, url_recorder, log)
        click_the_link_and_open_about(desktop, program, program_request, conn, log, available=True)
        open(log, "w").close()
        refuse_to_the_program(desktop, program, ["shell32", "msimg32"])
        click_the_link_and_open_about(desktop, program, program_request, conn, log, available=False)


if __name__ == "__main__":
    main()
