"""/p HWND: the preview child inside a host window."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

HOST = (120, 90, 320, 240)  # x, y, width, height


class PreviewTest(unittest.TestCase):
    def setUp(self):
        e2e.clean_saver_settings()
        s.store_dismissal(threshold=0)
        s.park_mouse(5, 5)

    def test_child_fills_the_host_ignores_input_and_ends_with_it(self):
        x, y, w, h = HOST
        with e2e.Host(*HOST, seconds=120) as host:
            run, found = s.start_saver("/p", host.hwnd)
            with run:
                self.assertEqual(len(found), 1)
                child = found[0]
                self.assertEqual(child["parent"], host.hwnd)
                self.assertEqual(child["rect"], (x, y, x + w, y + h))
                self.assertEqual(child["client"], (w, h))
                self.assertFalse(child["topmost"])
                # What the child paints does not reach the screen under Wine when its parent
                # belongs to another process, so its picture is not looked at here.

                # Input over the preview closes nothing, whatever the threshold; the arrow shows.
                s.mouse_move(x + 20, y + 20)
                self.assertTrue(e2e.wait_until(lambda: e2e.cursor() == "shown", 5))
                s.mouse_move(x + w - 20, y + h - 20)
                e2e.click(1)
                e2e.click(3)
                e2e.key("q")
                e2e.key("Escape")
                self.assertTrue(run.stays_running(1.0))
                self.assertEqual(run.close_traces(), [])
                self.assertEqual(len(s.list_windows()), 1)
                # The host going away takes the child with it and ends the saver.
                host.close()
                self.assertEqual(run.wait_exit(), 0)
                self.assertIn("WM_DESTROY.", run.traces())

    def test_a_close_request_ends_the_preview(self):
        with e2e.Host(*HOST, seconds=120) as host:
            run, found = s.start_saver("/p", host.hwnd)
            with run:
                e2e.driver("close", found[0]["hwnd"])
                self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(run.traces(), ["WM_DESTROY."])
                self.assertEqual(s.list_windows(), [])


if __name__ == "__main__":
    unittest.main()
