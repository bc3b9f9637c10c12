"""Turning by hand: in vornix's own window a drag with the left button turns the still shape in
4D and one with the right button in 3D, and the shape stays where the drag left it; in a window
that vornix was given, the same drag changes nothing. The steering keys likewise steer the own
window only. The drags are real pointer input (xdotool)."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

WIDTH, HEIGHT = 400, 300


class DragTurningTest(xs.ServerTest):
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.server.env(), check=True, timeout=15)

    def drag(self, window, button, dx, dy):
        x, y = WIDTH // 2, HEIGHT // 2
        self.xdotool("mousemove", "--sync", "--window", window.id, x, y)
        self.xdotool("mousedown", button)
        for step in range(1, 6):
            self.xdotool("mousemove", "--sync", "--window", window.id, x + dx * step // 5, y + dy * step // 5)
        self.xdotool("mouseup", button)

    def settled(self, window):
        """The window's picture once two looks a little apart agree."""
        shots = [self.server.picture(window, WIDTH, HEIGHT)]

        def resting():
            time.sleep(0.1)
            shots.append(self.server.picture(window, WIDTH, HEIGHT))
            del shots[:-2]
            return shots[0] == shots[1]

        self.assertTrue(xs.wait_until(resting, 10), "the picture did not come to rest")
        return shots[-1]

    def test_drags_in_the_own_window_turn_the_shape_and_it_stays_turned(self):
        reference = xs.render_reference(WIDTH, HEIGHT, xs.STILL + ["--wireframe"])
        with xs.Vornix(self.server, xs.STILL + ["--wireframe", "--geometry", f"{WIDTH}x{HEIGHT}"]) as run:
            window = self.server.find_window("Vornix")
            self.assertIsNotNone(window, run.errors())
            self.assert_shows(window, WIDTH, HEIGHT, reference, run)
            self.drag(window, 1, 60, 0)
            turned4d = self.settled(window)
            self.assertGreater(xs.differing_pixels(turned4d, reference), 500)
            self.drag(window, 3, 0, 40)
            turned3d = self.settled(window)
            self.assertGreater(xs.differing_pixels(turned3d, turned4d), 500)
            # Still: nothing moves it back.
            time.sleep(0.5)
            self.assertEqual(self.server.picture(window, WIDTH, HEIGHT), turned3d)
            self.assertTrue(run.running(), run.errors())

    def test_the_steering_keys_steer_the_own_window_and_not_a_given_one(self):
        opaque = xs.render_reference(WIDTH, HEIGHT, xs.STILL)
        wireframe = xs.render_reference(WIDTH, HEIGHT, xs.STILL + ["--wireframe"])
        with xs.Vornix(self.server, xs.STILL + ["--geometry", f"{WIDTH}x{HEIGHT}"]) as run:
            window = self.server.find_window("Vornix")
            self.assertIsNotNone(window, run.errors())
            self.assert_shows(window, WIDTH, HEIGHT, opaque, run)
            self.server.send_key(window, "o")  # wireframe
            self.assert_shows(window, WIDTH, HEIGHT, wireframe, run)
            self.server.send_key(window, "O")  # opaque again, whatever the case
            self.assert_shows(window, WIDTH, HEIGHT, opaque, run)
        host = self.server.host_window(WIDTH, HEIGHT)
        with xs.Vornix(self.server, xs.STILL + ["--window-id", str(host.id)]) as run:
            self.assert_shows(host, WIDTH, HEIGHT, opaque, run)
            self.server.send_key(host, "o")  # the host's key
            time.sleep(0.5)
            self.assertEqual(xs.differing_pixels(self.server.picture(host, WIDTH, HEIGHT), opaque), 0)
            self.assertTrue(run.running(), run.errors())
        self.server.destroy(host)

    def test_a_drag_over_a_given_window_changes_nothing(self):
        reference = xs.render_reference(WIDTH, HEIGHT, xs.STILL + ["--wireframe"])
        host = self.server.host_window(WIDTH, HEIGHT)
        with xs.Vornix(self.server, xs.STILL + ["--wireframe", "-window-id", str(host.id)]) as run:
            self.assert_shows(host, WIDTH, HEIGHT, reference, run)
            self.drag(host, 1, 60, 0)
            self.drag(host, 3, 0, 40)
            time.sleep(0.5)
            self.assertEqual(self.server.picture(host, WIDTH, HEIGHT), reference)
            self.assertTrue(run.running(), run.errors())


if __name__ == "__main__":
    unittest.main()
