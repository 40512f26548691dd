#!/usr/bin/python3
"""vychislon.exe under Wine, on the caller's private display
(run_on_display.py), in a Wine prefix of its own, at the screen's pixels per
inch (VYCHISLON_WINE_DPI): the About window, which the program makes hidden at
start without its pictures, shows them both when it opens: the About picture
pixel for pixel at its own size, unscaled, at Image1's place (as much of it
as the window shows), and the button's glyph.

Run as:  about_pictures_test.py VYCHISLON_EXE LIST_WINDOWS_EXE PROGRAM_REQUEST_EXE ABOUT_BMP"""
import struct
import sys
import time

from Xlib import X, display

from on_demand_libraries_test import GLYPH_COLOURS, TRANSPARENT, open_about_window, painted_button
from wine_desktop import STEP_DEADLINE, click, ended_with, fail, main_window, started, wine_desktop


def bitmap_rows(path):
    """The rows of an uncompressed 8-bit BMP file, top first, each a list of
    (red, green, blue)."""
    with open(path, "rb") as file:
        data = file.read()
    offset, = struct.unpack_from("<I", data, 10)
    header_size, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    if bits != 8:
        fail(f"{path}: {bits} bits per pixel, not 8")
    palette_at = 14 + header_size
    palette = [(data[palette_at + 4 * i + 2], data[palette_at + 4 * i + 1], data[palette_at + 4 * i])
               for i in range(256)]
    stride = (width + 3) // 4 * 4
    rows = [[palette[data[offset + row * stride + column]] for column in range(width)]
            for row in range(abs(height))]
    return rows[::-1] if height > 0 else rows


def screen_rows(conn, left, top, width, height):
    image = conn.screen().root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    return [[(data[i + 2], data[i + 1], data[i]) for i in range(row * width * 4, (row + 1) * width * 4, 4)]
            for row in range(height)]


def main():
    program, list_windows, program_request, about_bmp = sys.argv[1:5]
    expected = bitmap_rows(about_bmp)
    conn = display.Display()
    with wine_desktop(list_windows) as desktop, started(desktop, program) as vychislon:
        form = desktop.await_windows(main_window, "the main window")
        about = open_about_window(desktop, form)
        # Label1 first, then Image1: the window's controls in their order.
        image = about.child("Static", index=1)
        if not image:
            fail("the About window has no Image1")
        size = (image.right - image.left, image.bottom - image.top)
        if size != (len(expected[0]), len(expected)):
            fail(f"Image1 is {size}, not the picture's {len(expected[0])} by {len(expected)}")
        # What of it the window's client area shows: at 144 pixels per inch
        # the scaled places put a part of it under the scroll bars.
        left, top = max(image.left, about.client_left), max(image.top, about.client_top)
        right, bottom = min(image.right, about.client_right), min(image.bottom, about.client_bottom)
        if right - left < size[0] // 2 or bottom - top < size[1] // 2:
            fail(f"the About window shows too little of Image1 to compare: {left, top, right, bottom}")
        visible = [row[left - image.left:right - image.left] for row in expected[top - image.top:bottom - image.top]]
        deadline = time.monotonic() + STEP_DEADLINE
        while screen_rows(conn, left, top, right - left, bottom - top) != visible:
            if time.monotonic() > deadline:
                fail("Image1 does not show the About picture")
            time.sleep(0.2)
        # The wheel scrolls the window down to its button, where it is out of view.
        for _ in range(10):
            click(about, button="5")
        colours = painted_button(desktop, conn)
        if not (GLYPH_COLOURS <= colours and TRANSPARENT not in colours):
            fail(f"the button does not show its glyph without its transparent colour: {sorted(colours)}")
        desktop.run(program_request, "close")
        ended_with(vychislon, 0, "the close")


if __name__ == "__main__":
    main()
