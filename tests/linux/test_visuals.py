"""vornix on screens of other depths: a 16-bit TrueColor screen shows the start picture in its own
pixel format; a screen without a TrueColor visual is refused with a clear message, and so is a
-visual that the screen lacks or that vornix cannot draw with."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402


def picture_565(window, width, height):
    """A 16-bit (5-6-5) window's pixels, each channel widened back to 8 bits with its low bits 0."""
    data = window.get_image(0, 0, width, height, xs.X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray()
    for i in range(0, width * height * 2, 2):
        v = data[i] | data[i + 1] << 8
        rgb += bytes(((v >> 11) << 3, ((v >> 5) & 0x3F) << 2, (v & 0x1F) << 3))
    return bytes(rgb)


def quantised_565(rgb):
    return bytes(c & (0xFC if i % 3 == 1 else 0xF8) for i, c in enumerate(rgb))


class SixteenBitScreenTest(unittest.TestCase):
    def test_the_start_picture_in_5_6_5_pixels(self):
        width, height = 240, 180
        expected = quantised_565(xs.render_reference(width, height, xs.STILL))
        with xs.Xvfb(size="640x480x16") as server:
            self.assertEqual(server.screen.root_depth, 16)
            host = server.host_window(width, height)
            with xs.Vornix(server, xs.STILL + ["-window-id", hex(host.id)]) as run:
                shown = xs.wait_until(lambda: picture_565(host, width, height) == expected, 10)
                self.assertTrue(shown, f"{xs.differing_pixels(picture_565(host, width, height), expected)} "
                                       f"pixels differ; stderr: {run.errors()!r}")


class PseudoColorScreenTest(unittest.TestCase):
    def test_a_screen_without_true_colour_is_refused(self):
        with xs.Xvfb(size="640x480x8") as server:
            for args in ([], ["-visual", "PseudoColor"]):
                with self.subTest(args=args):
                    status, errors = xs.run_once(server, args)
                    self.assertEqual(status, 1)
                    self.assertRegex(errors, r"^vornix: window 0x[0-9a-f]+ does not have a TrueColor visual\n$")

    def test_its_true_colour_visual_asked_for_draws(self):
        with xs.Xvfb(size="640x480x8") as server, xs.Vornix(server, ["-visual", "best", "--geometry", "320x240"]) as run:
            window = server.find_window("Vornix")
            self.assertIsNotNone(window, run.errors())
            self.assertTrue(xs.wait_until(lambda: any(window.get_image(0, 0, 320, 240, xs.X.ZPixmap, 0xFF).data), 10),
                            run.errors())


class VisualOptionTest(unittest.TestCase):
    def test_the_own_window_takes_the_visual_asked_for(self):
        with xs.Xvfb(size="640x480x24") as server:
            default = server.screen.root_visual
            for word in ("best", "TrueColor", hex(default), str(default)):
                with self.subTest(word), xs.Vornix(server, ["-visual", word, "--geometry", "320x240"]) as run:
                    window = server.find_window("Vornix")
                    self.assertIsNotNone(window, run.errors())
                    self.assertEqual(window.get_attributes().visual, default)
                    self.assertTrue(xs.wait_until(lambda: any(server.picture(window, 320, 240)), 10), run.errors())
            for word, message in (("StaticGray", "the screen has no StaticGray visual"),
                                  ("0x7777", "the screen has no visual 0x7777")):
                with self.subTest(word):
                    self.assertEqual(xs.run_once(server, ["-visual", word]), (1, f"vornix: {message}\n"))


if __name__ == "__main__":
    unittest.main()
