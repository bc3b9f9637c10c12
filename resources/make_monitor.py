#!/usr/bin/env python3
"""Draws the monitor picture of the configuration dialog and writes it as a 4-bit BMP.

Usage: make_monitor.py OUTPUT.bmp

The bitmap is 392 x 170 pixels. Columns 0-183 hold the mask (white where the dialog's background
shows through, black where the monitor is), columns 184-367 the monitor itself (black where the
background shows), and the last 24 columns are unused. The control stretches both halves over
itself: the mask with AND, then the image with XOR. The live preview window covers the screen
glass, which lies inside the rectangle (16, 17)-(168, 130) of the 184 x 170 picture.
"""

import struct
import sys

WIDTH, HEIGHT = 392, 170
PICTURE = 184  # width of each half
GLASS = (16, 17, 168, 130)  # left, top, right, bottom (exclusive) of the screen area

# The sixteen standard colours, so that the picture looks the same on any display depth.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREEN, TEAL, SILVER, GREY, GREEN, WHITE = 0, 2, 6, 7, 8, 10, 15


def rounded_rect_contains(x, y, left, top, right, bottom, radius):
    """Whether pixel (x, y) lies in the rectangle [left, right) x [top, bottom) with round corners."""
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - 1 - radius)
    cy = min(max(y, top + radius), bottom - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def monitor_colour(x, y):
    """The colour of the monitor at (x, y) of the 184 x 170 picture, or None for background."""
    gl, gt, gr, gb = GLASS
    # Screen glass: dark, with a thin dark-grey rim just inside the screen area.
    if gl <= x < gr and gt <= y < gb:
        if x in (gl, gr - 1) or y in (gt, gb - 1):
            return GREY
        return BLACK
    # Bezel: silver with a light upper-left edge and a shadowed lower-right edge.
    bezel = (6, 6, 178, 144)
    if rounded_rect_contains(x, y, *bezel, 6):
        inner = rounded_rect_contains(x, y, bezel[0] + 2, bezel[1] + 2, bezel[2] - 2, bezel[3] - 2, 5)
        if not inner:
            lit = min(x - bezel[0], y - bezel[1]) < min(bezel[2] - 1 - x, bezel[3] - 1 - y)
            return WHITE if lit else GREY
        # Sunken frame around the glass.
        if gl - 2 <= x < gr + 2 and gt - 2 <= y < gb + 2:
            return GREY if (x < gl or y < gt) else WHITE
        # Power light and a pair of buttons on the lower bezel.
        if 156 <= x < 162 and 134 <= y < 138:
            return GREEN
        if 136 <= x < 142 and 134 <= y < 138 or 144 <= x < 150 and 134 <= y < 138:
            return GREY
        if 24 <= x < 60 and 135 <= y < 137:
            return TEAL  # the maker's badge strip
        return SILVER
    # Neck below the bezel.
    if 80 <= x < 104 and 144 <= y < 154:
        return GREY if x in (80, 103) else SILVER
    # Foot: a flat rounded plinth.
    if rounded_rect_contains(x, y, 44, 153, 140, 166, 5):
        if y == 153 or not rounded_rect_contains(x, y, 45, 154, 139, 165, 4):
            return WHITE if y < 159 else GREY
        return SILVER
    return None


def draw():
    """Rows top to bottom of palette indices, WIDTH wide."""
    rows = []
    for y in range(HEIGHT):
        row = [BLACK] * WIDTH
        for x in range(PICTURE):
            colour = monitor_colour(x, y)
            row[x] = WHITE if colour is None else BLACK
            row[PICTURE + x] = BLACK if colour is None else colour
        rows.append(row)
    return rows


def bmp_bytes(rows):
    row_bytes = (WIDTH * 4 + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(rows):  # BMP rows run bottom-up
        packed = bytearray((row[i] << 4) | (row[i + 1] if i + 1 < WIDTH else 0) for i in range(0, WIDTH, 2))
        packed.extend(b"\0" * (row_bytes - len(packed)))
        pixels.extend(packed)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    return file_header + info_header + palette + bytes(pixels)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_monitor.py OUTPUT.bmp\n")
        return 2
    with open(argv[1], "wb") as f:
        f.write(bmp_bytes(draw()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
