"""/sm: three simulated monitors; input on any of them ends the saver on all."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def simulated_rects(width):
    q, t = width // 4, (2 * width) // 3
    return [(q, q, t, t), (0, q, q, 2 * q), (t, 2 * t - width, width, t)]


def inside(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


class SimulatedMonitorsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.width, _ = s.screen_size()
        cls.rects = simulated_rects(cls.width)

    def setUp(self):
        e2e.clean_saver_settings()
        s.store_visual_settings(speed=0, rotate3d=0)
        s.store_dismissal(threshold=999999)
        s.park_mouse(*inside(self.rects[0]))

    def start(self):
        run, found = s.start_saver("/sm", windows=3)
        s.wait_for_picture()
        return run, found

    def test_three_windows_at_the_simulated_rectangles_each_drawing(self):
        run, found = self.start()
        with run:
            self.assertEqual(sorted(w["rect"] for w in found), sorted(self.rects))
            by_rect = {w["rect"]: w for w in found}
            first = by_rect[self.rects[0]]
            self.assertEqual(first["owner"], 0)
            for rect in self.rects[1:]:
                self.assertEqual(by_rect[rect]["owner"], first["hwnd"], rect)
            for w in found:
                self.assertTrue(w["topmost"] and w["visible"], w)
            # Each window shows the scene from its own camera, so each has something drawn.
            image = s.wait_for_still_picture()
            for rect in self.rects:
                self.assertNotEqual(s.colours(image, *rect), {s.BLACK}, rect)
            # Only the first window acts on a close request, and only on one that input made.
            for w in found:
                e2e.driver("close", w["hwnd"])
            self.assertTrue(run.stays_running(1.0))
            self.assertEqual(len(s.list_windows()), 3)
            # Without a window manager the keyboard focus among three windows is Wine's guess;
            # a click is delivered where it lands.
            e2e.click(1)
            self.assertEqual(run.wait_exit(), 0)
            self.assertTrue(s.wait_no_saver_windows())

    def test_input_on_any_window_closes_all(self):
        # (what, which window, threshold): mouse movement on a secondary window goes to the
        # first window, which alone closes.
        cases = [
            ("click", 0, 999999), ("click", 1, 999999), ("click", 2, 999999),
            ("move", 1, 50), ("move", 2, 50),
        ]
        for what, index, threshold in cases:
            with self.subTest(what=what, window=index):
                s.store_dismissal(threshold=threshold)
                x, y = inside(self.rects[index])
                s.park_mouse(x, y)
                run, _ = self.start()
                with run:
                    if what == "click":
                        e2e.click(1)
                        expected = "WM_BUTTONDOWN: sending close"
                    else:
                        s.mouse_move(x + 60, y)
                        expected = "WM_MOUSEMOVE: gone beyond threshold, sending close"
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertIn(expected, run.traces())
                    self.assertIn("WM_CLOSE: doing a DestroyWindow", run.traces())
                    self.assertEqual(run.traces().count("WM_DESTROY."), 3)
                    self.assertTrue(s.wait_no_saver_windows())


if __name__ == "__main__":
    unittest.main()
