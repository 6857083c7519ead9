#!/usr/bin/env python3
"""Draws the package's design-time bitmaps: the four palette images (24 x 24) and the about
picture (150 x 200), each written as a 256-colour BMP file next to this script.

Run it again after changing the drawings; the build embeds the BMP files as they are."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# A fixed palette: the 6 x 6 x 6 colour cube and a ramp of 40 greys.
PALETTE = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
PALETTE += [(round(i * 255 / 39),) * 3 for i in range(40)]


def nearest(colour):
    r, g, b = colour
    return min(range(256), key=lambda i: (PALETTE[i][0] - r) ** 2 + (PALETTE[i][1] - g) ** 2 + (PALETTE[i][2] - b) ** 2)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, light, dark):
        self.rect(x0, y0, x1, y0 + 1, light)
        self.rect(x0, y0, x0 + 1, y1, light)
        self.rect(x0, y1 - 1, x1, y1, dark)
        self.rect(x1 - 1, y0, x1, y1, dark)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            self.rect(x0, y, x1, y + 1, tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))

    def text(self, x, y, word, colour, scale=1):
        for ch in word:
            rows = FONT[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "#":
                        self.rect(x + i * scale, y + j * scale, x + (i + 1) * scale, y + (j + 1) * scale, colour)
            x += (len(rows[0]) + 1) * scale

    def save(self, name):
        row_size = (self.width + 3) & ~3
        image = bytearray()
        for y in range(self.height - 1, -1, -1):
            row = bytes(nearest(c) for c in self.pixels[y])
            image += row + bytes(row_size - self.width)
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(palette)
        header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 8, 0, len(image), 2835, 2835, 256, 0)
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(header + info + palette + image)


# A small block font of our own, 5 x 7, for the letters the pictures use.
FONT = {
    "X": ["#...#", ".#.#.", "..#..", "..#..", "..#..", ".#.#.", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
}

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
SHADOW = (128, 128, 128)
BLACK = (0, 0, 0)
NAVY = (0, 0, 128)
TEAL = (0, 153, 204)
SELECT = (255, 204, 0)
TEXT = (51, 51, 51)


def menu_panel(c, x0, y0, x1, y1, rows, selected):
    """A dropped menu with a gradient side bar and text lines, one of them selected."""
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, FACE, BLACK)
    c.vgradient(x0 + 1, y0 + 1, x0 + 4, y1 - 1, TEAL, NAVY)
    for i in range(rows):
        y = y0 + 2 + i * 3
        if i == selected:
            c.rect(x0 + 5, y - 1, x1 - 1, y + 2, SELECT)
        c.rect(x0 + 6, y, x1 - 3 - (i % 2) * 2, y + 1, TEXT)


def window(title_bottom):
    """A 24 x 24 picture of a window whose title bar ends at title_bottom."""
    c = Canvas(24, 24, FACE)
    c.rect(1, 1, 23, 23, WHITE)
    c.frame(1, 1, 23, 23, WHITE, BLACK)
    c.rect(2, 2, 22, title_bottom, NAVY)
    return c


def main_menu():
    c = window(5)
    c.rect(2, 5, 22, 8, FACE)
    for x in (3, 9, 15):
        c.rect(x, 6, x + 4, 7, TEXT)
    c.rect(8, 5, 14, 8, SELECT)
    c.rect(9, 6, 13, 7, TEXT)
    menu_panel(c, 8, 8, 20, 21, 4, 1)
    c.save("TXEVMAINMENU.bmp")


def popup_menu():
    c = Canvas(24, 24, FACE)
    c.rect(5, 4, 22, 23, SHADOW)
    menu_panel(c, 3, 2, 20, 21, 6, 2)
    # the mouse arrow that popped it up
    for i in range(6):
        c.rect(14, 10 + i, 15 + i, 11 + i, BLACK)
    c.save("TXEVPOPUPMENU.bmp")


def form_menu():
    c = window(6)
    c.rect(3, 3, 6, 5, SELECT)  # the system-menu icon
    c.rect(17, 3, 21, 5, FACE)
    menu_panel(c, 3, 6, 16, 22, 5, 0)
    c.save("TXEVFORMMENU.bmp")


def application_menu():
    c = Canvas(24, 24, FACE)
    c.rect(0, 19, 24, 24, FACE)
    c.rect(0, 19, 24, 20, WHITE)
    c.rect(2, 20, 13, 23, WHITE)
    c.frame(2, 20, 13, 23, BLACK, WHITE)
    c.rect(3, 21, 5, 22, NAVY)
    c.rect(6, 21, 11, 22, TEXT)
    menu_panel(c, 2, 2, 18, 18, 5, 4)
    c.save("TXEVAPPLICATIONMENU.bmp")


def about():
    c = Canvas(150, 200, FACE)
    c.vgradient(0, 0, 150, 200, (0, 51, 153), (153, 204, 255))
    c.text(18, 16, "XEV", WHITE, 6)
    c.text(27, 66, "MENUS", WHITE, 3)
    # a menu with a side bar, a selected entry and a captioned divider
    x0, y0, x1, y1 = 24, 100, 128, 186
    c.rect(x0 + 4, y0 + 4, x1 + 4, y1 + 4, (0, 0, 51))
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, FACE, BLACK)
    c.vgradient(x0 + 1, y0 + 1, x0 + 15, y1 - 1, TEAL, NAVY)
    c.text(x0 + 5, y0 + 60, "X", WHITE)
    for i in range(7):
        y = y0 + 6 + i * 11
        if i == 3:
            c.rect(x0 + 18, y + 3, x1 - 4, y + 4, SHADOW)
            c.rect(x0 + 48, y, x0 + 74, y + 7, WHITE)
            c.rect(x0 + 52, y + 3, x0 + 70, y + 4, TEAL)
            continue
        if i == 1:
            c.rect(x0 + 16, y - 2, x1 - 2, y + 8, SELECT)
        c.rect(x0 + 20, y, x0 + 26, y + 6, (0, 102, 204) if i % 2 else (204, 51, 51))
        c.rect(x0 + 30, y + 2, x1 - 22 - (i % 3) * 8, y + 4, TEXT)
        c.rect(x1 - 14, y + 2, x1 - 6, y + 4, SHADOW)
    c.save("TXEVMENUABOUTRES.bmp")


if __name__ == "__main__":
    main_menu()
    popup_menu()
    form_menu()
    application_menu()
    about()
