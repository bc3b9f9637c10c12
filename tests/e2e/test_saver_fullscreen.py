"""/s: one full-screen window showing the start position, opaque and as a wireframe."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def grey(level):
    return (level, level, level)


class FullScreenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.width, cls.height = s.screen_size()
        cls.view = s.start_view(cls.width, cls.height)

    def setUp(self):
        e2e.clean_saver_settings()
        s.park_mouse()

    def end_with_key(self, run):
        e2e.key("q")
        self.assertEqual(run.wait_exit(), 0)
        self.assertTrue(s.wait_no_saver_windows())

    def test_one_topmost_window_covers_the_screen_and_hides_the_cursor(self):
        s.store_visual_settings(speed=0, rotate3d=0)
        # A window with the arrow under the pointer until the saver covers it.
        host = e2e.Host(0, 0, 50, 50)
        self.addCleanup(host.close)
        self.assertTrue(e2e.wait_until(lambda: e2e.cursor() == "shown", 5))
        run, found = s.start_saver("/s")
        with run:
            s.wait_for_picture()
            self.assertTrue(e2e.wait_until(lambda: e2e.cursor() == "none", 5))
            found = s.list_windows()
            self.assertEqual(len(found), 1)
            window = found[0]
            self.assertEqual(window["rect"], (0, 0, self.width, self.height))
            self.assertEqual(window["client"], (self.width, self.height))
            self.assertTrue(window["visible"])
            self.assertTrue(window["topmost"])
            self.assertEqual(window["owner"], 0)
            self.end_with_key(run)

    def test_opaque_start_position_shows_three_lit_faces(self):
        s.store_visual_settings(speed=0, rotate3d=0, opaque=1)
        run, _ = s.start_saver("/s")
        with run:
            image = s.wait_for_still_picture()
            expected = {}
            for axis in range(3):
                level = s.face_grey(self.view, axis)
                expected[axis] = grey(level)
                for point in s.face_samples(axis):
                    self.assertEqual(image.pixel(*self.view.pixel(point)), grey(level),
                                     "face %d at %s" % (axis, point))
            # The default light gives these three levels; a change of light or colour would not.
            self.assertEqual(sorted(c[0] for c in expected.values()), [122, 159, 224])
            self.assertEqual(s.colours(image), {s.BLACK} | set(expected.values()))
            for corner in ((0, 0), (self.width - 1, 0), (0, self.height - 1), (self.width - 1, self.height - 1)):
                self.assertEqual(image.pixel(*corner), s.BLACK)
            self.end_with_key(run)

    def test_wireframe_start_position_uses_the_pens(self):
        s.store_visual_settings(speed=0, rotate3d=0, opaque=0)
        run, _ = s.start_saver("/s")
        with run:
            image = s.wait_for_still_picture()
            # At the start no facet but the nearest is in front: visible, hidden and back edges
            # only, and no anti-aliased or blended colours.
            self.assertEqual(s.colours(image), {s.BLACK, s.PEN_VISIBLE, s.PEN_BACK, s.PEN_HIDDEN})
            edges = s.visible_edges()
            self.assertEqual(len(edges), 9)
            for a, b in edges:
                ax, ay = self.view.device(a)
                bx, by = self.view.device(b)
                mid = (int((ax + bx) // 2), int((ay + by) // 2))
                self.assertEqual(image.pixel(*mid), s.PEN_VISIBLE, "edge %s-%s at %s" % (a, b, mid))
            self.end_with_key(run)


if __name__ == "__main__":
    unittest.main()
