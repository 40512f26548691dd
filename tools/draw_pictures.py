#!/usr/bin/env python3
"""Draws the program's pictures into src/app/pictures/:

  MAINICON.ico  the application icon: 32x32, 16 colours (4 bits per pixel,
                the standard 16-colour palette) with a transparency mask
  about.bmp     the About picture: 240x180, 8 bits per pixel, 256 colours
  glyph.bmp     the About button's glyph: 32x16, 4 bits per pixel, two 16x16
                images side by side (enabled, disabled)
  vychislon.svg the scalable icon for the desktop entry
  vychislon-32.png  the icon as a 32x32 PNG for the desktop's icon theme

Every picture is a small calculator: a body, a display and a grid of keys.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "app", "pictures")

# The standard 16-colour palette, in its usual order.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, TEAL, SILVER, GREY, RED, LIME, BLUE, FUCHSIA, WHITE = 0, 4, 6, 7, 8, 9, 10, 12, 13, 15


def canvas(width, height, colour):
    return [[colour] * width for _ in range(height)]


def fill(pixels, left, top, width, height, colour):
    for y in range(top, top + height):
        for x in range(left, left + width):
            pixels[y][x] = colour


def calculator(pixels, left, top, scale, body, display, key, equals, outline):
    """A calculator of 14x16 units of `scale` pixels."""
    u = scale
    border = max(u // 2, 1)
    fill(pixels, left, top, 14 * u, 16 * u, outline)
    fill(pixels, left + border, top + border, 14 * u - 2 * border, 16 * u - 2 * border, body)
    fill(pixels, left + 2 * u, top + 2 * u, 10 * u, 3 * u, display)
    for row in range(3):
        for column in range(3):
            colour = equals if (row, column) == (2, 2) else key
            fill(pixels, left + (2 + 3 * column) * u + u // 2, top + (6 + 3 * row) * u,
                 2 * u, 2 * u, colour)


def palette_bytes(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)


def rows_4bpp(pixels):
    data = b""
    for row in reversed(pixels):
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))
        data += packed + b"\0" * (-len(packed) % 4)
    return data


def rows_8bpp(pixels):
    data = b""
    for row in reversed(pixels):
        packed = bytes(row)
        data += packed + b"\0" * (-len(packed) % 4)
    return data


def info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, colours, 0)


def bmp(width, height, bits, palette, pixel_data):
    header = info_header(width, height, bits, len(pixel_data), len(palette))
    offset = 14 + len(header) + 4 * len(palette)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset) + header + \
        palette_bytes(palette) + pixel_data


def icon_pixels():
    pixels = canvas(32, 32, BLACK)
    calculator(pixels, 2, 0, 2, SILVER, TEAL, WHITE, RED, NAVY)
    fill(pixels, 10, 6, 12, 2, LIME)  # a result on the display
    # Only the calculator itself is opaque.
    transparent = [[not 2 <= x < 30 for x in range(32)] for _ in range(32)]
    return pixels, transparent


def icon():
    pixels, transparent = icon_pixels()
    xor = rows_4bpp([[0 if transparent[y][x] else pixels[y][x] for x in range(32)] for y in range(32)])
    mask = b""
    for y in reversed(range(32)):
        bits = 0
        for x in range(32):
            bits = (bits << 1) | transparent[y][x]
        mask += struct.pack(">I", bits)
    image = info_header(32, 64, 4, len(xor) + len(mask), 16) + palette_bytes(VGA) + xor + mask
    assert len(image) == 744, len(image)
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 22) + image


def about():
    # 0-127: a blue gradient for the sky; 128-255: warm tones and the VGA set.
    palette = [(40 + i, 80 + i, 160 + i * 95 // 127) for i in range(128)]
    palette += [(255, 255 - i, 128 + i // 2) for i in range(112)] + VGA
    base = 240
    pixels = [[y * 127 // 179 for _ in range(240)] for y in range(180)]
    # A sun and the ground line.
    for y in range(180):
        for x in range(240):
            if (x - 190) ** 2 + (y - 40) ** 2 < 22 ** 2:
                pixels[y][x] = 128 + (abs(x - 190) + abs(y - 40)) * 2
    fill(pixels, 0, 150, 240, 30, base + 2)
    calculator(pixels, 40, 24, 7, base + 7, base + 6, base + 15, base + 9, base + 4)
    fill(pixels, 40 + 21, 24 + 21, 63, 9, base + 10)  # a result on the display
    return bmp(240, 180, 8, palette, rows_8bpp(pixels))


def glyph():
    pixels = canvas(32, 16, FUCHSIA)  # the bottom-left colour is the transparent one
    calculator(pixels, 1, 0, 1, SILVER, TEAL, WHITE, RED, NAVY)
    calculator(pixels, 17, 0, 1, SILVER, GREY, WHITE, GREY, GREY)
    return bmp(32, 16, 4, VGA, rows_4bpp(pixels))


def icon_png():
    pixels, transparent = icon_pixels()
    raw = b"".join(b"\0" + b"".join(bytes(VGA[c]) + (b"\0" if t else b"\xff") for c, t in zip(row, mask))
                   for row, mask in zip(pixels, transparent))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <rect x="20" y="4" width="88" height="120" rx="12" fill="#000080"/>
  <rect x="26" y="10" width="76" height="108" rx="8" fill="#c0c0c0"/>
  <rect x="34" y="20" width="60" height="22" rx="3" fill="#008080"/>
  <rect x="50" y="28" width="38" height="6" fill="#00ff00"/>
{keys}</svg>
"""


def svg():
    keys = ""
    for row in range(3):
        for column in range(3):
            colour = "#ff0000" if (row, column) == (2, 2) else "#ffffff"
            keys += f'  <rect x="{36 + 20 * column}" y="{52 + 20 * row}" width="16" height="16" rx="3" fill="{colour}"/>\n'
    return SVG.format(keys=keys)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in (("MAINICON.ico", icon()), ("about.bmp", about()), ("glyph.bmp", glyph()),
                       ("vychislon-32.png", icon_png())):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    with open(os.path.join(OUT, "vychislon.svg"), "w") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
