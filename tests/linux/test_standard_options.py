"""The options that every program of the screen-saver daemon takes, as vornix takes them: the
frame-rate line of -fps (in the corner only), the pace of -delay, -display, -window with the
manners of a top-level window, -install and -mono, and --version."""

import os
import socket
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

WIDTH, HEIGHT = 480, 360


def bounds(a, b, width):
    """The box (left, top, right, bottom) around the pixels that differ between two pictures."""
    left, top, right, bottom = width, len(a) // 3 // width, -1, -1
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            x, y = i // 3 % width, i // 3 // width
            left, top, right, bottom = min(left, x), min(top, y), max(right, x + 1), max(bottom, y + 1)
    return left, top, right, bottom


class StandardOptionsTest(xs.ServerTest):
    def test_fps_draws_a_line_of_text_over_the_corner_and_changes_nothing_else(self):
        reference = xs.render_reference(WIDTH, HEIGHT, xs.STILL)
        host = self.server.host_window(WIDTH, HEIGHT)
        with xs.Vornix(self.server, xs.STILL + ["-fps", "-window-id", hex(host.id)]) as run:
            self.assert_shows(host, WIDTH, HEIGHT, reference, run)  # the line comes after a second
            shown = xs.wait_until(lambda: (lambda p: p if p != reference else None)(
                self.server.picture(host, WIDTH, HEIGHT)), 5)
            self.assertTrue(shown, "no frame-rate line")
            shot = os.environ.get("VORNIX_FPS_SHOT")
            if shot:  # for a look at it
                subprocess.run(["import", "-display", self.server.name, "-window", hex(host.id), shot], check=True)
        self.server.destroy(host)
        left, top, right, bottom = bounds(shown, reference, WIDTH)
        self.assertLess(max(left, top), 10)
        self.assertLess(right, WIDTH // 2)
        self.assertLess(bottom, 30)
        # Legible: white text on a black box, some of both.
        box = b"".join(shown[(y * WIDTH) * 3:(y * WIDTH + right) * 3] for y in range(bottom))
        self.assertEqual(xs.colours(box), {0x000000, 0xFFFFFF})
        self.assertGreater(box.count(b"\xff\xff\xff"), 60)

    def test_no_fps_after_fps_shows_no_line(self):
        reference = xs.render_reference(WIDTH, HEIGHT, xs.STILL)
        host = self.server.host_window(WIDTH, HEIGHT)
        with xs.Vornix(self.server, xs.STILL + ["-fps", "-no-fps", "-window-id", hex(host.id)]) as run:
            self.assert_shows(host, WIDTH, HEIGHT, reference, run)
            time.sleep(1.5)
            self.assertEqual(xs.differing_pixels(self.server.picture(host, WIDTH, HEIGHT), reference), 0)
        self.server.destroy(host)

    def test_delay_sets_the_pace_of_the_frames(self):
        host = self.server.host_window(WIDTH, HEIGHT)
        with xs.Vornix(self.server, ["-delay", "500000", "-window-id", hex(host.id)]) as run:
            self.assertTrue(xs.wait_until(lambda: any(self.server.picture(host, WIDTH, HEIGHT)), 10), run.errors())
            with xs.ImageRequests(self.server) as sent:
                time.sleep(2.2)
            times = [t for t, _, _ in sent.taken()]
        self.server.destroy(host)
        frames = 1 + sum(1 for a, b in zip(times, times[1:]) if b - a > 0.1) if times else 0
        # Two a second at most (ticks do not bunch up), 50 a second without the option.
        self.assertIn(frames, range(1, 6), times)

    def test_display_names_the_server_and_install_and_mono_are_taken(self):
        host = self.server.host_window(WIDTH, HEIGHT)
        env = {k: v for k, v in self.server.env().items() if k != "DISPLAY"}
        with xs.Vornix(self.server, ["-display", self.server.name, "-install", "-mono", "-window-id", hex(host.id)],
                       env=env) as run:
            self.assertTrue(xs.wait_until(lambda: any(self.server.picture(host, WIDTH, HEIGHT)), 10), run.errors())
        self.server.destroy(host)
        status, errors = xs.run_once(self.server, ["-display", ":999999"])
        self.assertEqual((status, errors), (1, 'vornix: cannot open the display ":999999"\n'))

    def test_window_opens_its_own_window_with_the_manners_of_a_top_level_window(self):
        with xs.Vornix(self.server, ["-root", "-window", "--geometry", "320x200"]) as run:
            found = xs.wait_until(lambda: subprocess.run(
                ["xdotool", "search", "--pid", str(run.pid)], env=self.server.env(), capture_output=True,
                text=True).stdout.split(), 10)
            self.assertTrue(found, run.errors())
            window = self.server.x.create_resource_object("window", int(found[0]))
            self.assertEqual(window.get_wm_class(), ("vornix", "Vornix"))
            self.assertEqual(window.get_wm_client_machine(), socket.gethostname())
            hints = window.get_wm_normal_hints()
            self.assertEqual((hints.min_width, hints.min_height), (64, 64))
            self.assertEqual((window.get_geometry().width, window.get_geometry().height), (320, 200))


class VersionTest(unittest.TestCase):
    def test_version_is_the_projects(self):
        shown = subprocess.run([xs.VORNIX, "--version"], capture_output=True, text=True, timeout=10)
        self.assertEqual((shown.returncode, shown.stdout), (0, f"vornix {os.environ['VORNIX_VERSION']}\n"))


if __name__ == "__main__":
    unittest.main()
