"""/s: what ends the full-screen saver and what does not."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

START = (500, 400)
MOUSE_CLOSE = "WM_MOUSEMOVE: gone beyond threshold, sending close"
BUTTON_CLOSE = "WM_BUTTONDOWN: sending close"
KEY_CLOSE = "WM_KEYDOWN: sending close"
ACTIVATE_CLOSE = "WM_ACTIVATE: about to inactive window, so sending close"
DESTROY = "WM_CLOSE: doing a DestroyWindow"
SC_SCREENSAVE = 0xF140
WM_SYSCOMMAND = 0x0112


class DismissalTest(unittest.TestCase):
    def setUp(self):
        e2e.clean_saver_settings()
        s.store_visual_settings(speed=0, rotate3d=0)
        s.park_mouse(*START)

    def start(self):
        run, found = s.start_saver("/s")
        s.wait_for_picture()
        return run, found[0]

    def assert_closed_by(self, run, trace):
        self.assertTrue(run.wait_trace(DESTROY), run.traces())
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(run.close_traces()[0], trace)
        self.assertTrue(s.wait_no_saver_windows())

    def test_mouse_may_move_the_threshold_but_not_one_pixel_more(self):
        # (threshold, last move from the start that goes one pixel beyond it)
        for threshold, beyond in ((50, (51, 0)), (13, (0, -14)), (0, (-1, 0))):
            with self.subTest(threshold=threshold):
                s.store_dismissal(threshold=threshold)
                s.park_mouse(*START)
                run, _ = self.start()
                with run:
                    x, y = START
                    for dx, dy in ((threshold, 0), (threshold, threshold), (-threshold, -threshold), (0, 0)):
                        s.mouse_move(x + dx, y + dy)
                        self.assertTrue(run.stays_running(0.4), (dx, dy))
                    self.assertEqual(run.close_traces(), [])
                    s.mouse_move(x + beyond[0], y + beyond[1])
                    self.assert_closed_by(run, MOUSE_CLOSE)

    def test_buttons_keys_and_other_windows_close(self):
        def other_window_becomes_active():
            host = e2e.Host(10, 10, 200, 150, seconds=20)
            return host

        cases = [
            ("left button", lambda: e2e.click(1), BUTTON_CLOSE),
            ("middle button", lambda: e2e.click(2), BUTTON_CLOSE),
            ("right button", lambda: e2e.click(3), BUTTON_CLOSE),
            ("Q", lambda: e2e.key("q"), KEY_CLOSE),
            ("space", lambda: e2e.key("space"), KEY_CLOSE),
            ("Escape", lambda: e2e.key("Escape"), KEY_CLOSE),
            ("digit 1", lambda: e2e.key("1"), KEY_CLOSE),
            ("another window", other_window_becomes_active, ACTIVATE_CLOSE),
        ]
        s.store_dismissal(threshold=999999)
        for name, act, trace in cases:
            with self.subTest(name):
                run, _ = self.start()
                with run:
                    leftover = act()
                    try:
                        self.assert_closed_by(run, trace)
                    finally:
                        if leftover:
                            leftover.close()

    def test_system_close_and_screen_saver_requests_are_ignored(self):
        run, window = self.start()
        with run:
            e2e.driver("post", window["hwnd"], WM_SYSCOMMAND, SC_SCREENSAVE, 0)
            self.assertTrue(run.wait_trace(
                "WM_SYSCOMMAND: gobbling up a SC_SCREENSAVE to stop a new saver from running."))
            # A WM_CLOSE that no input asked for does nothing.
            e2e.driver("close", window["hwnd"])
            self.assertTrue(run.stays_running(0.5))
            e2e.key("alt+F4")
            self.assertTrue(run.wait_trace("WM_SYSCOMMAND: gobbling up a SC_CLOSE"))
            self.assertTrue(run.stays_running(0.5))
            self.assertEqual(run.close_traces(), [])
            self.assertEqual(len(s.list_windows()), 1)
            e2e.key("Escape")
            self.assert_closed_by(run, KEY_CLOSE)

    def test_steering_keys_change_the_picture_and_do_not_close(self):
        width, height = s.screen_size()
        view = s.start_view(width, height)
        run, _ = self.start()
        with run:
            first = s.wait_for_still_picture()
            # Plane change, hold and reverse act on the motion only, which stands still here.
            for k in ("c", "h", "b"):
                e2e.key(k)
            self.assertFalse(s.picture_moves(0.5))
            # The light moves to (1, 7, 5); it shows in the next frame drawn, which a short burst
            # of the slowest speed (F, then S back to a standstill) brings about.
            for k in ("l", "l", "l", "r", "u", "d", "d"):
                e2e.key(k)
            e2e.key("f")
            time.sleep(0.3)
            e2e.key("s")
            relit = s.wait_for_still_picture()
            for axis in range(3):
                before = s.face_grey(view, axis)
                after = s.face_grey(view, axis, light=(1.0, 7.0, 5.0))
                self.assertGreater(abs(after - before), 3)
                centre = view.pixel(s.face_samples(axis)[4])
                self.assertEqual(first.pixel(*centre), (before,) * 3)
                level = relit.pixel(*centre)
                self.assertLessEqual(abs(level[0] - after), 2, (axis, level, after))
            # Wireframe from the next frame, which the camera orbit (3) brings; 3 again stops it.
            e2e.key("o")
            e2e.key("3")
            self.assertTrue(s.picture_moves(1.0))
            e2e.key("3")
            wire = s.wait_for_still_picture()
            pens = {s.BLACK, s.PEN_VISIBLE, s.PEN_BACK, s.PEN_HIDDEN, s.PEN_FRONT}
            self.assertLessEqual(s.colours(wire), pens)
            self.assertIn(s.PEN_VISIBLE, s.colours(wire))
            # The settings' keys: E the anaglyph, its eyes' pictures in red and in cyan; X the
            # cross-section of the wireframe, which draws faces; E three times more, X again: back.
            def red_cyan(image):
                found = s.colours(image)
                return all(g == b for r, g, b in found) and any(r and not g for r, g, b in found) and \
                    any(g and not r for r, g, b in found)
            e2e.key("e")
            anaglyph = s.wait_for_picture(red_cyan)
            e2e.key("x")
            self.assertTrue(e2e.wait_until(lambda: e2e.screenshot().rgb != anaglyph.rgb, 5))
            for k in ("e", "e", "e", "x"):
                e2e.key(k)
            self.assertTrue(e2e.wait_until(lambda: e2e.screenshot().rgb == wire.rgb, 5))
            self.assertTrue(run.running())
            self.assertEqual(run.close_traces(), [])
            e2e.key("q")
            self.assert_closed_by(run, KEY_CLOSE)


if __name__ == "__main__":
    unittest.main()
