"""/s and /sm on screen: a moving picture that only sends each frame's change to the screen leaves
it exactly as a copy of the whole back buffer does.

The saver turns for a few seconds, then the steering keys stop it (3: no camera orbit, S six
times: speed 0) and the last frame stands. The screen then holds what hundreds of partial copies
built up; asking the window to paint all of itself again must change no pixel.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def differences(a, b, limit=10):
    """The first pixels (x, y, before, after) where two screenshots differ, and their number."""
    found = []
    count = 0
    for i in range(0, len(a.rgb), 3):
        if a.rgb[i:i + 3] != b.rgb[i:i + 3]:
            count += 1
            if len(found) < limit:
                p = i // 3
                found.append((p % a.width, p // a.width, tuple(a.rgb[i:i + 3]), tuple(b.rgb[i:i + 3])))
    return "%d pixels: %s" % (count, found)


class ChangedAreaTest(unittest.TestCase):
    def setUp(self):
        e2e.clean_saver_settings()
        s.park_mouse()

    def run_and_stop(self, args, windows, opaque):
        # The default speed (1 degree a tick) with the camera orbit.
        s.store_visual_settings(rotate3d=1, opaque=opaque)
        run, found = s.start_saver(args, windows=windows)
        with run:
            s.wait_for_picture()
            self.assertTrue(s.picture_moves())
            time.sleep(3)  # about 150 frames
            for name in ["3"] + ["s"] * 6:
                e2e.key(name)
            partial = s.wait_for_still_picture()
            self.assertEqual(run.close_traces(), [])
            for window in found:
                e2e.driver("invalidate", str(window["hwnd"]))
            time.sleep(0.5)
            whole = e2e.screenshot()
            # Some pixels of the last frame are not black, and none moved.
            self.assertNotEqual(s.colours(whole), {s.BLACK})
            if partial.rgb != whole.rgb:
                self.fail("the screen differs from a whole copy of the window at %s" % differences(partial, whole))
            e2e.key("q")
            self.assertEqual(run.wait_exit(), 0)

    def test_wireframe_full_screen(self):
        self.run_and_stop("/s", 1, opaque=0)

    def test_opaque_full_screen(self):
        self.run_and_stop("/s", 1, opaque=1)

    def test_wireframe_on_three_monitors(self):
        self.run_and_stop("/sm", 3, opaque=0)


if __name__ == "__main__":
    unittest.main()
