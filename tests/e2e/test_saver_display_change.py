"""Display changes during /s, and a /p host that changes size.

Path reached: an Xorg server with the dummy video driver (xorg_session). Its RandR really turns a
second output on and off and changes the primary mode, and the saver reads the new monitor list
from EnumDisplayMonitors. A mode change is made with ChangeDisplaySettingsExA (vxdriver
display-mode), after which Wine itself sends WM_DISPLAYCHANGE to every window. Outputs turned on
or off with xrandr reach Wine's monitor list but this Wine's desktop sends no message for them,
so the test driver then sends the WM_DISPLAYCHANGE that Windows would (vxdriver display-changed).
With every output off, Windows programs see no monitor at all: the change that cannot be followed.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402
import xorg_session  # noqa: E402

WM_SIZE = 0x0005
WM_DISPLAYCHANGE = 0x7E


def rects(windows):
    return sorted(w["rect"] for w in windows)


def simulated_rects(width):
    q, t = width // 4, (2 * width) // 3
    return [(q, q, t, t), (0, q, q, 2 * q), (t, 2 * t - width, width, t)]


def wait_layout(expected, timeout=15.0):
    """The saver windows once their rectangles are `expected` (sorted); the last list otherwise."""
    found = []

    def laid_out():
        found[:] = s.list_windows()
        return rects(found) == sorted(expected)

    e2e.wait_until(laid_out, timeout, interval=0.1)
    return found


def region(image, left, top, right, bottom):
    return b"".join(image.rgb[(y * image.width + left) * 3:(y * image.width + right) * 3] for y in range(top, bottom))


class DisplayChangeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = xorg_session.available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.session = xorg_session.XorgSession().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        x = self.session
        x.xrandr("--output", "DUMMY1", "--off")
        x.xrandr("--output", "DUMMY0", "--mode", "1024x768")
        self.assertTrue(x.wait_monitors(1))
        e2e.clean_saver_settings()
        # A still picture: no rotation, no camera motion, so windows of one size show the same.
        s.store_visual_settings(speed=0, rotate3d=0)
        s.store_dismissal(threshold=999999)
        s.park_mouse(5, 5)

    def switch_second_monitor(self, on):
        if on:
            self.session.xrandr("--output", "DUMMY1", "--mode", "800x600", "--right-of", "DUMMY0")
        else:
            self.session.xrandr("--output", "DUMMY1", "--off")
        self.assertTrue(self.session.wait_monitors(2 if on else 1))
        e2e.driver("display-changed")

    def test_windows_follow_monitors_that_come_change_size_and_go(self):
        run, found = s.start_saver("/s")
        with run:
            self.assertEqual(rects(found), [(0, 0, 1024, 768)])
            first = found[0]["hwnd"]
            start = region(s.wait_for_still_picture(), 0, 0, 1024, 768)

            # A monitor comes: a new window for it, owned by the first, drawing the scene.
            self.switch_second_monitor(True)
            found = wait_layout([(0, 0, 1024, 768), (1024, 0, 1824, 600)])
            self.assertEqual(rects(found), [(0, 0, 1024, 768), (1024, 0, 1824, 600)])
            by_rect = {w["rect"]: w for w in found}
            self.assertEqual(by_rect[(0, 0, 1024, 768)]["hwnd"], first)
            second = by_rect[(1024, 0, 1824, 600)]
            self.assertEqual(second["owner"], first)
            self.assertTrue(second["topmost"] and second["visible"])
            self.assertIn("WM_DISPLAYCHANGE: following 2 monitors", run.traces())
            s.wait_for_picture(lambda image: s.colours(image, 1024, 0, 1824, 600) != {s.BLACK})

            # The primary monitor gets smaller: the first window follows it with a new back buffer
            # and camera, and draws exactly what the second window (made at 800x600) draws.
            self.assertEqual(e2e.driver("display-mode", 800, 600).strip(), "result=0")
            found = wait_layout([(0, 0, 800, 600), (800, 0, 1600, 600)])
            self.assertEqual(rects(found), [(0, 0, 800, 600), (800, 0, 1600, 600)])
            self.assertEqual({w["hwnd"] for w in found}, {first, second["hwnd"]})
            self.assertEqual({w["client"] for w in found}, {(800, 600)})
            image = s.wait_for_picture(
                lambda im: region(im, 0, 0, 800, 600) == region(im, 800, 0, 1600, 600) and
                s.colours(im, 0, 0, 800, 600) != {s.BLACK})
            self.assertTrue(region(image, 0, 0, 800, 600) == region(image, 800, 0, 1600, 600))

            # Back to the first size: the first window shows its start picture again, whole.
            self.assertEqual(e2e.driver("display-mode", 1024, 768).strip(), "result=0")
            found = wait_layout([(0, 0, 1024, 768), (1024, 0, 1824, 600)])
            self.assertEqual(rects(found), [(0, 0, 1024, 768), (1024, 0, 1824, 600)])
            image = s.wait_for_picture(lambda im: region(im, 0, 0, 1024, 768) == start)
            self.assertTrue(region(image, 0, 0, 1024, 768) == start, "not the start picture")

            # The second monitor goes: its window is destroyed and the run goes on.
            self.switch_second_monitor(False)
            found = wait_layout([(0, 0, 1024, 768)])
            self.assertEqual([(w["hwnd"], w["rect"]) for w in found], [(first, (0, 0, 1024, 768))])
            self.assertEqual(run.traces().count("WM_DESTROY."), 1)
            self.assertTrue(run.stays_running(1.0))

            # WM_DISPLAYCHANGE and WM_SIZE from another program with nonsense in them, and no
            # change behind them: nothing moves, nothing is made or destroyed, the picture stays.
            following = [t for t in run.traces() if t.startswith("WM_DISPLAYCHANGE")]
            e2e.driver("post", first, WM_DISPLAYCHANGE, 0xFFFFFFFF, 0x7FFF7FFF)
            e2e.driver("send", first, WM_DISPLAYCHANGE, 0, 0)
            e2e.driver("send", first, WM_SIZE, 0, 0x7FFF7FFF)
            e2e.driver("send", first, WM_SIZE, 0, 0)
            self.assertTrue(run.stays_running(1.0))
            self.assertEqual([(w["hwnd"], w["rect"]) for w in s.list_windows()], [(first, (0, 0, 1024, 768))])
            self.assertEqual([t for t in run.traces() if t.startswith("WM_DISPLAYCHANGE")], following)
            e2e.driver("invalidate", first)
            image = s.wait_for_still_picture()
            self.assertTrue(region(image, 0, 0, 1024, 768) == start, "the picture changed")

            # The first window still owns closing.
            e2e.click(1)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.traces().count("WM_DESTROY."), 2)

    def test_a_change_that_leaves_no_monitor_keeps_every_window_and_the_run(self):
        run, found = s.start_saver("/s")
        with run:
            first = found[0]["hwnd"]
            start = region(s.wait_for_still_picture(), 0, 0, 1024, 768)
            # Every output off: Windows programs see no monitor and a 0 x 0 screen. Nothing can
            # be covered, and the saver, which may be guarding a locked desktop, does not end.
            self.session.xrandr("--output", "DUMMY0", "--off")
            self.assertTrue(self.session.wait_monitors(0))
            e2e.driver("display-changed")
            self.assertTrue(run.wait_trace("WM_DISPLAYCHANGE: no monitor to follow, windows kept"))
            self.assertTrue(run.stays_running(1.0))
            self.assertEqual([(w["hwnd"], w["rect"]) for w in s.list_windows()], [(first, (0, 0, 1024, 768))])
            # The output back as it was: the same window, with its picture.
            self.session.xrandr("--output", "DUMMY0", "--mode", "1024x768")
            self.assertTrue(self.session.wait_monitors(1))
            e2e.driver("display-changed")
            e2e.driver("invalidate", first)
            image = s.wait_for_picture(lambda im: region(im, 0, 0, 1024, 768) == start)
            self.assertTrue(region(image, 0, 0, 1024, 768) == start, "not the start picture")
            self.assertEqual([(w["hwnd"], w["rect"]) for w in s.list_windows()], [(first, (0, 0, 1024, 768))])
            e2e.click(1)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.traces().count("WM_DESTROY."), 1)

    def test_simulated_monitors_are_laid_out_again_for_a_new_screen_width(self):
        def close(run):
            left, top, right, bottom = simulated_rects(1024)[0]
            s.mouse_move((left + right) // 2, (top + bottom) // 2)
            e2e.click(1)
            self.assertEqual(run.wait_exit(), 0)
            s.park_mouse(5, 5)

        run, found = s.start_saver("/sm", windows=3)
        with run:
            self.assertEqual(rects(found), sorted(simulated_rects(1024)))
            wide = s.wait_for_still_picture()
            close(run)

        # Started on a smaller screen that then grows: the windows move and grow (back buffers
        # made again, cameras set up again) and show what a run started at that width shows.
        self.assertEqual(e2e.driver("display-mode", 800, 600).strip(), "result=0")
        run, found = s.start_saver("/sm", windows=3)
        with run:
            self.assertEqual(rects(found), sorted(simulated_rects(800)))
            before = {w["hwnd"] for w in found}
            self.assertEqual(e2e.driver("display-mode", 1024, 768).strip(), "result=0")
            found = wait_layout(simulated_rects(1024))
            self.assertEqual(rects(found), sorted(simulated_rects(1024)))
            self.assertEqual({w["hwnd"] for w in found}, before)  # moved, not made again
            image = s.wait_for_picture(lambda im: im.rgb == wide.rgb)
            for rect in simulated_rects(1024):
                self.assertTrue(region(image, *rect) == region(wide, *rect), rect)
            close(run)

    def test_preview_child_follows_its_host_size(self):
        with e2e.Host(100, 80, 320, 240, seconds=120) as host:
            run, found = s.start_saver("/p", host.hwnd)
            with run:
                self.assertEqual(found[0]["client"], (320, 240))
                e2e.driver("move", host.hwnd, 60, 40, 480, 360)
                e2e.wait_until(lambda: s.list_windows()[0]["client"] == (480, 360), 10, interval=0.1)
                child = s.list_windows()[0]
                self.assertEqual(child["client"], (480, 360))
                self.assertEqual(child["rect"], (60, 40, 540, 400))
                self.assertTrue(run.stays_running(0.5))
                host.close()
                self.assertEqual(run.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
