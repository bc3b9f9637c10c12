"""The monitor picture that make_monitor.py draws: the format the control expects, a mask and an
image that agree, and the screen glass where the preview window will cover it."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "make_monitor.py")
HALF = 184  # width of the mask and of the image
SCREEN = (16, 17, 168, 130)  # left, top, right, bottom of the screen area in the picture
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, _, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours = struct.unpack_from("<I", data, 46)[0] or (1 << bits)
    palette = [struct.unpack_from("<BBBB", data, 14 + size + 4 * i)[2::-1] for i in range(colours)]
    row_bytes = (width * bits + 31) // 32 * 4
    pixels = []
    for y in range(height):  # rows are stored bottom-up
        row = data[offset + (height - 1 - y) * row_bytes:][:row_bytes]
        pixels.append([palette[(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15] for x in range(width)])
    return magic, width, height, planes, bits, compression, pixels


class MonitorPictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "monitor.bmp")
            subprocess.run([sys.executable, SCRIPT, path], check=True, timeout=60)
            cls.bmp = read_bmp(path)

    def test_is_a_392_by_170_bitmap_of_4_bits(self):
        magic, width, height, planes, bits, compression, _ = self.bmp
        self.assertEqual((magic, width, height, planes, bits, compression), (b"BM", 392, 170, 1, 4, 0))

    def test_mask_and_image_agree(self):
        pixels = self.bmp[6]
        for y, row in enumerate(pixels):
            for x in range(HALF):
                mask, image = row[x], row[HALF + x]
                self.assertIn(mask, (WHITE, BLACK), (x, y))
                if mask == WHITE:
                    self.assertEqual(image, BLACK, "background must stay untouched at %s" % ((x, y),))

    def test_the_screen_area_is_glass_framed_by_the_monitor(self):
        pixels = self.bmp[6]
        left, top, right, bottom = SCREEN
        # All of the screen area is monitor, and dark glass at its middle.
        for y in range(top, bottom):
            for x in range(left, right):
                self.assertEqual(pixels[y][x], BLACK, (x, y))
        self.assertEqual(pixels[(top + bottom) // 2][HALF + (left + right) // 2], BLACK)
        # The bezel surrounds it on every side, and the corners of the picture are background.
        for x, y in ((left - 3, (top + bottom) // 2), (right + 2, (top + bottom) // 2),
                     ((left + right) // 2, top - 3), ((left + right) // 2, bottom + 2)):
            self.assertEqual(pixels[y][x], BLACK, (x, y))
            self.assertNotEqual(pixels[y][HALF + x], BLACK, (x, y))
        for x, y in ((0, 0), (HALF - 1, 0), (0, 169), (HALF - 1, 169)):
            self.assertEqual(pixels[y][x], WHITE, (x, y))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
